#include "platform/FileSystem.h"
#include "platform/LockedFile.h"
#include "platform/windows/FileHandle.h"
#include "platform/windows/InPlaceRewrite.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace kitforge {
namespace {

namespace fs = std::filesystem;

BY_HANDLE_FILE_INFORMATION InformationOf(const fs::path& file) {
    const auto information =
        FileHandle::Open(file, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING).Information();
    EXPECT_TRUE(information.has_value());
    return information.value_or(BY_HANDLE_FILE_INFORMATION{});
}

std::string Contents(const fs::path& file) {
    return test::ReadFile(test::Utf8Text(file));
}

// The folder's refusal of new files is what sends a write here; Wine, run as root, refuses
// none, so the rewrite itself is driven.
TEST(InPlaceRewrite, RewritesTheLockedFileItselfLongerAndShorter) {
    const test::TempDir root;
    const fs::path target = test::Utf8Path(root.Write("Instopt.ini", "[Old]\r\nA=1\r\n"));
    const std::optional<FileIdentity> identity = IdentityOf(target);
    LockedFile writer;
    ASSERT_EQ(writer.Open(target, LockedFile::Clock::now()), LockedFile::State::Locked);
    const BY_HANDLE_FILE_INFORMATION locked = InformationOf(target);
    const std::string longer = "[Old]\r\nA=" + std::string(5000, 'x') + "\r\n";
    EXPECT_TRUE(RewriteInPlace(target, locked, longer));
    EXPECT_EQ(Contents(target), longer);
    EXPECT_TRUE(RewriteInPlace(target, locked, "[New]\r\n"));
    EXPECT_EQ(Contents(target), "[New]\r\n");
    EXPECT_EQ(IdentityOf(target), identity);
    EXPECT_EQ(test::NamesIn(root.Path().string()), std::vector<std::string>{"Instopt.ini"});
}

// Another name of the file may lie in another folder, whose file must not change with it.
TEST(InPlaceRewrite, RefusesAFileWithAnotherNameOrNoLongerTheLockedOne) {
    const test::TempDir root;
    const fs::path other = test::Utf8Path(root.Write("elsewhere/Instopt.ini", "[Old]\r\n"));
    const fs::path target = test::Utf8Path(root.Write("out/Instopt.ini", "[Mine]\r\n"));
    const BY_HANDLE_FILE_INFORMATION mine = InformationOf(target);
    const fs::path link = test::Utf8Path(root / "out/Linked.ini");
    ASSERT_NE(::CreateHardLinkW(link.c_str(), other.c_str(), nullptr), 0) << ::GetLastError();
    const BY_HANDLE_FILE_INFORMATION linked = InformationOf(link);
    ASSERT_EQ(linked.nNumberOfLinks, 2u);

    EXPECT_FALSE(RewriteInPlace(link, linked, "[New]\r\n"));
    EXPECT_FALSE(RewriteInPlace(target, linked, "[New]\r\n"));
    EXPECT_EQ(Contents(other), "[Old]\r\n");
    EXPECT_EQ(Contents(target), "[Mine]\r\n");
    EXPECT_TRUE(RewriteInPlace(target, mine, "[New]\r\n"));
}

// Writes the file until the disk has no room left.
void FillUp(const fs::path& file) {
    const FileHandle filler = FileHandle::Open(file, GENERIC_WRITE, 0, CREATE_ALWAYS);
    ASSERT_TRUE(filler.IsOpen());
    const std::string block(4096, 'f');
    while (filler.WriteAll(block)) {
    }
}

// The disk is the file system of a few pages that CTest mounts around these tests.
TEST(InPlaceRewrite, OnAFullDiskLeavesTheFileAsItWas) {
    const char* given = std::getenv("KITFORGE_SMALL_DISK");
    if (given == nullptr || *given == 0) {
        GTEST_SKIP() << "no small file system to fill: KITFORGE_SMALL_DISK is not set";
    }
    const fs::path disk = test::Utf8Path(given);
    if (const std::string why = Contents(disk / L"not-mounted"); !why.empty()) {
        GTEST_SKIP() << "no small file system to fill: " << why;
    }
    const fs::path target = disk / L"Instopt.ini";
    const fs::path filler = disk / L"filler";
    // Just short of one page of the file system, as the options file that was cut short was.
    std::string old = "[General]\r\nAPP_VERSION=5.2.1\r\n[User_Info]\r\nNOTE=";
    const std::string custom = "\r\n[Custom]\r\nServer=mail.example.org\r\n";
    old += std::string(4044 - old.size() - custom.size(), 'n') + custom;
    test::WriteFile(test::Utf8Text(target), old);
    FillUp(filler);
    {
        LockedFile writer;
        ASSERT_EQ(writer.Open(target, LockedFile::Clock::now()), LockedFile::State::Locked);
        const BY_HANDLE_FILE_INFORMATION locked = InformationOf(target);
        EXPECT_FALSE(RewriteInPlace(target, locked, old + std::string(200, 's')));
        EXPECT_EQ(Contents(target), old);
        EXPECT_TRUE(RewriteInPlace(target, locked, "[Custom]\r\nServer=mx\r\n"));
        EXPECT_EQ(Contents(target), "[Custom]\r\nServer=mx\r\n");
    }
    ::DeleteFileW(filler.c_str());
    ::DeleteFileW(target.c_str());
}

}  // namespace
}  // namespace kitforge
