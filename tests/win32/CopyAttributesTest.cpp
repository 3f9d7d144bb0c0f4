/*
 * Copies a folder of files carrying different Windows attributes and checks which of them the
 * copies keep. Each case's file is created and marked in a source folder, the plan reads that
 * folder, and the copier runs the plan into an output folder. Read-only is then cleared on the
 * names the copier reports, and each copy is compared with its source.
 */
#include "installer_files/CopyPlan.h"
#include "installer_files/CopyProgress.h"
#include "installer_files/FileCopier.h"
#include "platform/FileSystem.h"
#include "tests/support/TempDir.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace kitforge {
namespace {

namespace fs = std::filesystem;

class QuietProgress : public CopyProgress {
public:
    void FileStarted(const std::string&, std::uint64_t, std::uint64_t) override {}
    void BytesCopied(std::uint64_t, std::uint64_t) override {}
    bool CancelRequested() override { return false; }
};

constexpr DWORD kKept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                        FILE_ATTRIBUTE_ARCHIVE;

// A failed query returns INVALID_FILE_ATTRIBUTES, all bits set, so a missing file reads as all
// four attributes. A missing copy still fails the last comparison, whose expected value never has
// read-only.
DWORD AttributesOf(const fs::path& file) {
    return ::GetFileAttributesW(file.c_str()) & kKept;
}

// The copy step as the source page takes it: the files copied with their attributes, then the
// read-only attribute of the copies cleared. Whatever copies the data must keep the rest.
TEST(CopyAttributes, HiddenSystemAndArchiveStayAndOnlyReadOnlyIsCleared) {
    const struct {
        const char* name;
        DWORD attributes;
    } cases[] = {
        {"hidden", FILE_ATTRIBUTE_HIDDEN},      {"system", FILE_ATTRIBUTE_SYSTEM},
        {"archive", FILE_ATTRIBUTE_ARCHIVE},    {"plain", FILE_ATTRIBUTE_NORMAL},
        {"read-only", FILE_ATTRIBUTE_READONLY}, {"all four", kKept},
    };
    test::TempDir folder;
    const fs::path source = folder.Path() / "source";
    const fs::path output = folder.Path() / "output";
    fs::create_directory(source);
    for (const auto& c : cases) {
        const fs::path file = source / PathFromText(c.name);
        // The temporary stream closes at the end of this statement; the contents must be written
        // before the file may turn read-only.
        std::ofstream(file) << c.name;
        ASSERT_NE(::SetFileAttributesW(file.c_str(), c.attributes), 0) << c.name;
        // Wine gives every file the archive attribute.
        ASSERT_EQ(AttributesOf(file) & c.attributes, c.attributes & kKept) << c.name;
    }

    CopyPlan plan;
    ASSERT_TRUE(plan.Read(source).Succeeded());
    QuietProgress progress;
    FileCopier copier(progress);
    const CopyResult result = copier.Run(plan, output);
    ASSERT_TRUE(result.Succeeded()) << result.Message();
    for (const std::string& name : copier.ReadOnlyNames()) {
        EXPECT_TRUE(ClearReadOnly(output / PathFromText(name))) << name;
    }

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected value comes from the source as it reads now, not from the table, because
        // the system may have added archive to it.
        EXPECT_EQ(AttributesOf(output / PathFromText(c.name)),
                  AttributesOf(source / PathFromText(c.name)) & ~DWORD{FILE_ATTRIBUTE_READONLY});
    }
}

}  // namespace
}  // namespace kitforge
