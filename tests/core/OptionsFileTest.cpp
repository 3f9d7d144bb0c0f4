/*
 * Checks how OptionsFile reads and writes an INI file of options, by putting exact bytes on disk,
 * calling it, and comparing the values or the bytes afterwards. The tests share one fixture: Use
 * writes the file into a temporary folder and points the OptionsFile at it, while Select only
 * points, so that a missing file or another name can be tried. The first tests cover defaults,
 * quotes and damaged input, the next ones single writes and WriteAll, and the last ones UTF-16
 * files and the lookup of the file name. Write tests compare whole files, because keeping the
 * untouched bytes is part of the behaviour. Where a write should change nothing, some tests also
 * compare inode numbers, which shows a rewrite that left equal bytes.
 */
#include "installer_files/CanonicalFolder.h"
#include "options/IniEncoding.h"
#include "options/OptionsFile.h"
#include "options/ProfileFile.h"
#include "platform/AnsiCodePages.h"
#include "tests/support/PosixOnly.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge {
namespace {

using namespace std::string_literals;

// Returns the inode number of the file, or 0 when stat fails. A file written anew and renamed over
// the old one gets another number, so equal numbers before and after a call mean that the file was
// not replaced.
ino_t InodeOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// googletest builds a new fixture for each test, so folder and selection start fresh and no test
// sees the files of another.
class OptionsFileFolder : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to build paths
    // from an empty folder name.
    void SetUp() override { ASSERT_FALSE(folder_.Path().string().empty()); }

    OptionsFile& Options() { return options_; }
    // Replaces the whole object, so nothing held by the former OptionsFile carries over. The file
    // need not exist.
    void Select(const std::string& path) { options_ = OptionsFile(path); }

    // Writes the options file with contents and selects it.
    std::string Use(const std::string& contents) {
        const std::string path = (folder_ / "Instopt.ini");
        test::WriteFile(path, contents);
        Select(path);
        return path;
    }

    test::TempDir folder_;
    // Starts with an empty path, the state that FailsWithNoFileSelected relies on; other tests
    // call Use or Select first.
    OptionsFile options_{""};
};

// The empty subclasses give each group its own suite name, for reports and filters, over the same
// fixture.
class OptionsFileRead : public OptionsFileFolder {};
class OptionsFileWrite : public OptionsFileFolder {};
class OptionsFileUtf16 : public OptionsFileFolder {};
class OptionsFileName : public OptionsFileFolder {};

TEST_F(OptionsFileRead, KeyTableDefaultsWhenTheKeysAreMissing) {
    struct TextKey {
        const char* section;
        const char* key;
        const char* fallback;
    };
    struct NumberKey {
        const char* section;
        const char* key;
        int fallback;
    };
    const TextKey textKeys[] = {
        {"General", "APP_VERSION", ""},
        {"User_Info", "SILENT_INSTALL_DIRECTORY", ""},
        {"User_Info", "ICON_SHORTCUT_NAME", "Morvik"},
        {"User_Info", "MAIL_DIRECTORY_PATH", ""},
        {"User_Info", "USER_FILE1", ""},
        {"User_Info", "USER_FILE2", ""},
        {"User_Info", "USER_FILE3", ""},
        {"User_Info", "USER_FILE_MODE", ""},
        {"Custom", "SomeClientSetting", ""},
    };
    const NumberKey numberKeys[] = {
        {"User_Info", "SUPPRESS_REGISTRY_WARNINGS", 0},
        {"User_Info", "CREATE_SHORTCUT", 1},
        {"User_Info", "MAIL_DIRECTORY_PROMPT", 1},
        {"Included", "INSTALL_TONEBRISK", 1},
    };
    struct File {
        const char* name;
        // An absent file and an empty one are separate cases, hence an optional and not an empty
        // string.
        std::optional<std::string> contents;  // nothing: no file at all
    };
    const File files[] = {
        {"no file", std::nullopt},
        {"empty file", ""},
        {"sections without those keys",
         "[General]\r\nOTHER=1\r\n[User_Info]\r\nX=2\r\n[Included]\r\n[Custom]\r\nY=3\r\n"},
        {"keys in other sections", "[Setup]\r\nAPP_VERSION=9\r\nCREATE_SHORTCUT=0\r\n"},
    };
    for (const File& file : files) {
        SCOPED_TRACE(file.name);
        std::filesystem::remove((folder_ / "Instopt.ini"));
        // For the case without a file, an empty one is written just to select the path, and is
        // then removed again before the first read.
        Use(file.contents.value_or(""));
        if (!file.contents) {
            std::filesystem::remove((folder_ / "Instopt.ini"));
        }
        // The expected value is the fallback passed in, so a read that finds something by mistake,
        // such as APP_VERSION under Setup, shows as a difference.
        for (const TextKey& k : textKeys) {
            SCOPED_TRACE(k.key);
            EXPECT_EQ(Options().ReadString(k.section, k.key, k.fallback), k.fallback);
        }
        for (const NumberKey& k : numberKeys) {
            SCOPED_TRACE(k.key);
            EXPECT_EQ(Options().ReadInt(k.section, k.key, k.fallback), k.fallback);
        }
    }
}

TEST_F(OptionsFileRead, GivesUnquotedValuesExactlyAsStored) {
    Use("[User_Info]\r\n"
        "ICON_SHORTCUT_NAME=  My Mail \t\r\n"
        "SILENT_INSTALL_DIRECTORY=\r\n"
        "CREATE_SHORTCUT=\r\n"
        "MAIL_DIRECTORY_PROMPT= 0 \r\n"
        "SUPPRESS_REGISTRY_WARNINGS=yes\r\n");
    // Blanks and the tab around an unquoted value belong to it and come back with it.
    EXPECT_EQ(Options().ReadString("User_Info", "ICON_SHORTCUT_NAME", "Morvik"), "  My Mail \t");
    // Section and key match without regard to case, and a key that is present with an empty value
    // gives the empty string, not the fallback x.
    EXPECT_EQ(Options().ReadString("user_info", "silent_install_directory", "x"), "");
    // For a number, an empty value counts as missing and gives the fallback 1, unlike the empty
    // string read above.
    EXPECT_EQ(Options().ReadInt("User_Info", "CREATE_SHORTCUT", 1), 1);
    EXPECT_EQ(Options().ReadInt("User_Info", "MAIL_DIRECTORY_PROMPT", 1), 0);
    // Text that is no number reads as 0, not as the fallback; the 7 is there to tell the two
    // apart.
    EXPECT_EQ(Options().ReadInt("User_Info", "SUPPRESS_REGISTRY_WARNINGS", 7), 0);
}

// The installer's profile functions drop one matching pair of quotes around a value.
TEST_F(OptionsFileRead, ReadsQuotedValuesAsTheInstallerDoes) {
    struct Case {
        const char* stored;
        const char* read;
    };
    // Outer blanks are skipped to find the quotes, and then one pair goes: "a"b" gives a"b. A
    // single quote mark, an open quote or two different marks form no pair and stay. Without a
    // pair the outer blanks stay as well, as in the last case.
    const Case cases[] = {
        {"\"OverwriteNewer\"", "OverwriteNewer"},
        {"'Morvik Mail'", "Morvik Mail"},
        {"  \" inner blanks \"\t", " inner blanks "},
        {"\"\"", ""},
        {"\"a\"b\"", "a\"b"},
        {"\"", "\""},
        {"\"open", "\"open"},
        {"'mixed\"", "'mixed\""},
        {" plain ", " plain "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Use(std::string("[User_Info]\r\nKEY=") + c.stored + "\r\n");
        EXPECT_EQ(Options().ReadString("User_Info", "KEY"), c.read);
    }
    // Numbers go through the same removal of quotes, with either mark and with a blank before it.
    Use("[User_Info]\r\nCREATE_SHORTCUT=\"0\"\r\n[Custom]\r\nSmtpAuthAllowed= '1'\r\n");
    EXPECT_EQ(Options().ReadInt("User_Info", "CREATE_SHORTCUT", 1), 0);
    EXPECT_EQ(Options().ReadInt("Custom", "SmtpAuthAllowed", 0), 1);
}

TEST_F(OptionsFileWrite, AQuotedValueThatReadsAsTheNewOneKeepsItsBytes) {
    const std::string path = Use("[User_Info]\r\nCREATE_SHORTCUT=\"1\"\r\nUSER_FILE_MODE='x'\r\n");
    // The stored "1" already reads as 1, so the line stays as it is, quotes included.
    ASSERT_TRUE(Options().WriteInt("User_Info", "CREATE_SHORTCUT", 1));
    // The stored 'x' reads as something else, so the whole value is replaced and its quotes go
    // with it.
    ASSERT_TRUE(Options().WriteString("User_Info", "USER_FILE_MODE", "OverwriteNewer"));
    EXPECT_EQ(test::ReadFile(path),
              "[User_Info]\r\nCREATE_SHORTCUT=\"1\"\r\nUSER_FILE_MODE=OverwriteNewer\r\n");
}

TEST_F(OptionsFileRead, NeverFailsOnBadInput) {
    // Two million bytes of 0xFF, a value that occurs nowhere in UTF-8, serve as a very long line
    // and as a very long value.
    const std::string longLine(2'000'000, '\xFF');
    // The s suffix applies to the whole run of adjacent literals and keeps their NUL bytes; a
    // plain literal would end at the first NUL when turned into a string. The mix also holds a
    // UTF-8 mark, control bytes, all three kinds of line end and a last line without one.
    Use("\xEF\xBB\xBF; written by hand\n"
        "\0\0\0binary\x01\x02\x7F\r"s +
        longLine +
        "\n[General]\r"
        "APP_VERSION=5.2.1\r\n"
        "[Custom]\n"
        "Nul=a\0b\r\n"s
        "Last=" +
        longLine);
    EXPECT_EQ(Options().ReadString("General", "APP_VERSION"), "5.2.1");
    // A NUL inside a value does not cut it short when reading, although writing such a value is
    // refused, as RefusesWhatTheLayoutCannotHold checks.
    EXPECT_EQ(Options().ReadString("Custom", "Nul"), "a\0b"s);
    EXPECT_EQ(Options().ReadString("Custom", "Last"), longLine);
}

TEST_F(OptionsFileWrite, KeepsOtherLinesByteForByte) {
    // The line ends differ on purpose, and the last line has none, so that a write which evens
    // them out would fail the comparison.
    const std::string path =
        Use("; Morvik installer options\r\n"
            "\r\n"
            "[General]\r\n"
            "APP_VERSION=5.2.1\r\n"
            "\r\n"
            "[User_Info]\n"
            "  icon_shortcut_name = Old Name ; kept?\r\n"
            "CREATE_SHORTCUT=1\r"
            "; user files follow\r\n"
            "\r\n"
            "[Custom]\r\n"
            "Keep=this exactly  \r\n"
            "Drop=me\r\n"
            "Tail=no line end");
    // The line keeps the key as the file spells it and its own line end, but loses the blanks
    // around the key. The text "; kept?" goes too, since a semicolon after a value is part of the
    // value and starts no comment.
    EXPECT_TRUE(Options().WriteString("User_Info", "ICON_SHORTCUT_NAME", "New"));
    // A new key goes in behind the last key of its section, ahead of the comment and the empty
    // line that follow. It ends in CRLF although the line before it ends in CR alone.
    EXPECT_TRUE(Options().WriteInt("User_Info", "SUPPRESS_REGISTRY_WARNINGS", 1));
    // No value means that the key is removed: its line goes together with its line end.
    EXPECT_TRUE(Options().WriteString("Custom", "drop", std::nullopt));
    // The section is missing, so it is appended. The last line had no line end and gets one first;
    // otherwise the header would run on as part of the Tail value.
    EXPECT_TRUE(Options().WriteInt("Included", "INSTALL_TONEBRISK", 0));
    EXPECT_EQ(test::ReadFile(path),
              "; Morvik installer options\r\n"
              "\r\n"
              "[General]\r\n"
              "APP_VERSION=5.2.1\r\n"
              "\r\n"
              "[User_Info]\n"
              "icon_shortcut_name=New\r\n"
              "CREATE_SHORTCUT=1\r"
              "SUPPRESS_REGISTRY_WARNINGS=1\r\n"
              "; user files follow\r\n"
              "\r\n"
              "[Custom]\r\n"
              "Keep=this exactly  \r\n"
              "Tail=no line end\r\n"
              "[Included]\r\n"
              "INSTALL_TONEBRISK=0\r\n");
}

TEST_F(OptionsFileWrite, WritesNumbersAsDecimalText) {
    const std::string path = Use("[User_Info]\r\n");
    // Each round replaces the number of the round before, so the file holds a single N line
    // throughout. INT_MIN and INT_MAX cover the ends of the range in both directions.
    for (const int value : {0, 1, -5, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(Options().WriteInt("User_Info", "N", value));
        EXPECT_EQ(test::ReadFile(path), "[User_Info]\r\nN=" + std::to_string(value) + "\r\n");
        // The fallback 42 is none of the values written, so a failed read cannot pass for a good
        // one.
        EXPECT_EQ(Options().ReadInt("User_Info", "N", 42), value);
    }
}

TEST_F(OptionsFileWrite, KeepsAnEmptyValueAsAPresentKey) {
    Use("[User_Info]\r\nICON_SHORTCUT_NAME=Mail\r\n");
    ASSERT_TRUE(Options().WriteString("User_Info", "ICON_SHORTCUT_NAME", ""));
    // An empty string stores the key with nothing behind it, and the read gives that back instead
    // of the fallback. Removing the key takes std::nullopt.
    EXPECT_EQ(Options().ReadString("User_Info", "ICON_SHORTCUT_NAME", "Morvik"), "");
}

TEST_F(OptionsFileWrite, RoundTripsValuesOfAnyLength) {
    Use("");
    // The tail holds characters with a meaning elsewhere in the layout: blanks, a quote, an equals
    // sign, a semicolon and brackets. Inside a value they have to come back unchanged.
    const std::string value = std::string(5'000'000, 'v') + " \t\"=;[]";
    ASSERT_TRUE(Options().WriteString("Custom", "Big", value));
    EXPECT_EQ(Options().ReadString("Custom", "Big"), value);
}

TEST_F(OptionsFileWrite, RemovingAMissingKeySucceedsWithoutRewriting) {
    const std::string contents = "[Custom]\r\nA=1\r\n";
    const std::string path = Use(contents);
    const ino_t before = InodeOf(path);
    // Three writes with nothing to do: a key that is missing, a key that exists but in another
    // section, and a value that is already stored. Each reports success and leaves the very same
    // file in place.
    EXPECT_TRUE(Options().WriteString("Custom", "B", std::nullopt));
    EXPECT_TRUE(Options().WriteString("Other", "A", std::nullopt));
    EXPECT_TRUE(Options().WriteString("Custom", "A", "1"));
    EXPECT_EQ(InodeOf(path), before);
    EXPECT_EQ(test::ReadFile(path), contents);

    // In a folder that exists, a missing file holds no key, so the removal counts as done and
    // creates nothing. With the folder missing as well, the same call fails.
    Select((folder_ / "missing.ini"));
    EXPECT_TRUE(Options().WriteString("Custom", "A", std::nullopt));
    EXPECT_FALSE(std::filesystem::exists((folder_ / "missing.ini")));
    Select((folder_ / "no-such-folder/Instopt.ini"));
    EXPECT_FALSE(Options().WriteString("Custom", "A", std::nullopt));
}

// A page's writes go in as one update, with the bytes that the writes one by one would leave.
TEST_F(OptionsFileWrite, WriteAllLeavesWhatEachWriteInTurnWouldLeave) {
    const std::string original =
        "; site\r\n[User_Info]\r\nCREATE_SHORTCUT=\"1\"\r\nUSER_FILE1=old\r\n[Custom]\r\nA=1\r\n";
    // USER_FILE1 comes twice, so the later value has to win. The quoted "1" already reads as 1 and
    // must keep its quotes. The key with an equals sign and the value with a line break are
    // refused, but must not hold back the writes around them.
    const std::vector<OptionsWrite> writes = {
        {"User_Info", "USER_FILE1", "new"},     {"User_Info", "CREATE_SHORTCUT", "1"},
        {"Custom", "A", std::nullopt},          {"Custom", "Bad=Key", "x"},
        {"Included", "INSTALL_TONEBRISK", "0"}, {"User_Info", "USER_FILE1", "newer"},
        {"Custom", "B", "line\r\nbreak"},
    };
    const std::string oneByOne = Use(original);
    for (const OptionsWrite& write : writes) {
        // The results are ignored here, since two of these writes are meant to fail.
        Options().WriteString(write.section, write.key, write.value);
    }
    // Both runs use the same path, so the result has to be read before the next Use overwrites it.
    const std::string expected = test::ReadFile(oneByOne);

    const std::string path = Use(original);
    EXPECT_FALSE(Options().WriteAll(writes)) << "two of the writes cannot be stored";
    EXPECT_EQ(test::ReadFile(path), expected);
    // The part from index 1 with length 2 holds the CREATE_SHORTCUT write and the removal of A.
    // Both are already in effect, so the call succeeds and the bytes stay.
    EXPECT_TRUE(Options().WriteAll(std::span(writes).subspan(1, 2))) << "nothing left to change";
    EXPECT_EQ(test::ReadFile(path), expected);
}

// An installer's file as a site leaves it: a section that comes twice, equal keys, a quoted
// value, comments and empty lines, no section Included yet. Its lines end in lineEnds in turn,
// its empty lines in emptyLineEnd.
std::string InstallerFile(const std::vector<std::string_view>& lineEnds,
                          std::string_view emptyLineEnd) {
    // In this template a vertical bar stands for the end of a line and a number sign for an empty
    // line, so neither can appear in the contents.
    const std::string text =
        "; Morvik \u00E9t\u00E9|[General]|APP_VERSION=5.2.1|#[User_Info]|"
        "SILENT_INSTALL_DIRECTORY=C:\\Program Files\\Morvik|ICON_SHORTCUT_NAME=\"Morvik\"|"
        "  CREATE_SHORTCUT = 1|; user files|USER_FILE1=|#[Component_0001]|File01=a.dll|"
        "[Custom]|PopServer=pop|POPSERVER=shadowed|Imap='\u00E9'|#[custom]|Imap=later|";
    std::string file;
    std::size_t line = 0;
    for (const char c : text) {
        if (c == '|') {
            // Only lines with text move on through lineEnds. With CR and LF in turn and LF for
            // empty lines, APP_VERSION is the third line and ends in CR; the LF of the empty line
            // follows at once, and the two stand in the file as one CR LF.
            file.append(lineEnds[line++ % lineEnds.size()]);
        } else if (c == '#') {
            file.append(emptyLineEnd);
        } else {
            file.push_back(c);
        }
    }
    return file;
}

// The pages' updates at Finish, twice over with other values, each against its writes made
// alone on a copy of the file: every line end, both UTF-16 byte orders.
TEST_F(OptionsFileWrite, WriteAllOfEveryPageLeavesTheBytesOfEachWriteAlone) {
    struct Form {
        const char* name;
        std::vector<std::string_view> lineEnds;
        std::string_view emptyLineEnd;
        // The byte order of a UTF-16 form; with no value the file keeps the bytes that
        // InstallerFile built.
        std::optional<bool> bigEndian;
    };
    const Form forms[] = {
        {"CRLF", {"\r\n"}, "\r\n", {}},
        {"LF", {"\n"}, "\n", {}},
        {"CR", {"\r"}, "\r", {}},
        {"CR and LF, empty lines LF", {"\r", "\r", "\n"}, "\n", {}},
        {"mixed", {"\r", "\n", "\r\n", "\r"}, "\r", {}},
        {"UTF-16 LE", {"\r\n"}, "\r\n", false},
        {"UTF-16 BE, CR and LF", {"\r", "\n"}, "\n", true},
    };
    // The pages run in this order on the same file, so later ones meet what earlier ones left:
    // Site01 is added and then removed, Imap is removed and then written again, and Included is
    // first created and then extended. PopServer and Custom occur twice in the file in different
    // case, which tests which line a write picks.
    const std::vector<OptionsWrite> pages[] = {
        {{"Custom", "PopServer", "mail"},
         {"custom", "IMAP", "\u00E9"},
         {"Custom", "popserver", "mail2"},
         {"Custom", "Imap", std::nullopt},
         {"Custom", "Smtp", "s"},
         {"Custom", "Site01", ""}},
        {{"User_Info", "SILENT_INSTALL_DIRECTORY", "D:\\Morvik"},
         {"User_Info", "ICON_SHORTCUT_NAME", "Morvik"},
         {"User_Info", "CREATE_SHORTCUT", "0"},
         {"User_Info", "MAIL_DIRECTORY_PATH", "H:\\Mail"}},
        {{"Included", "INSTALL_TONEBRISK", "1"},
         {"User_Info", "USER_FILE1", "a.txt"},
         {"User_Info", "USER_FILE_MODE", "AlwaysOverwrite"}},
        {{"Custom", "PopServer", "pop"},
         {"Custom", "Imap", "back"},
         {"Custom", "Smtp", "t"},
         {"Custom", "Site01", std::nullopt},
         {"Custom", "Site02", "2"}},
        {{"User_Info", "ICON_SHORTCUT_NAME", "Site Mail"},
         {"User_Info", "MAIL_DIRECTORY_PATH", std::nullopt}},
        {{"Included", "INSTALL_TONEBRISK", "0"},
         {"Extra", "A", "1"},
         {"Included", "INSTALL_OTHER", "1"}},
    };
    for (const Form& form : forms) {
        std::string original = InstallerFile(form.lineEnds, form.emptyLineEnd);
        // The mark handed to Of chooses the byte order, and Encode turns the UTF-8 text into that
        // form.
        if (form.bigEndian) {
            original = *IniEncoding::Of(*form.bigEndian ? "\xFE\xFF" : "\xFF\xFE", 1252)
                            .Encode(std::move(original));
        }
        // The reference copy has its own OptionsFile, because Use below selects another file for
        // the fixture's one.
        const std::string alonePath = (folder_ / "alone.ini");
        test::WriteFile(alonePath, original);
        OptionsFile alone(alonePath);
        const std::string path = Use(original);
        for (std::size_t page = 0; page < std::size(pages); ++page) {
            for (const OptionsWrite& write : pages[page]) {
                ASSERT_TRUE(alone.WriteString(write.section, write.key, write.value));
            }
            EXPECT_TRUE(Options().WriteAll(pages[page])) << form.name;
            // Stops at the first page that differs, as the pages after it would start from unequal
            // files and say nothing more.
            ASSERT_EQ(test::ReadFile(path), test::ReadFile(alonePath))
                << form.name << ", page " << page;
        }
        // Two files that were both left alone would also be equal, so this makes sure that the
        // pages changed something.
        EXPECT_NE(test::ReadFile(path), original);
    }
}

TEST_F(OptionsFileWrite, WriteAllWritesNothingWhereTheFileCannotBeWritten) {
    const std::string original = "[Custom]\r\nA=1\r\n";
    const std::string path = Use(original);
    // The folder stays writable, so a new file could still be renamed over this one. The write has
    // to respect the mode of the file itself.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const OptionsWrite writes[] = {{"Custom", "A", "2"}, {"Custom", "B", "3"}};
    EXPECT_FALSE(Options().WriteAll(writes));
    EXPECT_EQ(test::ReadFile(path), original);
    // An empty list has nothing to write and succeeds even on a read-only file.
    EXPECT_TRUE(Options().WriteAll(std::span(writes).first(0)));
}

// The file comes with the installer set: a write to a file that has vanished fails.
TEST_F(OptionsFileWrite, NeverCreatesAMissingFileOrFolder) {
    Select((folder_ / "Instopt.ini"));
    EXPECT_FALSE(Options().WriteString("User_Info", "USER_FILE1", "a.txt"));
    EXPECT_FALSE(Options().WriteInt("Included", "INSTALL_TONEBRISK", 1));

    Select((folder_ / "gone/Instopt.ini"));
    EXPECT_FALSE(Options().WriteString("User_Info", "USER_FILE1", "a.txt"));
    EXPECT_FALSE(std::filesystem::exists((folder_ / "gone")));
    // The folder is still empty, so the failed writes left no temporary file behind either.
    EXPECT_TRUE(test::NamesIn(folder_.Path().string()).empty());
}

TEST_F(OptionsFileWrite, RefusesWhatTheLayoutCannotHold) {
    struct Case {
        const char* name;
        std::string section;
        std::string key;
        std::string value;
        bool nameRefused;  // then removing is refused too
    };
    // Each text would be read back as something else: a line break in a value would start a new
    // line, here even a second General section, and a key beginning with a bracket or a semicolon
    // would pass for a header or a comment. Blanks around a stored key are not part of it, so " A"
    // would come back as A.
    const Case cases[] = {
        {"line break in value", "Custom", "A", "x\r\n[General]\r\nAPP_VERSION=6", false},
        {"CR in value", "Custom", "A", "x\rB=2", false},
        {"NUL in value", "Custom", "A", "x\0y"s, false},
        {"equals in key", "Custom", "A=1\r\nB", "2", true},
        {"key that opens a header", "Custom", "[General]", "2", true},
        {"key that is a comment", "Custom", ";A", "2", true},
        {"empty key", "Custom", "", "2", true},
        {"blank key", "Custom", "  ", "2", true},
        {"key with outer blanks", "Custom", " A", "2", true},
        {"bracket in section", "Cus]tom", "A", "2", true},
        {"line break in section", "Custom]\r\n[General", "A", "2", true},
    };
    const std::string contents = "[Custom]\r\nA=1\r\n";
    const std::string path = Use(contents);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Options().WriteString(c.section, c.key, c.value));
        // Where just the value is bad, the name A is valid and removing it would succeed and
        // change the file, so the removal is tried for refused names alone.
        if (c.nameRefused) {
            EXPECT_FALSE(Options().WriteString(c.section, c.key, std::nullopt));
        }
        EXPECT_EQ(test::ReadFile(path), contents);
    }
}

TEST_F(OptionsFileWrite, FailsWithNoFileSelected) {
    // With no path, writes report failure and a read gives its fallback.
    EXPECT_FALSE(Options().WriteString("Custom", "A", "1"));
    EXPECT_FALSE(Options().WriteInt("Custom", "A", 1));
    EXPECT_EQ(Options().ReadString("Custom", "A", "d"), "d");
}

// A file saved as UTF-16 in the byte order asked for, behind that order's mark: the units are
// the compiler's own encoding of the literal, so they are independent of the code under test.
std::string Utf16File(std::u16string_view units, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // Each unit is split into two bytes, so U+00E9 becomes 00 E9 in big-endian and E9 00 in
    // little-endian order. A character beyond U+FFFF is two units; the bytes within each are
    // swapped, but the first unit stays first.
    for (const char16_t unit : units) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    }
    return bytes;
}

constexpr bool kByteOrders[] = {false, true};

std::string OrderName(bool bigEndian) {
    return bigEndian ? "big-endian" : "little-endian";
}

TEST_F(OptionsFileUtf16, ReadsNamesAndValuesAsUtf8) {
    for (const bool bigEndian : kByteOrders) {
        SCOPED_TRACE(OrderName(bigEndian));
        Use(
            Utf16File(u"[User_Info]\r\n"
                      u"ICON_SHORTCUT_NAME=Courrier d'\u00E9t\u00E9 \U0001F600\r\n"
                      u"CREATE_SHORTCUT=\"0\"\r\n"
                      u"[R\u00E9glages]\n"
                      u"Cl\u00E9=\u20AC",
                      bigEndian));
        // Values come back as UTF-8: the two units of U+1F600 become the four bytes F0 9F 98 80.
        EXPECT_EQ(Options().ReadString("User_Info", "ICON_SHORTCUT_NAME"),
                  "Courrier d'\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80");
        EXPECT_EQ(Options().ReadInt("User_Info", "CREATE_SHORTCUT", 1), 0);
        // Section and key are looked up by their UTF-8 names, and the last line is read although
        // no line end follows it.
        EXPECT_EQ(Options().ReadString("R\xC3\xA9glages", "Cl\xC3\xA9"), "\xE2\x82\xAC");
    }
}

// An administrator who saved the file as "Unicode" gets back every byte the wizard did not
// write, in the file's own byte order and behind its mark.
TEST_F(OptionsFileUtf16, KeepsEveryOtherLineByteForByte) {
    for (const bool bigEndian : kByteOrders) {
        SCOPED_TRACE(OrderName(bigEndian));
        const std::string path =
            Use(Utf16File(u"; Morvik \u00E9t\u00E9 \U0001F4E7\r\n"
                          u"[General]\r\n"
                          u"APP_VERSION=5.2.1\r\n"
                          u"\r\n"
                          u"[User_Info]\r\n"
                          u"ICON_SHORTCUT_NAME=Old\r\n"
                          u"MAIL_DIRECTORY_PATH=C:\\Courrier\\\u00E9t\u00E9\r\n"
                          u"[Custom]\r\n"
                          u"Drop=\U0001F600\r\n"
                          u"Tail=\u00E9\U0001F600",
                          bigEndian));
        EXPECT_TRUE(Options().WriteString("User_Info", "ICON_SHORTCUT_NAME",
                                          "Poste \xC3\xA9t\xC3\xA9 \xF0\x9F\x93\xAC"));
        EXPECT_TRUE(Options().WriteInt("User_Info", "SUPPRESS_REGISTRY_WARNINGS", 1));
        EXPECT_TRUE(Options().WriteString("Custom", "Drop", std::nullopt));
        EXPECT_TRUE(Options().WriteInt("Included", "INSTALL_TONEBRISK", 0));
        // The places are those of KeepsOtherLinesByteForByte: the new key behind the last one of
        // its section, and a line end added to Tail before the new section. The added text and
        // line ends have to be in the file's byte order as well.
        EXPECT_EQ(test::ReadFile(path), Utf16File(u"; Morvik \u00E9t\u00E9 \U0001F4E7\r\n"
                                                  u"[General]\r\n"
                                                  u"APP_VERSION=5.2.1\r\n"
                                                  u"\r\n"
                                                  u"[User_Info]\r\n"
                                                  u"ICON_SHORTCUT_NAME=Poste \u00E9t\u00E9 "
                                                  u"\U0001F4EC\r\n"
                                                  u"MAIL_DIRECTORY_PATH=C:\\Courrier\\\u00E9t"
                                                  u"\u00E9\r\n"
                                                  u"SUPPRESS_REGISTRY_WARNINGS=1\r\n"
                                                  u"[Custom]\r\n"
                                                  u"Tail=\u00E9\U0001F600\r\n"
                                                  u"[Included]\r\n"
                                                  u"INSTALL_TONEBRISK=0\r\n",
                                                  bigEndian));
    }
}

TEST_F(OptionsFileUtf16, AFileOfTheMarkAloneTakesItsFirstSection) {
    for (const bool bigEndian : kByteOrders) {
        SCOPED_TRACE(OrderName(bigEndian));
        // The file is just the two bytes of the mark. It has no line end to follow, and the new
        // lines end in CRLF, with no empty line in front.
        const std::string path = Use(Utf16File(u"", bigEndian));
        ASSERT_TRUE(Options().WriteString("Custom", "A", "\xC3\xA9"));
        EXPECT_EQ(test::ReadFile(path), Utf16File(u"[Custom]\r\nA=\u00E9\r\n", bigEndian));
    }
}

TEST_F(OptionsFileUtf16, AWriteThatChangesNothingLeavesTheFileInPlace) {
    const std::string path = Use(Utf16File(u"[Custom]\r\nA=\"\u00E9\"\r\n", false));
    const std::string contents = test::ReadFile(path);
    const ino_t before = InodeOf(path);
    EXPECT_TRUE(Options().WriteString("Custom", "A", "\xC3\xA9"));
    EXPECT_TRUE(Options().WriteString("Custom", "B", std::nullopt));
    // The byte FF is not UTF-8, so no key in a UTF-16 file can have that name. Removing it is a
    // removal of a missing key and succeeds, whereas storing a value under such a name fails.
    EXPECT_TRUE(Options().WriteString("Custom", "\xFF", std::nullopt));
    EXPECT_EQ(InodeOf(path), before);
    EXPECT_EQ(test::ReadFile(path), contents);
}

// Text that is not UTF-8 has no UTF-16 form; a file in a code page takes each byte that is no
// part of UTF-8 as itself, which on a UTF-8 system reads back as it was.
TEST_F(OptionsFileUtf16, RefusesNamesAndValuesThatAreNotUtf8) {
    struct Case {
        const char* name;
        std::string section;
        std::string key;
        std::string value;
    };
    // C3 opens a sequence of two bytes and lacks the second, ED A0 80 would spell the surrogate
    // D800, and C0 AF is a slash in two bytes where one is enough. UTF-8 allows none of them.
    const Case cases[] = {
        {"byte that is never UTF-8", "Custom", "A", "\xFF"},
        {"sequence cut off", "Custom", "A", "caf\xC3"},
        {"surrogate written as a character", "Custom", "A", "\xED\xA0\x80"},
        {"overlong form", "Custom", "A", "\xC0\xAF"},
        {"new key", "Custom", "\xE9", "1"},
        {"new section", "R\xE9glages", "A", "1"},
    };
    for (const bool bigEndian : kByteOrders) {
        SCOPED_TRACE(OrderName(bigEndian));
        const std::string contents = Utf16File(u"[Custom]\r\nA=1\r\n", bigEndian);
        const std::string path = Use(contents);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_FALSE(Options().WriteString(c.section, c.key, c.value));
            EXPECT_EQ(test::ReadFile(path), contents);
        }
    }
    const std::string path = Use("[Custom]\r\nA=1\r\n");
    // The same writes go to a file without a mark, with UTF-8 given as the code page in place of
    // the default.
    OptionsFile utf8System(path, {}, kUtf8CodePage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases build up in one file and the first four overwrite the same key, so each value
        // is read back right after its write.
        EXPECT_TRUE(utf8System.WriteString(c.section, c.key, c.value));
        EXPECT_EQ(utf8System.ReadString(c.section, c.key), c.value);
    }
}

// Such a file has no text that writes it back as it was: the wizard reads what it can and
// leaves the file to the administrator, even for a write that would change nothing.
TEST_F(OptionsFileUtf16, AFileThatDoesNotDecodeExactlyIsReadButNeverWritten) {
    struct Case {
        const char* name;
        std::u16string units;
        bool oddByte;         // one byte more after the units
        std::string damaged;  // what Damaged reads as
    };
    const Case cases[] = {
        {"lone high surrogate", u"[General]\r\nAPP_VERSION=5\r\n[Custom]\r\nDamaged=\xD83D\r\n",
         false, "\xEF\xBF\xBD"},
        {"lone low surrogate", u"[General]\r\nAPP_VERSION=5\r\n[Custom]\r\nDamaged=\xDE00\r\n",
         false, "\xEF\xBF\xBD"},
        {"odd last byte", u"[General]\r\nAPP_VERSION=5\r\n[Custom]\r\nDamaged=a", true,
         "a\xEF\xBF\xBD"},
    };
    for (const bool bigEndian : kByteOrders) {
        SCOPED_TRACE(OrderName(bigEndian));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string contents = Utf16File(c.units, bigEndian) + (c.oddByte ? "x" : "");
            const std::string path = Use(contents);
            const ino_t before = InodeOf(path);
            EXPECT_EQ(Options().ReadString("General", "APP_VERSION"), "5");
            EXPECT_EQ(Options().ReadString("Custom", "Damaged"), c.damaged);
            EXPECT_FALSE(Options().WriteString("General", "APP_VERSION", "6"));
            // This value is already stored, and the removal of Missing below has nothing to
            // remove. Both succeed on a file that decodes, but here they fail, so success is not
            // reported for a file that cannot be written.
            EXPECT_FALSE(Options().WriteString("General", "APP_VERSION", "5"));
            EXPECT_FALSE(Options().WriteString("Custom", "Damaged", std::nullopt));
            EXPECT_FALSE(Options().WriteString("Custom", "Missing", std::nullopt));
            EXPECT_EQ(test::ReadFile(path), contents);
            EXPECT_EQ(InodeOf(path), before);
        }
    }
}

// The limit holds for the file as it lies on disk, not for its UTF-8 text, which characters
// beyond ASCII make longer.
TEST_F(OptionsFileUtf16, TheSizeLimitCountsTheBytesOnDisk) {
    const std::u16string head = u"[Custom]\r\nA=1\r\n;";
    // Two bytes of the limit go to the mark and each unit takes two, so fill is the number of
    // units left after the 16 of head. The euro sign takes two bytes on disk but three in UTF-8,
    // so the decoded text exceeds the limit while the file does not.
    const std::size_t fill = (ProfileFile::kMaxBytes - 2) / 2 - head.size();
    const std::u16string units = head + std::u16string(fill, u'\u20AC');
    Use(Utf16File(units, false));
    EXPECT_EQ(Options().ReadString("Custom", "A", "d"), "1");
    // One more unit puts the file over the limit, and it then reads as if it were missing: A gives
    // the fallback d.
    Use(Utf16File(units + u'\u20AC', false));
    EXPECT_EQ(Options().ReadString("Custom", "A", "d"), "d");
}

TEST_F(OptionsFileName, FindsTheFileWhateverTheCaseOfItsName) {
    struct Case {
        const char* name;
        std::vector<std::string> present;
        std::string asked;
        std::string expected;  // the file that is read and written
    };
    // In byte order capitals come before small letters, so INSTOPT.ini precedes InStOpt.ini at the
    // second letter, 4E against 6E. In the last case the expected name is not among those present,
    // which marks it as having no match.
    const Case cases[] = {
        {"upper case on the medium", {"INSTOPT.INI"}, "Instopt.ini", "INSTOPT.INI"},
        {"lower-case i asked", {"Instopt.ini"}, "instopt.ini", "Instopt.ini"},
        {"exact name wins",
         {"INSTOPT.INI", "Instopt.ini", "instopt.ini"},
         "Instopt.ini",
         "Instopt.ini"},
        {"else first in byte order",
         {"instopt.INI", "InStOpt.ini", "INSTOPT.ini"},
         "Instopt.ini",
         "INSTOPT.ini"},
        {"similar names do not match",
         {"Instopt.ini.bak", "Instopt.in", "xInstopt.ini"},
         "Instopt.ini",
         "Instopt.ini"},
    };
    // A folder on Windows holds no two names that differ in case alone.
    const auto hasCaseTwins = [](const std::vector<std::string>& names) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Starting at i + 1 compares each pair once and no name with itself.
            for (std::size_t j = i + 1; j < names.size(); ++j) {
                if (SameFolderIgnoringCase(names[i], names[j])) {
                    return true;
                }
            }
        }
        return false;
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Where names differing in case mean one file, the files of such a case would overwrite
        // each other, so it is skipped.
        if (!test::kPosixSystem && hasCaseTwins(c.present)) {
            continue;
        }
        // Each case gets its own folder, so names left by one cannot match in the next.
        const std::string folder = (folder_ / ("case" + std::to_string(++round)));
        std::filesystem::create_directory(folder);
        for (const std::string& name : c.present) {
            // Each file stores its own name as its version, so the value read tells which file was
            // opened.
            test::WriteFile(folder + "/" + name, "[General]\r\nAPP_VERSION=" + name + "\r\n");
        }
        const bool exists =
            std::find(c.present.begin(), c.present.end(), c.expected) != c.present.end();
        Select(folder + "/" + c.asked);
        EXPECT_EQ(Options().ReadString("General", "APP_VERSION"), exists ? c.expected : "");
        // The wizard never makes the file, so without a match the write fails.
        ASSERT_EQ(Options().WriteString("General", "Written", "1"), exists);
        if (exists) {
            EXPECT_NE(test::ReadFile(folder + "/" + c.expected).find("Written=1\r\n"),
                      std::string::npos);
        }
        // An equal count shows that the write went into the file found: nothing was created under
        // the name asked for, and no temporary file remained.
        EXPECT_EQ(test::NamesIn(folder).size(), c.present.size());
    }
}

}  // namespace
}  // namespace kitforge
