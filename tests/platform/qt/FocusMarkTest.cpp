#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace kitforge {
namespace {

using enum ControlKind;

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind      id  text              x   y    w   h  style
    {Edit,       1,  "",              10, 10,  80, 14, style::kTabStop | style::kBorder},
    {CheckBox,   2,  "Make a &copy",  10, 30,  80, 10, style::kTabStop},
    {Static,     3,  "&Name:",        10, 50,  30,  8, style::kNone},
    {CheckBox,   4,  "Keep it",       50, 50,  80, 10, style::kTabStop},
};
// clang-format on

constexpr DialogTemplate kTemplate{
    .id = 0,
    .caption = "Focus",
    .width = 150,
    .height = 70,
    .fontName = "MS Sans Serif",
    .pointSize = 8,
    .controls = kControls,
};

QImage Look(const QtControl& control) {
    return control.Widget()->grab().toImage();
}

// A mnemonic clicks its check box as a short press; the box is drawn pressed until it ends.
bool WaitUntilReleased(const QtControl& control) {
    const auto* button = static_cast<const QAbstractButton*>(control.Widget());
    QDeadlineTimer deadline(2000);
    while (button->isDown() && !deadline.hasExpired()) {
        QTest::qWait(10);
    }
    return !button->isDown();
}

// The box as it looks with the focus, against the same box without it: they differ when the
// focus mark is drawn.
TEST(FocusMark, MnemonicThatMovesTheFocusToACheckBoxShowsTheMark) {
    struct Case {
        const char* name;
        char letter;
        int box;
    };
    const Case cases[] = {{"the box's own mnemonic", 'c', 2}, {"a label's mnemonic", 'n', 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog dialog(0);
        QtDialogWindow window(dialog, kTemplate, nullptr);
        window.Show(ShowCommand::Show);
        QApplication::setActiveWindow(window.Widget());
        window.Focus(1);
        QtControl& box = *window.FindControl(c.box);
        QTest::keyClick(window.Widget()->focusWidget(), c.letter, Qt::AltModifier);
        ASSERT_TRUE(box.Widget()->hasFocus());
        ASSERT_TRUE(WaitUntilReleased(box)) << "still pressed after 2 s";
        const QImage focused = Look(box);
        window.Focus(1);
        EXPECT_TRUE(focused != Look(box)) << "the box looks the same with the focus as without";
    }
}

}  // namespace
}  // namespace kitforge
