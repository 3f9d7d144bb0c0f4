/*
 * Takes one non-ASCII file name from UTF-8 text to a path, a file on disk and a folder listing,
 * then back to a path that is locked and rewritten. The name opened is the one the listing
 * returned, so its text must lead back to the same file.
 */
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "platform/LockedFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kitforge {
namespace {

namespace fs = std::filesystem;

// A name that the ANSI code page would garble: taken as its bytes, "été" turns into "Ã©tÃ©".
const std::string kName = "\xc3\xa9t\xc3\xa9 \xe2\x82\xac.ini";

TEST(Utf8Names, AFileMadeFromUtf8TextIsListedReadAndWrittenUnderThatText) {
    test::TempDir folder;
    const fs::path path = folder.Path() / PathFromText(kName);
    EXPECT_EQ(path.filename().native(), L"\u00e9t\u00e9 \u20ac.ini");
    EXPECT_TRUE(TextFromPath(path).ends_with("\\" + kName)) << TextFromPath(path);
    std::ofstream(path, std::ios::binary) << "[Old]\n";

    std::error_code error;
    const std::vector<FolderEntry> entries = ListFolderEntries(folder.Path(), error);
    ASSERT_FALSE(error) << error.message();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, kName);

    LockedFile file;
    ASSERT_EQ(file.Open(folder.Path() / PathFromText(entries[0].name), LockedFile::Clock::now()),
              LockedFile::State::Locked);
    ASSERT_TRUE(file.Replace("[General]\n", {}));
    // Read through the path made at the start, while the lock is still held: finding the new
    // contents here shows that both paths name one file.
    EXPECT_EQ(ReadRegularFile(path, 100), "[General]\n");
}

}  // namespace
}  // namespace kitforge
