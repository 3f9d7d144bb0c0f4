#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace kitforge {
namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind               id  text      x   y   w   h  style
    {ControlKind::Static,  1, "Page",  10, 10, 40,  8, style::kNone},
};
// clang-format on

constexpr DialogTemplate kTemplate{
    .id = 0,
    .caption = "Page",
    .width = 100,
    .height = 40,
    .fontName = "MS Sans Serif",
    .pointSize = 8,
    .controls = kControls,
};

struct FontLook {
    QString family;
    double pointSize;
    double spacing;

    explicit FontLook(const QWidget& widget)
        : family(QFontInfo(widget.font()).family()),
          pointSize(QFontInfo(widget.font()).pointSizeF()),
          spacing(widget.font().letterSpacing()) {}
};

TEST(MessageBox, WarningSpeaksInTheFontOfThePageOverWhichItOpens) {
    Dialog dialog(0);
    QtDialogWindow page(dialog, kTemplate, nullptr);
    page.Show(ShowCommand::Show);
    std::optional<FontLook> boxText;
    // The box runs modally: it is read as soon as it is open, and closed at once.
    QTimer::singleShot(0, [&boxText] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                boxText.emplace(*label);
            }
            box->done(QMessageBox::Ok);
        }
    });
    // A box the first timer missed is closed all the same, so the test ends.
    QTimer::singleShot(2000, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    ShowWarning("Something to say");
    ASSERT_TRUE(boxText) << "no warning box with a text was open";
    const FontLook pageText(*page.FindControl(1)->Widget());
    EXPECT_EQ(boxText->family.toStdString(), pageText.family.toStdString());
    EXPECT_DOUBLE_EQ(boxText->pointSize, pageText.pointSize);
    EXPECT_DOUBLE_EQ(boxText->spacing, pageText.spacing);
}

}  // namespace
}  // namespace kitforge
