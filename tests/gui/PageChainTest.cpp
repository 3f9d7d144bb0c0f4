/*
 * Moves along the wizard's pages in both directions and checks what lasts: the page objects, their
 * contents, their places on the screen and the options file. Shared steps bring a wizard to the
 * wanted page; the test then leaves by Next, Back, Finish or a way of cancelling, and often
 * compares the file with the text it wrote. Loops that end the program on each turn start a new
 * wizard on the next.
 */
#include "platform/Driver.h"
#include "platform/Notify.h"
#include "res/DialogIds.h"
#include "res/OutputFolderTemplate.h"
#include "res/SettingsTemplate.h"
#include "res/SourceFolderTemplate.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/WizardSteps.h"

#include <gtest/gtest.h>

#include <functional>

namespace kitforge::test {
namespace {

// There is no Custom section here, so the settings page has no row to write and Finish must leave
// this text exactly as it is.
constexpr std::string_view kOptions =
    "[General]\r\nAPP_VERSION=5.2.1\r\n[User_Info]\r\nCREATE_SHORTCUT=1\r\n";

class PageChain : public WizardTest {
protected:
    TempDir dir;
    // Initialising this member writes the file and keeps the path that Write returns, so the file
    // is there before a test body runs. dir has to stay declared first.
    std::string options = dir.Write("out/Instopt.ini", kOptions);
    std::string output = dir / "out";
};

TEST_F(PageChain, BackAndNextShowTheSamePageObjectWithWhatItHeld) {
    GoToSourcePage(output);
    EXPECT_FALSE(Driver::IsShown(IDD_OUTPUT_FOLDER)) << "Next hides the page it leaves";
    // The address is kept because equal text alone would not tell the old page from a new one
    // filled in again.
    const Dialog* sourcePage = Driver::DialogObject(IDD_SOURCE_FOLDER);
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, "kept");
    Driver::Click(IDD_SOURCE_FOLDER, IDC_BACK);
    EXPECT_TRUE(Driver::IsShown(IDD_OUTPUT_FOLDER));
    EXPECT_FALSE(Driver::IsShown(IDD_SOURCE_FOLDER));
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_NEXT);
    EXPECT_TRUE(Driver::IsShown(IDD_SOURCE_FOLDER));
    EXPECT_EQ(Driver::DialogObject(IDD_SOURCE_FOLDER), sourcePage);
    EXPECT_EQ(Driver::Text(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER), "kept");
    CancelOn(IDD_SOURCE_FOLDER);
}

// Finish depends on the settings page having been created, not on the page now shown. Once it
// exists, going back leaves Finish enabled on the two earlier pages as well.
TEST_F(PageChain, FinishBecomesAvailableOnceTheSettingsPageExists) {
    GoToSourcePage(output);
    EXPECT_FALSE(Driver::IsEnabled(IDD_SOURCE_FOLDER, IDC_FINISH));
    Driver::Click(IDD_SOURCE_FOLDER, IDC_BACK);
    EXPECT_FALSE(Driver::IsEnabled(IDD_OUTPUT_FOLDER, IDC_FINISH))
        << "the source page is not enough";
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_NEXT);
    // With no source folder typed, Next goes straight to the settings page.
    Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);
    ASSERT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
    EXPECT_TRUE(Driver::IsEnabled(IDD_SETTINGS, IDC_FINISH));
    Driver::Click(IDD_SETTINGS, IDC_BACK);
    EXPECT_TRUE(Driver::IsEnabled(IDD_SOURCE_FOLDER, IDC_FINISH));
    Driver::Click(IDD_SOURCE_FOLDER, IDC_BACK);
    EXPECT_TRUE(Driver::IsEnabled(IDD_OUTPUT_FOLDER, IDC_FINISH));
    FinishOn(IDD_OUTPUT_FOLDER);
    EXPECT_EQ(ReadFile(options), kOptions);
}

// Finish on a page before the settings page runs the save chain of the later pages that
// exist, as Finish on a later page does; Cancel there would write nothing.
TEST_F(PageChain, FinishOnTheFirstTwoPagesSavesWhatTheLaterPagesHold) {
    // Gives the settings page one row to edit. Its value in the file afterwards tells a save from
    // a cancel.
    const std::string before = std::string(kOptions) + "[Custom]\r\nPopServer=pop.example\r\n";
    bool first = true;
    for (const int page : {IDD_SOURCE_FOLDER, IDD_OUTPUT_FOLDER}) {
        SCOPED_TRACE("Finish on page " + std::to_string(page));
        // Finish ended the wizard of the turn before, while the first turn uses the one the
        // fixture started.
        if (!first) {
            StartWizard();
        }
        first = false;
        // The turn before saved the new value, so the old one is put back before the settings page
        // reads the file.
        WriteFile(options, before);
        GoToSettingsPage(output);
        Driver::ReplaceText(IDD_SETTINGS, IDC_SETTING_VALUE, "pop.site.example");
        Driver::Click(IDD_SETTINGS, IDC_BACK);
        // One Back reaches the source page; the first page needs a second.
        if (page == IDD_OUTPUT_FOLDER) {
            Driver::Click(IDD_SOURCE_FOLDER, IDC_BACK);
        }
        ASSERT_TRUE(Driver::IsShown(page)) << Driver::Screen();
        FinishOn(page);
        EXPECT_EQ(ReadFile(options),
                  std::string(kOptions) + "[Custom]\r\nPopServer=pop.site.example\r\n");
    }
}

TEST_F(PageChain, NextPlacesThePageOnTheRectangleOfTheOneBefore) {
    GoToSettingsPage(output);
    const Rect sourceRect = Driver::WindowRect(IDD_SOURCE_FOLDER);
    EXPECT_EQ(Driver::WindowRect(IDD_SETTINGS), sourceRect);
    // Moves the settings page 40 right and 30 down of the source page. The last check then shows
    // that Next places a page again even when it already exists.
    Driver::DragWindow(IDD_SETTINGS, sourceRect.left + 40, sourceRect.top + 30);
    Driver::Click(IDD_SETTINGS, IDC_BACK);
    EXPECT_EQ(Driver::WindowRect(IDD_SOURCE_FOLDER), sourceRect) << "Back does not move a page";
    Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);
    EXPECT_EQ(Driver::WindowRect(IDD_SETTINGS), sourceRect);
    CancelOn(IDD_SETTINGS);
}

// Each way out of each page ends the program and leaves the options file as it was.
struct ExitCase {
    const char* name;
    std::function<void(int page)> leave;
};

void PressCancel(int page) {
    Driver::Click(page, kIdCancel);
}

void PressEscape(int page) {
    Driver::PressKey(page, Key::Escape);
}

void PressCloseBox(int page) {
    Driver::CloseBox(page);
}

// Expects a wizard on the output folder page. That page needs no step, so it falls to the default,
// as would an id not listed here.
void GoTo(int page, const std::string& output) {
    switch (page) {
        case IDD_SOURCE_FOLDER:
            GoToSourcePage(output);
            break;
        case IDD_SETTINGS:
            GoToSettingsPage(output);
            break;
        case IDD_DIRECTORIES:
            GoToDirectoriesPage(output);
            break;
        case IDD_COMPONENTS:
            GoToComponentsPage(output);
            break;
        default:
            break;
    }
}

// Three ways out of five pages make fifteen runs, each with its own wizard. The file is not
// rewritten between them, so something written by one run would also fail the runs after it.
TEST_F(PageChain, CancelEscapeAndCloseBoxEndTheProgramWritingNothing) {
    const ExitCase cases[] = {
        {"cancel", PressCancel}, {"escape", PressEscape}, {"close box", PressCloseBox}};
    const int pages[] = {IDD_OUTPUT_FOLDER, IDD_SOURCE_FOLDER, IDD_SETTINGS, IDD_DIRECTORIES,
                         IDD_COMPONENTS};
    bool first = true;
    for (const int page : pages) {
        for (const ExitCase& exit : cases) {
            SCOPED_TRACE(std::string(exit.name) + " on page " + std::to_string(page));
            if (!first) {
                StartWizard();
            }
            first = false;
            GoTo(page, output);
            exit.leave(page);
            EXPECT_TRUE(Driver::WaitUntilEnded());
            EXPECT_EQ(ReadFile(options), kOptions);
        }
    }
}

TEST_F(PageChain, FinishOnTheLastPageEndsTheProgram) {
    GoToComponentsPage(output);
    EXPECT_FALSE(Driver::IsEnabled(IDD_COMPONENTS, IDC_NEXT));
    Driver::PressKey(IDD_COMPONENTS, Key::Enter);
    EXPECT_TRUE(Driver::WaitUntilEnded()) << "Finish is the last page's default button";
}

}  // namespace
}  // namespace kitforge::test
