/*
 * Checks how CopyPlan::Read turns a folder into an ordered list of files to copy, and how
 * ListFolderEntries lists the entries of a folder. A test fills a temporary folder, reads it, and
 * compares names, sizes and the exact error text with what it put there. For a failed read, the
 * tests also check that the plan holds no entries, so a caller cannot go on with a partial or an
 * earlier list. Where a system cannot hold certain names or links, the expected lists differ by
 * platform.
 */
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include "installer_files/CopyPlan.h"
#include "platform/FolderListing.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kitforge {
namespace {

namespace fs = std::filesystem;

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = temp_.Path();
        // A fatal failure in SetUp makes GoogleTest skip the test body. Without it, an empty root_
        // would send the test's files into the working folder.
        ASSERT_FALSE(root_.empty());
    }

    // The stream is a temporary, closed at the end of the statement, so the full size is on disk
    // before a test reads the folder. Binary mode keeps that size equal to the length of the
    // content on Windows too. A name such as "sub/inner" needs its folder made first.
    void Write(const std::string& name, const std::string& content) {
        std::ofstream(root_ / name, std::ios::binary) << content;
    }

    // Regular files, a dot file, a folder, links to both and to nothing, and a pipe, which
    // must be looked at without being opened. On Windows, which holds no two names that
    // differ in case alone and gives an unprivileged program no links or pipes in a folder,
    // the files and the folder only.
    void MakeMixedFolder(bool withDanglingLink) {
        Write("b", "lower");
        Write(".dot", "");
        fs::create_directory(root_ / "sub");
        // These 11 bytes would show up in TotalBytes if the plan went down into subfolders.
        Write("sub/inner", "not planned");
#if !defined(_WIN32)
        Write("Big", "upper case");
        // A relative target is resolved from the folder that holds the link, so this one leads to
        // root_/b.
        fs::create_symlink("b", root_ / "link-to-file");
        fs::create_directory_symlink("sub", root_ / "link-to-folder");
        // Opening a pipe for reading waits for a writer, and none ever comes here: code that
        // opened it would hang the test.
        ASSERT_EQ(::mkfifo((root_ / "pipe").c_str(), 0644), 0);
        // A link to nothing makes CopyPlan::Read fail, so only the listing test asks for it here.
        if (withDanglingLink) {
            fs::create_symlink("missing", root_ / "dangling");
        }
#else
        static_cast<void>(withDanglingLink);
#endif
    }

    test::TempDir temp_;
    fs::path root_;
};

using CopyPlanRead = TempFolder;
using FolderListing = TempFolder;

// Keeps the plan's own order, so comparing the result checks the sorting as well as the names.
std::vector<std::string> Names(const CopyPlan& plan) {
    std::vector<std::string> names;
    for (const CopyEntry& entry : plan.Entries()) {
        names.push_back(entry.name);
    }
    return names;
}

TEST_F(CopyPlanRead, TakesRegularFilesAndLinksToThemInByteOrder) {
    MakeMixedFolder(false);
    CopyPlan plan;
    ASSERT_TRUE(plan.Read(root_).Succeeded());

    if (test::kPosixSystem) {
        // By first byte, '.' is 0x2E, 'B' 0x42, 'b' 0x62 and 'l' 0x6C, so capitals come before
        // lower case.
        EXPECT_EQ(Names(plan), (std::vector<std::string>{".dot", "Big", "b", "link-to-file"}));
        EXPECT_EQ(plan.Entries()[1].size, 10u);
        EXPECT_EQ(plan.Entries()[3].size, 5u);
        // The link counts with the size of the file it leads to, not of its own text: 0 + 10 + 5 +
        // 5 = 20.
        EXPECT_EQ(plan.TotalBytes(), 20u);
    } else {
        EXPECT_EQ(Names(plan), (std::vector<std::string>{".dot", "b"}));
        EXPECT_EQ(plan.Entries()[1].size, 5u);
        EXPECT_EQ(plan.TotalBytes(), 5u);
    }
    EXPECT_EQ(plan.SourceFolder(), root_);
}

TEST_F(CopyPlanRead, FailsNamingAnEntryWhoseTypeCannotBeReadAndDropsTheEarlierPlan) {
    KITFORGE_POSIX_ONLY("links made by an unprivileged program");
    MakeMixedFolder(false);
    CopyPlan plan;
    // The plan must hold entries first, or finding it empty after the failed read would prove
    // nothing.
    ASSERT_TRUE(plan.Read(root_).Succeeded());
    fs::create_symlink("missing", root_ / "dangling");
    const CopyResult result = plan.Read(root_);

    EXPECT_EQ(result.Status(), CopyStatus::Failed);
    EXPECT_EQ(result.Message(), "Cannot copy \"dangling\": No such file or directory");
    EXPECT_TRUE(plan.Entries().empty());
    EXPECT_EQ(plan.TotalBytes(), 0u);
}

// A case-sensitive medium may hold two names that the installer's folder on Windows takes for
// one: the plan names both, in byte order, and holds nothing.
TEST_F(CopyPlanRead, FailsNamingTwoFilesWhoseNamesDifferOnlyInCase) {
    KITFORGE_POSIX_ONLY("two names that differ in case alone in one folder");
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<std::pair<std::string, std::string>> links;
        std::string message;
    };
    // 'N' (0x4E) sorts before 'n' (0x6E), so the name in capitals comes first in the message,
    // whatever order the files were made in.
    const Case cases[] = {
        {"two files",
         {"Instopt.ini", "INSTOPT.INI", "setup.exe"},
         {},
         "Cannot copy \"INSTOPT.INI\" and \"Instopt.ini\": their names differ only in case, so "
         "that one would take the other's place"},
        {"a file and a link to it",
         {"setup.exe"},
         {{"SETUP.exe", "setup.exe"}},
         "Cannot copy \"SETUP.exe\" and \"setup.exe\": their names differ only in case, so that "
         "one would take the other's place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's name is also its folder's name, so no case sees the files of another.
        const fs::path folder = root_ / c.name;
        fs::create_directory(folder);
        for (const std::string& file : c.files) {
            std::ofstream(folder / file) << file;
        }
        for (const auto& [name, target] : c.links) {
            fs::create_symlink(target, folder / name);
        }
        CopyPlan plan;
        const CopyResult result = plan.Read(folder);
        EXPECT_EQ(result.Message(), c.message);
        EXPECT_TRUE(plan.Entries().empty());
    }
}

TEST_F(CopyPlanRead, FailsForAFolderThatCannotBeListedAndDropsTheEarlierPlan) {
    Write("file", "x");
    struct Case {
        const char* name;
        std::string folder;
        std::string reason;
    };
    const Case cases[] = {
        {"missing folder", (root_ / "missing/").string(), "No such file or directory"},
        // Windows reports a file named as a folder as a missing folder.
        {"file instead of a folder", (root_ / "file/").string(),
         test::kPosixSystem ? "Not a directory" : "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyPlan plan;
        // Fills the plan with the one-byte "file", so the failed read below has something to drop.
        ASSERT_TRUE(plan.Read(root_).Succeeded());
        const CopyResult result = plan.Read(c.folder);

        EXPECT_EQ(result.Status(), CopyStatus::Failed);
        // The folder is quoted as it was passed in, with its trailing slash.
        EXPECT_EQ(result.Message(), "Cannot read the folder \"" + c.folder + "\": " + c.reason);
        EXPECT_TRUE(plan.Entries().empty());
        EXPECT_EQ(plan.TotalBytes(), 0u);
    }
}

// The set lies in "set" beside a file it must not hand on; each case adds links to the set, and
// the set is read both by its own path and through a link to it.
TEST_F(CopyPlanRead, RefusesALinkToAFileOutsideTheFolderAndTakesOneToAFileOfItsOwn) {
    KITFORGE_POSIX_ONLY("links made by an unprivileged program");
    Write("secret", "not for the set");
    fs::create_directories(root_ / "set" / "sub");
    Write("set/a.dat", "in the set");
    Write("set/sub/inner", "below the set");
    fs::create_directory_symlink("set", root_ / "set-link");
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;
        bool refused;
    };
    // Only files directly in the folder count as its own, so "sub/inner" is refused although it
    // lies below it. What counts is where a chain of links ends: "c.dat" leads to "d.dat" and from
    // there out. Both are at fault then, and the first in byte order is named.
    const Case cases[] = {
        {"absolute path out", {{"c.dat", (root_ / "secret").string()}}, true},
        {"relative path out", {{"c.dat", "../secret"}}, true},
        {"into a subfolder", {{"c.dat", "sub/inner"}}, true},
        {"to a link that leads out", {{"c.dat", "d.dat"}, {"d.dat", "../secret"}}, true},
        {"out and back in", {{"c.dat", "../set/a.dat"}}, false},
        {"through a link to the folder", {{"c.dat", (root_ / "set-link/a.dat").string()}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, target] : c.links) {
            fs::create_symlink(target, root_ / "set" / name);
        }
        // The message must quote the path as given, while the check must see that both paths mean
        // the same folder.
        for (const fs::path& folder : {root_ / "set", root_ / "set-link"}) {
            SCOPED_TRACE(folder.string());
            CopyPlan plan;
            const CopyResult result = plan.Read(folder);

            if (c.refused) {
                EXPECT_EQ(result.Message(),
                          "Cannot copy \"c.dat\": it is a link to a file outside the folder \"" +
                              folder.string() + "\"");
                EXPECT_TRUE(plan.Entries().empty());
                EXPECT_EQ(plan.TotalBytes(), 0u);
            } else {
                ASSERT_TRUE(result.Succeeded()) << result.Message();
                EXPECT_EQ(Names(plan), (std::vector<std::string>{"a.dat", "c.dat"}));
                // "in the set" is 10 bytes, counted once for a.dat and once for the link to it.
                EXPECT_EQ(plan.TotalBytes(), 20u);
            }
        }
        // Every case makes its own "c.dat", and creating a link over an existing name throws.
        // Removing a link leaves its target alone.
        for (const auto& link : c.links) {
            fs::remove(root_ / "set" / link.first);
        }
    }
}

TEST_F(FolderListing, ListsEveryEntryButSelfAndParentWithItsFolderFlag) {
    MakeMixedFolder(true);
    // Starts with an error set, so the test passes only if a successful listing clears it.
    std::error_code error = std::make_error_code(std::errc::io_error);
    const std::vector<FolderEntry> entries = ListFolderEntries(root_, error);

    EXPECT_FALSE(error);
    std::vector<std::pair<std::string, bool>> seen;
    for (const FolderEntry& entry : entries) {
        seen.emplace_back(entry.name, entry.isFolder);
    }
    // The folder flag follows links, so "link-to-folder" counts as a folder, while a dangling link
    // and a pipe do not. The entries are compared unsorted, so the listing itself must be in byte
    // order.
    const std::vector<std::pair<std::string, bool>> expected =
        test::kPosixSystem ? std::vector<std::pair<std::string, bool>>{
                                 {".dot", false},
                                 {"Big", false},
                                 {"b", false},
                                 {"dangling", false},
                                 {"link-to-file", false},
                                 {"link-to-folder", true},
                                 {"pipe", false},
                                 {"sub", true},
                             }
                           : std::vector<std::pair<std::string, bool>>{
                                 {".dot", false},
                                 {"b", false},
                                 {"sub", true},
                             };
    EXPECT_EQ(seen, expected);
}

TEST_F(FolderListing, ReportsAFolderThatCannotBeRead) {
    std::error_code error;
    EXPECT_TRUE(ListFolderEntries(root_ / "missing", error).empty());
    // Comparing with std::errc matches by meaning, so it holds for Windows' own error codes as
    // well as for errno values.
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
}

}  // namespace
}  // namespace kitforge
