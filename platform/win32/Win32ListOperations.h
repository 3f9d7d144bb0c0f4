#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kitforge {

struct ControlTemplate;

// The list of a list box or of a combo box, through the control's own messages. Rows are
// numbered from 0; -1 means none. A refused or failed operation reads as -1, empty or nothing.
class Win32ListOperations {
public:
    // The list of the control, or nothing when its kind has none.
    static std::optional<Win32ListOperations> Of(HWND control, const ControlTemplate* row);

    int Count() const;
    int Add(std::string_view text) const;  // the new row
    int Delete(int row) const;             // the rows left
    std::intptr_t Data(int row) const;
    void SetData(int row, std::intptr_t data) const;
    int CurSel() const;
    // -1, or a row that is not there, clears the selection; a combo box's edit field with it.
    void SetCurSel(int row) const;
    std::string Text(int row) const;

private:
    struct Messages;
    Win32ListOperations(HWND control, const Messages& messages)
        : control_(control), messages_(&messages) {}

    HWND control_;
    const Messages* messages_;
};

}  // namespace kitforge
