/*
 * Drives the wizard's directories page and checks how its controls follow the stored options, how
 * they affect one another, and what Finish writes. A test stores an Instopt.ini, opens the page on
 * it, and reads the file again after Finish or Cancel; some tests then start the wizard a second
 * time to see how the written values load. Two dependencies recur: a silent directory that is not
 * blank clears and disables the data directory prompt, and a cleared shortcut box disables the
 * caption. Finish here does not involve the components page, so its keys stay out of the file.
 */
#include "platform/CodePage.h"
#include "platform/Driver.h"
#include "platform/ProgramPaths.h"
#include "res/DialogIds.h"
#include "res/DirectoriesTemplate.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/WizardSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace kitforge::test {
namespace {

constexpr int kPage = IDD_DIRECTORIES;
// Holds no [User_Info] section, so a page opened on this text alone shows its defaults.
constexpr std::string_view kGeneral = "[General]\nAPP_VERSION=5.2.1\n";

// The paths in output and options are built from dir, which therefore has to stay declared before
// them.
class DirectoriesPage : public WizardTest {
protected:
    // Writes the options file and opens the page on it.
    void OpenPageOn(std::string_view contents) {
        // The file is written first because the page takes its starting values from it.
        dir.Write("out/Instopt.ini", contents);
        GoToDirectoriesPage(output);
    }

    std::string Written() const { return ReadFile(options); }

    TempDir dir;
    std::string output = dir / "out";
    std::string options = (dir.Path() / "out" / "Instopt.ini").string();
};

TEST_F(DirectoriesPage, WithoutUserInfoShowsDefaultsAndFinishWritesThemAlone) {
    OpenPageOn(kGeneral);
    EXPECT_EQ(Driver::Text(kPage, IDC_SILENT_INSTALL_DIRECTORY), "");
    EXPECT_FALSE(Driver::IsChecked(kPage, IDC_SUPPRESS_REGISTRY_WARNINGS));
    EXPECT_TRUE(Driver::IsChecked(kPage, IDC_CREATE_SHORTCUT));
    EXPECT_EQ(Driver::Text(kPage, IDC_SHORTCUT_CAPTION), "Morvik");
    EXPECT_TRUE(Driver::IsEnabled(kPage, IDC_SHORTCUT_CAPTION));
    EXPECT_EQ(Driver::Text(kPage, IDC_DATA_DIRECTORY), "");
    EXPECT_TRUE(Driver::IsChecked(kPage, IDC_PROMPT_DATA_DIRECTORY));
    // The prompt box is available because the silent directory above it is empty; the two states
    // belong together.
    EXPECT_TRUE(Driver::IsEnabled(kPage, IDC_PROMPT_DATA_DIRECTORY));

    // The components page was never opened, so none of its keys appear.
    FinishOn(kPage);
    // With no section stored, the keys appear in the order the page writes them: the three texts
    // first, then the three boxes as 0 or 1.
    EXPECT_EQ(Written(), std::string(kGeneral) +
                             "[User_Info]\n"
                             "SILENT_INSTALL_DIRECTORY=\n"
                             "ICON_SHORTCUT_NAME=Morvik\n"
                             "MAIL_DIRECTORY_PATH=\n"
                             "SUPPRESS_REGISTRY_WARNINGS=0\n"
                             "CREATE_SHORTCUT=1\n"
                             "MAIL_DIRECTORY_PROMPT=1\n");
}

TEST_F(DirectoriesPage, TrimsStoredDirectoriesShowsTheCaptionAsStoredAndKeepsOtherLines) {
    // The stored keys are out of the page's own order and mixed with a foreign key, which shows
    // that Finish replaces values in place instead of rewriting the section.
    OpenPageOn(
        "; site options\n[General]\nAPP_VERSION=5.2.1\n[User_Info]\n"
        "MAIL_DIRECTORY_PATH=\t D:\\Mail \n"
        "OTHER=kept\n"
        "ICON_SHORTCUT_NAME=  Mail \n"
        "SUPPRESS_REGISTRY_WARNINGS=1\n"
        "[Custom]\nSMTPServer=smtp.example.com\n");
    EXPECT_EQ(Driver::Text(kPage, IDC_DATA_DIRECTORY), "D:\\Mail");
    // Unlike a directory, the caption keeps its outer blanks when it is loaded, and so it is
    // written back with them.
    EXPECT_EQ(Driver::Text(kPage, IDC_SHORTCUT_CAPTION), "  Mail ");
    EXPECT_TRUE(Driver::IsChecked(kPage, IDC_SUPPRESS_REGISTRY_WARNINGS));

    FinishOn(kPage);
    // The three keys that were missing go to the end of [User_Info], ahead of [Custom]. The
    // comment line, OTHER and the foreign section come through unchanged.
    EXPECT_EQ(Written(),
              "; site options\n[General]\nAPP_VERSION=5.2.1\n[User_Info]\n"
              "MAIL_DIRECTORY_PATH=D:\\Mail\n"
              "OTHER=kept\n"
              "ICON_SHORTCUT_NAME=  Mail \n"
              "SUPPRESS_REGISTRY_WARNINGS=1\n"
              "SILENT_INSTALL_DIRECTORY=\n"
              "CREATE_SHORTCUT=1\n"
              "MAIL_DIRECTORY_PROMPT=1\n"
              "[Custom]\nSMTPServer=smtp.example.com\n");
}

// The file holds two options that exclude each other. The directory wins at loading, and the
// stored prompt value is dropped rather than remembered.
TEST_F(DirectoriesPage, StoredSilentDirectoryOverridesAStoredPromptForGood) {
    OpenPageOn(std::string(kGeneral) +
               "[User_Info]\nSILENT_INSTALL_DIRECTORY= C:\\Silent\nMAIL_DIRECTORY_PROMPT=1\n");
    EXPECT_EQ(Driver::Text(kPage, IDC_SILENT_INSTALL_DIRECTORY), "C:\\Silent");
    EXPECT_FALSE(Driver::IsChecked(kPage, IDC_PROMPT_DATA_DIRECTORY));
    EXPECT_FALSE(Driver::IsEnabled(kPage, IDC_PROMPT_DATA_DIRECTORY));

    // The stored 1 was never shown, so it is not what comes back.
    Driver::ReplaceText(kPage, IDC_SILENT_INSTALL_DIRECTORY, "");
    EXPECT_TRUE(Driver::IsEnabled(kPage, IDC_PROMPT_DATA_DIRECTORY));
    EXPECT_FALSE(Driver::IsChecked(kPage, IDC_PROMPT_DATA_DIRECTORY));
    FinishOn(kPage);
    EXPECT_EQ(Written(), std::string(kGeneral) +
                             "[User_Info]\nSILENT_INSTALL_DIRECTORY=\nMAIL_DIRECTORY_PROMPT=0\n"
                             "ICON_SHORTCUT_NAME=Morvik\nMAIL_DIRECTORY_PATH=\n"
                             "SUPPRESS_REGISTRY_WARNINGS=0\nCREATE_SHORTCUT=1\n");
}

TEST_F(DirectoriesPage, StoredPromptOffShowsClearedWhileTheSilentDirectoryIsBlank) {
    OpenPageOn(std::string(kGeneral) + "[User_Info]\nMAIL_DIRECTORY_PROMPT=0\n");
    EXPECT_TRUE(Driver::IsEnabled(kPage, IDC_PROMPT_DATA_DIRECTORY));
    EXPECT_FALSE(Driver::IsChecked(kPage, IDC_PROMPT_DATA_DIRECTORY));

    // The loaded state is the one a typed directory takes away and its removal brings back.
    Driver::Type(kPage, IDC_SILENT_INSTALL_DIRECTORY, "D");
    Driver::PressKey(kPage, IDC_SILENT_INSTALL_DIRECTORY, Key::Backspace);
    EXPECT_TRUE(Driver::IsEnabled(kPage, IDC_PROMPT_DATA_DIRECTORY));
    EXPECT_FALSE(Driver::IsChecked(kPage, IDC_PROMPT_DATA_DIRECTORY));
    FinishOn(kPage);
    EXPECT_EQ(Written(), std::string(kGeneral) +
                             "[User_Info]\nMAIL_DIRECTORY_PROMPT=0\n"
                             "SILENT_INSTALL_DIRECTORY=\nICON_SHORTCUT_NAME=Morvik\n"
                             "MAIL_DIRECTORY_PATH=\nSUPPRESS_REGISTRY_WARNINGS=0\n"
                             "CREATE_SHORTCUT=1\n");
}

// Follows the remembered state of the prompt box through three rounds: checked by default, cleared
// by hand, and checked again with a directory left in place at Finish.
TEST_F(DirectoriesPage, TypedDirectoryDisablesThePromptAndEmptyingItBringsBackItsState) {
    OpenPageOn(kGeneral);
    Driver::Type(kPage, IDC_SILENT_INSTALL_DIRECTORY, "D:\\x");
    EXPECT_FALSE(Driver::IsEnabled(kPage, IDC_PROMPT_DATA_DIRECTORY));
    EXPECT_FALSE(Driver::IsChecked(kPage, IDC_PROMPT_DATA_DIRECTORY));
    Driver::ReplaceText(kPage, IDC_SILENT_INSTALL_DIRECTORY, "");
    EXPECT_TRUE(Driver::IsEnabled(kPage, IDC_PROMPT_DATA_DIRECTORY));
    EXPECT_TRUE(Driver::IsChecked(kPage, IDC_PROMPT_DATA_DIRECTORY));

    // A box the administrator cleared stays cleared through the same round.
    Driver::Click(kPage, IDC_PROMPT_DATA_DIRECTORY);
    Driver::Type(kPage, IDC_SILENT_INSTALL_DIRECTORY, "E");
    Driver::PressKey(kPage, IDC_SILENT_INSTALL_DIRECTORY, Key::Backspace);
    EXPECT_TRUE(Driver::IsEnabled(kPage, IDC_PROMPT_DATA_DIRECTORY));
    EXPECT_FALSE(Driver::IsChecked(kPage, IDC_PROMPT_DATA_DIRECTORY));

    // This click checks the box once more. The directory typed next clears it, so the 0 written at
    // the end comes from the directory and not from the administrator's choice.
    Driver::Click(kPage, IDC_PROMPT_DATA_DIRECTORY);
    Driver::Type(kPage, IDC_SILENT_INSTALL_DIRECTORY, "E:\\y");
    FinishOn(kPage);
    const std::string written = Written();
    EXPECT_NE(written.find("SILENT_INSTALL_DIRECTORY=E:\\y\n"), std::string::npos) << written;
    EXPECT_NE(written.find("MAIL_DIRECTORY_PROMPT=0\n"), std::string::npos) << written;
}

// Blanks leave the prompt box as the administrator set it: it stays enabled and keeps its state.
TEST_F(DirectoriesPage, DirectoryOfSpacesCountsAsBlankIsWrittenAsTypedAndReadsBackEmpty) {
    OpenPageOn(kGeneral);
    // Clearing the box first makes its state differ from the default, so a reset to the default
    // caused by the typed blanks would be noticed.
    Driver::Click(kPage, IDC_PROMPT_DATA_DIRECTORY);
    Driver::Type(kPage, IDC_SILENT_INSTALL_DIRECTORY, "   ");
    EXPECT_TRUE(Driver::IsEnabled(kPage, IDC_PROMPT_DATA_DIRECTORY));
    EXPECT_FALSE(Driver::IsChecked(kPage, IDC_PROMPT_DATA_DIRECTORY));
    FinishOn(kPage);
    // The three blanks reach the file as typed. They disappear only when the value is read, which
    // the second run checks.
    EXPECT_NE(Written().find("SILENT_INSTALL_DIRECTORY=   \n"), std::string::npos) << Written();
    EXPECT_NE(Written().find("MAIL_DIRECTORY_PROMPT=0\n"), std::string::npos) << Written();

    // Finish ended the first program, so a new one is needed to load the file just written.
    StartWizard();
    GoToDirectoriesPage(output);
    EXPECT_EQ(Driver::Text(kPage, IDC_SILENT_INSTALL_DIRECTORY), "");
    EXPECT_TRUE(Driver::IsEnabled(kPage, IDC_PROMPT_DATA_DIRECTORY));
    // The cleared box now comes from the stored 0, since the directory loads as empty and does not
    // override it.
    EXPECT_FALSE(Driver::IsChecked(kPage, IDC_PROMPT_DATA_DIRECTORY));
    CancelOn(kPage);
}

// Disabling the caption only blocks editing: its text stays in the field and is still written, so
// a shortcut turned on again later finds its name.
TEST_F(DirectoriesPage, ClearedShortcutDisablesTheCaptionWhichIsStillWrittenAsTyped) {
    OpenPageOn(kGeneral);
    Driver::ReplaceText(kPage, IDC_SHORTCUT_CAPTION, " My Mail ");
    Driver::Click(kPage, IDC_CREATE_SHORTCUT);
    EXPECT_FALSE(Driver::IsEnabled(kPage, IDC_SHORTCUT_CAPTION));
    EXPECT_EQ(Driver::Text(kPage, IDC_SHORTCUT_CAPTION), " My Mail ");
    FinishOn(kPage);
    const std::string written = Written();
    EXPECT_NE(written.find("ICON_SHORTCUT_NAME= My Mail \n"), std::string::npos) << written;
    EXPECT_NE(written.find("CREATE_SHORTCUT=0\n"), std::string::npos) << written;
}

// An empty stored caption differs from a missing one: the missing key gives "Morvik", the empty
// key gives an empty field.
TEST_F(DirectoriesPage, EmptiedCaptionIsWrittenEmptyAndReadsBackEmpty) {
    OpenPageOn(kGeneral);
    Driver::ReplaceText(kPage, IDC_SHORTCUT_CAPTION, "");
    FinishOn(kPage);
    EXPECT_NE(Written().find("ICON_SHORTCUT_NAME=\n"), std::string::npos) << Written();

    StartWizard();
    GoToDirectoriesPage(output);
    EXPECT_EQ(Driver::Text(kPage, IDC_SHORTCUT_CAPTION), "");
    CancelOn(kPage);
}

TEST_F(DirectoriesPage, StoredShortcutOffStartsWithTheCaptionDisabled) {
    // Only the box is stored, so the caption must show its default even while it is disabled.
    const std::string contents = std::string(kGeneral) + "[User_Info]\nCREATE_SHORTCUT=0\n";
    OpenPageOn(contents);
    EXPECT_FALSE(Driver::IsChecked(kPage, IDC_CREATE_SHORTCUT));
    EXPECT_FALSE(Driver::IsEnabled(kPage, IDC_SHORTCUT_CAPTION));
    EXPECT_EQ(Driver::Text(kPage, IDC_SHORTCUT_CAPTION), "Morvik");
    // The click checks the box, and the caption becomes editable at once, without leaving the
    // page.
    Driver::Click(kPage, IDC_CREATE_SHORTCUT);
    EXPECT_TRUE(Driver::IsEnabled(kPage, IDC_SHORTCUT_CAPTION));

    // Cancel keeps every change off the disk.
    Driver::Type(kPage, IDC_DATA_DIRECTORY, "D:\\Data");
    CancelOn(kPage);
    // Two changes were pending, the checked box and the typed directory; the file must still equal
    // the stored text exactly.
    EXPECT_EQ(Written(), contents);
}

TEST_F(DirectoriesPage, FailedWritesWarnOnceAndTheProgramStillEnds) {
    // CREATE_SHORTCUT=1 is already what the page writes, so that line needs no change, while the
    // missing keys need writes that the read-only file refuses.
    const std::string contents = std::string(kGeneral) + "[User_Info]\nCREATE_SHORTCUT=1\n";
    OpenPageOn(contents);
    // This comes after the page has opened, so that loading works and only Finish runs into the
    // missing permission.
    std::filesystem::permissions(options, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    Driver::Click(kPage, IDC_FINISH);
    const auto warning = Driver::Message();
    ASSERT_TRUE(warning.has_value()) << Driver::Screen();
    EXPECT_FALSE(warning->question);
    EXPECT_TRUE(warning->warningIcon);
    EXPECT_EQ(warning->text,
              "Cannot write settings to \"" + output + kFolderSeparator + "Instopt.ini\".");
    Driver::AnswerMessage(Answer::Ok);
    // Several keys could not be written, yet a second message would mean that the page warns for
    // more than the first failure.
    EXPECT_FALSE(Driver::Message().has_value()) << Driver::Screen();
    EXPECT_TRUE(Driver::WaitUntilEnded());
    EXPECT_EQ(Written(), contents);
}

// Cyrillic letters, in a folder of a code page that lacks them, are not written at all.
TEST_F(DirectoriesPage, AFolderTheCodePageCannotHoldIsRefusedByTheFieldsName) {
    const std::string folder = "C:\\\xD0\x9F\xD1\x80\xD0\xB8";
    // A code page that can hold these letters would accept the folder, so the test has no case to
    // check there.
    if (CodePageFromText(folder, AnsiCodePage())) {
        GTEST_SKIP() << "code page " << AnsiCodePage() << " holds Cyrillic letters";
    }
    const std::string contents = std::string(kGeneral) + "[User_Info]\nCREATE_SHORTCUT=1\n";
    OpenPageOn(contents);
    // The folder is the only value that cannot be held; the other fields keep their defaults and
    // could be written on their own.
    Driver::ReplaceText(kPage, IDC_DATA_DIRECTORY, folder);
    Driver::Click(kPage, IDC_FINISH);
    const auto warning = Driver::Message();
    ASSERT_TRUE(warning.has_value()) << Driver::Screen();
    EXPECT_TRUE(warning->warningIcon);
    EXPECT_EQ(warning->text, "Cannot write settings to \"" + output + kFolderSeparator +
                                 "Instopt.ini\" because its code page cannot hold every "
                                 "character of the field \"Data directory\".");
    Driver::AnswerMessage(Answer::Ok);
    EXPECT_FALSE(Driver::Message().has_value()) << Driver::Screen();
    EXPECT_TRUE(Driver::WaitUntilEnded());
    // None of the missing default keys was added either, so one refused field holds back the whole
    // page.
    EXPECT_EQ(Written(), contents);
}

}  // namespace
}  // namespace kitforge::test
