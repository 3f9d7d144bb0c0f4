// Fuzzes the completion of the auto-complete combo box, alone and while keys are typed into a
// field the way an edit control applies them. Properties: a selected item begins with the text
// without regard to ASCII case and is the first such item, and the field then shows it; with
// no item selected the text stays as typed; the selection always lies inside the shown text
// (0 <= start <= end <= length); with the caret at the end the completed remainder is
// highlighted, with the caret inside it stays; when not armed nothing changes; a selection
// inside 16 bits survives the combo box's packing and unpacking.
//
// Input layout: byte 0 gives the number of list items (modulo 9), each then a length-prefixed
// string; then the text as a length-prefixed string; a flags byte (bit 0: armed, bit 1: the
// combo box reports no selection); the selection's start and end as one byte each, where 255
// stands for -1 and 254 for 0xFFFF; the current item as one byte (255 for -1). The rest is a
// sequence of keys, two bytes each: the key's kind (modulo 6: type a character, Backspace,
// Delete, place the caret, select a range, a change without a key) and its argument.

#include "settings/Completion.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/ReferenceIni.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kitforge::fuzz {
namespace {

constexpr int kMaxItems = 9;
constexpr int kSelectionEndOfText = 255;
constexpr int kSelectionBeyond16Bits = 254;

struct CompletionCase {
    std::vector<std::string> items;
    std::string text;
    std::optional<EditSelection> selection;
    bool armed = false;
    int currentItem = -1;
};

int Position(std::uint8_t byte) {
    if (byte == kSelectionEndOfText) {
        return -1;
    }
    return byte == kSelectionBeyond16Bits ? 0xFFFF : byte;
}

CompletionCase Split(FuzzInput& input) {
    CompletionCase c;
    const int count = input.TakeByte() % kMaxItems;
    for (int i = 0; i < count; ++i) {
        c.items.push_back(input.TakeString());
    }
    c.text = input.TakeString();
    const std::uint8_t flags = input.TakeByte();
    c.armed = (flags & 1U) != 0;
    const int start = Position(input.TakeByte());
    const int end = Position(input.TakeByte());
    if ((flags & 2U) == 0) {
        c.selection = EditSelection{start, end};
    }
    const std::uint8_t item = input.TakeByte();
    c.currentItem = item == 255 ? -1 : item;
    return c;
}

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

bool BeginsWith(std::string_view item, std::string_view text) {
    return item.size() >= text.size() && ReferenceIni::SameName(item.substr(0, text.size()), text);
}

std::optional<std::size_t> FirstBeginningWith(const std::vector<std::string>& items,
                                              std::string_view text) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (BeginsWith(items[i], text)) {
            return i;
        }
    }
    return std::nullopt;
}

bool IsConcrete(std::optional<EditSelection> selection, int length) {
    return selection && 0 <= selection->start && selection->start <= selection->end &&
           selection->end <= length;
}

bool SameSelection(EditSelection left, EditSelection right) {
    return left.start == right.start && left.end == right.end;
}

void CheckPacking(EditSelection selection) {
    if (selection.end > 0xFFFF || (selection.start == 0xFFFF && selection.end == 0xFFFF)) {
        return;  // beyond 16 bits, or the one packed value that reads as CB_ERR
    }
    // Packed as the combo box reports it: start in the low half, end in the high half.
    const auto packed = static_cast<std::uint32_t>(selection.start) |
                        (static_cast<std::uint32_t>(selection.end) << 16U);
    const std::optional<EditSelection> unpacked =
        UnpackEditSelection(static_cast<std::int32_t>(packed));
    Require(unpacked && SameSelection(*unpacked, selection), "a selection survives packing");
}

void CheckUnarmed(const CompletionCase& c, const CompletionResult& result) {
    Require(result.text == c.text, "unarmed, the text stays");
    Require(result.selectedItem == c.currentItem, "unarmed, the current item stays");
    if (IsConcrete(c.selection, Length(c.text))) {
        Require(SameSelection(result.selection, *c.selection), "unarmed, the selection stays");
    }
}

void CheckArmed(const CompletionCase& c, const CompletionResult& result) {
    const int n = Length(c.text);
    const std::optional<std::size_t> first =
        c.text.empty() ? std::nullopt : FirstBeginningWith(c.items, c.text);
    if (!first) {
        Require(result.selectedItem == -1, "an item is selected only when one begins the text");
        Require(result.text == c.text, "without a matching item the text stays as typed");
    } else {
        Require(result.selectedItem == static_cast<int>(*first),
                "the first item that begins with the text is selected");
        Require(result.text == c.items[*first], "the field shows the selected item");
    }
    const bool caretAtEnd = !c.selection || c.selection->end == -1 || c.selection->end >= n;
    if (caretAtEnd) {
        Require(SameSelection(result.selection, EditSelection{n, Length(result.text)}),
                "with the caret at the end the completed remainder is highlighted");
    } else if (IsConcrete(c.selection, n)) {
        Require(SameSelection(result.selection, *c.selection), "a caret inside the text stays");
    }
}

CompletionResult CheckComplete(const CompletionCase& c) {
    const CompletionResult result = Complete(c.text, c.selection, c.items, c.armed, c.currentItem);
    Require(0 <= result.selection.start && result.selection.start <= result.selection.end &&
                result.selection.end <= Length(result.text),
            "the selection lies inside the shown text");
    if (c.armed) {
        CheckArmed(c, result);
    } else {
        CheckUnarmed(c, result);
    }
    CheckPacking(result.selection);
    return result;
}

// Applies one key to the field as an edit control does, then completes with the flag that the
// key leaves: Delete and Backspace disarm, every other key arms; a change without a key (a
// paste from the context menu) keeps the flag.
class Field {
public:
    Field(CompletionCase state, EditSelection selection)
        : state_(std::move(state)), selection_(selection) {}

    void Press(std::uint8_t kind, std::uint8_t argument) {
        const int n = Length(state_.text);
        switch (kind % 6) {
            case 0:
                return Replace(std::string(1, static_cast<char>(argument)), 0, 0, true);
            case 1:
                return Replace("", Collapsed() ? 1 : 0, 0, false);
            case 2:
                return Replace("", 0, Collapsed() ? 1 : 0, false);
            case 3:
                return Move(argument % (n + 1), argument % (n + 1));
            case 4:
                return Move(argument % (n + 1), n);
            default:
                return Replace("", 0, 0, state_.armed);
        }
    }

private:
    bool Collapsed() const { return selection_.start == selection_.end; }
    void Move(int start, int end) { selection_ = EditSelection{start, end}; }

    void Replace(const std::string& insert, int before, int after, bool armed) {
        const int start = std::max(0, selection_.start - before);
        const int end = std::min(Length(state_.text), selection_.end + after);
        std::string edited = state_.text.substr(0, static_cast<std::size_t>(start));
        edited.append(insert).append(state_.text, static_cast<std::size_t>(end));
        const int caret = start + Length(insert);
        state_.text = std::move(edited);
        state_.selection = EditSelection{caret, caret};
        state_.armed = armed;
        const CompletionResult result = CheckComplete(state_);
        state_.text = result.text;
        state_.currentItem = result.selectedItem;
        selection_ = result.selection;
    }

    CompletionCase state_;
    EditSelection selection_;
};

}  // namespace
}  // namespace kitforge::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kitforge::fuzz;
    FuzzInput input(data, size);
    const CompletionCase c = Split(input);
    const kitforge::CompletionResult first = CheckComplete(c);
    CompletionCase typed = c;
    typed.text = first.text;
    typed.currentItem = first.selectedItem;
    Field field(typed, first.selection);
    while (!input.AtEnd()) {
        const std::uint8_t kind = input.TakeByte();
        field.Press(kind, input.TakeByte());
    }
    return 0;
}
