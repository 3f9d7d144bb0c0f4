/*
 * Drives a running wizard through Driver, one page at a time. Each GoTo function first calls the
 * one for the page before it, so the wizard must still stand on the output folder page when any of
 * them is called. For example, GoToComponentsPage presses Next four times.
 */
#include "tests/support/WizardSteps.h"

#include "platform/Driver.h"
#include "platform/Notify.h"
#include "res/DialogIds.h"
#include "res/OutputFolderTemplate.h"

#include <gtest/gtest.h>

namespace kitforge::test {

void GoToSourcePage(const std::string& outputFolder) {
    Driver::Type(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, outputFolder);
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_NEXT);
    ASSERT_TRUE(Driver::IsShown(IDD_SOURCE_FOLDER)) << Driver::Screen();
}

void GoToSettingsPage(const std::string& outputFolder) {
    // A failed ASSERT_TRUE returns only from the function that holds it, so the lines after this
    // call run even then.
    GoToSourcePage(outputFolder);
    Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);
    ASSERT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
}

void GoToDirectoriesPage(const std::string& outputFolder) {
    GoToSettingsPage(outputFolder);
    Driver::Click(IDD_SETTINGS, IDC_NEXT);
    ASSERT_TRUE(Driver::IsShown(IDD_DIRECTORIES)) << Driver::Screen();
}

void GoToComponentsPage(const std::string& outputFolder) {
    GoToDirectoriesPage(outputFolder);
    Driver::Click(IDD_DIRECTORIES, IDC_NEXT);
    ASSERT_TRUE(Driver::IsShown(IDD_COMPONENTS)) << Driver::Screen();
}

void FinishOn(int page) {
    Driver::Click(page, IDC_FINISH);
    EXPECT_TRUE(Driver::WaitUntilEnded());
}

void CancelOn(int page) {
    Driver::Click(page, kIdCancel);
    EXPECT_TRUE(Driver::WaitUntilEnded());
}

}  // namespace kitforge::test
