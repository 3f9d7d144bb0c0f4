/*
 * Builds a window from a small template of its own and lengthens its labels through SetText, to
 * see how far each one widens: to its whole text where the row is free, or only to the left edge
 * of a button beside it. Shown() gives a control's rectangle in the dialog's client area, and
 * Room() tells whether its text fits.
 */
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/Win32DialogWindow.h"
#include "platform/win32/driver/Win32TextRoom.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace kitforge {
namespace {

using enum ControlKind;

constexpr std::string_view kLongLabel = "A label far longer than the narrow box it was given";

// Two short labels in narrow boxes, one with nothing beside it and one with a button beside it,
// whose texts the program makes long.
// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind       id  text       x   y    w   h  style
    {Static,      1,  "Short",  10,  10,  40,  8, style::kNone},
    {Static,      2,  "Short",  10,  30,  40,  8, style::kNone},
    {PushButton,  3,  "Beside", 100, 28,  40, 14, style::kTabStop},
};
// clang-format on

constexpr DialogTemplate kTemplate{
    .id = 0,
    .caption = "Run on",
    .width = 300,
    .height = 50,
    .fontName = "MS Sans Serif",
    .pointSize = 8,
    .controls = kControls,
};

class RunOn : public testing::Test {
protected:
    RECT Shown(int id) const {
        RECT rect{};
        GetWindowRect(window_.FindControl(id)->Handle(), &rect);
        // Maps the two corners from screen to client coordinates, so that they compare with
        // GetClientRect.
        MapWindowPoints(nullptr, window_.Handle(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    std::optional<Win32TextRoom> Room(int id) const {
        const Win32Control* control = window_.FindControl(id);
        return MeasureTextRoom(control->Handle(), control->Row());
    }

    // Has to stand before window_: members are initialised in order, and window_ is constructed
    // with it.
    Dialog dialog_{0};
    Win32DialogWindow window_{dialog_, kTemplate, nullptr};
};

TEST_F(RunOn, LabelThatTheProgramMakesLongerShowsWholeWhereNothingStandsBesideIt) {
    window_.SetText(1, kLongLabel);
    const std::optional<Win32TextRoom> room = Room(1);
    ASSERT_TRUE(room);
    EXPECT_TRUE(room->Fits()) << room->needed.cx << " in " << room->area.right - room->area.left;
    RECT client{};
    GetClientRect(window_.Handle(), &client);
    EXPECT_LT(Shown(1).right, client.right);
}

TEST_F(RunOn, LabelThatTheProgramMakesLongerStopsAtTheControlBesideIt) {
    window_.SetText(2, kLongLabel);
    // The label's box ends at 10 + 40 = 50 and the button starts at 100, so the label can grow by
    // 50 units at most.
    EXPECT_EQ(Shown(2).right, Shown(3).left);
    EXPECT_FALSE(Room(2)->Fits()) << "the fixture's label is long";
}

}  // namespace
}  // namespace kitforge
