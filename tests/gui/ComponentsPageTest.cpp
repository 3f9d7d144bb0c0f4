/*
 * Drives the wizard's components page through Driver and checks the options file that results. A
 * test stores an Instopt.ini, walks to the page, compares or changes its controls, leaves by
 * Finish or Cancel, and then reads the file back. Finish writes the keys of the directories page
 * as well, so the expected contents combine both pages. Comparisons of the whole file also pin the
 * order of lines: a key already stored keeps its place, a new key goes to the end of its section,
 * and a new section goes to the end of the file.
 */
#include "platform/CodePage.h"
#include "platform/Driver.h"
#include "platform/ProgramPaths.h"
#include "res/ComponentsTemplate.h"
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

constexpr int kPage = IDD_COMPONENTS;
// Stands first in the stored contents of these tests and must come back unchanged, because neither
// page has a key in this section.
constexpr std::string_view kGeneral = "[General]\nAPP_VERSION=5.2.1\n";
constexpr int kModeButtons[] = {IDC_NEVER_OVERWRITE, IDC_ALWAYS_OVERWRITE, IDC_OVERWRITE_OLDER};

// The directories page's keys as it writes them when nothing on it was changed.
constexpr std::string_view kDirectoryDefaults =
    "SILENT_INSTALL_DIRECTORY=\n"
    "ICON_SHORTCUT_NAME=Morvik\n"
    "MAIL_DIRECTORY_PATH=\n"
    "SUPPRESS_REGISTRY_WARNINGS=0\n"
    "CREATE_SHORTCUT=1\n"
    "MAIL_DIRECTORY_PROMPT=1\n";

// The member order matters: dir is declared first, so the folder exists before output and options
// are built from it, and it is destroyed after them.
class ComponentsPage : public WizardTest {
protected:
    // Writes the options file and opens the page on it.
    void OpenPageOn(std::string_view contents) {
        // The file has to be in place before the walk to the page, since the tests expect the
        // controls to show its values as soon as the page opens.
        dir.Write("out/Instopt.ini", contents);
        GoToComponentsPage(output);
    }

    std::string Written() const { return ReadFile(options); }

    // The one selected mode button, or 0 when not exactly one is selected.
    static int SelectedMode() {
        int selected = 0;
        for (const int button : kModeButtons) {
            if (Driver::IsChecked(kPage, button)) {
                if (selected != 0) {
                    // A second checked button gives the same 0 as none at all, so a comparison
                    // with a button's id fails in both cases.
                    return 0;
                }
                selected = button;
            }
        }
        return selected;
    }

    TempDir dir;
    std::string output = dir / "out";
    std::string options = (dir.Path() / "out" / "Instopt.ini").string();
};

TEST_F(ComponentsPage, WithoutUserInfoOrIncludedShowsDefaultsAndFinishWritesThemInOrder) {
    OpenPageOn(kGeneral);
    EXPECT_TRUE(Driver::IsChecked(kPage, IDC_INSTALL_TONEBRISK));
    EXPECT_EQ(Driver::Text(kPage, IDC_FILE1), "");
    EXPECT_EQ(Driver::Text(kPage, IDC_FILE2), "");
    EXPECT_EQ(Driver::Text(kPage, IDC_FILE3), "");
    EXPECT_EQ(SelectedMode(), IDC_NEVER_OVERWRITE);

    // The directories page writes first, so its section comes before the one this page adds.
    FinishOn(kPage);
    // The stored file has neither section, so both are created. [User_Info] receives the six
    // directories keys and then this page's four, and [Included] follows with its single key.
    EXPECT_EQ(Written(), std::string(kGeneral) + "[User_Info]\n" + std::string(kDirectoryDefaults) +
                             "USER_FILE1=\nUSER_FILE2=\nUSER_FILE3=\n"
                             "USER_FILE_MODE=NeverOverwrite\n"
                             "[Included]\nINSTALL_TONEBRISK=1\n");
}

// Runs the wizard once for each spelling and checks both the button shown and the word that Finish
// writes back. Any word not recognised falls back to the first mode, and the fallback replaces the
// stored word in the file.
TEST_F(ComponentsPage, StoredModeWordSelectsItsButtonOnlyWhenSpelledExactly) {
    struct Case {
        const char* name;
        const char* stored;  // the USER_FILE_MODE line, or none
        int expected;
        const char* written;
    };
    // Blanks around the value are dropped before the comparison, so " \tAlwaysOverwrite  " still
    // selects its button. Case and inner blanks count: "overwritenewer" and "Always Overwrite"
    // both end as NeverOverwrite.
    const Case cases[] = {
        {"newer", "USER_FILE_MODE=OverwriteNewer\n", IDC_OVERWRITE_OLDER, "OverwriteNewer"},
        {"never", "USER_FILE_MODE=NeverOverwrite\n", IDC_NEVER_OVERWRITE, "NeverOverwrite"},
        {"always", "USER_FILE_MODE=AlwaysOverwrite\n", IDC_ALWAYS_OVERWRITE, "AlwaysOverwrite"},
        {"blanks around", "USER_FILE_MODE= \tAlwaysOverwrite  \n", IDC_ALWAYS_OVERWRITE,
         "AlwaysOverwrite"},
        {"lower case", "USER_FILE_MODE=overwritenewer\n", IDC_NEVER_OVERWRITE, "NeverOverwrite"},
        {"upper case", "USER_FILE_MODE=ALWAYSOVERWRITE\n", IDC_NEVER_OVERWRITE, "NeverOverwrite"},
        {"inner blank", "USER_FILE_MODE=Always Overwrite\n", IDC_NEVER_OVERWRITE, "NeverOverwrite"},
        {"empty", "USER_FILE_MODE=\n", IDC_NEVER_OVERWRITE, "NeverOverwrite"},
        {"absent", "", IDC_NEVER_OVERWRITE, "NeverOverwrite"},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first) {
            // Finish ended the program of the previous case, so each later case needs a new one.
            // The first case uses the program that is already running when the test starts.
            StartWizard();
        }
        first = false;
        // The "absent" case adds nothing here, which leaves [User_Info] present but empty; the
        // mode key is then missing rather than blank.
        const std::string head = std::string(kGeneral) + "[User_Info]\n" + c.stored;
        OpenPageOn(head + "[Included]\nINSTALL_TONEBRISK=1\n");
        EXPECT_EQ(SelectedMode(), c.expected);
        FinishOn(kPage);
        const std::string written = Written();
        // The newline on either side makes the search match a whole line, so a longer key or a
        // value with trailing blanks would not pass.
        EXPECT_NE(written.find(std::string("\nUSER_FILE_MODE=") + c.written + "\n"),
                  std::string::npos)
            << written;
    }
}

TEST_F(ComponentsPage, ClickedModeReplacesTheSelectionAndItsWordIsWritten) {
    OpenPageOn(kGeneral);
    // The page opens on NeverOverwrite, so both clicks move the selection, and SelectedMode would
    // return 0 if the old button stayed checked.
    Driver::Click(kPage, IDC_ALWAYS_OVERWRITE);
    EXPECT_EQ(SelectedMode(), IDC_ALWAYS_OVERWRITE);
    Driver::Click(kPage, IDC_OVERWRITE_OLDER);
    EXPECT_EQ(SelectedMode(), IDC_OVERWRITE_OLDER);
    FinishOn(kPage);
    EXPECT_NE(Written().find("\nUSER_FILE_MODE=OverwriteNewer\n"), std::string::npos) << Written();
}

TEST_F(ComponentsPage, StoredFileNamesAreTrimmedAndTypedOnesWrittenAsTheyStand) {
    // USER_FILE1 is left alone below, so its trimmed form is what Finish writes: "  a.dll\t"
    // becomes "a.dll" on disk too.
    OpenPageOn(std::string(kGeneral) +
               "[User_Info]\nUSER_FILE1=  a.dll\t\nUSER_FILE2=b.txt\nUSER_FILE3=c.txt\n"
               "USER_FILE_MODE=AlwaysOverwrite\n"
               "[Included]\nINSTALL_TONEBRISK=1\n");
    EXPECT_EQ(Driver::Text(kPage, IDC_FILE1), "a.dll");
    // The blanks at both ends are part of the check: trimming applies to stored names when they
    // are read, not to typed ones when they are written.
    Driver::ReplaceText(kPage, IDC_FILE2, " new file.txt ");
    Driver::ReplaceText(kPage, IDC_FILE3, "");
    FinishOn(kPage);
    // This page's four keys were stored already and stay at the top of [User_Info]; the
    // directories keys are new and follow them, although that page writes first.
    EXPECT_EQ(Written(), std::string(kGeneral) +
                             "[User_Info]\nUSER_FILE1=a.dll\nUSER_FILE2= new file.txt \n"
                             "USER_FILE3=\nUSER_FILE_MODE=AlwaysOverwrite\n" +
                             std::string(kDirectoryDefaults) + "[Included]\nINSTALL_TONEBRISK=1\n");
}

TEST_F(ComponentsPage, ClearedTonebriskIsWrittenAsZeroInIncludedOnly) {
    // Only [Included] is stored here, so [User_Info] is created after it, the reverse of the order
    // in a file that has neither.
    OpenPageOn(std::string(kGeneral) + "[Included]\nINSTALL_TONEBRISK=1\n");
    Driver::Click(kPage, IDC_INSTALL_TONEBRISK);
    FinishOn(kPage);
    EXPECT_EQ(Written(), std::string(kGeneral) +
                             "[Included]\nINSTALL_TONEBRISK=0\n"
                             "[User_Info]\n" +
                             std::string(kDirectoryDefaults) +
                             "USER_FILE1=\nUSER_FILE2=\nUSER_FILE3=\n"
                             "USER_FILE_MODE=NeverOverwrite\n");
}

TEST_F(ComponentsPage, FinishOnTheDirectoriesPageAfterBackStillWritesThisPagesKeys) {
    OpenPageOn(kGeneral);
    Driver::Click(kPage, IDC_INSTALL_TONEBRISK);
    Driver::Type(kPage, IDC_FILE1, "extra.dll");
    // Both changes must survive leaving the page, because Finish is pressed on the other page and
    // this one is not shown again.
    Driver::Click(kPage, IDC_BACK);
    ASSERT_TRUE(Driver::IsShown(IDD_DIRECTORIES)) << Driver::Screen();
    FinishOn(IDD_DIRECTORIES);
    EXPECT_EQ(Written(), std::string(kGeneral) + "[User_Info]\n" + std::string(kDirectoryDefaults) +
                             "USER_FILE1=extra.dll\nUSER_FILE2=\nUSER_FILE3=\n"
                             "USER_FILE_MODE=NeverOverwrite\n"
                             "[Included]\nINSTALL_TONEBRISK=0\n");
}

TEST_F(ComponentsPage, CancelAfterChangesOnBothPagesWritesNothing) {
    OpenPageOn(kGeneral);
    Driver::Type(kPage, IDC_FILE2, "x.dll");
    Driver::Click(kPage, IDC_OVERWRITE_OLDER);
    // Going back and then forward again leaves pending changes on both pages, so Cancel has to
    // drop the values of a page that is not on the screen as well as its own.
    Driver::Click(kPage, IDC_BACK);
    Driver::Type(IDD_DIRECTORIES, IDC_SILENT_INSTALL_DIRECTORY, "C:\\Silent");
    Driver::Click(IDD_DIRECTORIES, IDC_NEXT);
    CancelOn(kPage);
    EXPECT_EQ(Written(), kGeneral);
}

// A write that changes nothing succeeds on the read-only file; every other one fails, and one
// failed write is enough for the page's warning.
TEST_F(ComponentsPage, FailedWritesWarnOncePerPageAndTheProgramStillEnds) {
    // The stored INSTALL_TONEBRISK=1 equals what the page would write, so that write is the one
    // that changes nothing, while the missing USER_FILE keys make the others fail.
    const std::string contents = std::string(kGeneral) + "[Included]\nINSTALL_TONEBRISK=1\n";
    OpenPageOn(contents);
    // The write permission is taken away only after the page has opened, so the file is still read
    // normally and just the writes of Finish meet the read-only state.
    std::filesystem::permissions(options, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const std::string expected =
        "Cannot write settings to \"" + output + kFolderSeparator + "Instopt.ini\".";
    Driver::Click(kPage, IDC_FINISH);
    // The directories page reports its writes first, then this page its own.
    for (const char* page : {"directories", "components"}) {
        SCOPED_TRACE(page);
        const auto warning = Driver::Message();
        ASSERT_TRUE(warning.has_value()) << Driver::Screen();
        EXPECT_FALSE(warning->question);
        EXPECT_EQ(warning->text, expected);
        Driver::AnswerMessage(Answer::Ok);
    }
    // Four of this page's keys fail to be written, so a warning for each key would show up here as
    // a further message.
    EXPECT_FALSE(Driver::Message().has_value()) << Driver::Screen();
    EXPECT_TRUE(Driver::WaitUntilEnded());
    EXPECT_EQ(Written(), contents);
}

// The directories page's keys go in; this page then writes none of its own.
TEST_F(ComponentsPage, AFileNameTheCodePageCannotHoldIsRefusedByTheFieldsName) {
    // The escapes are UTF-8 for three Cyrillic letters of two bytes each, followed by a plain
    // ASCII extension.
    const std::string name = "\xD0\x9F\xD1\x80\xD0\xB8.dll";
    // Where the code page can hold the name there is nothing to refuse, and the warning expected
    // below would not come.
    if (CodePageFromText(name, AnsiCodePage())) {
        GTEST_SKIP() << "code page " << AnsiCodePage() << " holds Cyrillic letters";
    }
    OpenPageOn(kGeneral);
    // A valid name goes into the field before the refused one. Its absence from the final file
    // shows that the page checks its fields before it writes the first key.
    Driver::Type(kPage, IDC_FILE1, "first.dll");
    Driver::ReplaceText(kPage, IDC_FILE2, name);
    Driver::Click(kPage, IDC_FINISH);
    const auto warning = Driver::Message();
    ASSERT_TRUE(warning.has_value()) << Driver::Screen();
    EXPECT_EQ(warning->text, "Cannot write settings to \"" + output + kFolderSeparator +
                                 "Instopt.ini\" because its code page cannot hold every "
                                 "character of the field \"File #2\".");
    Driver::AnswerMessage(Answer::Ok);
    EXPECT_TRUE(Driver::WaitUntilEnded());
    EXPECT_EQ(Written(), std::string(kGeneral) + "[User_Info]\n" + std::string(kDirectoryDefaults));
}

// Finish is one update of the file: the warnings follow it, so a file made writable while the
// first is open still gets none of the pages' writes.
TEST_F(ComponentsPage, TheWarningsFollowTheOneUpdateOfFinish) {
    OpenPageOn(kGeneral);
    std::filesystem::permissions(options, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    Driver::Click(kPage, IDC_FINISH);
    ASSERT_TRUE(Driver::Message().has_value()) << Driver::Screen();
    // From here on a write would succeed, so any write made after the first warning would show in
    // the final comparison with kGeneral.
    std::filesystem::permissions(options, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    Driver::AnswerMessage(Answer::Ok);
    ASSERT_TRUE(Driver::Message().has_value()) << "this page's own warning";
    Driver::AnswerMessage(Answer::Ok);
    EXPECT_FALSE(Driver::Message().has_value()) << Driver::Screen();
    EXPECT_TRUE(Driver::WaitUntilEnded());
    EXPECT_EQ(Written(), kGeneral);
}

}  // namespace
}  // namespace kitforge::test
