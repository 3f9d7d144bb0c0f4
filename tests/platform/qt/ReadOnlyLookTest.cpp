/*
 * Makes the dialog of each program template, paints it into an image and compares one pixel of
 * every edit field with one pixel of the dialog. The read-only bit in the field's template row
 * decides whether the two colours must be equal or differ.
 */
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "tests/platform/qt/ProgramTemplates.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace kitforge {
namespace {

class EditLook : public testing::TestWithParam<int> {};

// The middle of an empty field shows its background: the dialog's own for a read-only field,
// the colour of a field to type in for any other.
TEST_P(EditLook, ReadOnlyFieldsHaveTheDialogsBackground) {
    Dialog dialog(GetParam());
    ASSERT_TRUE(dialog.Create(nullptr));
    QtDialogWindow& window = *WindowOf(dialog);
    // Pixel (1, 1) stands for the whole background, so no control may cover that corner.
    const QColor dialogBackground = window.Widget()->grab().toImage().pixelColor(1, 1);
    const auto controls = window.Controls();
    const DialogTemplate& dialogTemplate = *FindDialogTemplate(GetParam());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Row i describes control i, which holds only while Controls() keeps the template's order.
        const ControlTemplate& row = dialogTemplate.controls[i];
        if (row.kind != ControlKind::Edit) {
            continue;
        }
        SCOPED_TRACE("edit " + std::to_string(row.id));
        QWidget& field = *controls[i]->Widget();
        const QColor middle =
            field.grab().toImage().pixelColor(field.width() / 2, field.height() / 2);
        if ((row.style & style::kReadOnly) != 0) {
            EXPECT_EQ(middle.name().toStdString(), dialogBackground.name().toStdString());
        } else {
            EXPECT_NE(middle.name().toStdString(), dialogBackground.name().toStdString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllTemplates, EditLook, testing::ValuesIn(ProgramTemplateIds()),
                         [](const testing::TestParamInfo<int>& param) {
                             // The parameter's number keeps the names distinct, as gtest requires.
                             return std::string("Template") + std::to_string(param.param);
                         });

}  // namespace
}  // namespace kitforge
