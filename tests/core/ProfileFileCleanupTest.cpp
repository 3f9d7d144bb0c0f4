/*
 * Drives the writer of an options file in a real temporary folder and judges it by what is left on
 * disk: the names in the folder and the bytes of the target. The tests use a temporary file
 * directly, cut a write off by killing a child process, or make a write meet a lock held through
 * another open file. They share one fixture whose target starts as "[Old]", so finding "[Old]"
 * afterwards means that no write took place, and "[New]" means that one did.
 */
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "options/OptionsFile.h"
#include "options/ProfileFile.h"
#include "platform/LockPolling.h"
#include "platform/LockedFile.h"
#include "tests/support/KilledChild.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#if !defined(_WIN32)
#include "platform/posix/TemporaryFile.h"
#endif

namespace kitforge {
namespace {

// An edit for Update that ignores what it is given. Its result differs from the fixture's "[Old]"
// text, so a single read of the target tells whether the edit reached the disk.
ProfileFile::EditOutcome ReplaceWithNew(std::string& contents) {
    contents = "[New]\nA=1\n";
    return ProfileFile::EditOutcome::Replace;
}

#if !defined(_WIN32)
// The return type needs the word struct because the function stat hides the type of the same name.
// The result starts zeroed, so a path that cannot be read gives a mode of 0, which matches no mode
// expected here.
struct stat StatusOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

#endif

class TemporaryFileTest : public ::testing::Test {
protected:
    test::TempDir folder_;
    // Built from folder_, so it must stay declared after it: members are initialised in order of
    // declaration.
    std::string target_ = (folder_ / "Instopt.ini");
#if !defined(_WIN32)
    struct stat like_ {};
#endif

    void SetUp() override {
        test::WriteFile(target_, "[Old]\n");
#if !defined(_WIN32)
        ::chmod(target_.c_str(), 0640);
        // Taken after the chmod, so it carries mode 0640. Finish receives it as the model for the
        // temporary file's permissions.
        like_ = StatusOf(target_);
#endif
    }
};

TEST_F(TemporaryFileTest, UnnamedFileGetsItsNameOnlyForTheRename) {
    KITFORGE_POSIX_ONLY("unnamed files of the POSIX backend");
#if !defined(_WIN32)
    TemporaryFile temporary(target_);
    ASSERT_TRUE(temporary.IsUnnamed()) << "this file system makes unnamed files";
    ASSERT_TRUE(temporary.Finish("[New]\n", like_));
    // The contents are already written here, yet the folder lists just the target: an unnamed file
    // has no directory entry until Name gives it one.
    EXPECT_EQ(test::NamesIn(folder_.Path().string()), std::vector<std::string>{"Instopt.ini"});
    ASSERT_TRUE(temporary.Name(target_));
    const std::string name = std::filesystem::path(temporary.Path()).filename().string();
    // The X's stand for six characters that differ from run to run, so the whole name can be
    // compared by length only; the next check covers its fixed start and end.
    EXPECT_EQ(name.size(), std::string(".Instopt.ini.kitforge-XXXXXX.tmp").size());
    EXPECT_TRUE(name.starts_with(".Instopt.ini.kitforge-") && name.ends_with(".tmp")) << name;
    EXPECT_EQ(test::ReadFile(temporary.Path()), "[New]\n");
    // The mask drops the file type bits from st_mode and keeps the permission bits, which must be
    // those of like_.
    EXPECT_EQ(StatusOf(temporary.Path()).st_mode & 07777, 0640u);
    ASSERT_TRUE(temporary.CommitOver(target_));
    // The rename uses up the temporary name, so the folder is back to one entry, now with the new
    // contents.
    EXPECT_EQ(test::NamesIn(folder_.Path().string()), std::vector<std::string>{"Instopt.ini"});
    EXPECT_EQ(test::ReadFile(target_), "[New]\n");
#endif
}

TEST_F(TemporaryFileTest, AbandonedFileOfEitherKindLeavesNothing) {
    KITFORGE_POSIX_ONLY("unnamed files of the POSIX backend");
#if !defined(_WIN32)
    // Two kinds, each abandoned before and after Name, make four rounds. They share one folder, so
    // a file left by one round would also show in the next.
    for (const auto kind : {TemporaryFile::Kind::Unnamed, TemporaryFile::Kind::Named}) {
        for (const bool named : {false, true}) {
            SCOPED_TRACE(std::string(kind == TemporaryFile::Kind::Named ? "named" : "unnamed") +
                         (named ? ", abandoned after Name" : ", abandoned before Name"));
            {
                // Lives in a block of its own so that its destructor has run, without CommitOver,
                // before the folder is listed below.
                TemporaryFile temporary(target_, kind);
                ASSERT_TRUE(temporary.IsOpen());
                EXPECT_EQ(temporary.IsUnnamed(), kind == TemporaryFile::Kind::Unnamed);
                ASSERT_TRUE(temporary.Finish("[New]\n", like_));
                if (named) {
                    ASSERT_TRUE(temporary.Name(target_));
                    const std::string name =
                        std::filesystem::path(temporary.Path()).filename().string();
                    EXPECT_TRUE(name.starts_with(".Instopt.ini.kitforge-") &&
                                name.ends_with(".tmp"))
                        << name;
                }
            }
            EXPECT_EQ(test::NamesIn(folder_.Path().string()),
                      std::vector<std::string>{"Instopt.ini"});
            EXPECT_EQ(test::ReadFile(target_), "[Old]\n");
        }
    }
#endif
}

TEST_F(TemporaryFileTest, WriterKilledBeforeTheNameLeavesNothing) {
    KITFORGE_POSIX_ONLY("unnamed files of the POSIX backend");
#if !defined(_WIN32)
    // A killed process runs no destructors, so nothing in TemporaryFile can clean up here. The
    // system itself frees a file without a name once its last descriptor closes.
    test::RunKilledChild(folder_.Path(), [this](const std::filesystem::path&) {
        TemporaryFile temporary(target_);
        if (temporary.IsUnnamed() && temporary.Finish(std::string(1 << 20, 'x'), like_)) {
            test::KillThisProcess();
        }
    });
    EXPECT_EQ(test::NamesIn(folder_.Path().string()), std::vector<std::string>{"Instopt.ini"});
    EXPECT_EQ(test::ReadFile(target_), "[Old]\n");
#endif
}

class ProfileFileCleanup : public TemporaryFileTest {};

TEST_F(ProfileFileCleanup, WriterKilledBetweenNameAndRenameIsCleanedUpByTheNextWrite) {
    test::RunKilledChild(folder_.Path(), [](const std::filesystem::path& folder) {
        // Update calls this hook when the temporary file has its name but has not yet replaced the
        // target. The return type is spelled out because the body returns no value from which bool
        // could be deduced.
        const auto killBeforeRename = [](const std::string&) -> bool { test::KillThisProcess(); };
        ProfileFile((folder / "Instopt.ini").string()).Update(ReplaceWithNew, killBeforeRename);
    });
    const std::vector<std::string> left = test::NamesIn(folder_.Path().string());
    // The target and one leftover. Without the leftover the second half would prove nothing, hence
    // an assertion that ends the test.
    ASSERT_EQ(left.size(), 2u) << "the kill hit the one moment a name exists";
    EXPECT_EQ(test::ReadFile(target_), "[Old]\n");

    ASSERT_TRUE(ProfileFile(target_).Update(ReplaceWithNew));
    EXPECT_EQ(test::NamesIn(folder_.Path().string()), std::vector<std::string>{"Instopt.ini"});
    EXPECT_EQ(test::ReadFile(target_), "[New]\nA=1\n");
}

TEST_F(ProfileFileCleanup, RemovesOnlyThisFilesTemporaryNames) {
    struct Case {
        std::string name;
        bool removed;
    };
    // A name is removed only if it has the exact prefix, then six letters or digits, then the
    // exact end. So "abc" is too short, "abcdefg" too long, "ab-def" has six characters but one is
    // a hyphen, and ".instopt.ini" differs in case.
    const std::vector<Case> cases = {
        {".Instopt.ini.kitforge-AbC123.tmp", true},
        {".Instopt.ini.kitforge-zzzzzz.tmp", true},
        // What a person might call a copy of the file stays, whatever its letters.
        {".Instopt.ini.before", false},
        {".Instopt.ini.AbC123", false},
        {".Instopt.ini.kitforge-abc.tmp", false},
        {".Instopt.ini.kitforge-abcdefg.tmp", false},
        {".Instopt.ini.kitforge-ab-def.tmp", false},
        {".Instopt.ini.kitforge-abcdef", false},
        {".Instopt.ini.kitforge-abcdef.tmp.old", false},
        {".instopt.ini.kitforge-abcdef.tmp", false},
        {".Other.ini.kitforge-abcdef.tmp", false},
        {"Instopt.ini.kitforge-abcdef.tmp", false},
        {".kitforge-copy-abcdef", false},
    };
    for (const Case& entry : cases) {
        test::WriteFile((folder_ / entry.name), "left");
    }
    // "Folder" is six letters, so the name fits the pattern and only being a directory saves it.
    // The link below tests the same for "Link01".
    std::filesystem::create_directory((folder_ / ".Instopt.ini.kitforge-Folder.tmp"));
    std::vector<std::string> expected = {".Instopt.ini.kitforge-Folder.tmp", "Instopt.ini"};
    // Links that an unprivileged program makes are POSIX's.
    if (test::kPosixSystem) {
        std::filesystem::create_symlink("Instopt.ini",
                                        (folder_ / ".Instopt.ini.kitforge-Link01.tmp"));
        expected.push_back(".Instopt.ini.kitforge-Link01.tmp");
    }
    for (const Case& entry : cases) {
        if (!entry.removed) {
            expected.push_back(entry.name);
        }
    }
    // Comparing vectors depends on order, and the names were appended group by group.
    std::sort(expected.begin(), expected.end());

    // Starts false so that the test also fails if the hook is never called.
    bool staleGoneBeforeReplace = false;
    // Looks at the folder just before the rename. The stale file must be gone by then, while the
    // new temporary file, whose name fits the same pattern, must have survived the cleanup.
    const auto probe = [&](const std::string& temporary) {
        staleGoneBeforeReplace =
            !std::filesystem::exists((folder_ / ".Instopt.ini.kitforge-AbC123.tmp")) &&
            std::filesystem::exists(temporary);
        // True lets Update go on to the rename.
        return true;
    };
    ASSERT_TRUE(ProfileFile(target_).Update(ReplaceWithNew, probe));
    EXPECT_TRUE(staleGoneBeforeReplace);
    EXPECT_EQ(test::NamesIn(folder_.Path().string()), expected);
    EXPECT_EQ(test::ReadFile(target_), "[New]\nA=1\n");
}

TEST_F(ProfileFileCleanup, AWriteThatChangesNothingStillCleansUp) {
    test::WriteFile((folder_ / ".Instopt.ini.kitforge-Abc123.tmp"), "left");
    // Passing no value for a key that the file lacks leaves nothing to change, so the target keeps
    // its bytes although the stale file goes.
    ASSERT_TRUE(OptionsFile(target_).WriteString("Custom", "Missing", std::nullopt));
    EXPECT_EQ(test::NamesIn(folder_.Path().string()), std::vector<std::string>{"Instopt.ini"});
    EXPECT_EQ(test::ReadFile(target_), "[Old]\n");
}

#if defined(_WIN32)
// Another writer holding the file's lock, through a handle of its own.
class LockHolder {
public:
    // The deadline is the present moment, so a lock that is already taken shows as Locked() being
    // false instead of a long wait.
    explicit LockHolder(const std::string& path) : file_(std::make_unique<LockedFile>()) {
        locked_ = file_->Open(path, LockedFile::Clock::now()) == LockedFile::State::Locked;
    }

    bool Locked() const { return locked_; }
    void Release() { file_.reset(); }

private:
    std::unique_ptr<LockedFile> file_;
    bool locked_ = false;
};
#else
// Another program holding the file's lock, through an open file of its own.
class LockHolder {
public:
    explicit LockHolder(const std::string& path)
        : handle_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        // flock ties the lock to the open file, not to the process, so this separate open
        // conflicts with the writer's even though both are in one process.
        locked_ = handle_ >= 0 && ::flock(handle_, LOCK_EX) == 0;
    }
    ~LockHolder() { Release(); }
    // A copy would close the same descriptor a second time.
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool Locked() const { return locked_; }
    // Closing the descriptor drops the lock. Setting it to -1 makes a second call harmless, which
    // matters because the destructor calls this again after an explicit Release.
    void Release() {
        if (handle_ >= 0) {
            ::close(handle_);
            handle_ = -1;
        }
    }

private:
    int handle_;
    bool locked_ = false;
};
#endif

class ProfileFileLock : public TemporaryFileTest {};

TEST_F(ProfileFileLock, WaitsForAShortLock) {
    LockHolder holder(target_);
    ASSERT_TRUE(holder.Locked());
    std::thread releaser([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        holder.Release();
    });
    // The result is kept and checked after the join: leaving the test early with the thread still
    // joinable would end the whole program, and the thread uses holder by reference.
    const bool written = ProfileFile(target_).Update(ReplaceWithNew);
    releaser.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(test::ReadFile(target_), "[New]\nA=1\n");
}

TEST_F(ProfileFileLock, FailsOnALockHeldLongerThanTheWait) {
    LockHolder holder(target_);
    ASSERT_TRUE(holder.Locked());
    // The holder keeps its lock to the end of the test, so the 100 ms run out. The write must then
    // fail without leaving a temporary file.
    EXPECT_FALSE(ProfileFile(target_, std::chrono::milliseconds(100)).Update(ReplaceWithNew));
    EXPECT_EQ(test::ReadFile(target_), "[Old]\n");
    EXPECT_EQ(test::NamesIn(folder_.Path().string()), std::vector<std::string>{"Instopt.ini"});
}

// A lock on Windows also bars other handles from the bytes it covers: the writers' lock must
// leave the contents to readers. Wine bars no reads under a lock, so only Windows itself can
// catch a lock over the contents here.
TEST_F(ProfileFileLock, AReaderDoesNotWaitForAWritersLock) {
    test::WriteFile(target_, "[Old]\nA=1\n");
    LockHolder holder(target_);
    ASSERT_TRUE(holder.Locked());
    EXPECT_EQ(OptionsFile(target_).ReadString("Old", "A"), "1");
}

// Finish gives all its writes one deadline: a stuck lock costs that wait once, not once per
// write, and the program is called back to paint while it waits.
TEST_F(ProfileFileLock, WritesGivenOneDeadlineShareItsWait) {
    LockHolder holder(target_);
    ASSERT_TRUE(holder.Locked());
    constexpr int kWrites = 20;
    constexpr auto kBound = std::chrono::milliseconds(150);
    int waits = 0;
    // The deadline is a point in time, computed once before the loop, so later writes get what is
    // left of it and not a new 150 ms.
    const LockWait wait{LockWait::Clock::now() + kBound, [&waits] { ++waits; }};
    for (int i = 0; i < kWrites; ++i) {
        EXPECT_FALSE(ProfileFile(target_, wait).Update(ReplaceWithNew));
    }
    // Tries come every kLockPoll: one deadline allows kBound / kLockPoll of them in all; a wait
    // of the bound for each write would allow that many per write.
    EXPECT_GT(waits, 0);
    // If kLockPoll were 10 ms, one deadline would allow 15 tries and the limit would be 2 * 15 +
    // 20 = 50, while a full wait for each write would come to about 300. The doubling allows for
    // timing, and kWrites for one call in each write.
    EXPECT_LT(waits, 2 * (kBound / kLockPoll) + kWrites);
    EXPECT_EQ(test::ReadFile(target_), "[Old]\n");
}

}  // namespace
}  // namespace kitforge
