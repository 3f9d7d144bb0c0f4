#include "settings/Completion.h"

#include "base/AsciiCase.h"
#include "settings/SettingText.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kitforge {

namespace {

constexpr std::uint32_t kLow16 = 0xFFFF;

// Capped so that the conversion to int cannot wrap to a negative length.
int LengthOf(std::string_view text) {
    return static_cast<int>(std::min<std::size_t>(text.size(), std::numeric_limits<int>::max()));
}

// Resolves an end of -1 and keeps both positions inside [0, length], start first.
EditSelection Concrete(EditSelection selection, int length) {
    // In a text of length 4, a selection from 5 to 2 becomes 2 to 4: the start is clamped to 4,
    // then the two are swapped.
    const int end = selection.end == -1 ? length : std::clamp(selection.end, 0, length);
    const int start = std::clamp(selection.start, 0, length);
    return EditSelection{std::min(start, end), std::max(start, end)};
}

}  // namespace

CompletionResult Complete(std::string_view text, std::optional<EditSelection> selection,
                          std::span<const std::string> items, bool armed, int currentItem) {
    const int n = LengthOf(text);
    if (!armed) {
        return CompletionResult{std::string(text),
                                Concrete(selection.value_or(EditSelection{n, n}), n), currentItem};
    }
    const int found = text.empty() ? -1 : FindItemWithPrefix(items, text);
    std::string shown = found == -1 ? std::string(text) : items[static_cast<std::size_t>(found)];
    const int length = LengthOf(shown);
    // A caret at the end highlights whatever the completion added; one inside the text stays.
    const bool caretAtEnd = !selection || selection->end == -1 || selection->end >= n;
    // Typing "PO" with "POP Server Name" in the list gives 2 to 15, highlighting the added part.
    // Without a match both lengths are equal, which leaves a plain caret at the end.
    const EditSelection after =
        caretAtEnd ? EditSelection{n, length} : Concrete(*selection, length);
    return CompletionResult{std::move(shown), after, found};
}

std::optional<EditSelection> UnpackEditSelection(std::int32_t packed) {
    if (packed == -1) {
        return std::nullopt;
    }
    // Made unsigned before the shift so that an end of 0x8000 or more brings in no sign bits. For
    // example, 0x00050002 gives start 2 and end 5.
    const auto bits = static_cast<std::uint32_t>(packed);
    return EditSelection{static_cast<int>(bits & kLow16), static_cast<int>(bits >> 16)};
}

int FindItemWithPrefix(std::span<const std::string> items, std::string_view prefix) {
    const auto match = std::find_if(items.begin(), items.end(), [prefix](const std::string& item) {
        return StartsWithIgnoringAsciiCase(item, prefix);
    });
    return match == items.end() ? -1 : static_cast<int>(match - items.begin());
}

}  // namespace kitforge
