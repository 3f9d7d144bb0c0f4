/*
 * Commits a temporary file over a locked options file and checks what is left in the folder; the
 * failure tests pass a lambda in place of the system's replacement to stage the outcome. Each test
 * locks the target, writes the new contents to a temporary file and commits it, and looks at the
 * folder only after both objects have gone out of scope. The name must end up with whole old or
 * whole new contents or, where it is blocked, both files must survive.
 */
#include "platform/LockedFile.h"
#include "platform/windows/FileReplacement.h"
#include "platform/windows/TemporaryFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace kitforge {
namespace {

namespace fs = std::filesystem;

// What a failed ReplaceFileW leaves of the files, by its documentation. Wine's never fails
// half-way, so the replacement here does what the documentation says and returns the error.
enum class Effect { None, ReplacedGone, ReplacedUnderBackup };

struct FailedReplacement {
    const char* what;
    DWORD error;
    Effect effect;
    bool newContents;  // whether the name holds the new contents afterwards, else the old
};

const FailedReplacement kFailures[] = {
    {"ERROR_UNABLE_TO_REMOVE_REPLACED: both keep their names", ERROR_UNABLE_TO_REMOVE_REPLACED,
     Effect::None, false},
    {"ERROR_UNABLE_TO_MOVE_REPLACEMENT with a backup: both keep their names",
     ERROR_UNABLE_TO_MOVE_REPLACEMENT, Effect::None, false},
    {"ERROR_UNABLE_TO_MOVE_REPLACEMENT as without a backup: the replaced file is gone",
     ERROR_UNABLE_TO_MOVE_REPLACEMENT, Effect::ReplacedGone, true},
    {"ERROR_UNABLE_TO_MOVE_REPLACEMENT_2: the replaced file is under the backup name",
     ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, Effect::ReplacedUnderBackup, false},
    {"any other error: both keep their names", ERROR_ACCESS_DENIED, Effect::None, false},
};

// Flags of 0 make the move fail if the new name already exists. A failed ASSERT returns from this
// helper only: the test is marked as failed, but the calling lambda goes on.
void Move(const fs::path& from, const fs::path& to) {
    ASSERT_NE(::MoveFileExW(from.c_str(), to.c_str(), 0), 0) << ::GetLastError();
}

// The writer holds the file open and locked while it replaces it, as every update does.
TEST(FileReplacement, EveryDocumentedFailureLeavesOneWholeOptionsFile) {
    const test::TempDir root;
    int number = 0;
    for (const FailedReplacement& failure : kFailures) {
        SCOPED_TRACE(failure.what);
        const std::string folder = root / std::to_string(++number);
        const fs::path target =
            test::Utf8Path(root.Write(std::to_string(number) + "/Instopt.ini", "[Old]\r\nA=1\r\n"));
        // Lies beside the numbered folder, not in it, so the listing at the end shows only what
        // the commit left there: the third case moves 3/Instopt.ini to away3.
        const fs::path away = test::Utf8Path(root / ("away" + std::to_string(number)));
        // The unnamed second path is left untouched, so the staged failures move only the replaced
        // file.
        const auto replace = [&failure, &away](const fs::path& replaced, const fs::path&,
                                               const fs::path& backup) {
            if (failure.effect == Effect::ReplacedGone) {
                Move(replaced, away);
            } else if (failure.effect == Effect::ReplacedUnderBackup) {
                Move(replaced, backup);
            }
            return failure.error;
        };
        bool replaced = false;
        {
            LockedFile writer;
            ASSERT_EQ(writer.Open(target, LockedFile::Clock::now()), LockedFile::State::Locked);
            TemporaryFile temporary(target);
            ASSERT_TRUE(temporary.Finish("[New]\r\nA=2\r\n"));
            // In the third case the name is free, so the new contents must take it and the result
            // is true. In the fourth the old file must come back from the backup name, and the
            // result is false.
            replaced = temporary.CommitOver(target, replace);
        }
        EXPECT_EQ(replaced, failure.newContents);
        EXPECT_EQ(test::ReadFile(test::Utf8Text(target)),
                  failure.newContents ? "[New]\r\nA=2\r\n" : "[Old]\r\nA=1\r\n");
        EXPECT_EQ(test::NamesIn(folder), std::vector<std::string>{"Instopt.ini"});
    }
}

// Where neither file can be put under the name, both stay: each may be the only whole copy.
TEST(FileReplacement, KeepsBothFilesWhereNeitherCanTakeTheName) {
    const test::TempDir root;
    const fs::path target = test::Utf8Path(root.Write("Instopt.ini", "[Old]\r\n"));
    const auto replace = [](const fs::path& replaced, const fs::path&, const fs::path& backup) {
        Move(replaced, backup);
        // A folder now occupies the name, so neither the backup nor the temporary file can be
        // moved onto it.
        fs::create_directory(replaced);
        return static_cast<DWORD>(ERROR_UNABLE_TO_MOVE_REPLACEMENT_2);
    };
    {
        LockedFile writer;
        ASSERT_EQ(writer.Open(target, LockedFile::Clock::now()), LockedFile::State::Locked);
        TemporaryFile temporary(target);
        ASSERT_TRUE(temporary.Finish("[New]\r\n"));
        EXPECT_FALSE(temporary.CommitOver(target, replace));
    }
    // The test does not know the names the two files end up with, so it matches them by contents;
    // sorting puts [New] before [Old] whatever order they are listed in.
    std::vector<std::string> kept;
    for (const std::string& name : test::NamesIn(root.Path().string())) {
        if (name != "Instopt.ini") {
            kept.push_back(test::ReadFile(root / name));
        }
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"[New]\r\n", "[Old]\r\n"}));
}

TEST(FileReplacement, ASuccessfulReplacementLeavesNoBackup) {
    const test::TempDir root;
    const fs::path target = test::Utf8Path(root.Write("Instopt.ini", "[Old]\r\n"));
    {
        LockedFile writer;
        ASSERT_EQ(writer.Open(target, LockedFile::Clock::now()), LockedFile::State::Locked);
        TemporaryFile temporary(target);
        ASSERT_TRUE(temporary.Finish("[New]\r\n"));
        // With no replacement function passed, the commit takes its default path instead of a
        // staged one.
        EXPECT_TRUE(temporary.CommitOver(target));
    }
    EXPECT_EQ(test::ReadFile(test::Utf8Text(target)), "[New]\r\n");
    EXPECT_EQ(test::NamesIn(root.Path().string()), std::vector<std::string>{"Instopt.ini"});
}

}  // namespace
}  // namespace kitforge
