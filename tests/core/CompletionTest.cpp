#include "settings/Completion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kitforge {
namespace {

// The order matters, since the first item that fits wins: "pop" finds item 0 and not item 1. The
// tests also rely on the lengths 15, 11 and 16, which are the ends of the highlighted remainders.
const std::vector<std::string> kItems{"POP Server Name", "POP Account", "SMTP Server Name"};

// The edit field of the combo box as the administrator changes it: a key is applied to the text
// and the selection the way an edit control does, then the completion runs with the flag that
// the key leaves (Delete and Backspace disarm, every other key arms).
class ComboField {
public:
    void Type(char c) { Edit(std::string(1, c), 0, 0, true); }
    // With text highlighted, the key removes the highlight alone; only a bare caret takes one
    // character before it. After a completion, the first Backspace therefore just drops the
    // proposed remainder.
    void Backspace() { Edit("", selection_.start == selection_.end ? 1 : 0, 0, false); }
    void Delete() { Edit("", 0, selection_.start == selection_.end ? 1 : 0, false); }
    void TypeAll(std::string_view keys) {
        for (char c : keys) Type(c);
    }
    // An empty selection stands for the caret, so start and end are equal.
    void PlaceCaret(int position) { selection_ = {position, position}; }
    // Places text without running the completion, and leaves the selected item as it was. A test
    // can so start from a text that no key has completed.
    void SetText(std::string text) {
        text_ = std::move(text);
        PlaceCaret(static_cast<int>(text_.size()));
    }

    const std::string& text() const { return text_; }
    EditSelection selection() const { return selection_; }
    int item() const { return item_; }

private:
    // Replaces the selection with `insert`; an empty selection first widens by `before`
    // characters before the caret and `after` characters behind it.
    void Edit(const std::string& insert, int before, int after, bool armed) {
        const int size = static_cast<int>(text_.size());
        // The limits keep Backspace at the start and Delete at the end of the text from reaching
        // outside it, where substr and append would throw.
        const int start = std::max(0, selection_.start - before);
        const int end = std::min(size, selection_.end + after);
        std::string edited = text_.substr(0, static_cast<std::size_t>(start));
        edited.append(insert).append(text_, static_cast<std::size_t>(end));
        text_ = std::move(edited);
        // The caret follows the inserted text, as in an edit control. Typing "a" over the
        // highlight {4, 15} of "POP Server Name" gives "POP a" with the caret at 5.
        const int caret = start + static_cast<int>(insert.size());
        // The item of the previous key goes in as the current one, because a call that is not
        // armed hands it back unchanged.
        const CompletionResult result =
            Complete(text_, EditSelection{caret, caret}, kItems, armed, item_);
        text_ = result.text;
        selection_ = result.selection;
        item_ = result.selectedItem;
    }

    std::string text_;
    EditSelection selection_{0, 0};
    int item_ = -1;
};

void ExpectField(const ComboField& field, const std::string& text, EditSelection selection,
                 int item) {
    EXPECT_EQ(field.text(), text);
    EXPECT_EQ(field.selection().start, selection.start);
    EXPECT_EQ(field.selection().end, selection.end);
    EXPECT_EQ(field.item(), item);
}

TEST(CompletionTyping, FirstLetterCompletesToFirstItemWithRemainderHighlighted) {
    ComboField field;
    field.Type('p');
    ExpectField(field, "POP Server Name", {1, 15}, 0);
}

TEST(CompletionTyping, TypingOnOverwritesTheRemainderAndFindsTheSecondItem) {
    ComboField field;
    field.TypeAll("pop ");
    // Each key overwrites the remainder that the key before it proposed, so the text handed to the
    // completion is "POP " here, not the whole item with a letter added.
    ExpectField(field, "POP Server Name", {4, 15}, 0);
    field.Type('a');
    ExpectField(field, "POP Account", {5, 11}, 1);
}

TEST(CompletionTyping, LetterMatchingNoItemKeepsTheTypedRestAndSelectsNothing) {
    ComboField field;
    field.TypeAll("pop");
    ExpectField(field, "POP Server Name", {3, 15}, 0);
    field.TypeAll("server");
    // The "s" replaces the highlighted " Server Name", which leaves "POPs". No item begins so, and
    // the capitals taken from the item remain while the new letters stay as typed.
    ExpectField(field, "POPserver", {9, 9}, -1);
}

TEST(CompletionTyping, TakesTheLetterCaseOfTheItem) {
    ComboField field;
    field.TypeAll("smtp");
    ExpectField(field, "SMTP Server Name", {4, 16}, 2);
}

TEST(CompletionTyping, BackspaceAfterCompletionRemovesRemainderUntilNextLetter) {
    ComboField field;
    field.Type('p');
    field.Backspace();
    // Item 0 stays selected although the text is now just "P", since Backspace does not run a new
    // search.
    ExpectField(field, "P", {1, 1}, 0);
    field.Backspace();
    ExpectField(field, "", {0, 0}, 0);
    field.Type('s');
    ExpectField(field, "SMTP Server Name", {1, 16}, 2);
}

TEST(CompletionTyping, DeleteInsideTheTextShortensItWithoutCompleting) {
    ComboField field;
    field.SetText("POP Account");
    field.PlaceCaret(3);
    field.Delete();
    // The text without its space fits no item, yet -1 comes from the start of the field: no armed
    // key has set an item.
    ExpectField(field, "POPAccount", {3, 3}, -1);
}

TEST(CompletionTyping, LetterInEmptyFieldMatchingNothingStaysWithCaretAfterIt) {
    ComboField field;
    field.Type('x');
    ExpectField(field, "x", {1, 1}, -1);
}

TEST(CompletionTyping, LetterWithCaretInsideCompletesButLeavesTheCaret) {
    ComboField field;
    field.SetText("ST");
    field.PlaceCaret(1);
    field.Type('m');
    // The "m" lands between the two letters and gives "SmT", which "SMTP Server Name" begins with
    // when case is ignored. The caret was not at the end of the text, so it stays at 2 and nothing
    // is highlighted.
    ExpectField(field, "SMTP Server Name", {2, 2}, 2);
}

struct Case {
    const char* name;
    std::string text;
    // Empty when the edit field reports no selection at all, which is different from an empty
    // selection.
    std::optional<EditSelection> selection;
    bool armed;
    int currentItem;
    std::string expectedText;
    EditSelection expectedSelection;
    int expectedItem;
};

TEST(CompletionResult, FollowsTheSelectionRuleAndStaysInsideTheText) {
    // When the selection reaches the end of the typed text, a match highlights from there on:
    // "pop" with {1, -1} gives {3, 15}. A selection that ends earlier is kept, as {1, 3} in "smtp"
    // is. Without arming, text and item pass through, but the positions are still put in order and
    // held inside the text, so {9, 5} in "pop" becomes {3, 3}.
    const Case cases[] = {
        {"no edit selection, match", "p", std::nullopt, true, -1, "POP Server Name", {1, 15}, 0},
        {"no edit selection, no match", "x", std::nullopt, true, 2, "x", {1, 1}, -1},
        {"end -1 counts as caret at end",
         "pop",
         EditSelection{1, -1},
         true,
         -1,
         "POP Server Name",
         {3, 15},
         0},
        {"unpacked end 0xFFFF past the text",
         "pop",
         EditSelection{0, 0xFFFF},
         true,
         -1,
         "POP Server Name",
         {3, 15},
         0},
        {"selection inside kept on match",
         "smtp",
         EditSelection{1, 3},
         true,
         -1,
         "SMTP Server Name",
         {1, 3},
         2},
        {"selection inside kept without match",
         "abcd",
         EditSelection{1, 3},
         true,
         1,
         "abcd",
         {1, 3},
         -1},
        {"whole text typed exactly",
         "POP Account",
         EditSelection{11, 11},
         true,
         -1,
         "POP Account",
         {11, 11},
         1},
        {"text longer than every item",
         "POP Server Names",
         EditSelection{16, 16},
         true,
         0,
         "POP Server Names",
         {16, 16},
         -1},
        {"empty text is not completed", "", EditSelection{0, 0}, true, 0, "", {0, 0}, -1},
        {"only ASCII letters fold",
         "\xC3\xA4",
         EditSelection{2, 2},
         true,
         -1,
         "\xC3\xA4",
         {2, 2},
         -1},
        {"not armed returns the input", "p", EditSelection{1, 1}, false, 2, "p", {1, 1}, 2},
        {"not armed resolves end -1", "pop", EditSelection{1, -1}, false, -1, "pop", {1, 3}, -1},
        {"not armed clamps positions", "pop", EditSelection{9, 5}, false, -1, "pop", {3, 3}, -1},
        {"not armed puts the start first",
         "pop",
         EditSelection{2, 1},
         false,
         -1,
         "pop",
         {1, 2},
         -1},
        {"not armed without selection", "pop", std::nullopt, false, 0, "pop", {3, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CompletionResult result =
            Complete(c.text, c.selection, kItems, c.armed, c.currentItem);
        EXPECT_EQ(result.text, c.expectedText);
        EXPECT_EQ(result.selection.start, c.expectedSelection.start);
        EXPECT_EQ(result.selection.end, c.expectedSelection.end);
        EXPECT_EQ(result.selectedItem, c.expectedItem);
    }
}

TEST(CompletionItems, FindsFirstItemBeginningWithPrefixIgnoringAsciiCase) {
    EXPECT_EQ(FindItemWithPrefix(kItems, "pop"), 0);
    EXPECT_EQ(FindItemWithPrefix(kItems, "Pop A"), 1);
    EXPECT_EQ(FindItemWithPrefix(kItems, "sMtP server name"), 2);
    // A prefix longer than the item cannot match it, even where the whole item agrees.
    EXPECT_EQ(FindItemWithPrefix(kItems, "SMTP Server Name!"), -1);
    EXPECT_EQ(FindItemWithPrefix(kItems, "OP"), -1);
    // Every item begins with the empty prefix, so the first is found. The completion itself treats
    // empty text apart and selects nothing.
    EXPECT_EQ(FindItemWithPrefix(kItems, ""), 0);
    EXPECT_EQ(FindItemWithPrefix({}, "p"), -1);
    const std::vector<std::string> accented{"\xC3\x84rger", "\xC3\xA4rger"};
    // The two items differ only in the case of a letter outside ASCII, so the first must be passed
    // over.
    EXPECT_EQ(FindItemWithPrefix(accented, "\xC3\xA4"), 1);
}

TEST(CompletionPacking, UnpacksBothHalvesUnsignedAndMinusOneAsNoSelection) {
    EXPECT_FALSE(UnpackEditSelection(-1).has_value());
    // The low half holds the start and the high half the end: 0xFFFF0003 gives 3 and 0xFFFF.
    const auto atEnd = UnpackEditSelection(static_cast<std::int32_t>(0xFFFF0003u));
    ASSERT_TRUE(atEnd.has_value());
    EXPECT_EQ(atEnd->start, 3);
    EXPECT_EQ(atEnd->end, 0xFFFF);
    // Both halves have their top bit set, so reading either as a signed 16-bit number would give a
    // negative position. The end lies before the start here and is handed on that way.
    const auto high = UnpackEditSelection(static_cast<std::int32_t>(0x8001FFFEu));
    ASSERT_TRUE(high.has_value());
    EXPECT_EQ(high->start, 0xFFFE);
    EXPECT_EQ(high->end, 0x8001);
}

}  // namespace
}  // namespace kitforge
