/*
 * Tests the wizard's first page: its state on opening, when Next is enabled, the folder browser
 * and what Next stores. Each test starts with a running wizard, leaves it by Cancel, Escape or the
 * close box, and waits for the program to end. WizardState is shared with the running program, so
 * the test reads and changes its fields inside Driver::Perform.
 */
#include "app/WizardState.h"
#include "platform/Driver.h"
#include "platform/Notify.h"
#include "platform/ProgramPaths.h"
#include "res/DialogIds.h"
#include "res/OutputFolderTemplate.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace kitforge::test {
namespace {

using OutputFolderPage = WizardTest;

TEST_F(OutputFolderPage, StartsEmptyWithOnlyCancelAndHelpUsable) {
    ASSERT_TRUE(Driver::IsShown(IDD_OUTPUT_FOLDER));
    EXPECT_EQ(Driver::Caption(IDD_OUTPUT_FOLDER), "Kitforge - Morvik Installer Creation Utility");
    EXPECT_EQ(Driver::Text(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER), "");
    EXPECT_FALSE(Driver::IsEnabled(IDD_OUTPUT_FOLDER, IDC_NEXT));
    EXPECT_FALSE(Driver::IsEnabled(IDD_OUTPUT_FOLDER, IDC_BACK));
    EXPECT_FALSE(Driver::IsEnabled(IDD_OUTPUT_FOLDER, IDC_FINISH));
    EXPECT_TRUE(Driver::HasFocus(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER));
    EXPECT_EQ(Driver::ShownText(IDD_OUTPUT_FOLDER, IDC_TITLE),
              "Welcome to the Morvik Site License Installer Creation Utility");
    EXPECT_TRUE(Driver::IsBold(IDD_OUTPUT_FOLDER, IDC_TITLE));
    Driver::Click(IDD_OUTPUT_FOLDER, kIdCancel);
    EXPECT_TRUE(Driver::WaitUntilEnded());
}

TEST_F(OutputFolderPage, NextFollowsWhetherTheFieldHoldsText) {
    // One character typed and then removed covers both directions: "x" enables Next, and the
    // emptied field disables it again.
    Driver::Type(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, "x");
    EXPECT_TRUE(Driver::IsEnabled(IDD_OUTPUT_FOLDER, IDC_NEXT));
    Driver::PressKey(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, Key::Backspace);
    EXPECT_FALSE(Driver::IsEnabled(IDD_OUTPUT_FOLDER, IDC_NEXT));
    Driver::CloseBox(IDD_OUTPUT_FOLDER);
    EXPECT_TRUE(Driver::WaitUntilEnded());
}

TEST_F(OutputFolderPage, BrowsedFolderLandsInTheField) {
    TempDir dir;
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_BROWSE_OUTPUT);
    const auto browser = Driver::Browser();
    ASSERT_TRUE(browser.has_value()) << Driver::Screen();
    EXPECT_EQ(browser->prompt,
              "Choose the folder that you would like to contain the updated installer files:");
    EXPECT_FALSE(browser->statusLine);
    Driver::BrowseTo(dir.Path().string());
    Driver::AcceptBrowser();
    EXPECT_EQ(Driver::Text(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER), dir.Path().string());
    EXPECT_TRUE(Driver::IsEnabled(IDD_OUTPUT_FOLDER, IDC_NEXT));

    Driver::Click(IDD_OUTPUT_FOLDER, IDC_BROWSE_OUTPUT);
    // The root folder is picked but not accepted, so the field must keep the folder from the first
    // visit.
    Driver::BrowseTo(dir.Path().root_path().string());
    Driver::CancelBrowser();
    EXPECT_EQ(Driver::Text(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER), dir.Path().string());
    Driver::PressKey(IDD_OUTPUT_FOLDER, Key::Escape);
    EXPECT_TRUE(Driver::WaitUntilEnded());
}

// filesCopied is set by hand before each Next, so its value afterwards shows whether Next cleared
// it. On the first pass it is cleared and the folder is stored as typed. On the second the state
// holds "/tmp/out" plus a separator while the field still shows "/tmp/out"; that difference does
// not count as a change, and the flag stays.
TEST_F(OutputFolderPage, NextKeepsTheFolderAsTypedAndForgetsTheCopyOnlyWhenItChanged) {
    WizardState& state = WizardState::Instance();
    Driver::Type(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, "/tmp/out");
    Driver::Perform([&state] { state.filesCopied = true; });
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_NEXT);
    ASSERT_TRUE(Driver::IsShown(IDD_SOURCE_FOLDER));
    // Starts as the value the check rejects, so the test cannot pass without the read below.
    bool copied = true;
    std::string folder;
    // Copies the values out, so that the checks work on the test's own variables and not on the
    // shared state.
    Driver::Perform([&] {
        copied = state.filesCopied;
        folder = state.outputFolder;
    });
    EXPECT_FALSE(copied) << "a folder without its trailing separator counts as changed";
    EXPECT_EQ(folder, "/tmp/out");

    Driver::Click(IDD_SOURCE_FOLDER, IDC_BACK);
    // Puts the state as the source page's Next leaves it, with the separator added to the folder
    // and the files marked as copied.
    Driver::Perform([&state] {
        state.outputFolder = std::string("/tmp/out") + kFolderSeparator;
        state.filesCopied = true;
    });
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_NEXT);
    // copied is still false from the first pass, so true can come from the state alone.
    Driver::Perform([&] { copied = state.filesCopied; });
    EXPECT_TRUE(copied) << "an untouched field after the source page's Next keeps the copy";
    Driver::Click(IDD_SOURCE_FOLDER, kIdCancel);
    EXPECT_TRUE(Driver::WaitUntilEnded());
}

}  // namespace
}  // namespace kitforge::test
