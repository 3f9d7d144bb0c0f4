// A file without a byte-order mark in the ANSI code page, through each system's own converter:
// the Linux build runs these cases over iconv, the Windows build over the system's code page
// functions, and both must give exactly these bytes.

#include "options/OptionsFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kitforge {
namespace {

using namespace std::string_literals;

struct WriteCase {
    const char* name;
    int codePage;
    std::string before;
    std::vector<OptionsWrite> writes;
    std::string after;
};

// Values are the wizard's UTF-8; the files are the code page's bytes.
const WriteCase kWriteCases[] = {
    {"Western letters",
     1252,
     "[Custom]\r\n",
     {{"Custom", "UserName", "Jos\xC3\xA9 M\xC3\xBCller"}},
     "[Custom]\r\nUserName=Jos\xE9 M\xFCller\r\n"},
    {"euro sign",
     1252,
     "[Custom]\r\n",
     {{"Custom", "Price", "5 \xE2\x82\xAC"}},
     "[Custom]\r\nPrice=5 \x80\r\n"},
    {"Central European",
     1250,
     "[Custom]\r\n",
     {{"Custom", "City", "\xC5\x81\xC3\xB3\x64\xC5\xBA"}},
     "[Custom]\r\nCity=\xA3\xF3\x64\x9F\r\n"},
    {"Cyrillic",
     1251,
     "[Custom]\r\n",
     {{"Custom", "Greeting", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"}},
     "[Custom]\r\nGreeting=\xCF\xF0\xE8\xE2\xE5\xF2\r\n"},
    {"Greek",
     1253,
     "[Custom]\r\n",
     {{"Custom", "Country", "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1"}},
     "[Custom]\r\nCountry=\xC5\xEB\xEB\xDC\xE4\xE1\r\n"},
    {"Turkish",
     1254,
     "[Custom]\r\n",
     {{"Custom", "Name", "\xC5\x9E\xC3\xBCkr\xC3\xBC"}},
     "[Custom]\r\nName=\xDE\xFCkr\xFC\r\n"},
    {"Baltic",
     1257,
     "[Custom]\r\n",
     {{"Custom", "Word",
       "\xC5\xAA"
       "dens"}},
     "[Custom]\r\nWord=\xDB"
     "dens\r\n"},
    {"Simplified Chinese",
     936,
     "[Custom]\r\n",
     {{"Custom", "Lang", "\xE4\xB8\xAD\xE6\x96\x87"}},
     "[Custom]\r\nLang=\xD6\xD0\xCE\xC4\r\n"},
    {"Korean",
     949,
     "[Custom]\r\n",
     {{"Custom", "Lang", "\xED\x95\x9C\xEA\xB5\xAD"}},
     "[Custom]\r\nLang=\xC7\xD1\xB1\xB9\r\n"},
    {"Traditional Chinese",
     950,
     "[Custom]\r\n",
     {{"Custom", "Lang", "\xE4\xB8\xAD\xE6\x96\x87"}},
     "[Custom]\r\nLang=\xA4\xA4\xA4\xE5\r\n"},
    // Second bytes "]" (ゾ), "\" (表, ソ) and "[" (ゼ): the section's name ends in one.
    {"Japanese, second bytes that are brackets",
     932,
     "[Name\x83\x5D]\r\nA=\x95\x5C\r\n",
     {{"Name\xE3\x82\xBE", "B", "\xE3\x82\xBD\xE3\x82\xBC"}},
     "[Name\x83\x5D]\r\nA=\x95\x5C\r\nB=\x83\x5C\x83\x5B\r\n"},
    {"existing value written back unchanged",
     1252,
     "[Custom]\r\nUserName=Caf\xE9 M\xFCller\r\n",
     {{"Custom", "UserName", "Caf\xC3\xA9 M\xC3\xBCller"}},
     "[Custom]\r\nUserName=Caf\xE9 M\xFCller\r\n"},
    {"bytes that do not decode stay",
     932,
     "; \x81\x20 half a character\r\n[Custom]\r\nX=\xFF\x80\r\n",
     {{"Custom", "A", "\xE8\xA1\xA8"}},
     "; \x81\x20 half a character\r\n[Custom]\r\nX=\xFF\x80\r\nA=\x95\x5C\r\n"},
    {"removing a key the code page lacks",
     1252,
     "[Custom]\r\nA=1\r\n",
     {{"Custom", "\xD0\x9F", std::nullopt}},
     "[Custom]\r\nA=1\r\n"},
};

struct RefusedCase {
    const char* name;
    int codePage;
    OptionsWrite write;
};

// Neither a question mark nor a look-alike letter stands in for what the code page lacks.
const RefusedCase kRefusedCases[] = {
    {"Cyrillic value in Western", 1252, {"Custom", "UserName", "\xD0\x9F\xD1\x80\xD0\xB8"}},
    {"letter with a look-alike (A for \xC4\x80)", 1252, {"Custom", "UserName", "\xC4\x80"}},
    {"Greek key in Cyrillic", 1251, {"Custom", "\xCE\x95", "1"}},
    {"Thai section in Japanese", 932, {"\xE0\xB8\x81", "A", "1"}},
    {"emoji in Korean", 949, {"Custom", "A", "\xF0\x9F\x98\x80"}},
};

class CodePageFile : public ::testing::Test {
protected:
    std::string Use(const std::string& contents) const {
        const std::string path = folder_ / "Instopt.ini";
        test::WriteFile(path, contents);
        return path;
    }

    test::TempDir folder_;
};

TEST_F(CodePageFile, WritesTheSameBytesOnEverySystem) {
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.name);
        const std::string path = Use(c.before);
        OptionsFile options(path, {}, c.codePage);
        EXPECT_EQ(options.FirstUnholdable(c.writes), std::nullopt);
        EXPECT_TRUE(options.WriteAll(c.writes));
        EXPECT_EQ(test::ReadFile(path), c.after);
        for (const OptionsWrite& write : c.writes) {
            EXPECT_EQ(options.ReadString(write.section, write.key),
                      write.value.value_or(std::string_view()));
        }
    }
}

TEST_F(CodePageFile, ReadsValuesInTheCodePage) {
    const std::string path =
        Use("[Custom]\r\nUserName=Caf\xE9 M\xFCller\r\n[\x83\x5D]\r\nA=\x95\x5C\r\n");
    EXPECT_EQ(OptionsFile(path, {}, 1252).ReadString("Custom", "UserName"),
              "Caf\xC3\xA9 M\xC3\xBCller");
    EXPECT_EQ(OptionsFile(path, {}, 1251).ReadString("Custom", "UserName"),
              "Caf\xD0\xB9 M\xD1\x8Cller");
    // The bytes 83 5D are one character, not the end of the section's name.
    EXPECT_EQ(OptionsFile(path, {}, 932).ReadString("\xE3\x82\xBE", "A"), "\xE8\xA1\xA8");
}

TEST_F(CodePageFile, RefusesTextTheCodePageLacksAndLeavesTheFile) {
    const std::string before = "[Custom]\r\nUserName=Caf\xE9\r\n";
    for (const RefusedCase& c : kRefusedCases) {
        SCOPED_TRACE(c.name);
        const std::string path = Use(before);
        OptionsFile options(path, {}, c.codePage);
        const OptionsWrite writes[] = {{"Custom", "Other", "1"}, c.write};
        EXPECT_EQ(options.FirstUnholdable(writes), 1U);
        EXPECT_FALSE(options.WriteString(c.write.section, c.write.key, c.write.value));
        EXPECT_EQ(test::ReadFile(path), before);
    }
}

TEST_F(CodePageFile, AUtf16FileHoldsWhatTheCodePageLacks) {
    const std::string path = Use("\xFF\xFE[\0C\0]\0\r\0\n\0"s);
    OptionsFile options(path, {}, 1252);
    const OptionsWrite writes[] = {{"C", "A", "\xD0\x9F"}};
    EXPECT_EQ(options.FirstUnholdable(writes), std::nullopt);
    EXPECT_TRUE(options.WriteAll(writes));
    EXPECT_EQ(test::ReadFile(path), "\xFF\xFE[\0C\0]\0\r\0\n\0A\0=\0\x1F\x04\r\0\n\0"s);
}

}  // namespace
}  // namespace kitforge
