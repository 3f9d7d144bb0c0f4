#include "platform/Driver.h"
#include "platform/Notify.h"
#include "platform/ProgramPaths.h"
#include "res/AddSettingTemplate.h"
#include "res/ComponentsTemplate.h"
#include "res/DialogIds.h"
#include "res/DirectoriesTemplate.h"
#include "res/OutputFolderTemplate.h"
#include "res/SettingsTemplate.h"
#include "res/SourceFolderTemplate.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

namespace kitforge::test {
namespace {

// The options file as it comes on the medium: all four sections, comments, keys the wizard
// has no name for, and a setting it will delete.
constexpr std::string_view kOriginal =
    "; Morvik installer options\r\n"
    "[General]\r\n"
    "APP_VERSION=5.2.1\r\n"
    "INSTALLER_BUILD=1187\r\n"
    "\r\n"
    "[User_Info]\r\n"
    "; where the client goes\r\n"
    "SILENT_INSTALL_DIRECTORY=\r\n"
    "ICON_SHORTCUT_NAME=Morvik\r\n"
    "CREATE_SHORTCUT=1\r\n"
    "SITE_NOTE=unknown key kept\r\n"
    "\r\n"
    "[Included]\r\n"
    "INSTALL_TONEBRISK=1\r\n"
    "\r\n"
    "[Custom]\r\n"
    "PopServer=pop.old.example\r\n"
    "SmtpAuthAllowed=1\r\n"
    "LeaveOnServerDays=7\r\n"
    "UnknownKey=keep\r\n";

// What the session of WholeWizard.AdministratorSessionWritesExactlyItsChoices leaves: changed
// keys in place, new keys after the last key of their section, the deleted key gone.
constexpr std::string_view kAfterSession =
    "; Morvik installer options\r\n"
    "[General]\r\n"
    "APP_VERSION=5.2.1\r\n"
    "INSTALLER_BUILD=1187\r\n"
    "\r\n"
    "[User_Info]\r\n"
    "; where the client goes\r\n"
    "SILENT_INSTALL_DIRECTORY=/opt/morvik\r\n"
    "ICON_SHORTCUT_NAME=Morvik\r\n"
    "CREATE_SHORTCUT=1\r\n"
    "SITE_NOTE=unknown key kept\r\n"
    "MAIL_DIRECTORY_PATH=\r\n"
    "SUPPRESS_REGISTRY_WARNINGS=1\r\n"
    "MAIL_DIRECTORY_PROMPT=0\r\n"
    "USER_FILE1=extra.dll\r\n"
    "USER_FILE2=\r\n"
    "USER_FILE3=\r\n"
    "USER_FILE_MODE=AlwaysOverwrite\r\n"
    "\r\n"
    "[Included]\r\n"
    "INSTALL_TONEBRISK=0\r\n"
    "\r\n"
    "[Custom]\r\n"
    "PopServer=pop.site.example\r\n"
    "SmtpAuthAllowed=1\r\n"
    "UnknownKey=keep\r\n"
    "SMTPServer=smtp.site.example\r\n";

// A wizard run over an installer set on a medium in cd/Setup, copied into out.
class InstallerSetRun : public WizardTest {
protected:
    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order of their declaration.
    TempDir dir;
    std::string source = dir / "cd/Setup";
    std::string output = dir / "out";
    // The failed-write test also expects this exact string in the program's warning, so its
    // spelling matters as well as the file it leads to.
    std::string options = (dir.Path() / "out" / "Instopt.ini").string();
};

// The helpers below are steps of one session and must run in the order CopyInstallerFiles,
// EditSettings, SetInstallOptions. The last one stops on the components page, so that a test can
// choose between Finish, Back and Cancel.
class WholeWizard : public InstallerSetRun {
protected:
    void SetUp() override {
        // The medium's files are read-only, as on a CD.
        for (const auto& [name, contents] : std::vector<std::pair<std::string, std::string>>{
                 {"Instopt.ini", std::string(kOriginal)},
                 {"setup.exe", std::string(4096, 'x')},
                 {"data1.cab", "cabinet"},
                 {"readme.txt", "read me\n"}}) {
            // Write hands back the full path, which chmod needs. The read-only mode gives the
            // check for writable copies its meaning: a copy that kept the medium's mode would fail
            // it.
            chmod(dir.Write("cd/Setup/" + name, contents).c_str(), 0444);
        }
        // The base set-up comes last, so the medium is complete before the wizard can look at it.
        InstallerSetRun::SetUp();
    }

    // Goes from the output folder page to the settings page. It expects an output folder without
    // installer files, because otherwise the wizard first asks whether to replace them and the
    // text compared below does not match.
    void CopyInstallerFiles() {
        Driver::Type(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, output);
        Driver::Click(IDD_OUTPUT_FOLDER, IDC_NEXT);
        Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
        Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);
        const auto question = Driver::Message();
        ASSERT_TRUE(question.has_value()) << Driver::Screen();
        // The folders are typed without a separator at the end, but the question shows them with
        // one.
        EXPECT_EQ(question->text, "This will copy the files from \"" + source + kFolderSeparator +
                                      "\" to \"" + output + kFolderSeparator +
                                      "\".\n\nWould you like to continue with the copying?");
        Driver::AnswerMessage(Answer::Ok);
        ASSERT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
    }

    // The row counts from 0 in the add dialog's catalogue list, not in the list of the settings
    // page. The wizard must be on the settings page, and it is there again after OK.
    static void AddCatalogueSetting(int catalogueRow) {
        Driver::Click(IDD_SETTINGS, IDC_ADD_SETTING);
        Driver::ClickRow(IDD_ADD_SETTING, IDC_ADD_SETTING_COMBO, catalogueRow);
        Driver::Click(IDD_ADD_SETTING, kIdOk);
    }

    // Edits a setting, deletes one and adds one on the settings page.
    static void EditSettings() {
        // UnknownKey is in the file's [Custom] section but not in this list: the page leaves out a
        // key it has no name for, and the file must still keep it.
        EXPECT_EQ(Driver::Rows(IDD_SETTINGS, IDC_SETTING_LIST),
                  (std::vector<std::string>{"POP Server Name", "SMTP Authorization Allowed?",
                                            "Days to Leave on Server"}));
        // No row has been clicked yet, so this edit relies on the page opening with its first row,
        // the POP server, selected.
        Driver::ReplaceText(IDD_SETTINGS, IDC_SETTING_VALUE, "pop.site.example");
        // Row 2 is "Days to Leave on Server", the LeaveOnServerDays key. Its deletion reaches the
        // file at once, without waiting for Finish, which is what ExpectRemovedKeyOnly relies on.
        Driver::ClickRow(IDD_SETTINGS, IDC_SETTING_LIST, 2);
        Driver::Click(IDD_SETTINGS, IDC_DELETE_SETTING);
        AddCatalogueSetting(2);
        // The added setting is the selected one after the dialog closes, so this text becomes the
        // value of SMTPServer and leaves the POP server's new value alone.
        Driver::ReplaceText(IDD_SETTINGS, IDC_SETTING_VALUE, "smtp.site.example");
    }

    // Starts on the settings page and ends on the components page without finishing. The fields it
    // does not touch count too: Finish also writes keys the file did not have, such as
    // MAIL_DIRECTORY_PATH and USER_FILE2, with empty values.
    static void SetInstallOptions() {
        Driver::Click(IDD_SETTINGS, IDC_NEXT);
        Driver::Type(IDD_DIRECTORIES, IDC_SILENT_INSTALL_DIRECTORY, "/opt/morvik");
        Driver::Click(IDD_DIRECTORIES, IDC_SUPPRESS_REGISTRY_WARNINGS);
        Driver::Click(IDD_DIRECTORIES, IDC_NEXT);
        // The original file has INSTALL_TONEBRISK=1, so the box starts checked and this click
        // clears it, giving the 0 in kAfterSession.
        Driver::Click(IDD_COMPONENTS, IDC_INSTALL_TONEBRISK);
        Driver::Type(IDD_COMPONENTS, IDC_FILE1, "extra.dll");
        Driver::Click(IDD_COMPONENTS, IDC_ALWAYS_OVERWRITE);
    }

    // Checks the file after a session that did not save: the original text without the deleted
    // key. The edited POP server, the added SMTP server and the install options must all be
    // absent.
    void ExpectRemovedKeyOnly() const {
        std::string expected(kOriginal);
        // The line is 21 characters long: 19 for LeaveOnServerDays=7 and 2 for CR and LF. Change
        // the count together with the text.
        expected.erase(expected.find("LeaveOnServerDays=7\r\n"), 21);
        EXPECT_EQ(ReadFile(options), expected);
    }
};

TEST_F(WholeWizard, AdministratorSessionWritesExactlyItsChoices) {
    CopyInstallerFiles();
    // The copies are compared before EditSettings, because the deletion there already changes
    // Instopt.ini.
    for (const char* name : {"Instopt.ini", "setup.exe", "data1.cab", "readme.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadFile(dir / (std::string("out/") + name)),
                  ReadFile(dir / (std::string("cd/Setup/") + name)));
        struct stat info {};
        ASSERT_EQ(stat((dir / (std::string("out/") + name)).c_str(), &info), 0);
        // The wizard has to write to its copy of the options file, so the owner's write bit must
        // be set although the medium's files have mode 0444.
        EXPECT_NE(info.st_mode & S_IWUSR, 0U) << "the copies are writable";
    }
    EditSettings();
    SetInstallOptions();
    Driver::Click(IDD_COMPONENTS, IDC_FINISH);
    ASSERT_TRUE(Driver::WaitUntilEnded());
    EXPECT_EQ(ReadFile(options), kAfterSession);
}

// Runs one session for each page. The first uses the wizard that the fixture's set-up started, the
// later ones start their own after the previous one has ended.
TEST_F(WholeWizard, CancelOnAnyPageWritesNothingButTheDeletionStays) {
    for (const int page : {IDD_SETTINGS, IDD_DIRECTORIES, IDD_COMPONENTS}) {
        SCOPED_TRACE("cancel on page " + std::to_string(page));
        if (page != IDD_SETTINGS) {
            StartWizard();
            // Without this the output folder would still hold the last round's files, and
            // CopyInstallerFiles would meet the replace question instead of the copy question.
            std::filesystem::remove_all(output);
        }
        CopyInstallerFiles();
        EditSettings();
        if (page != IDD_SETTINGS) {
            SetInstallOptions();
            // SetInstallOptions ends on the components page, so the directories page is reached by
            // going back one page. This also cancels with choices already made on a later page.
            if (page == IDD_DIRECTORIES) {
                Driver::Click(IDD_COMPONENTS, IDC_BACK);
            }
        }
        Driver::Click(page, kIdCancel);
        ASSERT_TRUE(Driver::WaitUntilEnded());
        ExpectRemovedKeyOnly();
    }
}

TEST_F(WholeWizard, AFailedSettingsWriteStopsTheChainAndTheProgramStillEnds) {
    CopyInstallerFiles();
    EditSettings();
    SetInstallOptions();
    // Done only now, because the deletion in EditSettings has to reach the file first. From here
    // on the program can no longer open it for writing as an ordinary user.
    ASSERT_EQ(chmod(options.c_str(), 0444), 0);
    Driver::Click(IDD_COMPONENTS, IDC_FINISH);
    const auto warning = Driver::Message();
    ASSERT_TRUE(warning.has_value()) << Driver::Screen();
    EXPECT_EQ(warning->text, "Cannot write settings to \"" + options + "\".");
    Driver::AnswerMessage(Answer::Ok);
    // Finish saves the pages one after another, and the settings page fails first. A second
    // message would mean that a later page had still tried to write.
    EXPECT_FALSE(Driver::Message().has_value()) << "the later pages write nothing, so say nothing";
    ASSERT_TRUE(Driver::WaitUntilEnded());
    ExpectRemovedKeyOnly();
}

// The second session changes nothing. It shows that the pages read back what the first one saved,
// and that saving it again neither adds, moves nor rewrites a line.
TEST_F(WholeWizard, ASecondRunKeepingTheFilesShowsWhatTheFirstWrote) {
    CopyInstallerFiles();
    EditSettings();
    SetInstallOptions();
    Driver::Click(IDD_COMPONENTS, IDC_FINISH);
    ASSERT_TRUE(Driver::WaitUntilEnded());

    StartWizard();
    Driver::Type(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, output);
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_NEXT);
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
    Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);
    const auto question = Driver::Message();
    ASSERT_TRUE(question.has_value()) << Driver::Screen();
    EXPECT_EQ(question->text, "The Folder \"" + output + kFolderSeparator +
                                  "\" already contains Morvik installer files.\n\nWould you like "
                                  "to replace the existing files?");
    // Cancel here declines the replacement, not the wizard: it goes on to the settings page with
    // the files of the first run and no copy question.
    Driver::AnswerMessage(Answer::Cancel);
    ASSERT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
    // In the file SMTPServer comes last, after SmtpAuthAllowed, since new keys are appended. The
    // list shows it second, so its order does not come from the file.
    EXPECT_EQ(Driver::Rows(IDD_SETTINGS, IDC_SETTING_LIST),
              (std::vector<std::string>{"POP Server Name", "SMTP Server Name",
                                        "SMTP Authorization Allowed?"}))
        << "listed in catalogue order";
    EXPECT_EQ(Driver::Text(IDD_SETTINGS, IDC_SETTING_VALUE), "pop.site.example");
    Driver::Click(IDD_SETTINGS, IDC_NEXT);
    EXPECT_EQ(Driver::Text(IDD_DIRECTORIES, IDC_SILENT_INSTALL_DIRECTORY), "/opt/morvik");
    EXPECT_TRUE(Driver::IsChecked(IDD_DIRECTORIES, IDC_SUPPRESS_REGISTRY_WARNINGS));
    // With the registry warnings suppressed the prompt box cannot be used, which goes with the
    // MAIL_DIRECTORY_PROMPT=0 that the first run wrote.
    EXPECT_FALSE(Driver::IsEnabled(IDD_DIRECTORIES, IDC_PROMPT_DATA_DIRECTORY));
    Driver::Click(IDD_DIRECTORIES, IDC_NEXT);
    EXPECT_FALSE(Driver::IsChecked(IDD_COMPONENTS, IDC_INSTALL_TONEBRISK));
    EXPECT_EQ(Driver::Text(IDD_COMPONENTS, IDC_FILE1), "extra.dll");
    EXPECT_TRUE(Driver::IsChecked(IDD_COMPONENTS, IDC_ALWAYS_OVERWRITE));
    Driver::Click(IDD_COMPONENTS, IDC_FINISH);
    ASSERT_TRUE(Driver::WaitUntilEnded());
    EXPECT_EQ(ReadFile(options), kAfterSession) << "writing the same values changes nothing";
}

// A set from the field: the medium spells the options file in capitals and quotes its values,
// and the output folder still holds an older options file of an earlier run.
constexpr std::string_view kQuotedOriginal =
    "[General]\r\n"
    "APP_VERSION=\"5.2.1\"\r\n"
    "[User_Info]\r\n"
    "SILENT_INSTALL_DIRECTORY=\"\"\r\n"
    "ICON_SHORTCUT_NAME='  Morvik Mail'\r\n"
    "MAIL_DIRECTORY_PATH=''\r\n"
    "SUPPRESS_REGISTRY_WARNINGS=\"0\"\r\n"
    "CREATE_SHORTCUT=\"1\"\r\n"
    "MAIL_DIRECTORY_PROMPT='1'\r\n"
    "USER_FILE1=\"\"\r\n"
    "USER_FILE2=\"\"\r\n"
    "USER_FILE3=\"\"\r\n"
    "USER_FILE_MODE=\"OverwriteNewer\"\r\n"
    "[Included]\r\n"
    "INSTALL_TONEBRISK= \"1\" \r\n"
    "[Custom]\r\n"
    "PopServer=\"pop.old.example\"\r\n"
    "SmtpAuthAllowed=\"1\"\r\n";

// Both the medium and the output folder hold an options file, under names that differ only in
// case. The stale one has the same version but another POP server, so a page that read it would
// show "stale".
class FieldSet : public InstallerSetRun {
protected:
    void SetUp() override {
        chmod(dir.Write("cd/Setup/INSTOPT.INI", kQuotedOriginal).c_str(), 0444);
        dir.Write("cd/Setup/setup.exe", "program");
        dir.Write("out/Instopt.ini",
                  "[General]\r\nAPP_VERSION=5.2.1\r\n[Custom]\r\nPopServer=stale\r\n");
        InstallerSetRun::SetUp();
    }
};

// The set already has all keys that the wizard saves, so nothing is appended and one changed line
// is the whole expected difference.
TEST_F(FieldSet, EndsWithOneOptionsFileHoldingTheChoicesAndEveryOtherLineAsItWas) {
    Driver::Type(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, output);
    Driver::Click(IDD_OUTPUT_FOLDER, IDC_NEXT);
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
    Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);
    const auto replace = Driver::Message();
    ASSERT_TRUE(replace.has_value()) << Driver::Screen();
    EXPECT_NE(replace->text.find("already contains"), std::string::npos) << replace->text;
    Driver::AnswerMessage(Answer::Ok);
    // Agreeing to the replacement does not start the copy yet; the usual copy question still
    // follows as a second message.
    const auto copy = Driver::Message();
    ASSERT_TRUE(copy.has_value()) << Driver::Screen();
    Driver::AnswerMessage(Answer::Ok);
    // The medium's version is quoted and the stale file's is not. Both must read as 5.2.1, or the
    // wizard would stop here with a question.
    ASSERT_TRUE(Driver::IsShown(IDD_SETTINGS))
        << "no different-version question: " << Driver::Screen();
    // INSTOPT.INI has to land on the existing Instopt.ini. On a file system that tells case apart,
    // a plain copy would leave both names here.
    EXPECT_EQ(NamesIn(output), (std::vector<std::string>{"Instopt.ini", "setup.exe"}));

    EXPECT_EQ(Driver::Rows(IDD_SETTINGS, IDC_SETTING_LIST),
              (std::vector<std::string>{"POP Server Name", "SMTP Authorization Allowed?"}));
    EXPECT_EQ(Driver::Text(IDD_SETTINGS, IDC_SETTING_VALUE), "pop.old.example");
    Driver::ReplaceText(IDD_SETTINGS, IDC_SETTING_VALUE, "pop.site.example");
    Driver::Click(IDD_SETTINGS, IDC_NEXT);
    // The quotes go but the two blanks inside them stay, so trimming must not happen after the
    // quotes are removed.
    EXPECT_EQ(Driver::Text(IDD_DIRECTORIES, IDC_SHORTCUT_CAPTION), "  Morvik Mail");
    EXPECT_TRUE(Driver::IsChecked(IDD_DIRECTORIES, IDC_CREATE_SHORTCUT));
    EXPECT_TRUE(Driver::IsChecked(IDD_DIRECTORIES, IDC_PROMPT_DATA_DIRECTORY));
    Driver::Click(IDD_DIRECTORIES, IDC_NEXT);
    // This value also has blanks outside its quotes, = "1" and a blank after it, and must still
    // read as 1.
    EXPECT_TRUE(Driver::IsChecked(IDD_COMPONENTS, IDC_INSTALL_TONEBRISK));
    // The file's OverwriteNewer is the choice that this page offers as overwriting older files.
    EXPECT_TRUE(Driver::IsChecked(IDD_COMPONENTS, IDC_OVERWRITE_OLDER));
    Driver::Click(IDD_COMPONENTS, IDC_FINISH);
    ASSERT_TRUE(Driver::WaitUntilEnded());

    std::string expected(kQuotedOriginal);
    const std::string_view old = "PopServer=\"pop.old.example\"";
    // The edited value is written without quotes. The untouched ones keep theirs, even though the
    // pages showed them unquoted and Finish saved those pages too.
    expected.replace(expected.find(old), old.size(), "PopServer=pop.site.example");
    EXPECT_EQ(ReadFile(options), expected);
    EXPECT_EQ(NamesIn(output), (std::vector<std::string>{"Instopt.ini", "setup.exe"}));
}

}  // namespace
}  // namespace kitforge::test
