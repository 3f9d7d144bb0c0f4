/*
 * Pins down how IniText reads, edits and screens INI text held in memory. Three tables of cases
 * drive the checks: one looks up keys, one applies a single change and compares the whole text
 * byte for byte, and one asks whether names and values may be stored at all. Edited and stored
 * text is read back through Find, so a change to a reading rule can fail the edit and storage
 * cases too. A test of very long lines stands apart from the tables.
 */
#include "options/IniText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kitforge {
namespace {

using namespace std::string_literals;

// Texts and expectations are std::string because some cases contain NUL bytes, which would end a C
// string early; the literals with an s suffix keep their full length.
struct ReadCase {
    const char* name;
    std::string text;
    std::string section;
    std::string key;
    // No value means the key is not found, while an empty string means it is found with nothing
    // after the equals sign: "k=" expects "" and a bare "k" line expects no value.
    std::optional<std::string> expected;
};

// Lookup settles on the first section whose name matches and does not go on to a later one. In
// "[S]\na=1\n[s]\nb=2\n" the name "[s]" equals "S", yet b is not found, because the search ends
// with the first section.
TEST(IniTextFind, ReadsTheLayoutOfTheInstallersReader) {
    const ReadCase cases[] = {
        {"LF", "[S]\nk=v\n", "S", "k", "v"},
        {"CRLF", "[S]\r\nk=v\r\n", "S", "k", "v"},
        {"CR alone", "[S]\rk=v\rj=w", "S", "j", "w"},
        {"mixed line ends", "[S]\r\na=1\nb=2\rc=3", "S", "c", "3"},
        {"CR CR LF is two line ends", "[S]\r\r\nk=v\r\r\n", "S", "k", "v"},
        {"last line without its end", "[S]\nk=v", "S", "k", "v"},
        {"leading blanks of every kind", " \t\v\f[S]\n \t\v\fk=v\n", "S", "k", "v"},
        {"names trimmed, value not", "[ \tS\f ]\n  k \v= v \n", "S", "k", " v "},
        {"text after the bracket ignored", "[S] ; note ] x\nk=v\n", "S", "k", "v"},
        {"header without closing bracket", "[S \nk=v\n", "S", "k", "v"},
        {"name ends at the first bracket", "[S]x]\nk=v\n", "S", "k", "v"},
        {"empty section name", "[]\nk=v\n", "", "k", "v"},
        {"lines above the first header", "k=v\n[S]\n", "S", "k", std::nullopt},
        {"no section for lines above a header", "k=v\n[S]\n", "", "k", std::nullopt},
        {"value keeps later equals signs", "[S]\nk=a=b=\n", "S", "k", "a=b="},
        {"empty value", "[S]\nk=\n", "S", "k", ""},
        {"quotes kept", "[S]\nk=\"v\"\n", "S", "k", "\"v\""},
        {"line without equals is no key", "[S]\nk\n", "S", "k", std::nullopt},
        {"semicolon comment", "[S]\n;k=v\n", "S", ";k", std::nullopt},
        {"indented comment", "[S]\n \t;k=v\n", "S", ";k", std::nullopt},
        {"hash is no comment", "[S]\n#k=v\n", "S", "#k", "v"},
        {"no end-of-line comment", "[S]\nk=v ; x\n", "S", "k", "v ; x"},
        {"blanks inside a key", "[S]\nmy key=v\n", "S", "my key", "v"},
        {"names ignore ASCII case", "[user_INFO]\nIcon_Name=v\n", "USER_info", "icon_name", "v"},
        {"other bytes compare exactly", "[\xC4]\nk=v\n", "\xE4", "k", std::nullopt},
        {"first of equal keys", "[S]\nk=1\nK=2\n", "S", "k", "1"},
        {"only the first equal section", "[S]\na=1\n[s]\nb=2\n", "S", "b", std::nullopt},
        {"first equal section wins", "[S]\nk=1\n[S]\nk=2\n", "S", "k", "1"},
        {"section ends at the next header", "[S]\n[T]\nk=v\n", "S", "k", std::nullopt},
        {"UTF-8 mark hides a header on line one", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", std::nullopt},
        {"UTF-8 mark before a later header", "\xEF\xBB\xBF;c\n[S]\nk=v\n", "S", "k", "v"},
        {"binary and NUL bytes", "[S]\n\0\x01\xFF=x\n\xFE\xFF\nk=v\0w\n"s, "S", "k", "v\0w"s},
        {"empty text", "", "S", "k", std::nullopt},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const IniText text(c.text);
        const std::optional<std::string_view> found = text.Find(c.section, c.key);
        // ASSERT ends the whole test at the first mismatch, so later rows do not run. Once both
        // sides agree, testing found alone makes both dereferences below valid.
        ASSERT_EQ(found.has_value(), c.expected.has_value());
        if (found) {
            EXPECT_EQ(*found, *c.expected);
        }
    }
}

TEST(IniTextFind, ReadsLinesOfAnyLength) {
    const std::string longValue(3'000'000, 'x');
    // A comment line of 1,000,000 bytes comes before the key, and the value of 3,000,000 bytes has
    // no line end after it. A fixed line buffer would cut the value or split the comment into
    // several lines.
    const IniText text("[S]\n" + std::string(1'000'000, ';') + "\nk=" + longValue);
    EXPECT_EQ(text.Find("S", "k"), longValue);
}

struct EditCase {
    const char* name;
    std::string before;
    std::string section;
    std::string key;
    std::optional<std::string> value;  // nothing removes the key
    std::string after;
};

// New lines copy the first line end in the text, or use CRLF when there is none. One row shows the
// exception: in "[S]\ra=1\n\n" the first end is CR, but "b=2\r" placed before the empty line's
// "\n" would fuse with it into one CRLF and swallow that line. The new line therefore ends in
// CRLF, and the empty line survives.
TEST(IniTextEdit, ChangesOnlyTheLinesItMust) {
    const EditCase cases[] = {
        {"replaces a value, keeps its line end", "[S]\r\nk=old\r\nj=x\r\n", "S", "k", "new",
         "[S]\r\nk=new\r\nj=x\r\n"},
        {"replacement spells the key as the file does", "[S]\n  Key \t= old\n", "S", "KEY", "new",
         "[S]\nKey=new\n"},
        {"replaces only the first equal key", "[S]\nk=1\nk=2\n", "S", "k", "3", "[S]\nk=3\nk=2\n"},
        {"replacement keeps a missing final line end", "[S]\nk=1", "S", "k", "2", "[S]\nk=2"},
        {"new key after the last key, before comments", "[S]\na=1\n;c\n\n[T]\nz=0\n", "S", "b", "2",
         "[S]\na=1\nb=2\n;c\n\n[T]\nz=0\n"},
        {"new key right after a header with no keys", "[S]\n;c\nnot a key\n[T]\n", "S", "b", "2",
         "[S]\nb=2\n;c\nnot a key\n[T]\n"},
        {"new key goes into the first equal section", "[S]\na=1\n[s]\nb=1\n", "S", "b", "2",
         "[S]\na=1\nb=2\n[s]\nb=1\n"},
        {"new key after a last line lacking its end", "[S]\na=1", "S", "b", "2", "[S]\na=1\nb=2\n"},
        {"new key after the only line, lacking its end", "[S]", "S", "b", "2", "[S]\r\nb=2\r\n"},
        {"new key after a header lacking its end", "x\n[S]", "S", "b", "2", "x\n[S]\nb=2\n"},
        {"new section at the end, no blank line", "[S]\na=1\n\n", "T", "b", "2",
         "[S]\na=1\n\n[T]\nb=2\n"},
        {"new section supplies a final line end", "[S]\r\na=1", "T", "b", "2",
         "[S]\r\na=1\r\n[T]\r\nb=2\r\n"},
        {"new section in an empty file uses CRLF", "", "T", "b", "2", "[T]\r\nb=2\r\n"},
        {"new lines follow a CR file", "[S]\ra=1\r", "S", "b", "2", "[S]\ra=1\rb=2\r"},
        {"new section after a final CR", "[S]\ra=1\r", "T", "b", "2", "[S]\ra=1\r[T]\rb=2\r"},
        {"new CR line before an empty LF line keeps it", "[S]\ra=1\n\n", "S", "b", "2",
         "[S]\ra=1\nb=2\r\n\n"},
        {"new lines follow the first line end", "[S]\na=1\r\n", "T", "b", "2",
         "[S]\na=1\r\n[T]\nb=2\n"},
        {"keys above any header are not the section's", "k=v\n", "S", "k", "1", "k=v\n[S]\nk=1\n"},
        {"header hidden by a UTF-8 mark is added again", "\xEF\xBB\xBF[S]\n", "S", "k", "1",
         "\xEF\xBB\xBF[S]\n[S]\nk=1\n"},
        {"value written exactly", "[S]\n", "S", "k", " \"q\" ; x=y ", "[S]\nk= \"q\" ; x=y \n"},
        {"empty value", "[S]\nk=v\n", "S", "k", "", "[S]\nk=\n"},
        {"removes every equal key of the section",
         "[S]\r\na=1\r\nk=2\r\nb=0\r\nK=3\r\n[T]\r\nk=4\r\n", "S", "K", std::nullopt,
         "[S]\r\na=1\r\nb=0\r\n[T]\r\nk=4\r\n"},
        {"emptied section keeps its header", "[S]\nk=1\n[T]\n", "S", "k", std::nullopt,
         "[S]\n[T]\n"},
        {"removes a last line without its end", "[S]\nk=1", "S", "k", std::nullopt, "[S]\n"},
        {"removing a missing key", "[S]\na=1", "S", "k", std::nullopt, "[S]\na=1"},
        {"removing from a missing section", "[S]\nk=1\n", "T", "k", std::nullopt, "[S]\nk=1\n"},
        {"removing only looks in the first section", "[S]\n[S]\nk=1\n", "S", "k", std::nullopt,
         "[S]\n[S]\nk=1\n"},
        {"setting the value it already has", "[S]\n k = v\n", "S", "k", " v", "[S]\n k = v\n"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        IniText text(c.before);
        const bool changed =
            c.value ? text.Set(c.section, c.key, *c.value) : text.Remove(c.section, c.key);
        EXPECT_EQ(text.Text(), c.after);
        // The result must say whether the text changed, not whether the call was valid. Setting k
        // to " v" where the file has " k = v" returns false and leaves the spacing alone; removing
        // a missing key returns false as well.
        EXPECT_EQ(changed, c.after != c.before);
        // After a removal c.value is empty, so this expects the key to be gone. That needs Remove
        // to drop every equal key of the section: deleting "k=2" but leaving "K=3" would bring the
        // later one to light.
        EXPECT_EQ(text.Find(c.section, c.key), c.value);
    }
}

struct StorableCase {
    const char* name;
    std::string section;
    std::string key;
    std::string value;
    bool storable;
};

// A name is refused when writing it would not give the same name back. The key "a=b" would read as
// key "a", and the section "S]x" would end at its bracket. Line ends are refused because the rest
// would become lines of their own: the value "a\n[Evil]\nx=1" would add a section.
TEST(IniTextStorable, RefusesWhatWouldNotReadBackOrWouldAddLines) {
    const StorableCase cases[] = {
        {"plain", "User_Info", "USER_FILE1", "a.txt", true},
        {"empty section and value", "", "k", "", true},
        {"value with layout characters", "S", "k", " [x] ; a=b # ", true},
        {"key with inner blank and brackets", "S", "a b]", "v", true},
        {"section opening with a bracket", "[S", "k", "v", true},
        {"LF in value", "S", "k", "a\n[Evil]\nx=1", false},
        {"CR in value", "S", "k", "a\rb", false},
        {"NUL in value", "S", "k", "a\0b"s, false},
        {"LF in key", "S", "a\nb", "v", false},
        {"NUL in key", "S", "a\0b"s, "v", false},
        {"CR in section", "S\r", "k", "v", false},
        {"bracket in section", "S]x", "k", "v", false},
        {"equals in key", "S", "a=b", "v", false},
        {"key opening with a bracket", "S", "[k", "v", false},
        {"key opening with a semicolon", "S", ";k", "v", false},
        {"empty key", "S", "", "v", false},
        {"all-blank key", "S", " \t", "v", false},
        {"key with a leading blank", "S", " k", "v", false},
        {"key with a trailing blank", "S", "k\v", "v", false},
        {"section with a leading blank", " S", "k", "v", false},
        {"section with a trailing blank", "S\f", "k", "v", false},
    };
    for (const StorableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const bool storable = IniText::IsStorableSection(c.section) &&
                              IniText::IsStorableKey(c.key) && IniText::IsStorableValue(c.value);
        EXPECT_EQ(storable, c.storable);
        if (storable) {
            // The text already has a key named k in another section, so storing a value must
            // neither pick that one up nor disturb it.
            IniText text("[Other]\r\nk=0\r\n");
            text.Set(c.section, c.key, c.value);
            EXPECT_EQ(text.Find(c.section, c.key), c.value);
            EXPECT_EQ(text.Find("Other", "k"), "0");
        }
    }
}

}  // namespace
}  // namespace kitforge
