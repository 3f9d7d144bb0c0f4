#include "installer_files/CanonicalFolder.h"
#include "platform/ProgramPaths.h"
#include "tests/support/PosixOnly.h"

#include <gtest/gtest.h>

#include <string>

namespace kitforge {
namespace {

TEST(MakeCanonical, AppendsTheSeparatorOnlyWhereItIsMissing) {
    struct Case {
        const char* name;
        std::string input;
        std::string expected;
    };
    const std::string separator(1, kFolderSeparator);
    // The last character alone decides: "out" gains a separator, while "out/" and even "out//"
    // come back unchanged. An empty path must stay empty, because a separator added to it would
    // turn it into the root folder.
    const Case cases[] = {
        {"empty stays empty", "", ""},
        {"plain folder", "out", "out" + separator},
        {"already canonical", "out/", "out/"},
        {"root", "/", "/"},
        {"doubled separator kept", "out//", "out//"},
        {"backslash is a separator on Windows alone", "C:\\Setup\\",
         test::kPosixSystem ? "C:\\Setup\\/" : "C:\\Setup\\"},
        {"multi-byte last character", "Ausgab\xC3\xA9", "Ausgab\xC3\xA9" + separator},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MakeCanonical(c.input), c.expected);
    }
}

TEST(SameFolderIgnoringCase, FoldsAsciiLettersOnly) {
    struct Case {
        const char* name;
        std::string first;
        std::string second;
        bool expected;
    };
    // A missing final separator makes two paths different, so both need the same form before they
    // are compared.
    const Case cases[] = {
        {"both empty", "", "", true},
        {"letters in other case", "/media/CD/Setup/", "/MEDIA/cd/setup/", true},
        {"trailing separator differs", "/cd/Setup", "/cd/Setup/", false},
        {"one empty", "", "/", false},
        {"prefix only", "/cd/Set", "/cd/Setup", false},
        // Bytes 0x20 apart that are no letters must not fold.
        {"brackets and braces", "[x]", "{x}", false},
        {"at sign and grave accent", "@", "`", false},
        {"utf-8 letters compare as bytes", "\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9", false},
        {"latin-1 letters compare as bytes", "\xC4", "\xE4", false},
        {"same multi-byte text", "/cd/\xC3\x89t\xC3\xA9/", "/CD/\xC3\x89T\xC3\xA9/", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SameFolderIgnoringCase(c.first, c.second), c.expected);
        // The swapped call shows that the order of the two paths does not matter.
        EXPECT_EQ(SameFolderIgnoringCase(c.second, c.first), c.expected);
    }
}

}  // namespace
}  // namespace kitforge
