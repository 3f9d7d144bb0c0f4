#include "platform/Driver.h"
#include "platform/ProgramPaths.h"
#include "res/DialogIds.h"
#include "res/OutputFolderTemplate.h"
#include "res/SourceFolderTemplate.h"
#include "tests/faults/support/FaultFiles.h"
#include "tests/faults/support/FaultSteps.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/StepwiseSystemCopy.h"
#include "tests/support/TempDir.h"
#include "tests/support/WizardSteps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kitforge::test {
namespace {

constexpr std::string_view kOptions = "[General]\r\nAPP_VERSION=5.2.1\r\n";
// Where no small disk can be mounted, the bytes of one file that the system's copy writes
// before it fails as a full disk: a.cab and b.cab fit, c.cab does not.
constexpr std::uint64_t kFullAfter = std::uint64_t{800} * 1024;

// Bytes that differ from one position to the next, so that a copy cut short or shifted shows.
std::string Pattern(std::size_t size, char seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(seed + static_cast<char>(i % 251));
    }
    return bytes;
}

// Page 1085 with both folders typed in, the output folder holding what the test put there.
class CopyFaults : public WizardTest {
protected:
    TempDir dir;
    std::string source = dir / "cd/Setup";
    std::string output = dir / "out";

    void SetUp() override {
        std::filesystem::create_directories(source);
        std::filesystem::create_directories(output);
        WizardTest::SetUp();
    }

    // The options file comes read-only, as from a CD: only a completed copy makes it writable.
    void WriteSource(const std::vector<std::pair<std::string, std::string>>& files) const {
        for (const auto& [name, contents] : files) {
            std::filesystem::permissions(dir.Write("cd/Setup/" + name, contents),
                                         std::filesystem::perms::owner_read |
                                             std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
        }
    }

    void StartCopy() const {
        Driver::Type(IDD_OUTPUT_FOLDER, IDC_OUTPUT_FOLDER, output);
        Driver::Click(IDD_OUTPUT_FOLDER, IDC_NEXT);
        Driver::Type(IDD_SOURCE_FOLDER, IDC_SOURCE_FOLDER, source);
        Driver::Click(IDD_SOURCE_FOLDER, IDC_NEXT);
    }

    std::string CopyQuestion() const {
        return "This will copy the files from \"" + source + kFolderSeparator + "\" to \"" +
               output + kFolderSeparator + "\".\n\nWould you like to continue with the copying?";
    }

    std::string AlreadyContains() const {
        return "The Folder \"" + output + kFolderSeparator +
               "\" already contains Morvik installer files.\n\n"
               "Would you like to replace the existing files?";
    }

    // Ends the run that SetUp started before a test skips.
    static void EndBeforeSkip() { CancelOn(IDD_OUTPUT_FOLDER); }
};

TEST_F(CopyFaults, FullOutputFolderShowsTheErrorAndLeavesEveryFileWhole) {
    const ScopedMount mount = ScopedMount::Tmpfs(output, "2m");
    // Windows mounts nothing for a test: there the system's copy fails as on a full disk.
    const StepwiseSystemCopy fullDisk(kFullAfter);
    if (kPosixSystem && !mount.Mounted()) {
        EndBeforeSkip();
        GTEST_SKIP() << "no small file system to fill: " << mount.Error();
    }
    const std::string oldCabinet = "cabinet of the last release";
    dir.Write("out/c.cab", oldCabinet);
    dir.Write("out/keep.txt", "kept");
    // Copied in name order: the options file and a.cab and b.cab fit, c.cab does not.
    WriteSource({{"Instopt.ini", std::string(kOptions)},
                 {"a.cab", Pattern(std::size_t{700} * 1024, 'a')},
                 {"b.cab", Pattern(std::size_t{700} * 1024, 'b')},
                 {"c.cab", Pattern(std::size_t{900} * 1024, 'c')}});

    StartCopy();
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(true, CopyQuestion()));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(false, "Cannot copy \"c.cab\": No space left on device"));
    // The copy did not complete, so the read-only options file was not made writable.
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(false, CannotOpenWarning(output)));
    EXPECT_TRUE(Driver::IsShown(IDD_SOURCE_FOLDER));
    CancelOn(IDD_SOURCE_FOLDER);

    EXPECT_EQ(NamesIn(output),
              (std::vector<std::string>{"Instopt.ini", "a.cab", "b.cab", "c.cab", "keep.txt"}));
    for (const char* name : {"Instopt.ini", "a.cab", "b.cab"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadFile(output + "/" + name), ReadFile(source + "/" + name));
    }
    EXPECT_EQ(ReadFile(output + "/c.cab"), oldCabinet) << "the file it was to replace stays";
    EXPECT_EQ(ReadFile(output + "/keep.txt"), "kept");
}

// The file that does not fit is new here: it never gets its name, not even for a moment.
TEST_F(CopyFaults, FullOutputFolderLeavesNoNameForANewFileThatDidNotFit) {
    const ScopedMount mount = ScopedMount::Tmpfs(output, "2m");
    // Windows mounts nothing for a test: there the system's copy fails as on a full disk.
    const StepwiseSystemCopy fullDisk(kFullAfter);
    if (kPosixSystem && !mount.Mounted()) {
        EndBeforeSkip();
        GTEST_SKIP() << "no small file system to fill: " << mount.Error();
    }
    WriteSource({{"Instopt.ini", std::string(kOptions)},
                 {"a.cab", Pattern(std::size_t{700} * 1024, 'a')},
                 {"b.cab", Pattern(std::size_t{700} * 1024, 'b')},
                 {"c.cab", Pattern(std::size_t{900} * 1024, 'c')}});

    StartCopy();
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(true, CopyQuestion()));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(false, "Cannot copy \"c.cab\": No space left on device"));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(false, CannotOpenWarning(output)));
    CancelOn(IDD_SOURCE_FOLDER);

    EXPECT_EQ(NamesIn(output), (std::vector<std::string>{"Instopt.ini", "a.cab", "b.cab"}));
    EXPECT_EQ(ReadFile(output + "/b.cab"), ReadFile(source + "/b.cab"));
}

TEST_F(CopyFaults, UnreadableSourceFileIsNamedAndNothingIsWritten) {
    if constexpr (!kPosixSystem) {
        EndBeforeSkip();
        GTEST_SKIP() << "POSIX only: links made by an unprivileged program";
    }
    dir.Write("out/Instopt.ini", kOptions);
    dir.Write("out/a.cab", "old a");
    WriteSource({{"Instopt.ini", std::string(kOptions)}, {"a.cab", "new a"}});
    // Root reads any file, but not one that is not there.
    std::filesystem::create_symlink(dir / "cd/missing.cab", source + "/b.cab");

    StartCopy();
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(true, AlreadyContains()));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(true, CopyQuestion()));
    ASSERT_NO_FATAL_FAILURE(
        AnswerMessage(false, "Cannot copy \"b.cab\": No such file or directory"));
    // The files already there pass the page's own tests.
    EXPECT_TRUE(Driver::IsShown(IDD_SETTINGS)) << Driver::Screen();
    CancelOn(IDD_SETTINGS);

    EXPECT_EQ(NamesIn(output), (std::vector<std::string>{"Instopt.ini", "a.cab"}));
    EXPECT_EQ(ReadFile(output + "/Instopt.ini"), kOptions);
    EXPECT_EQ(ReadFile(output + "/a.cab"), "old a");
}

TEST_F(CopyFaults, ReadOnlyOutputFolderIsReportedAndKeepsItsFiles) {
    dir.Write("out/Instopt.ini", kOptions);
    dir.Write("out/a.cab", "old a");
    // As root a folder's mode does not stop a write; a read-only mount does.
    const ScopedMount mount = ScopedMount::ReadOnly(output);
    if (!mount.Mounted() || !mount.Error().empty()) {
        EndBeforeSkip();
        GTEST_SKIP() << "no read-only folder: " << mount.Error();
    }
    WriteSource({{"Instopt.ini", std::string(kOptions)}, {"a.cab", "new a"}});

    StartCopy();
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(true, AlreadyContains()));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(true, CopyQuestion()));
    ASSERT_NO_FATAL_FAILURE(
        AnswerMessage(false, "Cannot copy \"Instopt.ini\": Read-only file system"));
    ASSERT_NO_FATAL_FAILURE(AnswerMessage(false, CannotOpenWarning(output)));
    EXPECT_TRUE(Driver::IsShown(IDD_SOURCE_FOLDER));
    CancelOn(IDD_SOURCE_FOLDER);

    EXPECT_EQ(NamesIn(output), (std::vector<std::string>{"Instopt.ini", "a.cab"}));
    EXPECT_EQ(ReadFile(output + "/Instopt.ini"), kOptions);
    EXPECT_EQ(ReadFile(output + "/a.cab"), "old a");
}

}  // namespace
}  // namespace kitforge::test
