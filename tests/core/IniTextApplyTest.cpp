/*
 * Checks that IniText::Apply, given a whole list of edits, leaves the same text and returns the
 * same change flag as Set and Remove called edit by edit. The expected result is computed by
 * OneByOne, so no case spells out its final text. A table of named cases covers chosen layouts,
 * and a loop over 20000 seeds then compares random texts and edits from RandomIni.
 */
#include "options/IniText.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kitforge {
namespace {

using Edit = IniText::Edit;

// What Set and Remove one by one leave, and whether any of them changed the text.
std::pair<std::string, bool> OneByOne(const std::string& original, const std::vector<Edit>& edits) {
    IniText text(original);
    // Sums up the steps instead of comparing the first and last text: once a call has returned
    // true the flag stays true, even if a later edit undoes that change.
    bool changed = false;
    for (const Edit& edit : edits) {
        // The call stands left of || so that it runs for every edit; with changed first,
        // short-circuiting would skip all edits after the first change.
        changed = (edit.value ? text.Set(edit.section, edit.key, *edit.value)
                              : text.Remove(edit.section, edit.key)) ||
                  changed;
    }
    return {text.Text(), changed};
}

void ExpectSameAsOneByOne(const std::string& original, const std::vector<Edit>& edits,
                          const std::string& what) {
    const auto [expected, expectedChange] = OneByOne(original, edits);
    // Starts again from the original text, so that nothing done in the reference run reaches the
    // batch.
    IniText text(original);
    const bool changed = text.Apply(edits);
    EXPECT_EQ(text.Text(), expected) << what;
    EXPECT_EQ(changed, expectedChange) << what;
}

struct ApplyCase {
    const char* name;
    std::string text;
    // Applied in list order. A value of {} or std::nullopt removes the key, while "" sets it to an
    // empty value.
    std::vector<Edit> edits;
};

TEST(IniTextApply, LeavesWhatSetAndRemoveOneByOneLeave) {
    // Repeats the User_Info header, and the PopServer key in another case, so that edits meet
    // duplicates as well as a comment and an empty line at a section's end.
    const std::string installer =
        "; Morvik installer\r\n[General]\r\nAPP_VERSION=5.2\r\n[User_Info]\r\n"
        "ICON_SHORTCUT_NAME=\"Morvik\"\r\nUSER_FILE1=a\r\n; files end here\r\n\r\n"
        "[Component_1]\r\nFile01=x.dll\r\n[custom]\r\nPopServer=pop\r\npopserver=dup\r\n"
        "  Imap = old \r\n[User_Info]\r\nUSER_FILE2=later section\r\n";
    // The cases with a lone CR matter because a removal can change how lines are split. In
    // "[S]\rk=v\r\n\n", taking out "k=v\r\n" puts the CR after [S] next to the last LF, and the
    // two now read as one line end. Edits later in the list have to work on that new layout.
    const ApplyCase cases[] = {
        {"installer file, three sections, every kind of write",
         installer,
         {{"Custom", "PopServer", "mail"},
          {"CUSTOM", "IMAP", "new"},
          {"User_Info", "ICON_SHORTCUT_NAME", "Morvik"},
          {"User_Info", "USER_FILE2", "f2"},
          {"User_Info", "USER_FILE3", ""},
          {"Included", "INSTALL_TONEBRISK", "1"},
          {"Custom", "SiteSetting01", "s1"},
          {"Included", "Second", "2"},
          {"Extra", "A", "a"},
          {"Custom", "SiteSetting02", "s2"}}},
        {"repeats of one key",
         installer,
         {{"Custom", "PopServer", "a"},
          {"custom", "popSERVER", "b"},
          {"Custom", "PopServer", std::nullopt},
          {"Custom", "PopServer", "c"},
          {"Custom", "PopServer", "c"},
          {"Custom", "New", "1"},
          {"Custom", "New", std::nullopt},
          {"Custom", "New", std::nullopt},
          {"Custom", "Newer", "2"}}},
        {"removing every key, then adding",
         installer,
         {{"Component_1", "File01", std::nullopt},
          {"Component_1", "File02", "y.dll"},
          {"User_Info", "ICON_SHORTCUT_NAME", std::nullopt},
          {"User_Info", "USER_FILE1", std::nullopt},
          {"User_Info", "USER_FILE1", "again"}}},
        {"a value and its quoted form",
         "[S]\nk=\"v\"\nj=' w '\n",
         {{"S", "k", "v"}, {"S", "j", " w "}, {"S", "k", "\"v\""}, {"S", "j", "w"}}},
        {"empty text", "", {{"S", "k", "v"}, {"T", "k", ""}, {"s", "j", "w"}, {"T", "k", {}}}},
        {"no line end at all", "[S]", {{"S", "k", "v"}, {"T", "k", "w"}}},
        {"last line a key without its end", "[S]\nk=v", {{"S", "k", "w"}, {"S", "j", "x"}}},
        {"last line removed", "[S]\r\nk=v", {{"S", "k", {}}, {"S", "j", "x"}}},
        {"text outside the sections ends without its end", "[S]\nk=v\n[T]\nz", {{"U", "a", "b"}}},
        {"lines above the first header are no section's", "k=v\n[S]\n", {{"", "k", "w"}}},
        {"a header without a name", "k=v\n[]\nk=1\n", {{"", "k", "w"}, {"", "j", "x"}}},
        {"CR alone before an empty LF line", "[S]\rk=v\n\n", {{"S", "j", "1"}, {"S", "i", "2"}}},
        {"a removal joins CR and LF into the first line end",
         "[S]\rk=v\r\n\n[T]\rt=1\r",
         {{"S", "k", {}}, {"S", "j", "1"}, {"U", "u", "2"}}},
        {"a removal joins CR and LF inside the text",
         "[S]\r\na=1\rk=v\r\n\nb=2\r",
         {{"S", "k", {}}, {"S", "a", "3"}, {"S", "n", "4"}}},
        {"duplicates below a removed key all go",
         "[S]\nk=1\n;c\nK=2\nk=3\n[T]\nk=4\n",
         {{"S", "k", {}}, {"T", "k", {}}, {"S", "k", "5"}}},
        {"nothing to change",
         installer,
         {{"Custom", "PopServer", "pop"}, {"Nowhere", "A", {}}, {"Custom", "Missing", {}}}},
    };
    for (const ApplyCase& c : cases) {
        ExpectSameAsOneByOne(c.text, c.edits, c.name);
    }
}

// Texts made of the pieces that matter to an edit: repeated and case-varied sections and
// keys, comments, lines without "=", empty lines, quoted values, blanks, and every line end.
class RandomIni {
public:
    // One seed fixes the whole sequence of draws, so the seed in a failure message brings the same
    // case back with the same standard library.
    explicit RandomIni(unsigned seed) : random_(seed) {}

    std::string Text() {
        static const char* const lines[] = {
            "[S]",  "[s]",  " [T] ", "[U", "[]", "k=1",   "K=\"1\"", "j = 2 ",
            "\tk=", ";k=3", "other", "",   "",   "i='x'", "k==",
        };
        // A line ended by CR and followed by an empty line ended by LF yields a CRLF across two
        // pieces.
        static const char* const ends[] = {"\n", "\r\n", "\r", "\r", "\n"};
        std::string text;
        // Gives 0 to 11 lines, so empty texts occur too.
        const std::size_t count = Pick(12);
        for (std::size_t line = 0; line < count; ++line) {
            text += lines[Pick(std::size(lines))];
            text += ends[Pick(std::size(ends))];
        }
        // Drops only the final LF: a text ending in CRLF keeps its CR and then ends in a lone CR.
        if (Pick(3) == 0 && !text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        return text;
    }

    std::vector<Edit> Edits() {
        // No piece in Text holds a [V] header or a key n, so some edits name what the text lacks.
        static const char* const sections[] = {"S", "s", "T", "U", "", "V"};
        static const char* const keys[] = {"k", "K", "j", "i", "n"};
        static const char* const values[] = {"1", "\"1\"", "2", "", "x", "'x'", " 2 "};
        std::vector<Edit> edits;
        const std::size_t count = 1 + Pick(6);
        for (std::size_t edit = 0; edit < count; ++edit) {
            // One edit in three is a removal. The views point at string literals, so they stay
            // valid after this function returns.
            const std::optional<std::string_view> value =
                Pick(3) == 0 ? std::nullopt
                             : std::optional<std::string_view>(values[Pick(std::size(values))]);
            // Braces evaluate their items from left to right, which keeps the section's draw ahead
            // of the key's.
            edits.push_back(
                {sections[Pick(std::size(sections))], keys[Pick(std::size(keys))], value});
        }
        return edits;
    }

private:
    // Returns an index from 0 to count - 1. count must be at least 1, since 0 would wrap round to
    // the largest std::size_t.
    std::size_t Pick(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
    }

    // Shared by Text and Edits and moved on by every draw, so a seed repeats a case only if the
    // two are called in the same order.
    std::mt19937 random_;
};

// Gives, for example, "[S] k=1; [T] j removed; " for one set and one removal.
std::string Described(const std::vector<Edit>& edits) {
    std::string text;
    for (const Edit& edit : edits) {
        text.append("[").append(edit.section).append("] ").append(edit.key);
        if (edit.value) {
            text.append("=").append(*edit.value).append("; ");
        } else {
            text.append(" removed; ");
        }
    }
    return text;
}

// Makes line ends visible in failure messages. Backslashes are not escaped, but RandomIni's pieces
// hold none, so two different texts still differ once escaped.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '\r') {
            escaped.append("\\r");
        } else if (c == '\n') {
            escaped.append("\\n");
        } else {
            escaped.push_back(c);
        }
    }
    return escaped;
}

TEST(IniTextApply, RandomTextsAndEditsMatchSetAndRemoveOneByOne) {
    for (unsigned seed = 0; seed < 20000; ++seed) {
        RandomIni random(seed);
        const std::string text = random.Text();
        const std::vector<Edit> edits = random.Edits();
        const auto [expected, expectedChange] = OneByOne(text, edits);
        IniText batch(text);
        const bool changed = batch.Apply(edits);
        // ASSERT ends the test at the first seed that differs, and the message carries the seed,
        // the text and the edits.
        ASSERT_EQ(Escaped(batch.Text()), Escaped(expected))
            << "seed " << seed << ": \"" << Escaped(text) << "\" " << Described(edits);
        ASSERT_EQ(changed, expectedChange) << "seed " << seed;
    }
}

}  // namespace
}  // namespace kitforge
