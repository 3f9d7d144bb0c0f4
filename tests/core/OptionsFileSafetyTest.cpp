/*
 * Runs the options file writer against real files in a temporary folder and checks what is left on
 * disk afterwards. Many tests write through OptionsFile and then compare raw bytes, modes and the
 * folder listing; others call ProfileFile::Update directly, whose hook runs once the new contents
 * are in a temporary file and before that file takes the old one's place. Between them they cover
 * both ways of writing, replacement by rename and rewriting in place, as well as refusals, links
 * and locking. OpensForWriting is checked alongside, since its answer has to match what a write
 * would do.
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
#include "options/WritableFile.h"
#include "platform/LockedFile.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/ScopedMount.h"
#include "tests/support/TempDir.h"
#include "tests/support/Unprivileged.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kitforge {
namespace {

#if !defined(_WIN32)
// Follows links, as stat does, so the answer describes the target. The struct starts zeroed, so a
// failed call gives zeros instead of stray values.
struct stat StatusOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

// Writes the file until the file system has no room left.
void FillUp(const std::string& path) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    const std::string block(4096, 'f');
    while (::write(file, block.data(), block.size()) > 0) {
    }
    ::close(file);
}
#endif

// On Windows only the owner's write bit counts: it is the file's read-only attribute.
void SetMode(const std::string& path, unsigned mode) {
    std::error_code error;
    std::filesystem::permissions(path, static_cast<std::filesystem::perms>(mode), error);
    ASSERT_FALSE(error) << error.message();
}

// The edit callback gets the contents by reference and leaves the new ones there; the return value
// decides whether they are written. The old text is ignored, so the outcome is the same for a
// missing file.
ProfileFile::EditOutcome ReplaceWithNew(std::string& contents) {
    contents = "[New]\r\nA=1\r\n";
    return ProfileFile::EditOutcome::Replace;
}

class OptionsFileSafety : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder_.Path().string().empty()); }

    void Select(const std::string& path) { options_ = OptionsFile(path); }

    test::TempDir folder_;
    // Names no file until Select assigns a path, so a test using options_ calls Select first.
    OptionsFile options_{""};
};

class OptionsFileCrashSafety : public OptionsFileSafety {};
class OptionsFilePermissions : public OptionsFileSafety {};
class OptionsFileLinks : public OptionsFileSafety {};
class OptionsFileConcurrency : public OptionsFileSafety {};
class OptionsFileWritable : public OptionsFileSafety {};

TEST_F(OptionsFileCrashSafety, WriteStoppedBeforeTheRenameLeavesTheOldFileByteIdentical) {
    const std::string path = (folder_ / "Instopt.ini");
    const std::string old = "; old\n[General]\nAPP_VERSION=5.2.1";
    test::WriteFile(path, old);
    SetMode(path, 0640);
    bool hookRan = false;
    // Update calls this hook with the temporary file's path; returning false makes it give up
    // before the rename. The old file is thus still in place while the new contents are complete
    // and can be examined.
    const auto failBeforeRename = [&](const std::string& temporary) {
        hookRan = true;
        // The temporary file has to lie in the same folder, because a rename replaces a file in
        // one step only within one file system.
        EXPECT_EQ(std::filesystem::path(temporary).parent_path(), folder_.Path().string());
        EXPECT_TRUE(std::filesystem::path(temporary).filename().string().starts_with(
            ".Instopt.ini.kitforge-"));
        EXPECT_EQ(test::ReadFile(temporary), "[New]\r\nA=1\r\n");
#if !defined(_WIN32)
        // Windows gives the new file the old one's attributes as it replaces it.
        EXPECT_EQ(StatusOf(temporary).st_mode & 07777, 0640u);
#endif
        return false;
    };
    EXPECT_FALSE(ProfileFile(path).Update(ReplaceWithNew, failBeforeRename));
    EXPECT_TRUE(hookRan);
    EXPECT_EQ(test::ReadFile(path), old);
    EXPECT_EQ(test::NamesIn(folder_.Path().string()), std::vector<std::string>{"Instopt.ini"});
}

TEST_F(OptionsFileCrashSafety, StoppedWriteToAMissingFileLeavesNoFile) {
    const auto failBeforeRename = [](const std::string&) { return false; };
    EXPECT_FALSE(ProfileFile((folder_ / "Instopt.ini")).Update(ReplaceWithNew, failBeforeRename));
    EXPECT_TRUE(test::NamesIn(folder_.Path().string()).empty());
}

TEST_F(OptionsFileCrashSafety, RefusedEditLeavesTheFileAlone) {
    const std::string path = (folder_ / "Instopt.ini");
    test::WriteFile(path, "[A]\n");
    // Alters the string before refusing, to show that the return value and not the changed string
    // decides what reaches the disk.
    const auto refuse = [](std::string& contents) {
        contents = "changed";
        return ProfileFile::EditOutcome::Refuse;
    };
    EXPECT_FALSE(ProfileFile(path).Update(refuse));
    EXPECT_EQ(test::ReadFile(path), "[A]\n");
    EXPECT_FALSE(ProfileFile((folder_ / "missing.ini")).Update(refuse));
    EXPECT_FALSE(std::filesystem::exists((folder_ / "missing.ini")));
}

TEST_F(OptionsFilePermissions, KeepsModeAndOwner) {
    KITFORGE_POSIX_ONLY("permission bits and owners");
#if !defined(_WIN32)
    const std::string path = (folder_ / "Instopt.ini");
    test::WriteFile(path, "[Custom]\r\n");
    // Giving a file to another owner normally takes root. Without that right the file keeps the
    // owner it was made with, and the comparison below still checks that the rewritten file has
    // the same one.
    const bool privileged = ::geteuid() == 0;
    if (privileged) {
        ASSERT_EQ(::chown(path.c_str(), 12345, 23456), 0);
    }
    const struct stat before = StatusOf(path);
    Select(path);
    // The number written differs each time, 0600 as 384 and 0640 as 416, so each pass really
    // changes the file. 02664 carries the set-group-ID bit, which a change of owner can clear, so
    // a writer has to set the mode after the owner.
    for (const mode_t mode : {0600u, 0640u, 0604u, 0755u, 02664u}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(options_.WriteInt("Custom", "Mode", static_cast<int>(mode)));
        const struct stat after = StatusOf(path);
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
    }
#endif
}

TEST_F(OptionsFilePermissions, RefusesToChangeAReadOnlyFile) {
    const std::string path = (folder_ / "Instopt.ini");
    const std::string contents = "[Custom]\r\nA=1\r\n";
    test::WriteFile(path, contents);
    Select(path);
    // None of the three modes has the owner's write bit. 0066 lets group and others write and is
    // still refused, and the missing bit counts even for root, whom the system itself would let
    // write.
    for (const unsigned mode : {0444u, 0400u, 0066u}) {
        SCOPED_TRACE(mode);
        SetMode(path, mode);
        EXPECT_FALSE(options_.WriteString("Custom", "A", "2"));
        EXPECT_FALSE(options_.WriteString("Custom", "A", std::nullopt));
        EXPECT_FALSE(options_.WriteInt("Other", "B", 1));
        // Writes that change nothing need no permission.
        EXPECT_TRUE(options_.WriteString("Custom", "Missing", std::nullopt));
        EXPECT_TRUE(options_.WriteString("Other", "B", std::nullopt));
        // The number 1 becomes the text "1", which A already holds, so nothing has to be written.
        EXPECT_TRUE(options_.WriteInt("Custom", "A", 1));
        EXPECT_EQ(test::ReadFile(path), contents);
#if !defined(_WIN32)
        EXPECT_EQ(StatusOf(path).st_mode & 07777, mode);
#endif
        EXPECT_EQ(options_.ReadString("Custom", "A"), "1");
    }
}

// The writability test and the writer agree on a writable file in a folder the user may not
// write: the file is rewritten in place.
TEST_F(OptionsFilePermissions, UpdatesAWritableFileInAReadOnlyFolderInPlace) {
    KITFORGE_POSIX_ONLY("a folder that its owner may not write");
#if !defined(_WIN32)
    const std::filesystem::path folder = folder_.Path() / "out";
    std::filesystem::create_directory(folder);
    const std::string path = (folder / "Instopt.ini").string();
    test::WriteFile(path, "[Custom]\r\nA=1\r\nB=long old value\r\n");
    // Anyone may write the file and pass through the parent folder, but with mode 0555 an
    // unprivileged user cannot create a temporary file beside it. That leaves rewriting in place
    // as the only way.
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder_.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    const ino_t inode = StatusOf(path).st_ino;
    const bool written = test::RunUnprivileged([&path] {
        OptionsFile options(path);
        // Dropping B makes the text shorter, so the in-place rewrite must also cut the file, or
        // the tail of the old contents would stay behind.
        return OpensForWriting(path) && options.WriteString("Custom", "A", "2") &&
               options.WriteString("Custom", "B", std::nullopt) &&
               options.ReadString("Custom", "A") == "2";
    });
    ::chmod(folder.c_str(), 0755);
    EXPECT_TRUE(written);
    EXPECT_EQ(test::ReadFile(path), "[Custom]\r\nA=2\r\n");
    // Replacement by rename would bring a new inode; the same number shows that the file itself
    // was rewritten.
    EXPECT_EQ(StatusOf(path).st_ino, inode);
    EXPECT_EQ(test::NamesIn(folder.string()), std::vector<std::string>{"Instopt.ini"});
#endif
}

// A full disk must fail the in-place rewrite before the first byte of the file changes.
TEST_F(OptionsFilePermissions, InPlaceRewriteOnAFullDiskLeavesTheFileAsItWas) {
    KITFORGE_POSIX_ONLY("a small file system of the test's own");
#if !defined(_WIN32)
    const std::filesystem::path disk = folder_.Path() / "disk";
    std::filesystem::create_directory(disk);
    const test::ScopedMount mount = test::ScopedMount::Tmpfs(disk.string(), "64k");
    if (!mount.Mounted()) {
        GTEST_SKIP() << "no small file system to fill: " << mount.Error();
    }
    const std::filesystem::path folder = disk / "out";
    std::filesystem::create_directory(folder);
    const std::string path = (folder / "Instopt.ini").string();
    // Just short of one page of the file system, as the options file that was cut short was.
    std::string old = "[General]\r\nAPP_VERSION=5.2.1\r\n[User_Info]\r\nNOTE=";
    const std::string custom = "\r\n[Custom]\r\nServer=mail.example.org\r\n";
    // The lead text has 48 bytes and the custom part 37, so 3959 filler bytes bring the file to
    // 4044.
    old += std::string(4044 - old.size() - custom.size(), 'n') + custom;
    ASSERT_EQ(old.size(), 4044u);
    test::WriteFile(path, old);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    FillUp((disk / "filler").string());
    ASSERT_EQ(::chmod(folder_.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    // Replacing the 16 bytes of mail.example.org by 200 gives 4044 + 184 = 4228 bytes, which no
    // longer fit a page of 4096, and the filler has taken the rest of the disk.
    const bool grew = test::RunUnprivileged([&path] {
        return OptionsFile(path).WriteString("Custom", "Server", std::string(200, 's'));
    });
    EXPECT_FALSE(grew);
    EXPECT_EQ(test::ReadFile(path), old);
    // A shorter value needs no new page, so a full disk must not stop it. The old value and its
    // CRLF are 18 bytes, which is the tail cut off below before "mx" and CRLF are added.
    const bool shrank = test::RunUnprivileged(
        [&path] { return OptionsFile(path).WriteString("Custom", "Server", "mx"); });
    ::chmod(folder.c_str(), 0755);
    EXPECT_TRUE(shrank);
    EXPECT_EQ(test::ReadFile(path), old.substr(0, old.size() - 18) + "mx\r\n");
    EXPECT_EQ(test::NamesIn(folder.string()), std::vector<std::string>{"Instopt.ini"});
#endif
}

// Real options files hold a few KB; a huge file is refused as no options file at all.
TEST_F(OptionsFilePermissions, RefusesAFileLargerThanTheLimit) {
    const std::string path = (folder_ / "Instopt.ini");
    test::WriteFile(path, "[Custom]\r\nA=1\r\n");
    // Growing a file this way adds zero bytes after the last line. The key line is intact, so the
    // refusals below come from the size, one byte over the limit.
    std::filesystem::resize_file(path, ProfileFile::kMaxBytes + 1);
    Select(path);
    EXPECT_FALSE(OpensForWriting(path));
    EXPECT_EQ(options_.ReadString("Custom", "A", "d"), "d");
    EXPECT_FALSE(options_.WriteString("Custom", "A", "2"));
    EXPECT_EQ(std::filesystem::file_size(path), ProfileFile::kMaxBytes + 1);

    std::filesystem::resize_file(path, ProfileFile::kMaxBytes);
    EXPECT_TRUE(OpensForWriting(path));
    EXPECT_EQ(options_.ReadString("Custom", "A", "d"), "1");
}

// A write that took the file past the limit would lock every later read and write out of it.
TEST_F(OptionsFilePermissions, RefusesAWriteThatWouldTakeTheFilePastTheLimit) {
    const std::string path = (folder_ / "Instopt.ini");
    // The frame is 14 bytes, so a value of room bytes makes the file exactly kMaxBytes long. The
    // file starts one byte below that; the first write fills it, and after that one more byte in A
    // or a new line for B must fail.
    const std::string frame = "[Custom]\r\nA=\r\n";
    const std::size_t room = ProfileFile::kMaxBytes - frame.size();
    test::WriteFile(path, "[Custom]\r\nA=" + std::string(room - 1, 'x') + "\r\n");
    Select(path);
    ASSERT_TRUE(options_.WriteString("Custom", "A", std::string(room, 'y')));
    EXPECT_EQ(std::filesystem::file_size(path), ProfileFile::kMaxBytes);

    const std::string full = test::ReadFile(path);
    EXPECT_FALSE(options_.WriteString("Custom", "A", std::string(room + 1, 'z')));
    EXPECT_FALSE(options_.WriteString("Custom", "B", ""));
    EXPECT_EQ(test::ReadFile(path), full);
    EXPECT_EQ(test::NamesIn(folder_.Path().string()), std::vector<std::string>{"Instopt.ini"});
    EXPECT_TRUE(OpensForWriting(path));
}

TEST_F(OptionsFilePermissions, RefusesWhatIsNotARegularFile) {
    const std::string folder = (folder_ / "Instopt.ini");
    std::filesystem::create_directory(folder);
    std::vector<std::string> paths = {folder};
    std::vector<std::string> names = {"Instopt.ini"};
#if !defined(_WIN32)
    // Fifos and links that an unprivileged program makes are POSIX's.
    const std::string fifo = (folder_ / "fifo.ini");
    // Opening a fifo for reading normally blocks until someone opens the other end, so this test
    // would hang if the code opened it in the plain way.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string dangling = (folder_ / "dangling.ini");
    // The link's target does not exist, nor does the folder it names. Reading gives the default,
    // and a write must not create anything through the link.
    std::filesystem::create_symlink((folder_ / "nowhere/x.ini"), dangling);
    paths.insert(paths.end(), {fifo, dangling});
    names.insert(names.end(), {"dangling.ini", "fifo.ini"});
#endif
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Select(path);
        EXPECT_EQ(options_.ReadString("Custom", "A", "d"), "d");
        EXPECT_FALSE(options_.WriteString("Custom", "A", "1"));
        EXPECT_FALSE(OpensForWriting(path));
    }
    EXPECT_FALSE(std::filesystem::exists((folder_ / "nowhere")));
    EXPECT_EQ(test::NamesIn(folder_.Path().string()), names);
}

TEST_F(OptionsFileLinks, WritesThroughALinkToAFileOfTheSameFolder) {
    KITFORGE_POSIX_ONLY("links made by an unprivileged program");
#if !defined(_WIN32)
    const std::string target = (folder_ / "Instopt.real");
    const std::string link = (folder_ / "Instopt.ini");
    test::WriteFile(target, "[Custom]\r\n");
    ::chmod(target.c_str(), 0640);
    std::filesystem::create_symlink("Instopt.real", link);

    EXPECT_TRUE(OpensForWriting(link));
    Select(link);
    ASSERT_TRUE(options_.WriteString("Custom", "A", "1"));
    // A rename onto the link's own path would turn it into a plain file and leave the target
    // stale, so the link must be resolved before the replacement.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), "Instopt.real");
    EXPECT_EQ(test::ReadFile(target), "[Custom]\r\nA=1\r\n");
    EXPECT_EQ(StatusOf(target).st_mode & 07777, 0640u);
    EXPECT_EQ(test::NamesIn(folder_.Path().string()),
              (std::vector<std::string>{"Instopt.ini", "Instopt.real"}));
#endif
}

// Whoever may write the output folder must not make the wizard rewrite a file elsewhere.
TEST_F(OptionsFileLinks, RefusesALinkLeadingOutOfItsFolder) {
    KITFORGE_POSIX_ONLY("links made by an unprivileged program");
    std::filesystem::create_directory((folder_ / "elsewhere"));
    std::filesystem::create_directory((folder_ / "out"));
    const std::string target = (folder_ / "elsewhere/Instopt.ini");
    const std::string link = (folder_ / "out/Instopt.ini");
    const std::string contents = "[Custom]\r\nA=0\r\n";
    test::WriteFile(target, contents);
    // Carries the name pattern of the writer's temporary files. It must survive: the writer may
    // not clear up in a folder that the link leads to.
    test::WriteFile((folder_ / "elsewhere/.Instopt.ini.kitforge-Abc123.tmp"), "left");
    std::filesystem::create_symlink("../elsewhere/Instopt.ini", link);

    EXPECT_FALSE(OpensForWriting(link));
    Select(link);
    // Reading refuses the link too: the target holds A=0, yet the default comes back.
    EXPECT_EQ(options_.ReadString("Custom", "A", "absent"), "absent");
    EXPECT_FALSE(options_.WriteString("Custom", "A", "1"));
    EXPECT_FALSE(options_.WriteString("Custom", "A", std::nullopt));
    EXPECT_EQ(test::ReadFile(target), contents);
    EXPECT_EQ(test::NamesIn((folder_ / "elsewhere")),
              (std::vector<std::string>{".Instopt.ini.kitforge-Abc123.tmp", "Instopt.ini"}));
}

// The in-place path writes into the file itself, and so into every other name it has, which
// may lie in another folder; a replacement only ever changes the name in this folder.
TEST_F(OptionsFileLinks, RewritesInPlaceOnlyAFileWithNoOtherName) {
    KITFORGE_POSIX_ONLY("a folder that its owner may not write");
#if !defined(_WIN32)
    const std::filesystem::path elsewhere = folder_.Path() / "elsewhere";
    const std::filesystem::path folder = folder_.Path() / "out";
    std::filesystem::create_directory(elsewhere);
    std::filesystem::create_directory(folder);
    const std::string other = (elsewhere / "Instopt.ini").string();
    const std::string path = (folder / "Instopt.ini").string();
    const std::string contents = "[Custom]\r\nA=0\r\n";
    test::WriteFile(other, contents);
    ASSERT_EQ(::chmod(other.c_str(), 0666), 0);
    std::filesystem::create_hard_link(other, path);
    ASSERT_EQ(::chmod(folder_.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // The folder forbids a replacement and the second name forbids a rewrite in place, so the
    // write has to fail.
    const bool written = test::RunUnprivileged(
        [&path] { return OptionsFile(path).WriteString("Custom", "A", "1"); });
    ::chmod(folder.c_str(), 0755);
    EXPECT_FALSE(written);
    EXPECT_EQ(test::ReadFile(other), contents);
    EXPECT_EQ(test::NamesIn(folder.string()), std::vector<std::string>{"Instopt.ini"});

    // With the folder writable again, the writer puts a new file under the name here. The other
    // name keeps the old inode and contents, and its link count falls from 2 to 1.
    EXPECT_TRUE(OptionsFile(path).WriteString("Custom", "A", "1"));
    EXPECT_EQ(test::ReadFile(path), "[Custom]\r\nA=1\r\n");
    EXPECT_EQ(test::ReadFile(other), contents);
    EXPECT_EQ(StatusOf(other).st_nlink, 1u);
#endif
}

TEST_F(OptionsFileConcurrency, TwoWritersLoseNoKey) {
    constexpr int kWrites = 200;
    const std::string path = (folder_ / "Instopt.ini");
    test::WriteFile(path, "[Custom]\r\n");
    Select(path);
    std::atomic<int> failures = 0;
    // Each write waits the default two seconds: the writers take turns, so neither is kept out
    // by the other taking the lock again at once.
    const auto writer = [&failures, &path](char prefix) {
        // Each thread has its own OptionsFile, so only the lock on the file keeps the two apart.
        OptionsFile options(path);
        for (int i = 0; i < kWrites; ++i) {
            const std::string key = prefix + std::to_string(i);
            if (!options.WriteString("Custom", key, key)) {
                ++failures;
            }
        }
    };
    std::thread first(writer, 'A');
    std::thread second(writer, 'B');
    first.join();
    second.join();
    EXPECT_EQ(failures, 0);
    // An update rewrites the text it has read, so a writer working from a stale copy would drop
    // the other's key. Distinct keys A0 to A199 and B0 to B199 make such a loss visible.
    for (const char prefix : {'A', 'B'}) {
        for (int i = 0; i < kWrites; ++i) {
            const std::string key = prefix + std::to_string(i);
            EXPECT_EQ(options_.ReadString("Custom", key), key);
        }
    }
    EXPECT_EQ(test::NamesIn(folder_.Path().string()), std::vector<std::string>{"Instopt.ini"});
}

// A holder that locks the file again the moment it lets go, for longer than a write waits,
// must not keep a waiting writer out: the waiter comes before the holder's next update.
TEST_F(OptionsFileConcurrency, AWaitingWriterComesBeforeTheHoldersNextUpdate) {
    constexpr int kWrites = 5;
    const std::string path = (folder_ / "Instopt.ini");
    test::WriteFile(path, "[Custom]\r\n");
    std::atomic<bool> stop = false;
    std::atomic<int> held = 0;
    std::thread holder([&stop, &held, &path] {
        const ProfileFile file(path,
                               LockWait{LockWait::Clock::now() + std::chrono::minutes(2), {}});
        const auto append = [](std::string& contents) {
            contents += ";\r\n";
            return ProfileFile::EditOutcome::Replace;
        };
        // Runs while the lock is held and stretches each update by 20 milliseconds. The count lets
        // the main thread see that the holder is at work.
        const auto holdOn = [&held](const std::string&) {
            ++held;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return true;
        };
        while (!stop) {
            file.Update(append, holdOn);
        }
    });
    const auto started = std::chrono::steady_clock::now();
    // The writes must meet a holder already at work, or they would prove nothing. The ten-second
    // limit keeps a holder that fails to get the lock from stalling the test here.
    while (held == 0 && std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    int written = 0;
    for (int i = 0; i < kWrites; ++i) {
        std::string key = "W";
        key += std::to_string(i);
        if (OptionsFile(path).WriteString("Custom", key, "1")) {
            ++written;
        }
    }
    // The thread has to be joined before the function ends: destroying a joinable std::thread
    // terminates the program.
    stop = true;
    holder.join();
    EXPECT_GT(held, 0);
    EXPECT_EQ(written, kWrites);
    EXPECT_EQ(OptionsFile(path).ReadString("Custom", "W4"), "1");
}

TEST_F(OptionsFileWritable, TellsWhetherTheFileOpensForWriting) {
    const std::string path = (folder_ / "INSTOPT.INI");
    test::WriteFile(path, "[General]\r\n");
    EXPECT_TRUE(OpensForWriting(path));
    // The file on disk is INSTOPT.INI, and asking for another spelling finds it, also on file
    // systems that tell case apart.
    EXPECT_TRUE(OpensForWriting((folder_ / "Instopt.ini")));
    EXPECT_FALSE(OpensForWriting((folder_ / "Other.ini")));
    EXPECT_FALSE(OpensForWriting(""));
    SetMode(path, 0444);
    EXPECT_FALSE(OpensForWriting((folder_ / "instopt.ini")));
    SetMode(path, 0644);
    EXPECT_EQ(test::NamesIn(folder_.Path().string()), std::vector<std::string>{"INSTOPT.INI"});
    EXPECT_EQ(test::ReadFile(path), "[General]\r\n");
}

TEST_F(OptionsFileWritable, IsFalseWhileAWriterHoldsTheLock) {
    const std::string path = (folder_ / "Instopt.ini");
    test::WriteFile(path, "[General]\r\n");
    {
        LockedFile holder;
        // A deadline of now means a try without waiting. The lock is let go when holder goes out
        // of scope, which is why the block ends before the next check.
        ASSERT_EQ(holder.Open(path, LockedFile::Clock::now()), LockedFile::State::Locked);
        EXPECT_FALSE(OpensForWriting(path));
        LockedFile other;
        EXPECT_EQ(other.Open(path, LockedFile::Clock::now()), LockedFile::State::Busy);
    }
    EXPECT_TRUE(OpensForWriting(path));
#if !defined(_WIN32)
    {
        // Another wizard testing the same file at the same moment is no writer.
        const int tester = ::open(path.c_str(), O_RDWR);
        ASSERT_GE(tester, 0);
        ASSERT_EQ(::flock(tester, LOCK_SH), 0);
        EXPECT_TRUE(OpensForWriting(path));
        ::close(tester);
    }
#endif
    bool lockedDuringWrite = false;
    const auto probe = [&](const std::string&) {
        // Called from inside Update, so the lock is held at this moment and OpensForWriting must
        // answer false. The true returned below lets the write finish.
        lockedDuringWrite = !OpensForWriting(path);
        return true;
    };
    EXPECT_TRUE(ProfileFile(path).Update(ReplaceWithNew, probe));
    EXPECT_TRUE(lockedDuringWrite);
    EXPECT_TRUE(OpensForWriting(path));
}

}  // namespace
}  // namespace kitforge
