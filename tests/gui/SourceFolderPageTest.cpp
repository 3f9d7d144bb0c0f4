/*
 * Drives the wizard's source folder page, which copies a set of installer files into the output
 * folder and then decides whether the settings page may open. After Next the page may ask whether
 * to replace the files already there, then asks about the copy, runs it, and lastly tests that the
 * options file opens for writing and has the current version. The helpers build the expected
 * message texts and the folders on disk, and fetch the program's state through the Driver. Each
 * test answers the messages in the order in which they appear, since the next step begins only
 * after an answer.
 */
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "app/CWizardApp.h"
#include "app/WizardState.h"
#include "platform/Driver.h"
#include "platform/ProgramPaths.h"
#include "res/DialogIds.h"
#include "res/OutputFolderTemplate.h"
#include "res/SourceFolderTemplate.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDir.h"
#include "tests/support/WineOnly.h"
#include "tests/support/WizardSteps.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace kitforge::test {
namespace {

namespace fs = std::filesystem;

// Asked after the options file has opened and its version turns out to differ. Both answers stay
// on the page; OK also clears filesCopied, so that the next press of Next offers the copy again.
const std::string kDifferentVersion =
    "It seems that the Output Folder contains a different version of Morvik installer "
    "files.\n\nWould you like to overwrite it with the current version? If yes, then please "
    "fill in the \"Folder containing original installer files\" after clicking OK";

// The folder is passed without its trailing separator, which is added here because the program
// shows folders with one. The same holds for the two questions below.
std::string CannotOpen(const std::string& outputFolder) {
    return "Cannot open Instopt.ini for writing in the folder you specified,\r\n\"" + outputFolder +
           kFolderSeparator + "\"";
}

// Comes before the copy question, and only if the output folder already holds an options file of
// the current version. With an older version there, the copy question is asked directly.
std::string AlreadyContains(const std::string& outputFolder) {
    return "The Folder \"" + outputFolder + kFolderSeparator +
           "\" already contains Morvik installer files.\n\n"
           "Would you like to replace the existing files?";
}

// Declining this question does not keep the wizard on the page: the test of the options file
// follows, and its result decides.
std::string CopyQuestion(const std::string& sourceFolder, const std::string& outputFolder) {
    return "This will copy the files from \"" + sourceFolder + kFolderSeparator + "\" to \"" +
           outputFolder + kFolderSeparator + "\".\n\nWould you like to continue with the copying?";
}

// The smallest options file that carries a version. An empty argument gives a key without a value,
// which the page treats like a file without a version.
std::string VersionFile(std::string_view version) {
    return "[General]\nAPP_VERSION=" + std::string(version) + "\n";
}

// Takes away the write permissions alone, so the file can still be read and copied.
void MakeReadOnly(const std::string& path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

// Follows links: for a link the answer is about the file it leads to, not about the link itself.
bool OwnerMayWrite(const std::string& path) {
    return (fs::status(path).permissions() & fs::perms::owner_write) != fs::perms::none;
}

// An installer set as a CD-ROM gives it: the options file and the program read-only and dated
// long ago, a dot file, and a subfolder that the copy leaves out.
std::string WriteInstallerSet(const TempDir& dir, const std::string& name,
                              std::string_view version = "5.2.1") {
    const std::string options = dir.Write(name + "/Instopt.ini", VersionFile(version));
    const std::string program = dir.Write(name + "/setup.exe", "new program");
    dir.Write(name + "/.hidden", "dot file");
    dir.Write(name + "/sub/inner.txt", "not copied");
    // 400 days back, so that a copy which got the current time instead of its source's date fails
    // the comparison of dates.
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    for (const std::string& file : {options, program}) {
        fs::last_write_time(file, longAgo);
        MakeReadOnly(file);
    }
    return dir / name;
}

// Lists one level only, with dot files and subfolders included. Comparing the whole set finds
// files left over as well as files missing, and being sorted it does not depend on the order in
// which the system lists the folder.
std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Returns a copy taken while the Driver runs the lambda, so it shows the state at that moment
// only. Call it again after each step that may change the state.
WizardState State() {
    WizardState copy;
    Driver::Perform([&copy] { copy = WizardState::Instance(); });
    return copy;
}

// Stays empty until an options file has been opened for writing, which lets tests tell a file that
// was only looked at from one that was taken.
std::string SelectedFile() {
    std::string selected;
    Driver::Perform([&selected] { selected = CWizardApp::Instance().SelectedFile(); });
    return selected;
}

// Leaves the message open, so the caller has to answer it before going on. A failed ASSERT ends
// this helper but not the test that called it.
void ExpectMessage(bool question, const std::string& text) {
    const auto shown = Driver::Message();
    ASSERT_TRUE(shown.has_value()) << Driver::Screen();
    EXPECT_EQ(shown->question, question);
    EXPECT_EQ(shown->text, text);
}

void ExpectNoMessage() {
    const auto shown = Driver::Message();
    // The text is read only if the expectation fails, that is, when there is a message, so the
    // empty optional is not dereferenced.
    EXPECT_FALSE(shown.has_value()) << shown->text;
}

// Answers; a copy that the answer starts has run to its end or to its next question when the
// driver returns.
void AnswerAndCopy(Answer answer) {
    Driver::AnswerMessage(answer);
}

void PressNext() {
    Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);
}

using SourceFolderPage = WizardTest;

// With the source field empty Next offers no copy and goes straight to the options file. The
// output folder exists but is empty, so opening fails; the state records the path all the same,
// while no file is selected. Once the file is there, the same click passes.
TEST_F(SourceFolderPage, EmptyFieldWarnsUntilTheOutputFolderHoldsTheOptionsFile) {
    TempDir dir;
    const std::string out = dir / "out";
    fs::create_directory(out);
    GoToSourcePage(out);
    EXPECT_EQ(Driver::ShownText(IDD_SOURCE_FOLDER, IDC_SITE_NOTE),
              "The original installer files are in the Setup directory on the site license "
              "CD-ROM. For example, if the CD-ROM is in drive D, you should enter D:\\Setup "
              "above.");
    EXPECT_TRUE(Driver::IsEnabled(IDD_SOURCE_FOLDER, IDC_NEXT)) << "an empty field keeps Next";
    PressNext();
    ExpectMessage(false, CannotOpen(out));
    Driver::AnswerMessage(Answer::Ok);
    EXPECT_TRUE(Driver::IsShown(IDD_SOURCE_FOLDER));
    EXPECT_EQ(State().optionsFilePath, out + kFolderSeparator + "Instopt.ini");
    EXPECT_EQ(State().outputFolder, out + kFolderSeparator);
    EXPECT_EQ(SelectedFile(), "") << "a file that does not open is not selected";

    dir.Write("out/Instopt.ini", VersionFile("5.2.1"));
    PressNext();
    ExpectNoMessage();
    EXPECT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
    EXPECT_EQ(SelectedFile(), out + kFolderSeparator + "Instopt.ini");
    CancelOn(IDD_SETTINGS);
}

TEST_F(SourceFolderPage, OptionsFileMustBeWritableAndOfTheCurrentVersionOrNone) {
    struct Case {
        const char* name;
        const char* fileName;
        std::string contents;
        bool readOnly;
        bool differentVersion;
    };
    // The version is compared as a whole after blanks are trimmed, so 5.2.10 differs although it
    // begins with 5.2.1. A missing or empty version passes without a question. The file is found
    // under a name in capitals too, and a read-only one fails on opening, before its version
    // matters.
    const Case cases[] = {
        {"5.2.1 with blanks", "Instopt.ini", "[General]\nAPP_VERSION= \t5.2.1 \r\n", false, false},
        {"5.2.0", "Instopt.ini", VersionFile("5.2.0"), false, true},
        {"one digit more", "Instopt.ini", VersionFile("5.2.10"), false, true},
        {"no version key", "Instopt.ini", "[General]\nOTHER=1\n", false, false},
        {"empty version", "Instopt.ini", VersionFile(""), false, false},
        {"name in capitals", "INSTOPT.INI", VersionFile("5.2.1"), false, false},
        {"read-only file", "Instopt.ini", VersionFile("5.2.1"), true, false},
    };
    bool firstRun = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!firstRun) {
            StartWizard();
        }
        firstRun = false;
        TempDir dir;
        const std::string file = dir.Write(std::string("out/") + c.fileName, c.contents);
        if (c.readOnly) {
            MakeReadOnly(file);
        }
        GoToSourcePage(dir / "out");
        // Set by hand, as nothing is copied here. Without it the flag would be false from the
        // start, and the check after Cancel could not show that the answer leaves it alone.
        Driver::Perform([] { WizardState::Instance().filesCopied = true; });
        PressNext();
        if (c.readOnly) {
            ExpectMessage(false, CannotOpen(dir / "out"));
            Driver::AnswerMessage(Answer::Ok);
        } else if (c.differentVersion) {
            ExpectMessage(true, kDifferentVersion);
            Driver::AnswerMessage(Answer::Cancel);
            EXPECT_TRUE(State().filesCopied) << "Cancel leaves the copy flag alone";
            EXPECT_EQ(SelectedFile(), State().optionsFilePath)
                << "the file that opens is selected, whatever its version";
        }
        // Only a file that opens and raises no question leads to the settings page. The wizard has
        // to be cancelled on whichever page is showing, so that the next case can start a new one.
        const int page = c.readOnly || c.differentVersion ? IDD_SOURCE_FOLDER : IDD_SETTINGS;
        EXPECT_TRUE(Driver::IsShown(page)) << Driver::Screen();
        CancelOn(page);
    }
}

TEST_F(SourceFolderPage, CopiesEveryFileIntoANewOutputFolderAndMakesTheCopiesWritable) {
    TempDir dir;
    const std::string source = WriteInstallerSet(dir, "cd/Setup");
    // Neither "new" nor "out" exists yet, so the copy has to make both folders.
    const std::string out = dir / "new/out";
    GoToSourcePage(out);
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
    PressNext();
    ExpectMessage(true, CopyQuestion(source, out));
    AnswerAndCopy(Answer::Ok);
    ExpectNoMessage();
    ASSERT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
    EXPECT_FALSE(Driver::CopyProgress().has_value());
    EXPECT_TRUE(Driver::IsEnabled(IDD_SOURCE_FOLDER, IDC_NEXT));

    EXPECT_EQ(NamesIn(out), (std::set<std::string>{".hidden", "Instopt.ini", "setup.exe"}));
    EXPECT_EQ(ReadFile(out + "/setup.exe"), "new program");
    EXPECT_EQ(ReadFile(out + "/.hidden"), "dot file");
    // The copies keep the dates of their sources but not the read-only attribute, because the
    // wizard writes to the options file later.
    for (const char* name : {"Instopt.ini", "setup.exe", ".hidden"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(OwnerMayWrite(out + "/" + name));
        EXPECT_EQ(fs::last_write_time(out + "/" + name), fs::last_write_time(source + "/" + name));
    }
    EXPECT_FALSE(OwnerMayWrite(source + "/setup.exe")) << "the source stays as it was";
    EXPECT_TRUE(State().filesCopied);

    Driver::Click(IDD_SETTINGS, IDC_BACK);
    // Coming back with the same source folder after a finished copy asks nothing and leads
    // straight on.
    PressNext();
    ExpectNoMessage();
    EXPECT_TRUE(Driver::IsShown(IDD_SETTINGS)) << "an untouched field copies nothing again";

    Driver::Click(IDD_SETTINGS, IDC_BACK);
    const std::string other = WriteInstallerSet(dir, "cd2/Setup");
    // A changed source folder makes the page offer the copy again. The output folder now holds the
    // current version from the first copy, so the question about replacing comes first, and Cancel
    // keeps those files and moves on.
    Driver::ReplaceText(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, other);
    PressNext();
    ExpectMessage(true, AlreadyContains(out));
    Driver::AnswerMessage(Answer::Cancel);
    EXPECT_TRUE(Driver::IsShown(IDD_SETTINGS)) << "another folder offers the copy again";
    CancelOn(IDD_SETTINGS);
}

// The set's options file named in capitals, read-only as from a CD, over an older one of the
// usual name: the copy takes the place of the older file, so every later look finds the new one.
TEST_F(SourceFolderPage, OptionsFileNamedInOtherCaseReplacesTheOlderOneUnderItsName) {
    TempDir dir;
    const std::string source = dir / "Setup";
    MakeReadOnly(dir.Write("Setup/INSTOPT.INI", VersionFile("5.2.1")));
    dir.Write("Setup/setup.exe", "new program");
    const std::string out = dir / "out";
    // The old version makes the result visible: had the copy landed beside this file and left it
    // in place, the version question would follow. Being older, it also means that no question
    // about replacing comes before the copy question.
    dir.Write("out/Instopt.ini", VersionFile("5.2.0"));
    GoToSourcePage(out);
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
    PressNext();
    ExpectMessage(true, CopyQuestion(source, out));
    AnswerAndCopy(Answer::Ok);
    ExpectNoMessage();
    ASSERT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();

    EXPECT_EQ(NamesIn(out), (std::set<std::string>{"Instopt.ini", "setup.exe"}));
    EXPECT_EQ(ReadFile(out + "/Instopt.ini"), VersionFile("5.2.1"));
    EXPECT_TRUE(OwnerMayWrite(out + "/Instopt.ini"));
    EXPECT_TRUE(State().filesCopied);
    CancelOn(IDD_SETTINGS);
}

// Of the set's entries only its regular files are copied. Entries of the output folder under the
// names of the others, pipes here, stay read-only: a file of the administrator's, and a link,
// together with the file elsewhere that it leads to.
TEST_F(SourceFolderPage, CopyMakesWritableOnlyWhatItWroteAndFollowsNoLink) {
    KITFORGE_POSIX_ONLY("fifos, and links made by an unprivileged program");
    TempDir dir;
    const std::string source = WriteInstallerSet(dir, "Setup");
#if !defined(_WIN32)
    // Pipes stand for entries that are not regular files. The copy must pass over them without
    // opening them, since opening a pipe for reading waits until something writes to it.
    for (const char* name : {"/notes.txt", "/readme.txt"}) {
        ASSERT_EQ(::mkfifo((source + name).c_str(), 0644), 0);
    }
#endif
    const std::string out = dir / "out";
    const std::string elsewhere = dir.Write("elsewhere.txt", "outside the set");
    const std::string readme = dir.Write("out/readme.txt", "the administrator's");
    MakeReadOnly(elsewhere);
    MakeReadOnly(readme);
    // The link has the name of one of the pipes and leads out of the output folder. If the copy
    // made every name of the set writable in the output folder, it would change the file elsewhere
    // through this link.
    fs::create_symlink(elsewhere, out + "/notes.txt");
    GoToSourcePage(out);
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
    PressNext();
    ExpectMessage(true, CopyQuestion(source, out));
    AnswerAndCopy(Answer::Ok);
    ExpectNoMessage();
    ASSERT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();

    EXPECT_TRUE(OwnerMayWrite(out + "/Instopt.ini"));
    EXPECT_FALSE(OwnerMayWrite(readme));
    EXPECT_FALSE(OwnerMayWrite(elsewhere));
    EXPECT_TRUE(fs::is_symlink(out + "/notes.txt"));
    CancelOn(IDD_SETTINGS);
}

TEST_F(SourceFolderPage, OutputFolderOfTheCurrentVersionAsksBeforeTheCopyQuestion) {
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        bool copied;
        bool filesCopied;
    };
    // Each case has as many answers as there are questions. Cancel at the first keeps the files
    // and counts them as copied; OK followed by Escape copies nothing and leaves filesCopied
    // false; OK twice copies. All three reach the settings page, as the output folder holds a
    // valid options file in each.
    const Case cases[] = {
        {"keep the files there", {Answer::Cancel}, false, true},
        {"replace, then decline the copy", {Answer::Ok, Answer::Escape}, false, false},
        {"replace and copy", {Answer::Ok, Answer::Ok}, true, true},
    };
    bool firstRun = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!firstRun) {
            StartWizard();
        }
        firstRun = false;
        TempDir dir;
        const std::string source = WriteInstallerSet(dir, "Setup");
        const std::string out = dir / "out";
        dir.Write("out/Instopt.ini", VersionFile("5.2.1"));
        dir.Write("out/setup.exe", "old program");
        GoToSourcePage(out);
        Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
        PressNext();
        const std::string questions[] = {AlreadyContains(out), CopyQuestion(source, out)};
        // The questions come in the order of the array, so the index of an answer also picks the
        // question it belongs to.
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            ExpectMessage(true, questions[i]);
            AnswerAndCopy(c.answers[i]);
        }
        ExpectNoMessage();
        EXPECT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
        EXPECT_EQ(ReadFile(out + "/setup.exe"), c.copied ? "new program" : "old program");
        EXPECT_EQ(State().filesCopied, c.filesCopied);
        CancelOn(IDD_SETTINGS);
    }
}

TEST_F(SourceFolderPage, TheCopyQuestionReadsTheOptionsFileWithoutSelectingIt) {
    TempDir dir;
    const std::string source = WriteInstallerSet(dir, "Setup");
    const std::string out = dir / "out";
    // Reading the version for the question works on a read-only file, so the question still
    // appears. Keeping the files then leads to the test for writing, which fails, and no file may
    // be selected by either step.
    MakeReadOnly(dir.Write("out/Instopt.ini", VersionFile("5.2.1")));
    GoToSourcePage(out);
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
    PressNext();
    ExpectMessage(true, AlreadyContains(out));
    AnswerAndCopy(Answer::Cancel);
    ExpectMessage(false, CannotOpen(out));
    Driver::AnswerMessage(Answer::Ok);
    EXPECT_EQ(SelectedFile(), "");
    CancelOn(IDD_SOURCE_FOLDER);
}

TEST_F(SourceFolderPage, DifferentVersionAnsweredWithOkOffersTheCopyAgain) {
    TempDir dir;
    const std::string oldSource = WriteInstallerSet(dir, "old", "5.2.0");
    const std::string source = WriteInstallerSet(dir, "new");
    const std::string out = dir / "out";
    GoToSourcePage(out);
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, oldSource);
    PressNext();
    ExpectMessage(true, CopyQuestion(oldSource, out));
    AnswerAndCopy(Answer::Ok);
    ExpectMessage(true, kDifferentVersion);
    // The copy itself succeeded, so the flag is set while the version question is open. OK clears
    // it, which is what makes the next press offer the copy again.
    EXPECT_TRUE(State().filesCopied);
    Driver::AnswerMessage(Answer::Ok);
    EXPECT_TRUE(Driver::IsShown(IDD_SOURCE_FOLDER));
    EXPECT_FALSE(State().filesCopied);

    // The output folder now holds 5.2.0, not the current version, so the copy question comes
    // without the one about replacing. Declining it leads on to the version question, because the
    // old options file is still there.
    PressNext();
    // The same folder is offered again.
    ExpectMessage(true, CopyQuestion(oldSource, out));
    Driver::AnswerMessage(Answer::Cancel);
    ExpectMessage(true, kDifferentVersion);
    Driver::AnswerMessage(Answer::Cancel);

    // The new folder is chosen in the browser this time, and the copy question has to name it. Its
    // options file replaces the old one, so no version question follows.
    Driver::Click(IDD_SOURCE_FOLDER, IDC_BROWSE_SOURCE);
    Driver::BrowseTo(source);
    Driver::AcceptBrowser();
    PressNext();
    ExpectMessage(true, CopyQuestion(source, out));
    AnswerAndCopy(Answer::Ok);
    ExpectNoMessage();
    EXPECT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
    EXPECT_EQ(ReadFile(out + "/Instopt.ini"), VersionFile("5.2.1"));
    CancelOn(IDD_SETTINGS);
}

TEST_F(SourceFolderPage, NextIsDisabledWhileTheProgressWindowShowsTheCopy) {
    TempDir dir;
    const std::string source = WriteInstallerSet(dir, "Setup");
    GoToSourcePage(dir / "out");
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
    // The hold has to be set before the copy starts. The copy then waits at its first file, and
    // the answer below returns with the progress window still open, so the test can look at the
    // page in mid-copy.
    Driver::HoldNextCopy();
    PressNext();
    AnswerAndCopy(Answer::Ok);
    const auto progress = Driver::CopyProgress();
    ASSERT_TRUE(progress.has_value()) << Driver::Screen();
    EXPECT_TRUE(progress->held);
    EXPECT_EQ(progress->title, "Copying Files to the destination folder");
    // In byte order the dot comes before capital letters and these before small ones, so the set
    // is copied as .hidden, Instopt.ini, setup.exe.
    EXPECT_EQ(progress->fileName, ".hidden") << "files go in byte order of their names";
    EXPECT_EQ(progress->percent, 0);
    EXPECT_FALSE(Driver::IsEnabled(IDD_SOURCE_FOLDER, IDC_NEXT));

    Driver::ResumeCopy();
    EXPECT_FALSE(Driver::CopyProgress().has_value());
    EXPECT_TRUE(Driver::IsEnabled(IDD_SOURCE_FOLDER, IDC_NEXT));
    EXPECT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
    CancelOn(IDD_SETTINGS);
}

TEST_F(SourceFolderPage, CancelledCopyKeepsTheFileItWasToReplace) {
    TempDir dir;
    // Larger than one step of the copy, so that the cancel comes while the file is unfinished.
    dir.Write("Setup/A.cab", std::string(std::size_t{3} << 20, 'n'));
    dir.Write("Setup/Instopt.ini", VersionFile("5.2.1"));
    dir.Write("out/A.cab", "old cabinet");
    const std::string out = dir / "out";
    GoToSourcePage(out);
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, dir / "Setup");
    Driver::HoldNextCopy();
    PressNext();
    AnswerAndCopy(Answer::Ok);
    ASSERT_TRUE(Driver::CopyProgress().has_value()) << Driver::Screen();
    EXPECT_EQ(Driver::CopyProgress()->fileName, "A.cab");
    // The cancel also lets the held copy go on, so that it can notice the request and stop. No
    // message reports the cancel itself: the next one comes from the test of the options file,
    // which had not been copied yet.
    Driver::CancelCopy();

    ExpectMessage(false, CannotOpen(out));
    Driver::AnswerMessage(Answer::Ok);
    EXPECT_EQ(NamesIn(out), std::set<std::string>{"A.cab"}) << "no partial copy stays behind";
    // The old contents survive a cancel in the middle of the file, so the new contents must not be
    // written over them before they are complete.
    EXPECT_EQ(ReadFile(out + "/A.cab"), "old cabinet");
    EXPECT_FALSE(State().filesCopied);
    EXPECT_TRUE(Driver::IsEnabled(IDD_SOURCE_FOLDER, IDC_NEXT));
    CancelOn(IDD_SOURCE_FOLDER);
}

// One of the two would be lost in the output folder: the copy stops before its first file.
TEST_F(SourceFolderPage, TwoFilesWhoseNamesDifferOnlyInCaseStopTheCopyWithAWarningNamingBoth) {
    KITFORGE_POSIX_ONLY("two names that differ in case alone in one folder");
    TempDir dir;
    const std::string source = WriteInstallerSet(dir, "Setup");
    // The set already has an Instopt.ini, so this makes a pair of names that differ only in case.
    // The warning names the two in byte order, capitals first.
    dir.Write("Setup/INSTOPT.INI", VersionFile("5.2.1"));
    const std::string out = dir / "out";
    GoToSourcePage(out);
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
    PressNext();
    AnswerAndCopy(Answer::Ok);

    ExpectMessage(false,
                  "Cannot copy \"INSTOPT.INI\" and \"Instopt.ini\": their names differ only in "
                  "case, so that one would take the other's place");
    // Answering the warning does not end the step. The page goes on to test the options file, and
    // that fails because the output folder was not made.
    AnswerAndCopy(Answer::Ok);
    ExpectMessage(false, CannotOpen(out));
    Driver::AnswerMessage(Answer::Ok);
    EXPECT_FALSE(fs::exists(out)) << "nothing is copied, not even the folder made";
    EXPECT_FALSE(State().filesCopied);
    CancelOn(IDD_SOURCE_FOLDER);
}

TEST_F(SourceFolderPage, FailedCopyIsReportedWithTheFileWhileNextIsDisabled) {
    TempDir dir;
    const std::string source = WriteInstallerSet(dir, "Setup");
    const std::string out = dir / "out";
    // A folder where the program is to go cannot be replaced by a file.
    dir.Write("out/setup.exe/keep.txt", "kept");
    GoToSourcePage(out);
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
    // The set is copied in byte order, so .hidden and the options file are done when setup.exe
    // fails. The warning appears while the progress window still shows that file and Next is
    // disabled; both last until it is answered.
    PressNext();
    AnswerAndCopy(Answer::Ok);

    const auto shown = Driver::Message();
    ASSERT_TRUE(shown.has_value()) << Driver::Screen();
    EXPECT_FALSE(shown->question);
    EXPECT_TRUE(shown->warningIcon);
    // Only the beginning is compared, because the reason after it comes from the system and
    // differs between platforms. The length check makes sure that some reason is there.
    EXPECT_EQ(shown->text.rfind("Cannot copy \"setup.exe\": ", 0), 0u) << shown->text;
    EXPECT_GT(shown->text.size(), std::string("Cannot copy \"setup.exe\": ").size())
        << "the reason follows";
    ASSERT_TRUE(Driver::CopyProgress().has_value());
    EXPECT_EQ(Driver::CopyProgress()->fileName, "setup.exe");
    EXPECT_FALSE(Driver::IsEnabled(IDD_SOURCE_FOLDER, IDC_NEXT));
    AnswerAndCopy(Answer::Ok);

    // The options file was copied before the failure, but nothing counts as copied, so it
    // keeps its read-only attribute and the writability test fails.
    ExpectMessage(false, CannotOpen(out));
    Driver::AnswerMessage(Answer::Ok);
    EXPECT_TRUE(Driver::IsEnabled(IDD_SOURCE_FOLDER, IDC_NEXT));
    EXPECT_FALSE(State().filesCopied);
    EXPECT_EQ(ReadFile(out + "/Instopt.ini"), VersionFile("5.2.1"));
    EXPECT_EQ(ReadFile(out + "/setup.exe/keep.txt"), "kept");
    CancelOn(IDD_SOURCE_FOLDER);
}

TEST_F(SourceFolderPage, SourceFolderThatIsTheOutputFolderLosesNothing) {
    struct Case {
        const char* name;
        std::string sourceName;
    };
    // The second case has a path that reads differently but leads to the same folder, so comparing
    // the two paths as text would miss it.
    const Case cases[] = {
        {"the same path", "out"},
        {"a link to the output folder", "link"},
    };
    bool firstRun = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Links that an unprivileged program makes are POSIX's.
        if (!kPosixSystem && c.sourceName == "link") {
            continue;
        }
        if (!firstRun) {
            StartWizard();
        }
        firstRun = false;
        TempDir dir;
        const std::string out = WriteInstallerSet(dir, "out");
        if (kPosixSystem) {
            fs::create_directory_symlink(out, dir / "link");
        }
        const std::string source = dir / c.sourceName;
        GoToSourcePage(out);
        Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
        PressNext();
        ExpectMessage(true, AlreadyContains(out));
        AnswerAndCopy(Answer::Ok);
        ExpectMessage(true, CopyQuestion(source, out));
        AnswerAndCopy(Answer::Ok);
        ExpectMessage(false, "Cannot copy the files of \"" + source + kFolderSeparator +
                                 "\" into \"" + out + kFolderSeparator +
                                 "\": it is the same folder");
        AnswerAndCopy(Answer::Ok);

        // All four entries of the set are still there, the subfolder included, so the copy stopped
        // before it touched any file.
        EXPECT_EQ(NamesIn(out),
                  (std::set<std::string>{".hidden", "Instopt.ini", "setup.exe", "sub"}));
        EXPECT_EQ(ReadFile(out + "/setup.exe"), "new program");
        EXPECT_EQ(ReadFile(out + "/Instopt.ini"), VersionFile("5.2.1"));
        EXPECT_FALSE(State().filesCopied);
        // The read-only options file is still read-only, since nothing counts as copied.
        ExpectMessage(false, CannotOpen(out));
        Driver::AnswerMessage(Answer::Ok);
        CancelOn(IDD_SOURCE_FOLDER);
    }
}

// The driver's hold is for the next copy only, also when that copy never reaches a file.
TEST_F(SourceFolderPage, HoldEndsWithACopyThatFailsBeforeItsFirstFile) {
    TempDir dir;
    // The output folder is itself a complete set, so it can serve as its own source. That copy
    // passes both questions and then fails before it reaches a file.
    const std::string out = WriteInstallerSet(dir, "out");
    const std::string source = WriteInstallerSet(dir, "Setup");
    GoToSourcePage(out);
    Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, out);
    Driver::HoldNextCopy();
    PressNext();
    ExpectMessage(true, AlreadyContains(out));
    AnswerAndCopy(Answer::Ok);
    ExpectMessage(true, CopyQuestion(out, out));
    AnswerAndCopy(Answer::Ok);
    ExpectMessage(false, "Cannot copy the files of \"" + out + kFolderSeparator + "\" into \"" +
                             out + kFolderSeparator + "\": it is the same folder");
    AnswerAndCopy(Answer::Ok);
    ExpectMessage(false, CannotOpen(out));
    Driver::AnswerMessage(Answer::Ok);

    Driver::ReplaceText(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
    PressNext();
    ExpectMessage(true, AlreadyContains(out));
    AnswerAndCopy(Answer::Ok);
    ExpectMessage(true, CopyQuestion(source, out));
    AnswerAndCopy(Answer::Ok);
    // A hold left over from the failed copy would stop this one at its first file, and the wizard
    // would not get to the settings page.
    ASSERT_FALSE(Driver::CopyProgress().has_value()) << "the second copy was held";
    EXPECT_TRUE(State().filesCopied);
    EXPECT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
    CancelOn(IDD_SETTINGS);
}

TEST_F(SourceFolderPage, BrowserOpensAtTheSetupFolderBesideTheProgramsFolder) {
    TempDir dir;
    fs::create_directories(dir.Path() / "Setup");
    // The ampersand, which dialogs often take as the mark of a shortcut key, has to come through
    // unchanged in the field, the state and the copy question.
    fs::create_directories(dir.Path() / "R&D");
    dir.Write("out/Instopt.ini", VersionFile("5.2.1"));
    const std::string out = dir / "out";
    CancelOn(IDD_OUTPUT_FOLDER);
    // The wizard that the fixture started is closed first, as this test needs one with a program
    // path of its own. For a program at tools/kitforge the program's folder is "tools", so the
    // browser is to open at "Setup" next to it.
    StartWizard(dir / "tools/kitforge");
    GoToSourcePage(out);

    Driver::Click(IDD_SOURCE_FOLDER, IDC_BROWSE_SOURCE);
    auto browser = Driver::Browser();
    ASSERT_TRUE(browser.has_value()) << Driver::Screen();
    EXPECT_EQ(browser->prompt, "Choose the folder that contains the installer files:");
    EXPECT_TRUE(browser->statusLine);
    // Wine's browser at times leaves the folder that the program sends it to on opening
    // unselected; Windows selects it.
    if (!RunsUnderWine()) {
        EXPECT_EQ(browser->selectedPath, dir / "Setup");
        EXPECT_EQ(browser->statusText, dir / "Setup");
    }
    // The status line follows the selected folder while the browser is open. Cancel drops the
    // choice, so the field and the state are still empty afterwards; only accepting it fills both.
    Driver::BrowseTo(out);
    EXPECT_EQ(Driver::Browser()->statusText, out);
    Driver::CancelBrowser();
    EXPECT_EQ(Driver::Text(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER), "");
    EXPECT_EQ(State().sourceFolder, "");

    Driver::Click(IDD_SOURCE_FOLDER, IDC_BROWSE_SOURCE);
    Driver::BrowseTo(dir / "R&D");
    Driver::AcceptBrowser();
    EXPECT_EQ(Driver::Text(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER), dir / "R&D");
    EXPECT_EQ(State().sourceFolder, dir / "R&D");
    EXPECT_TRUE(Driver::IsEnabled(IDD_SOURCE_FOLDER, IDC_NEXT));
    PressNext();
    ExpectMessage(true, AlreadyContains(out));
    Driver::AnswerMessage(Answer::Ok);
    ExpectMessage(true, CopyQuestion(dir / "R&D", out));
    // The chosen folder is empty, but declining the copy means that this does not matter: the
    // output folder already holds an options file of the current version, so the settings page
    // opens.
    Driver::AnswerMessage(Answer::Cancel);
    EXPECT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
    CancelOn(IDD_SETTINGS);
}

}  // namespace
}  // namespace kitforge::test
