#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/WizardState.h"
#include "options/OptionsFile.h"
#include "options/ProfileFile.h"
#include "options/WritableFile.h"

namespace kitforge {
namespace {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "kitforge-safety-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TempFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status;
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

ProfileFile::EditOutcome ReplaceWithNew(std::string& contents) {
    contents = "[New]\r\nA=1\r\n";
    return ProfileFile::EditOutcome::Replace;
}

class OptionsFileSafety : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.Path().empty());
        WizardState::Instance() = WizardState{};
        OptionsFile::Instance().SelectFile("");
    }
    void TearDown() override { OptionsFile::Instance().SelectFile(""); }

    TempFolder folder_;
};

class OptionsFileCrashSafety : public OptionsFileSafety {};
class OptionsFilePermissions : public OptionsFileSafety {};
class OptionsFileLinks : public OptionsFileSafety {};
class OptionsFileConcurrency : public OptionsFileSafety {};
class OptionsFileWritable : public OptionsFileSafety {};

TEST_F(OptionsFileCrashSafety, WriteStoppedBeforeTheRenameLeavesTheOldFileByteIdentical) {
    const std::string path = folder_.File("Instopt.ini");
    const std::string old = "; old\n[General]\nAPP_VERSION=5.2.1";
    WriteBytes(path, old);
    ::chmod(path.c_str(), 0640);
    bool hookRan = false;
    const auto failBeforeRename = [&](const std::string& temporary) {
        hookRan = true;
        EXPECT_EQ(std::filesystem::path(temporary).parent_path(), folder_.Path());
        EXPECT_EQ(std::filesystem::path(temporary).filename().string().rfind(".Instopt.ini.", 0),
                  0u);
        EXPECT_EQ(ReadBytes(temporary), "[New]\r\nA=1\r\n");
        EXPECT_EQ(StatusOf(temporary).st_mode & 07777, 0640u);
        return false;
    };
    EXPECT_FALSE(ProfileFile(path).Update(ReplaceWithNew, failBeforeRename));
    EXPECT_TRUE(hookRan);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"Instopt.ini"});
}

TEST_F(OptionsFileCrashSafety, StoppedWriteToAMissingFileLeavesNoFile) {
    const auto failBeforeRename = [](const std::string&) { return false; };
    EXPECT_FALSE(ProfileFile(folder_.File("Instopt.ini")).Update(ReplaceWithNew, failBeforeRename));
    EXPECT_TRUE(NamesIn(folder_.Path()).empty());
}

TEST_F(OptionsFileCrashSafety, RefusedEditLeavesTheFileAlone) {
    const std::string path = folder_.File("Instopt.ini");
    WriteBytes(path, "[A]\n");
    const auto refuse = [](std::string& contents) {
        contents = "changed";
        return ProfileFile::EditOutcome::Refuse;
    };
    EXPECT_FALSE(ProfileFile(path).Update(refuse));
    EXPECT_EQ(ReadBytes(path), "[A]\n");
    EXPECT_FALSE(ProfileFile(folder_.File("missing.ini")).Update(refuse));
    EXPECT_FALSE(std::filesystem::exists(folder_.File("missing.ini")));
}

TEST_F(OptionsFilePermissions, KeepsModeAndOwner) {
    const std::string path = folder_.File("Instopt.ini");
    WriteBytes(path, "[Custom]\r\n");
    const bool privileged = ::geteuid() == 0;
    if (privileged) {
        ASSERT_EQ(::chown(path.c_str(), 12345, 23456), 0);
    }
    const struct stat before = StatusOf(path);
    OptionsFile::Instance().SelectFile(path);
    for (const mode_t mode : {0600u, 0640u, 0604u, 0755u, 02664u}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(OptionsFile::Instance().WriteInt("Custom", "Mode", static_cast<int>(mode)));
        const struct stat after = StatusOf(path);
        EXPECT_EQ(after.st_mode & 07777, mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
    }
}

TEST_F(OptionsFilePermissions, RefusesAReadOnlyFile) {
    const std::string path = folder_.File("Instopt.ini");
    const std::string contents = "[Custom]\r\nA=1\r\n";
    WriteBytes(path, contents);
    OptionsFile::Instance().SelectFile(path);
    for (const mode_t mode : {0444u, 0400u, 0066u}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        EXPECT_FALSE(OptionsFile::Instance().WriteString("Custom", "A", "2"));
        EXPECT_FALSE(OptionsFile::Instance().WriteString("Custom", "A", std::nullopt));
        EXPECT_FALSE(OptionsFile::Instance().WriteInt("Other", "B", 1));
        EXPECT_EQ(ReadBytes(path), contents);
        EXPECT_EQ(StatusOf(path).st_mode & 07777, mode);
        EXPECT_EQ(OptionsFile::Instance().ReadString("Custom", "A"), "1");
    }
}

TEST_F(OptionsFilePermissions, RefusesWhatIsNotARegularFile) {
    const std::string folder = folder_.File("Instopt.ini");
    std::filesystem::create_directory(folder);
    const std::string fifo = folder_.File("fifo.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string dangling = folder_.File("dangling.ini");
    std::filesystem::create_symlink(folder_.File("nowhere/x.ini"), dangling);
    for (const std::string& path : {folder, fifo, dangling}) {
        SCOPED_TRACE(path);
        OptionsFile::Instance().SelectFile(path);
        EXPECT_EQ(OptionsFile::Instance().ReadString("Custom", "A", "d"), "d");
        EXPECT_FALSE(OptionsFile::Instance().WriteString("Custom", "A", "1"));
        EXPECT_FALSE(OpensForWriting(path));
    }
    EXPECT_FALSE(std::filesystem::exists(folder_.File("nowhere")));
    EXPECT_EQ(NamesIn(folder_.Path()),
              (std::vector<std::string>{"Instopt.ini", "dangling.ini", "fifo.ini"}));
}

TEST_F(OptionsFileLinks, WritesThroughALinkToItsTarget) {
    std::filesystem::create_directory(folder_.File("real"));
    std::filesystem::create_directory(folder_.File("out"));
    const std::string target = folder_.File("real/Instopt.ini");
    const std::string link = folder_.File("out/Instopt.ini");
    WriteBytes(target, "[Custom]\r\n");
    ::chmod(target.c_str(), 0640);
    std::filesystem::create_symlink("../real/Instopt.ini", link);

    OptionsFile::Instance().SelectFile(link);
    ASSERT_TRUE(OptionsFile::Instance().WriteString("Custom", "A", "1"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), "../real/Instopt.ini");
    EXPECT_EQ(ReadBytes(target), "[Custom]\r\nA=1\r\n");
    EXPECT_EQ(StatusOf(target).st_mode & 07777, 0640u);
    EXPECT_EQ(NamesIn(folder_.File("real")), std::vector<std::string>{"Instopt.ini"});
    EXPECT_EQ(NamesIn(folder_.File("out")), std::vector<std::string>{"Instopt.ini"});
}

TEST_F(OptionsFileConcurrency, TwoWritersLoseNoKey) {
    constexpr int kWrites = 200;
    const std::string path = folder_.File("Instopt.ini");
    WriteBytes(path, "[Custom]\r\n");
    OptionsFile::Instance().SelectFile(path);
    std::atomic<int> failures = 0;
    const auto writer = [&failures](char prefix) {
        for (int i = 0; i < kWrites; ++i) {
            const std::string key = prefix + std::to_string(i);
            if (!OptionsFile::Instance().WriteString("Custom", key, key)) {
                ++failures;
            }
        }
    };
    std::thread first(writer, 'A');
    std::thread second(writer, 'B');
    first.join();
    second.join();
    EXPECT_EQ(failures, 0);
    for (const char prefix : {'A', 'B'}) {
        for (int i = 0; i < kWrites; ++i) {
            const std::string key = prefix + std::to_string(i);
            EXPECT_EQ(OptionsFile::Instance().ReadString("Custom", key), key);
        }
    }
    EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"Instopt.ini"});
}

TEST_F(OptionsFileWritable, TellsWhetherTheFileOpensForWriting) {
    const std::string path = folder_.File("INSTOPT.INI");
    WriteBytes(path, "[General]\r\n");
    EXPECT_TRUE(OpensForWriting(path));
    EXPECT_TRUE(OpensForWriting(folder_.File("Instopt.ini")));
    EXPECT_FALSE(OpensForWriting(folder_.File("Other.ini")));
    EXPECT_FALSE(OpensForWriting(""));
    ::chmod(path.c_str(), 0444);
    EXPECT_FALSE(OpensForWriting(folder_.File("instopt.ini")));
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(NamesIn(folder_.Path()), std::vector<std::string>{"INSTOPT.INI"});
    EXPECT_EQ(ReadBytes(path), "[General]\r\n");
}

TEST_F(OptionsFileWritable, IsFalseWhileAWriterHoldsTheLock) {
    const std::string path = folder_.File("Instopt.ini");
    WriteBytes(path, "[General]\r\n");
    {
        const int holder = ::open(path.c_str(), O_RDONLY);
        ASSERT_GE(holder, 0);
        ASSERT_EQ(::flock(holder, LOCK_EX), 0);
        EXPECT_FALSE(OpensForWriting(path));
        ::close(holder);
    }
    EXPECT_TRUE(OpensForWriting(path));
    {
        // Another wizard testing the same file at the same moment is no writer.
        const int tester = ::open(path.c_str(), O_RDWR);
        ASSERT_GE(tester, 0);
        ASSERT_EQ(::flock(tester, LOCK_SH), 0);
        EXPECT_TRUE(OpensForWriting(path));
        ::close(tester);
    }
    bool lockedDuringWrite = false;
    const auto probe = [&](const std::string&) {
        lockedDuringWrite = !OpensForWriting(path);
        return true;
    };
    EXPECT_TRUE(ProfileFile(path).Update(ReplaceWithNew, probe));
    EXPECT_TRUE(lockedDuringWrite);
    EXPECT_TRUE(OpensForWriting(path));
}

}  // namespace
}  // namespace kitforge
