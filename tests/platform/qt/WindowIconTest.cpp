#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "res/DialogIds.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace kitforge {
namespace {

constexpr DialogTemplate kTemplate{
    .id = 0,
    .caption = "Page",
    .width = 100,
    .height = 40,
    .fontName = "MS Sans Serif",
    .pointSize = 8,
    .controls = {},
};

QImage Picture(const QIcon& icon) {
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A page sets its icon for the big and the small size in turn; the window shows it, and an icon
// set afterwards takes its place.
TEST(WindowIcon, TheLastIconSetIsTheWindowsForBothSizes) {
    Dialog dialog(0);
    QtDialogWindow window(dialog, kTemplate, nullptr);
    window.SetIcon(IDI_PROGRAM, true);
    window.SetIcon(IDI_PROGRAM, false);
    const QImage program = Picture(window.Widget()->windowIcon());
    ASSERT_FALSE(program.isNull());

    window.SetIcon(kWarningIconId, true);
    window.SetIcon(kWarningIconId, false);
    const QImage warning = Picture(window.Widget()->windowIcon());
    ASSERT_FALSE(warning.isNull());
    EXPECT_NE(warning, program);

    window.SetIcon(IDI_PROGRAM, false);
    EXPECT_EQ(Picture(window.Widget()->windowIcon()), program);
}

}  // namespace
}  // namespace kitforge
