#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/driver/QtTextRoom.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace kitforge {
namespace {

using enum ControlKind;

constexpr std::string_view kLongLabel = "A label far longer than the narrow box it was given";

// Three labels too long for their boxes: one with nothing beside it, one with a button beside
// it, and one inside a group.
// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind       id  text          x   y    w   h  style
    {CheckBox,    1,  kLongLabel,  10,  10,  40, 10, style::kTabStop},
    {RadioButton, 2,  kLongLabel,  10,  30,  40, 10, style::kNone},
    {PushButton,  3,  "Beside",   100,  28,  40, 14, style::kTabStop},
    {GroupBox,    4,  "",           4,  50, 120, 30, style::kNone},
    {Static,      5,  kLongLabel,  10,  60,  40,  8, style::kNone},
};
// clang-format on

constexpr DialogTemplate kTemplate{
    .id = 0,
    .caption = "Run on",
    .width = 300,
    .height = 90,
    .fontName = "MS Sans Serif",
    .pointSize = 8,
    .controls = kControls,
};

class RunOn : public testing::Test {
protected:
    int Right(int id) const {
        const QRect shown = window_.FindControl(id)->Widget()->geometry();
        return shown.left() + shown.width();
    }
    int Left(int id) const { return window_.FindControl(id)->Widget()->geometry().left(); }

    Dialog dialog_{0};
    QtDialogWindow window_{dialog_, kTemplate, nullptr};
};

TEST_F(RunOn, LabelWithNothingBesideItShowsWhole) {
    const std::optional<TextRoom> room = MeasureTextRoom(*window_.FindControl(1));
    ASSERT_TRUE(room);
    EXPECT_TRUE(room->Fits()) << room->needed.width() << " in " << room->area.width();
    EXPECT_LT(Right(1), window_.Widget()->width());
}

TEST_F(RunOn, LabelStopsAtTheControlBesideIt) {
    EXPECT_EQ(Right(2), Left(3));
    EXPECT_FALSE(MeasureTextRoom(*window_.FindControl(2))->Fits()) << "the fixture's label is long";
}

TEST_F(RunOn, TextInAGroupKeepsItsMarginFromTheFrame) {
    // The group's left edge is 6 units from the text's, so its right edge keeps 6 units too.
    const QRect group = window_.FindControl(4)->Widget()->geometry();
    EXPECT_EQ(Right(5), group.left() + group.width() - (Left(5) - group.left()));
}

}  // namespace
}  // namespace kitforge
