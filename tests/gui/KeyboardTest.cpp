/*
 * Checks that the wizard can be worked from the keyboard: the Tab order, a label's mnemonic and
 * Enter on the default button. Keys are sent to a page through the driver, and the focused control
 * or the page shown afterwards is the evidence.
 */
#include "platform/Driver.h"
#include "platform/Notify.h"
#include "res/DialogIds.h"
#include "res/OutputFolderTemplate.h"
#include "res/SourceFolderTemplate.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/WizardSteps.h"

#include <gtest/gtest.h>

namespace kitforge::test {
namespace {

using Keyboard = WizardTest;

TEST_F(Keyboard, TabFollowsTheTemplateOrderAndSkipsDisabledControls) {
    // Text in the field enables Next and so puts it in the Tab order, while Back and Finish stay
    // disabled and are skipped. The focus starts in this field, so the expected list ends here
    // after one full round.
    Driver::Type(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, "/tmp/out");
    const int expected[] = {IDC_BROWSE_OUTPUT, IDC_NEXT, kIdCancel, IDC_HELP_OUTPUT,
                            IDC_OUTPUT_FOLDER};
    for (const int control : expected) {
        Driver::PressKey(IDD_OUTPUT_FOLDER, Key::Tab);
        EXPECT_EQ(Driver::FocusedControl(IDD_OUTPUT_FOLDER), control);
    }
    CancelOn(IDD_OUTPUT_FOLDER);
}

TEST_F(Keyboard, ALabelsMnemonicHandsTheFocusToTheNextControlAndEnterPressesTheDefault) {
    TempDir dir;
    dir.Write("out/Instopt.ini", "[General]\r\nAPP_VERSION=5.2.1\r\n");
    GoToSourcePage(dir / "out");
    // Moves the focus off the folder field, since otherwise the mnemonic check would pass without
    // the mnemonic doing anything.
    Driver::PressKey(IDD_SOURCE_FOLDER, IDC_BROWSE_SOURCE, Key::Tab);
    ASSERT_NE(Driver::FocusedControl(IDD_SOURCE_FOLDER), IDC_SOURCE_FOLDER);
    Driver::PressMnemonic(IDD_SOURCE_FOLDER, 'i');
    EXPECT_EQ(Driver::FocusedControl(IDD_SOURCE_FOLDER), IDC_SOURCE_FOLDER);
    Driver::PressKey(IDD_SOURCE_FOLDER, Key::Enter);
    EXPECT_TRUE(Driver::IsShown(IDD_SETTINGS)) << "Next is the default button";
    CancelOn(IDD_SETTINGS);
}

}  // namespace
}  // namespace kitforge::test
