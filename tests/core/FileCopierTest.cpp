#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "installer_files/CopyPlan.h"
#include "installer_files/FileCopier.h"
#include "options/OptionsFileName.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "tests/support/KilledChild.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/StepwiseSystemCopy.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"
#include "tests/support/WineOnly.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#if !defined(_WIN32)
#include "platform/posix/DataCopier.h"
#endif

namespace kitforge {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kMiB = 1 << 20;

// Records what the copy reports, and asks to cancel once a given number of bytes is done.
class RecordingProgress : public CopyProgress {
public:
    // One started file, with the bytes that were done before it.
    struct Start {
        std::string name;
        std::uint64_t bytesDone;
    };

    // Leaves lastDone alone, so a request to cancel depends on bytes copied and not on files
    // begun.
    void FileStarted(const std::string& name, std::uint64_t bytesDone,
                     std::uint64_t bytesTotal) override {
        starts.push_back({name, bytesDone});
        totals.push_back(bytesTotal);
    }
    void BytesCopied(std::uint64_t bytesDone, std::uint64_t bytesTotal) override {
        steps.push_back(bytesDone);
        totals.push_back(bytesTotal);
        lastDone = bytesDone;
    }
    // Without cancelAt the copy is never asked to stop. The limit counts the bytes of the whole
    // run, not those of one file.
    bool CancelRequested() override { return cancelAt && lastDone >= *cancelAt; }

    std::optional<std::uint64_t> cancelAt;
    std::uint64_t lastDone = 0;
    std::vector<Start> starts;
    std::vector<std::uint64_t> steps;
    // Gathers the total from both kinds of report, so one check covers them all.
    std::vector<std::uint64_t> totals;
};

// Calls a test's hook with the bytes done after each step of the copy.
class HookedProgress : public CopyProgress {
public:
    explicit HookedProgress(std::function<void(std::uint64_t bytesDone)> hook)
        : hook_(std::move(hook)) {}

    void FileStarted(const std::string&, std::uint64_t, std::uint64_t) override {}
    // The hook runs inside the copy, between two of its steps, which lets a test act at a known
    // point without a second thread.
    void BytesCopied(std::uint64_t bytesDone, std::uint64_t) override { hook_(bytesDone); }
    bool CancelRequested() override { return false; }

private:
    std::function<void(std::uint64_t)> hook_;
};

// A file that cannot be opened reads as empty, the same as an empty file. Tests that care about
// the difference also check the names in the folder.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the file or replaces its whole content. Binary mode keeps line ends and byte counts as
// given.
void Write(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

fs::perms Mode(const fs::path& file) {
    // Follows a link and gives the mode of its target.
    return fs::status(file).permissions();
}

// On Windows only the owner's write bit counts: it is the file's read-only attribute.
void SetMode(const fs::path& file, unsigned mode) {
    std::error_code error;
    // Replaces all permission bits instead of adding to them, so the mode is exactly the one
    // given.
    fs::permissions(file, static_cast<fs::perms>(mode), error);
    ASSERT_FALSE(error) << error.message();
}

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // Looks at this folder alone, not below it, and includes dot files, so a temporary file left
    // behind shows up in every comparison of names.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The iterator promises no order; sorting by bytes lets the tests compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Provides a source folder that exists and an output folder that is only a path. Tests that need
// something in the output folder create it themselves; in the others the copy must do so.
class CopyFolders : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = temp_.Path();
        ASSERT_FALSE(root_.empty());
        source_ = root_ / "source/";
        output_ = root_ / "output/";
        fs::create_directory(source_);
    }

    CopyResult Copy(const fs::path& source, const fs::path& output) {
        CopyPlan plan;
        const CopyResult read = plan.Read(source);
        // A failed read is returned as the result of the copy, and the copier does not run.
        if (!read.Succeeded()) {
            return read;
        }
        return FileCopier(progress_).Run(plan, output);
    }
    CopyResult Copy() { return Copy(source_, output_); }

    test::TempDir temp_;
    fs::path root_;
    fs::path source_;
    fs::path output_;
    RecordingProgress progress_;
};

using FileCopierRun = CopyFolders;
using DataCopierCopy = CopyFolders;
using ReadOnlyAttribute = CopyFolders;

TEST_F(FileCopierRun, CopiesTheFolderFilesIntoANewOutputFolderButNoSubfolder) {
    Write(source_ / ".hidden", "dot file");
    // The size is more than three steps of 1 MiB and no multiple of one, so the copy has to handle
    // several full steps and a short last one.
    Write(source_ / "Setup.exe", std::string(3 * kMiB + 17, 'x'));
    Write(source_ / "empty", "");
    fs::create_directory(source_ / "sub");
    Write(source_ / "sub" / "inner", "stays behind");
    // Neither level exists yet, so the copy must create both.
    const fs::path output = root_ / "new" / "deeper/";

    const CopyResult result = Copy(source_, output);

    ASSERT_TRUE(result.Succeeded()) << result.Message();
    EXPECT_EQ(NamesIn(output), (std::vector<std::string>{".hidden", "Setup.exe", "empty"}));
    EXPECT_EQ(Read(output / ".hidden"), "dot file");
    EXPECT_EQ(Read(output / "Setup.exe"), Read(source_ / "Setup.exe"));
    EXPECT_EQ(fs::file_size(output / "empty"), 0u);
}

// Beyond the classic limit of 260 characters on Windows. The working folder holds entries of
// its own, which a listing that lost the long path would hand the copy in the folder's place.
TEST_F(FileCopierRun, CopiesBetweenFoldersWithPathsBeyondTheClassicLimit) {
    // Two names of 150 and 149 characters and a separator make 300 in all, while each name alone
    // stays below the usual limit of 255. Whatever stands before them makes the path longer still.
    const fs::path deep = fs::path(std::string(150, 'd')) / std::string(149, 'e');
    const fs::path source = root_ / "long-source" / deep;
    const fs::path output = root_ / "long-output" / deep;
    fs::create_directories(source / "sub");
    Write(source / "Setup.exe", "program");
    Write(source / "Instopt.ini", "[General]\r\n");
    ASSERT_GT(source.native().size(), 300u);
    const fs::path previous = fs::current_path();
    fs::create_directory(root_ / "work");
    Write(root_ / "work" / "stranger", "not to be copied");
    fs::current_path(root_ / "work");

    const CopyResult result = Copy(source, output);
    // The working folder belongs to the whole process, so it is put back before the first check
    // that could end the test early.
    fs::current_path(previous);

    ASSERT_TRUE(result.Succeeded()) << result.Message();
    std::error_code error;
    std::vector<std::string> names;
    for (const FolderEntry& entry : ListFolderEntries(output, error)) {
        names.push_back(entry.name);
    }
    ASSERT_FALSE(error) << error.message();
    EXPECT_EQ(names, (std::vector<std::string>{"Instopt.ini", "Setup.exe"}));
    EXPECT_EQ(Read(output / "Setup.exe"), "program");
    EXPECT_EQ(Read(output / "Instopt.ini"), "[General]\r\n");
}

// The names travel as the program's UTF-8 texts and must reach the system as those texts: a
// name read in the ANSI code page on Windows is another name, and its file is not found.
TEST_F(FileCopierRun, CopiesEveryFileUnderItsOwnNonAsciiName) {
    std::vector<std::string> names = {
        "R\xC3\xA9sum\xC3\xA9.txt",
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.txt",
        "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1.txt",
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt",
    };
    // Linux file names are bytes, kept as they are.
    if (test::kPosixSystem) {
        names.emplace_back("Latin-1 \xE9t\xE9.txt");
    }
    for (const std::string& name : names) {
        Write(source_ / test::Utf8Path(name), name);
    }

    const CopyResult result = Copy();

    ASSERT_TRUE(result.Succeeded()) << result.Message();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(test::NamesIn(test::Utf8Text(output_)), names);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Read(output_ / test::Utf8Path(name)), name);
    }
}

TEST_F(FileCopierRun, KeepsPermissionBitsAndModificationTimes) {
    struct Case {
        const char* name;
        unsigned mode;
    };
    const Case cases[] = {{"read-only", 0444}, {"executable", 0750}, {"owner only", 0600}};
    // A time far in the past cannot be mistaken for the time of the copy, and the fraction of a
    // second shows whether the copy keeps more than whole seconds.
    auto past = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400) +
                std::chrono::nanoseconds(123456789);
    // The standard library sets whole seconds on Windows.
    if (!test::kPosixSystem) {
        past = std::chrono::floor<std::chrono::seconds>(past);
    }
    // The order counts: writing sets a new modification time, so the time is set after it, and the
    // mode comes last because a read-only file may refuse the earlier steps.
    for (const Case& c : cases) {
        Write(source_ / c.name, c.name);
        fs::last_write_time(source_ / c.name, past);
        SetMode(source_ / c.name, c.mode);
    }

    // The copier is kept in a variable because it is asked for its read-only names after the run.
    FileCopier copier(progress_);
    CopyPlan plan;
    ASSERT_TRUE(plan.Read(source_).Succeeded());
    ASSERT_TRUE(copier.Run(plan, output_).Succeeded());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Windows has the read-only attribute alone, which the source's mode stands for there.
        EXPECT_EQ(Mode(output_ / c.name),
                  test::kPosixSystem ? static_cast<fs::perms>(c.mode) : Mode(source_ / c.name));
        EXPECT_EQ(fs::last_write_time(output_ / c.name), past);
    }
    EXPECT_EQ(IsReadOnly(output_ / "read-only"), true);
    // Only 0444 lacks the owner's write bit; 0750 and 0600 both have it.
    EXPECT_EQ(copier.ReadOnlyNames(), std::vector<std::string>{"read-only"});
}

// Windows refuses to rename over a read-only file, so the copy clears the attribute first; Wine
// renames over it anyway, and there the test does not reach that step.
TEST_F(FileCopierRun, ReplacesFilesPresentAndLeavesTheOthers) {
    Write(source_ / "Instopt.ini", "new");
    fs::create_directory(output_);
    // The old text is longer than the new one, so an overwrite that did not shorten the file would
    // leave its tail behind.
    Write(output_ / "Instopt.ini", "an older and much longer text");
    SetMode(output_ / "Instopt.ini", 0444);
    Write(output_ / "own.txt", "kept");

    ASSERT_TRUE(Copy().Succeeded());

    EXPECT_EQ(Read(output_ / "Instopt.ini"), "new");
    EXPECT_EQ(Read(output_ / "own.txt"), "kept");
    EXPECT_EQ(NamesIn(output_), (std::vector<std::string>{"Instopt.ini", "own.txt"}));
}

TEST_F(FileCopierRun, ReplacesAFileWhoseNameDiffersOnlyInCaseAndKeepsItsName) {
    using Files = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* name;
        Files before;
        Files source;
        Files after;
        // Two names of one folder that differ in case alone, or in the case of a letter that
        // is not ASCII: a folder on Windows holds no such pair, and folds every letter.
        bool caseSensitiveFolder;
    };
    // The name already in the output folder survives and only the content changes, so
    // "INSTOPT.INI" is written as "Instopt.ini". Among several candidates an exact match wins,
    // then the first in byte order, where "I" comes before "i". Letters outside ASCII do not fold,
    // so the last case ends with two files.
    const Case cases[] = {
        {"capitals over the usual name",
         {{"Instopt.ini", "old"}},
         {{"INSTOPT.INI", "new"}},
         {{"Instopt.ini", "new"}},
         false},
        {"lower case over the usual name",
         {{"Instopt.ini", "old"}, {"setup.exe", "old program"}},
         {{"instopt.ini", "new"}, {"SETUP.EXE", "new program"}},
         {{"Instopt.ini", "new"}, {"setup.exe", "new program"}},
         false},
        {"of several matches the first in byte order",
         {{"instopt.ini", "old lower"}, {"Instopt.ini", "old mixed"}},
         {{"INSTOPT.INI", "new"}},
         {{"Instopt.ini", "new"}, {"instopt.ini", "old lower"}},
         true},
        {"an exact match before any other",
         {{"INSTOPT.INI", "old capitals"}, {"instopt.ini", "old lower"}},
         {{"instopt.ini", "new"}},
         {{"INSTOPT.INI", "old capitals"}, {"instopt.ini", "new"}},
         true},
        {"only ASCII letters fold",
         {{"\xc3\x89t\xc3\xa9.txt", "old"}},
         {{"\xc3\xa9t\xc3\xa9.txt", "new"}},
         {{"\xc3\x89t\xc3\xa9.txt", "old"}, {"\xc3\xa9t\xc3\xa9.txt", "new"}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!test::kPosixSystem && c.caseSensitiveFolder) {
            continue;
        }
        // Both folders are built anew, since a name left by one case could be matched by the next.
        fs::remove_all(source_);
        fs::remove_all(output_);
        fs::create_directory(source_);
        fs::create_directory(output_);
        for (const auto& [name, contents] : c.before) {
            Write(output_ / name, contents);
        }
        for (const auto& [name, contents] : c.source) {
            Write(source_ / name, contents);
        }

        ASSERT_TRUE(Copy().Succeeded());

        Files after;
        // The names come sorted, which is why each row lists its expected files in byte order.
        for (const std::string& name : NamesIn(output_)) {
            after.emplace_back(name, Read(output_ / name));
        }
        EXPECT_EQ(after, c.after);
        // A lookup that ignores case, as the options file's, finds each copy by its own name.
        for (const auto& [name, contents] : c.source) {
            EXPECT_EQ(Read(ResolveOptionsFileName((output_ / name).string())), contents) << name;
        }
    }
}

// One of them would be lost: the copy stops before its first file.
TEST_F(FileCopierRun, TwoFilesWhoseNamesDifferOnlyInCaseStopItBeforeAnythingIsCopied) {
    KITFORGE_POSIX_ONLY("two names that differ in case alone in one folder");
    Write(source_ / "A.EXE", "first in byte order");
    Write(source_ / "SETUP.INI", "the first twin");
    Write(source_ / "Setup.ini", "the second");

    const CopyResult result = Copy();

    EXPECT_EQ(result.Message(),
              "Cannot copy \"SETUP.INI\" and \"Setup.ini\": their names differ only in case, so "
              "that one would take the other's place");
    EXPECT_FALSE(fs::exists(output_)) << "not even the output folder is made";
}

// Without the output folder's names, a copy could land beside the file it was to replace.
TEST_F(FileCopierRun, StopsWhenTheOutputFolderCannotBeListed) {
    KITFORGE_POSIX_ONLY("a folder that its owner may enter and write but not list");
    Write(source_ / "INSTOPT.INI", "new");
    fs::create_directory(output_);
    Write(output_ / "Instopt.ini", "old");
    SetMode(root_, 0755);
    SetMode(source_, 0755);
    SetMode(source_ / "INSTOPT.INI", 0644);
    // Grants writing and entering but no reading, so files could be created although the names in
    // the folder cannot be listed.
    SetMode(output_, 0333);
    const std::string expected =
        "Cannot read the folder \"" + output_.string() + "\": Permission denied";

    // A privileged user is not held back by permission bits, so the copy has to run without
    // privileges for the listing to fail. The modes set above let that run still reach the source.
    const bool stopped = test::RunUnprivileged([&] { return Copy().Message() == expected; });

    // Listing is allowed again before the checks, which read the folder themselves.
    SetMode(output_, 0755);
    EXPECT_TRUE(stopped);
    // A copy that went on would have left "INSTOPT.INI" here as a second file.
    EXPECT_EQ(NamesIn(output_), std::vector<std::string>{"Instopt.ini"});
    EXPECT_EQ(Read(output_ / "Instopt.ini"), "old");
}

// Wine's system copy reports no steps: there each file is one step, once it is complete.
TEST_F(FileCopierRun, UnderWineReportsEachFileAsOneStepOnceComplete) {
    if (!test::RunsUnderWine()) {
        GTEST_SKIP() << "only Wine's copy reports no steps of its own";
    }
    Write(source_ / "a", std::string(2 * kMiB + kMiB / 2, 'a'));
    Write(source_ / "b", "0123456789");

    ASSERT_TRUE(Copy().Succeeded());

    EXPECT_EQ(progress_.steps,
              (std::vector<std::uint64_t>{2 * kMiB + kMiB / 2, 2 * kMiB + kMiB / 2 + 10}));
}

TEST_F(FileCopierRun, ReportsFilesInByteOrderAndProgressInStepsOfAtMostOneMiB) {
    Write(source_ / "c", std::string(2 * kMiB + kMiB / 2, 'c'));
    Write(source_ / "B", "0123456789");
    Write(source_ / "_", "");
    const std::uint64_t total = 10 + 2 * kMiB + kMiB / 2;
    const test::StepwiseSystemCopy steps;

    ASSERT_TRUE(Copy().Succeeded());

    ASSERT_EQ(progress_.starts.size(), 3u);
    EXPECT_EQ(progress_.starts[0].name, "B");
    EXPECT_EQ(progress_.starts[1].name, "_");
    EXPECT_EQ(progress_.starts[2].name, "c");
    EXPECT_EQ(progress_.starts[1].bytesDone, 10u);
    EXPECT_EQ(progress_.starts[2].bytesDone, 10u);
    ASSERT_FALSE(progress_.steps.empty());
    std::uint64_t before = 0;
    for (std::uint64_t done : progress_.steps) {
        EXPECT_GT(done, before);
        EXPECT_LE(done - before, kMiB);
        before = done;
    }
    EXPECT_EQ(progress_.steps.back(), total);
    for (std::uint64_t reported : progress_.totals) {
        EXPECT_EQ(reported, total);
    }
}

TEST_F(FileCopierRun, CancelKeepsFinishedFilesAndTheFileTheNextWasToReplace) {
    struct Case {
        const char* name;
        std::uint64_t cancelAt;
    };
    const Case cases[] = {
        {"cancel as the first file ends", 100},
        {"cancel inside the second file", 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(source_);
        fs::remove_all(output_);
        fs::create_directory(source_);
        fs::create_directory(output_);
        Write(source_ / "a", std::string(100, 'a'));
        Write(source_ / "b", std::string(3 * kMiB, 'b'));
        Write(source_ / "c", "c");
        Write(output_ / "b", "old b");
        progress_ = RecordingProgress();
        progress_.cancelAt = c.cancelAt;
        const test::StepwiseSystemCopy steps;

        EXPECT_EQ(Copy().Status(), CopyStatus::Cancelled);

        EXPECT_EQ(Read(output_ / "a"), std::string(100, 'a'));
        EXPECT_EQ(Read(output_ / "b"), "old b");
        EXPECT_EQ(NamesIn(output_), (std::vector<std::string>{"a", "b"}));
    }
}

// The cancel comes while the large file shows, as the user presses Cancel; under Wine the
// system's copy heeds no cancel, so there the file is dropped once its copy returns.
TEST_F(FileCopierRun, CancelWhileALargeFileIsCopiedDropsItAndKeepsTheFileItWasToReplace) {
    Write(source_ / "a", "a");
    Write(source_ / "b", std::string(3 * kMiB, 'b'));
    Write(source_ / "c", "c");
    fs::create_directory(output_);
    Write(output_ / "b", "old b");
    class CancelAtB final : public RecordingProgress {
        void FileStarted(const std::string& name, std::uint64_t done,
                         std::uint64_t total) override {
            RecordingProgress::FileStarted(name, done, total);
            cancelled_ = cancelled_ || name == "b";
        }
        bool CancelRequested() override { return cancelled_; }
        bool cancelled_ = false;
    } progress;
    CopyPlan plan;
    ASSERT_TRUE(plan.Read(source_).Succeeded());

    EXPECT_EQ(FileCopier(progress).Run(plan, output_).Status(), CopyStatus::Cancelled);

    EXPECT_EQ(NamesIn(output_), (std::vector<std::string>{"a", "b"})) << "no temporary file";
    EXPECT_EQ(Read(output_ / "b"), "old b");
}

// Windows' copy fails half-way on a full disk; Wine's leaves its partial file, as this one does.
TEST_F(FileCopierRun, FullDiskKeepsTheFileItWasToReplaceAndLeavesNoTemporaryFile) {
    if constexpr (test::kPosixSystem) {
        GTEST_SKIP() << "Windows only: the full disk of the system's copy; the fault tests fill "
                        "a real one on POSIX";
    }
    Write(source_ / "a", "a");
    Write(source_ / "b", std::string(3 * kMiB, 'b'));
    fs::create_directory(output_);
    Write(output_ / "b", "old b");
    {
        const test::StepwiseSystemCopy fullDisk(kMiB + kMiB / 2);
        EXPECT_EQ(Copy().Message(), "Cannot copy \"b\": No space left on device");
    }
    EXPECT_EQ(NamesIn(output_), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Read(output_ / "b"), "old b");
}

TEST_F(FileCopierRun, RefusesTheOutputFolderItselfAsSourceAndLosesNothing) {
    Write(source_ / "Instopt.ini", "settings");
    struct Case {
        const char* name;
        fs::path output;
    };
    // The three paths differ as text and lead to one folder, so comparing the text would not be
    // enough.
    std::vector<Case> cases = {
        {"same path", source_},
        {"other spelling", root_ / "." / "source"},
    };
    // Links that an unprivileged program makes are POSIX's.
    if (test::kPosixSystem) {
        fs::create_directory_symlink("source", root_ / "link");
        cases.push_back({"through a link", root_ / "link/"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CopyResult result = Copy(source_, c.output);

        EXPECT_EQ(result.Status(), CopyStatus::Failed);
        EXPECT_EQ(result.Message(), "Cannot copy the files of \"" + source_.string() +
                                        "\" into \"" + c.output.string() +
                                        "\": it is the same folder");
        EXPECT_EQ(Read(source_ / "Instopt.ini"), "settings");
        // The refusal comes before any temporary file is left in the folder.
        EXPECT_EQ(NamesIn(source_), std::vector<std::string>{"Instopt.ini"});
    }
}

TEST_F(FileCopierRun, NamesASourceFileThatCannotBeOpenedAndKeepsItsOldCopy) {
    Write(source_ / "a", "a");
    Write(source_ / "b", "new b");
    fs::create_directory(output_);
    Write(output_ / "b", "old b");
    CopyPlan plan;
    ASSERT_TRUE(plan.Read(source_).Succeeded());
    // The plan still lists the file, so the copy meets the loss only when it comes to "b", after
    // "a" is done.
    fs::remove(source_ / "b");

    const CopyResult result = FileCopier(progress_).Run(plan, output_);

    EXPECT_EQ(result.Status(), CopyStatus::Failed);
    EXPECT_EQ(result.Message(), "Cannot copy \"b\": No such file or directory");
    // Files finished before the failure stay; nothing is rolled back.
    EXPECT_EQ(Read(output_ / "a"), "a");
    EXPECT_EQ(Read(output_ / "b"), "old b");
    EXPECT_EQ(NamesIn(output_), (std::vector<std::string>{"a", "b"}));
}

TEST_F(FileCopierRun, CopiesNothingWhenALinkLeadsOutOfTheSourceFolder) {
    KITFORGE_POSIX_ONLY("links made by an unprivileged program");
    Write(root_ / "shadow", "root only");
    SetMode(root_ / "shadow", 0600);
    Write(source_ / "a.dat", "a");
    fs::create_symlink(root_ / "shadow", source_ / "c.dat");
    Write(source_ / "z.dat", "z");

    const CopyResult result = Copy();

    // The refusal comes from reading the plan, so "a.dat" is not copied either, although it sorts
    // before the link.
    EXPECT_EQ(result.Message(),
              "Cannot copy \"c.dat\": it is a link to a file outside the folder \"" +
                  source_.string() + "\"");
    EXPECT_TRUE(progress_.starts.empty());
    // Even the output folder is not created when the plan fails.
    EXPECT_FALSE(fs::exists(output_));
}

// A link put in place of a planned file, after the plan was read, is not followed.
TEST_F(FileCopierRun, StopsAtAFileThatAnotherTookThePlaceOfAfterThePlan) {
    KITFORGE_POSIX_ONLY("links made by an unprivileged program");
    Write(root_ / "shadow", "root only");
    Write(source_ / "a", "a");
    Write(source_ / "b", "b");
    CopyPlan plan;
    ASSERT_TRUE(plan.Read(source_).Succeeded());
    fs::remove(source_ / "b");
    // The name is the same as in the plan, but it now leads to a different file outside the source
    // folder.
    fs::create_symlink(root_ / "shadow", source_ / "b");

    const CopyResult result = FileCopier(progress_).Run(plan, output_);

    EXPECT_EQ(result.Message(), "Cannot copy \"b\": another file has taken its place");
    // The file before it is complete and stays, and nothing is created under the name "b".
    EXPECT_EQ(NamesIn(output_), std::vector<std::string>{"a"});
}

// The file after it is copied while "data" is moved into place, and dropped when that fails.
TEST_F(FileCopierRun, LeavesAFolderInPlaceOfAFileAndNoTemporaryFile) {
    Write(source_ / "data", "new");
    Write(source_ / "later", "later");
    fs::create_directories(output_ / "data");
    Write(output_ / "data" / "inside", "kept");

    const CopyResult result = Copy();

    EXPECT_EQ(result.Status(), CopyStatus::Failed);
    EXPECT_EQ(result.Message(), "Cannot copy \"data\": Is a directory");
    EXPECT_EQ(Read(output_ / "data" / "inside"), "kept");
    EXPECT_EQ(NamesIn(output_), std::vector<std::string>{"data"});
}

TEST_F(FileCopierRun, ReportsAnOutputFolderThatCannotBeCreated) {
    Write(source_ / "a", "a");
    Write(root_ / "blocker", "a file in the way");
    // The parent of the new folder is a regular file, so no folder can be made below it.
    const fs::path output = root_ / "blocker" / "sub/";

    const CopyResult result = Copy(source_, output);

    EXPECT_EQ(result.Status(), CopyStatus::Failed);
    EXPECT_EQ(result.Message(),
              "Cannot create the folder \"" + output.string() + "\": Not a directory");
    EXPECT_EQ(Read(root_ / "blocker"), "a file in the way");
}

// A kill while "big" is written: in place of an old copy, the new one has its temporary name,
// which stays; as a new file it has no name yet, so nothing stays. One kill per test: Windows
// runs a killed child by running the test again up to that point.
class KilledCopy : public CopyFolders, public ::testing::WithParamInterface<bool> {};

TEST_P(KilledCopy, LeavesATemporaryFileOnlyForAReplacementAndTheNextCopyRemovesIt) {
    const bool replacing = GetParam();
    Write(source_ / "a", "a");
    Write(source_ / "big", std::string(3 * kMiB, 'b'));
    fs::create_directory(output_);
    if (replacing) {
        Write(output_ / "big", "old big");
    }
    test::RunKilledChild(root_, [](const fs::path& root) {
        const test::StepwiseSystemCopy steps;
        HookedProgress killAfterOneStep([](std::uint64_t bytesDone) {
            if (bytesDone > 1) {
                test::KillThisProcess();
            }
        });
        CopyPlan plan;
        static_cast<void>(plan.Read(root / "source/"));
        static_cast<void>(FileCopier(killAfterOneStep).Run(plan, root / "output/"));
    });
    // Windows has no unnamed files: there a new file is staged under a temporary name too.
    std::vector<std::string> left = NamesIn(output_);
    if (replacing || !test::kPosixSystem) {
        ASSERT_EQ(left.size(), replacing ? 3u : 2u);
        EXPECT_TRUE(left[0].starts_with(".kitforge-copy-") && left[0].ends_with(".tmp")) << left[0];
        EXPECT_EQ(fs::file_size(output_ / left[0]), kMiB) << "the big file's first step";
        left.erase(left.begin());
    }
    if (replacing) {
        EXPECT_EQ(Read(output_ / "big"), "old big");
    }
    EXPECT_EQ(left,
              replacing ? (std::vector<std::string>{"a", "big"}) : (std::vector<std::string>{"a"}));

    ASSERT_TRUE(Copy().Succeeded());

    EXPECT_EQ(NamesIn(output_), (std::vector<std::string>{"a", "big"}));
    EXPECT_EQ(Read(output_ / "big"), Read(source_ / "big"));
}

INSTANTIATE_TEST_SUITE_P(FileCopierRun, KilledCopy, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             // Becomes the end of the test's name, which may hold only letters,
                             // digits and underscores.
                             return param.param ? "Replacement" : "NewFile";
                         });

TEST_F(FileCopierRun, RemovesOnlyItsOwnTemporaryNamesAndNeverALinkOrFolder) {
    struct Case {
        std::string name;
        bool removed;
    };
    std::vector<Case> cases = {
        {".kitforge-copy-AbC123.tmp", true},
        {".kitforge-copy-zzzzzz.tmp", true},
        // What a person might call a file stays, however close to the pattern.
        {".kitforge-copy-abcdef", false},
        {".kitforge-copy-abcde.tmp", false},
        {".kitforge-copy-abcdefg.tmp", false},
        {".kitforge-copy-ab-def.tmp", false},
        {".kitforge-copy-abcdef.tmp.old", false},
        {".kitforge-copy-abcdef.TMP", false},
        {"kitforge-copy-abcdef.tmp", false},
        {".kitforge-abcdef.tmp", false},
        {".Instopt.ini.kitforge-abcdef.tmp", false},
    };
    fs::create_directory(output_);
    Write(root_ / "elsewhere", "not the copy's");
    fs::create_directory(output_ / ".kitforge-copy-Folder.tmp");
    std::vector<std::string> expected = {".kitforge-copy-Folder.tmp", "Instopt.ini"};
    // On Windows these two names would be one file, and links are POSIX's.
    if (test::kPosixSystem) {
        cases.push_back({".Kitforge-copy-abcdef.tmp", false});
        fs::create_symlink(root_ / "elsewhere", output_ / ".kitforge-copy-Link01.tmp");
        expected.push_back(".kitforge-copy-Link01.tmp");
    }
    for (const Case& c : cases) {
        Write(output_ / c.name, "left");
        if (!c.removed) {
            expected.push_back(c.name);
        }
    }
    // A killed copy of a read-only file left a read-only copy, which Windows will not delete.
    SetMode(output_ / ".kitforge-copy-zzzzzz.tmp", 0444);
    std::sort(expected.begin(), expected.end());
    Write(source_ / "Instopt.ini", "new");

    ASSERT_TRUE(Copy().Succeeded());

    EXPECT_EQ(NamesIn(output_), expected);
    EXPECT_EQ(Read(root_ / "elsewhere"), "not the copy's");
}

// A file put under a name after the listing found none there is replaced like one listed.
TEST_F(FileCopierRun, ReplacesAFileThatCameUnderANewFilesNameDuringTheCopy) {
    // One byte more than a step, so the hook runs for the first time while "a" is still being
    // written and well before "b" has its turn.
    Write(source_ / "a", std::string(kMiB + 1, 'a'));
    Write(source_ / "b", "new b");
    fs::create_directory(output_);
    HookedProgress intrude([this](std::uint64_t) {
        // The file is made once, at the first step; later calls leave it alone.
        if (!fs::exists(output_ / "b")) {
            Write(output_ / "b", "came meanwhile");
        }
    });
    CopyPlan plan;
    ASSERT_TRUE(plan.Read(source_).Succeeded());

    const CopyResult result = FileCopier(intrude).Run(plan, output_);

    EXPECT_TRUE(result.Succeeded()) << result.Message();
    EXPECT_EQ(NamesIn(output_), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Read(output_ / "b"), "new b");
}

// A second copy into the folder, started while the first writes a file, must leave that file's
// temporary copy alone.
TEST_F(FileCopierRun, CopyStartedDuringAnotherLeavesItsTemporaryFile) {
    Write(source_ / "big", std::string(3 * kMiB, 'b'));
    const fs::path otherSource = root_ / "other/";
    fs::create_directory(otherSource);
    Write(otherSource / "small", "from the other copy");
    // A replacement, so that "big" is written under a temporary name for the other to find.
    fs::create_directory(output_);
    Write(output_ / "big", "old big");
    std::optional<CopyResult> other;
    HookedProgress startOther([&](std::uint64_t) {
        // The optional also serves as the mark that the second copy has run. It holds a value from
        // the first step on, so the later steps of "big" start no further copy.
        if (!other) {
            HookedProgress quiet([](std::uint64_t) {});
            CopyPlan plan;
            other = plan.Read(otherSource);
            if (other->Succeeded()) {
                // The second copy runs from start to end inside a step of the first, so it clears
                // up the output folder while the temporary file of "big" is in use.
                other = FileCopier(quiet).Run(plan, output_);
            }
        }
    });
    CopyPlan plan;
    ASSERT_TRUE(plan.Read(source_).Succeeded());

    const CopyResult result = FileCopier(startOther).Run(plan, output_);

    EXPECT_TRUE(result.Succeeded()) << result.Message();
    ASSERT_TRUE(other.has_value());
    EXPECT_TRUE(other->Succeeded()) << other->Message();
    EXPECT_EQ(NamesIn(output_), (std::vector<std::string>{"big", "small"}));
    // If the second copy had removed the temporary file, the first could not have put it in place
    // of the old one.
    EXPECT_EQ(Read(output_ / "big"), Read(source_ / "big"));
}

// The kernel cannot copy in place out of a pipe, so this takes the buffered way.
TEST_F(DataCopierCopy, FallsBackToTheBufferWhereTheKernelCannotCopyInPlace) {
    // Skips the test at run time, while the condition below keeps the POSIX calls out of a Windows
    // build.
    KITFORGE_POSIX_ONLY("the POSIX copier's in-place copy");
#if !defined(_WIN32)
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string content(2 * kMiB + 3, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) {
        // The pattern does not repeat at the step size: 1048576 leaves 149 when divided by 251, so
        // the second step starts with 149 and not with 0. A step written twice or in the wrong
        // place would change the content.
        content[i] = static_cast<char>(i % 251);
    }
    const fs::path target = root_ / "target";
    const int to = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(to, 0);
    // A pipe holds far less than 2 MiB, so the writer needs a thread of its own; on one thread it
    // would wait forever for a reader. Closing its end when done is what tells the reader that the
    // data has ended.
    std::thread writer([&] {
        std::size_t written = 0;
        while (written < content.size()) {
            // A write may take fewer bytes than offered, so the loop goes on from where it
            // stopped.
            const ssize_t n = ::write(ends[1], content.data() + written, content.size() - written);
            if (n <= 0) {
                break;
            }
            written += static_cast<std::size_t>(n);
        }
        ::close(ends[1]);
    });
    std::size_t largestStep = 0;
    std::size_t copied = 0;

    // The size asked for is more than the pipe brings: the copy ends with the pipe.
    const std::error_code error =
        DataCopier().Copy(ends[0], to, content.size() + 100, [&](std::size_t bytes) {
            largestStep = std::max(largestStep, bytes);
            // Each call brings the bytes of one step, not a running total, so they are added up
            // here.
            copied += bytes;
            return true;
        });

    // A thread must be joined before its object goes out of scope, or the program is terminated.
    writer.join();
    ::close(ends[0]);
    ::close(to);
    EXPECT_FALSE(error) << error.message();
    // The 100 bytes asked for beyond the end are not counted.
    EXPECT_EQ(copied, content.size());
    EXPECT_LE(largestStep, DataCopier::kStepBytes);
    EXPECT_EQ(Read(target), content);
#endif
}

TEST_F(ReadOnlyAttribute, ClearingGivesTheOwnerWriteAndKeepsOtherBits) {
    struct Case {
        const char* name;
        unsigned before;
        unsigned after;
    };
    // Clearing adds 0200, the owner's write bit, and nothing else: 0555 becomes 0755. A mode of
    // 0464 counts as read-only because the group's right to write does not help the owner.
    const Case cases[] = {
        {"all read", 0444, 0644},   {"all read and run", 0555, 0755},
        {"owner read", 0400, 0600}, {"group may write", 0464, 0664},
        {"nothing", 0000, 0200},    {"already writable", 0640, 0640},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = root_ / c.name;
        Write(file, "x");
        SetMode(file, c.before);

        EXPECT_EQ(IsReadOnly(file), (c.before & 0200) == 0);
        // Succeeds too for the file that was writable from the start.
        EXPECT_TRUE(ClearReadOnly(file));
        // Windows has no other bits to keep.
        if (test::kPosixSystem) {
            EXPECT_EQ(Mode(file), static_cast<fs::perms>(c.after));
        }
        EXPECT_EQ(IsReadOnly(file), false);
    }
}

// A link in a folder whose files are made writable must not make a file elsewhere writable.
TEST_F(ReadOnlyAttribute, ClearingTakesNoLinkAndLeavesWhatItLeadsTo) {
    KITFORGE_POSIX_ONLY("links made by an unprivileged program");
    const fs::path file = root_ / "elsewhere";
    Write(file, "x");
    SetMode(file, 0444);
    fs::create_directory(root_ / "folder");
    SetMode(root_ / "folder", 0555);
    fs::create_symlink(file, root_ / "link to a file");
    fs::create_symlink("folder", root_ / "link to a folder");
    fs::create_symlink("missing", root_ / "dangling link");

    // The folder itself is refused just like the links: only a regular file may be made writable.
    for (const char* name : {"link to a file", "link to a folder", "dangling link", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ClearReadOnly(root_ / name));
    }
    // The mode is read from the file itself, to show that no call through a link reached it.
    EXPECT_EQ(Mode(file), static_cast<fs::perms>(0444));
    EXPECT_EQ(Mode(root_ / "folder"), static_cast<fs::perms>(0555));
}

TEST_F(ReadOnlyAttribute, OfAMissingFileCannotBeReadOrCleared) {
    // No value at all, so a caller can tell a missing file from one that is writable.
    EXPECT_EQ(IsReadOnly(root_ / "missing"), std::nullopt);
    EXPECT_FALSE(ClearReadOnly(root_ / "missing"));
}

}  // namespace
}  // namespace kitforge
