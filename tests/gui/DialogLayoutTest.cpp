/*
 * Opens the program's output folder page and compares each control's pixel rectangle with its
 * template row, converted with the base units that Driver reports for that page.
 */
#include "app/CMessageDlg.h"
#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"
#include "platform/Driver.h"
#include "platform/Notify.h"
#include "res/DialogIds.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

namespace kitforge::test {
namespace {

using DialogLayout = WizardTest;

// Every control sits where its dialog units put it, in the base units of the font in use.
TEST_F(DialogLayout, ControlsFollowTheirDialogUnitsInTheFontsBaseUnits) {
    const BaseUnits units = Driver::Units(IDD_OUTPUT_FOLDER);
    EXPECT_GT(units.horizontal, 0);
    EXPECT_GT(units.vertical, 0);
    const DialogTemplate* page = FindDialogTemplate(IDD_OUTPUT_FOLDER);
    ASSERT_NE(page, nullptr);
    for (const ControlTemplate& row : page->controls) {
        // A row without an id of its own cannot be looked up through Driver, so it is left out.
        if (row.id == kNoControlId) {
            continue;
        }
        SCOPED_TRACE("control " + std::to_string(row.id));
        EXPECT_EQ(Driver::ControlRect(IDD_OUTPUT_FOLDER, row.id),
                  DialogRectToPixels(row.x, row.y, row.width, row.height, units));
    }
    // The template's size is only a lower bound here, since a window's frame and caption can add
    // to it.
    const Rect window = Driver::WindowRect(IDD_OUTPUT_FOLDER);
    EXPECT_GE(window.Width(), HorizontalUnitsToPixels(page->width, units));
    EXPECT_GE(window.Height(), VerticalUnitsToPixels(page->height, units));
    Driver::Click(IDD_OUTPUT_FOLDER, kIdCancel);
    EXPECT_TRUE(Driver::WaitUntilEnded());
}

}  // namespace
}  // namespace kitforge::test
