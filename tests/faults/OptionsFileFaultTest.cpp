#include "platform/Driver.h"
#include "res/ComponentsTemplate.h"
#include "res/DialogIds.h"
#include "res/SettingsTemplate.h"
#include "res/SourceFolderTemplate.h"
#include "tests/faults/support/ChildProcess.h"
#include "tests/faults/support/FaultFiles.h"
#include "tests/faults/support/FaultPrograms.h"
#include "tests/faults/support/FaultSteps.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"
#include "tests/support/WizardSteps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kitforge::test {
namespace {

// Bounds the child's start and its taking of the lock, not the time it then holds it.
constexpr auto kHolderStart = std::chrono::seconds(10);

// PopServer is the setting the wizard lists and changes; UnknownKey must come through a write
// untouched. The CRLF line ends matter, since the tests compare whole contents.
constexpr std::string_view kOriginal =
    "; Morvik installer options\r\n[General]\r\nAPP_VERSION=5.2.1\r\n"
    "[Custom]\r\nPopServer=pop.example\r\nUnknownKey=keep\r\n";

// A wizard over an output folder whose options file lists one setting.
class OptionsFileFaults : public WizardTest {
protected:
    // Declared first because the initialisers of the paths below use it.
    TempDir dir;
    std::string output = dir / "out";
    std::string options = Utf8Text(dir.Path() / "out" / "Instopt.ini");
    // Lies beside the output folder, not in it, so that tests can demand that the folder holds
    // Instopt.ini alone.
    std::string ready = dir / "locked";

    void SetUp() override {
        dir.Write("out/Instopt.ini", kOriginal);
        WizardTest::SetUp();
    }

    // Reaches the last page with a changed setting and a changed field, so Finish must write.
    static void ChangeEverything(const std::string& output) {
        GoToSettingsPage(output);
        Driver::ReplaceText(IDD_SETTINGS, IDC_SETTING_VALUE, "pop.site.example");
        Driver::Click(IDD_SETTINGS, IDC_NEXT);
        Driver::Click(IDD_DIRECTORIES, IDC_NEXT);
        Driver::Type(IDD_COMPONENTS, IDC_FILE1, "extra.dll");
        // A fatal failure returns from this function only, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(Driver::IsShown(IDD_COMPONENTS)) << Driver::Screen();
    }

    // Another program takes the options file's lock and holds it for the time (0: until the
    // object goes).
    std::unique_ptr<ChildProcess> HoldLock(int milliseconds) const {
        // The caller must keep the returned object for as long as it needs the lock: its
        // destructor kills the child, and a child started with 0 never exits by itself.
        auto holder = std::make_unique<ChildProcess>(
            LockHolderPath(),
            std::vector<std::string>{options, ready, std::to_string(milliseconds)},
            dir / "holder.log");
        // LockHolder creates the ready file only after it has the lock, so no test goes on before
        // the file is really locked. EXPECT is used because ASSERT cannot return from a function
        // with a result.
        EXPECT_TRUE(WaitForFile(ready, kHolderStart)) << ReadFile(dir / "holder.log");
        return holder;
    }

    // Finish fails its update: the one warning, the chain stops, the program ends.
    void FinishWithFailedWrite(const std::string& warning) const {
        Driver::Click(IDD_COMPONENTS, IDC_FINISH);
        ASSERT_NO_FATAL_FAILURE(AnswerMessage(false, warning));
        EXPECT_FALSE(Driver::Message().has_value()) << "one warning only";
        EXPECT_TRUE(Driver::WaitUntilEnded());
    }
};

TEST_F(OptionsFileFaults, OutputFolderGoneBeforeFinishIsReportedAndNothingIsMade) {
    ASSERT_NO_FATAL_FAILURE(ChangeEverything(output));
    std::filesystem::remove_all(output);
    ASSERT_NO_FATAL_FAILURE(FinishWithFailedWrite(CannotWriteWarning(options)));
    EXPECT_TRUE(NamesIn(dir.Path().string()).empty()) << "the folder is not made again";
}

// The options file comes with the installer set: one that vanished is not made again with the
// wizard's keys alone.
TEST_F(OptionsFileFaults, OptionsFileGoneBeforeFinishIsReportedAndNotMadeAgain) {
    ASSERT_NO_FATAL_FAILURE(ChangeEverything(output));
    std::filesystem::remove(options);
    ASSERT_NO_FATAL_FAILURE(FinishWithFailedWrite(CannotWriteWarning(options)));
    EXPECT_TRUE(NamesIn(output).empty());
}

TEST_F(OptionsFileFaults, OutputFolderMadeReadOnlyBeforeFinishKeepsTheFile) {
    ASSERT_NO_FATAL_FAILURE(ChangeEverything(output));
    const ScopedMount mount = ScopedMount::ReadOnly(output);
    if (!mount.Mounted() || !mount.Error().empty()) {
        CancelOn(IDD_COMPONENTS);
        GTEST_SKIP() << "no read-only folder: " << mount.Error();
    }
    ASSERT_NO_FATAL_FAILURE(FinishWithFailedWrite(CannotWriteWarning(options)));
    EXPECT_EQ(ReadFile(options), kOriginal);
    EXPECT_EQ(NamesIn(output), std::vector<std::string>{"Instopt.ini"});
}

TEST_F(OptionsFileFaults, FileLockedByAnotherProgramKeepsTheSourcePage) {
    GoToSourcePage(output);
    {
        // The inner scope sets the lock's life: at its end the holder is killed, and the second
        // Next finds the file free.
        const auto holder = HoldLock(0);
        Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);
        ASSERT_NO_FATAL_FAILURE(AnswerMessage(false, CannotOpenWarning(output)));
        EXPECT_TRUE(Driver::IsShown(IDD_SOURCE_FOLDER));
    }
    Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);
    EXPECT_TRUE(Driver::IsShown(IDD_SETTINGS)) << "the page passes once the lock is gone";
    CancelOn(IDD_SETTINGS);
    EXPECT_EQ(ReadFile(options), kOriginal);
}

TEST_F(OptionsFileFaults, FinishWaitsForAShortLockAndWritesEverything) {
    ASSERT_NO_FATAL_FAILURE(ChangeEverything(output));
    const auto holder = HoldLock(500);
    FinishOn(IDD_COMPONENTS);
    // An exit code of 0 shows that the holder let go by itself after its 500 ms; for a killed
    // child Wait gives no code.
    EXPECT_EQ(holder->Wait(std::chrono::seconds(10)), 0);
    const std::string written = ReadFile(options);
    // The new PopServer value must stand in the old line's place with its neighbours in their
    // order. Only the start is compared, because the pages add keys of their own.
    EXPECT_TRUE(
        written.starts_with("; Morvik installer options\r\n[General]\r\n"
                            "APP_VERSION=5.2.1\r\n[Custom]\r\n"
                            "PopServer=pop.site.example\r\nUnknownKey=keep\r\n"))
        << written;
    // The line breaks on both sides make this match a whole line, so USER_FILE1=extra.dll.bak
    // would not pass.
    EXPECT_NE(written.find("\r\nUSER_FILE1=extra.dll\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\r\nINSTALL_TONEBRISK=1\r\n"), std::string::npos) << written;
}

// The warning says why on a second line, so that the administrator closes the other program
// and presses Finish again.
TEST_F(OptionsFileFaults, FinishGivesUpOnAStuckLockWithTheWarningThatTheFileIsInUse) {
    ASSERT_NO_FATAL_FAILURE(ChangeEverything(output));
    const auto holder = HoldLock(0);
    ASSERT_NO_FATAL_FAILURE(FinishWithFailedWrite(FileInUseWarning(options)));
    EXPECT_EQ(ReadFile(options), kOriginal);
    EXPECT_EQ(NamesIn(output), std::vector<std::string>{"Instopt.ini"});
}

// However many settings the page writes, a stuck lock costs Finish one wait in all: eight waits
// of their own would outlast the driver's bound for the program to answer.
TEST_F(OptionsFileFaults, FinishWaitsForAStuckLockOnceForAllItsWrites) {
    std::string listed = "[General]\r\nAPP_VERSION=5.2.1\r\n[Custom]\r\n";
    for (const char* key :
         {"PopServer", "POPAccount", "SMTPServer", "SmtpAuthBanished", "ACAPServer",
          "ReturnAddress", "AutoReceiveAttachmentsDirectory", "DomainQualifier"}) {
        listed += std::string(key) + "=set\r\n";
    }
    WriteFile(options, listed);
    GoToSettingsPage(output);
    ASSERT_EQ(Driver::Rows(IDD_SETTINGS, IDC_SETTING_LIST).size(), 8U) << Driver::Screen();
    const auto holder = HoldLock(0);
    Driver::Click(IDD_SETTINGS, IDC_FINISH);
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(false, FileInUseWarning(options)));
    EXPECT_FALSE(Driver::Message().has_value()) << "one warning only";
    EXPECT_TRUE(Driver::WaitUntilEnded());
    EXPECT_EQ(ReadFile(options), listed);
}

}  // namespace
}  // namespace kitforge::test
