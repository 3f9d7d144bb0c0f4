#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

namespace kitforge {

// What a simple combo box does beyond its list (Win32ListOperations): its edit field and its
// selection there, in the framework's byte offsets of the UTF-8 text, and the prefix search.
class Win32ComboBox {
public:
    explicit Win32ComboBox(HWND control) : control_(control) {}

    // The edit field, where the keys arrive; the combo box itself if it has none.
    HWND Edit() const;
    // Selects the first item after startAfter (-1: from the top) that begins with prefix,
    // ignoring case, and puts its text into the edit field. The item, or -1 when none.
    int SelectString(int startAfter, std::string_view prefix) const;
    // The edit selection, start in the low 16 bits and end in the high ones.
    std::int32_t EditSelection() const;
    // A negative start or end stands for the end of the text.
    void SetEditSelection(int start, int end) const;
    // Shows the first item that begins with the edit field's text in the list, or none,
    // leaving the edit field as it is.
    void FollowTypedText() const;

private:
    HWND control_;
};

}  // namespace kitforge
