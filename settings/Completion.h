#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kitforge {

// The completion of the auto-complete combo box, free of any control: given the edit field's
// text and selection after a change, it gives what the field and the list are to show.

// Positions are byte offsets into the UTF-8 text; an end of -1 stands for the end of the text.
struct EditSelection {
    int start;
    int end;
};

// The field's text, its selection (always concrete: 0 <= start <= end <= text length) and the
// list item to select, -1 for none.
struct CompletionResult {
    std::string text;
    EditSelection selection;
    int selectedItem;
};

// Completes the text when armed (any key but Delete and Backspace was the last one pressed):
// the first item that begins with the text, compared without regard to ASCII letter case,
// replaces the text and becomes the selected item. With the caret at the end of the text the
// added remainder is highlighted; a caret or selection inside the text stays where it was. With
// no such item the text and caret stay and no item is selected. An empty text is never completed,
// so that emptying the field keeps it empty. When not armed, the text, the selection and
// currentItem come back as given. A selection of std::nullopt means the combo box reported none
// (CB_ERR); it counts as a caret at the end.
CompletionResult Complete(std::string_view text, std::optional<EditSelection> selection,
                          std::span<const std::string> items, bool armed, int currentItem);

// The combo box's packed selection (start in the low 16 bits, end in the high 16 bits) as a
// selection: -1 (CB_ERR) gives std::nullopt; otherwise both halves are read as unsigned.
std::optional<EditSelection> UnpackEditSelection(std::int32_t packed);

// The index of the first item that begins with prefix without regard to ASCII letter case, -1 if
// none does. The empty prefix begins every item.
int FindItemWithPrefix(std::span<const std::string> items, std::string_view prefix);

}  // namespace kitforge
