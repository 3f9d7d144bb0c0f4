#pragma once

#include "platform/win32/Win32Control.h"

namespace kitforge {

// A list box, through the list's own messages. Rows are numbered from 0; -1 means none. A
// refused or failed operation reads as -1, empty or nothing. Only a change of the selection by
// the user is reported, as SelChange.
class Win32ListBoxControl : public Win32Control {
public:
    // The messages of the list operations: a list box's own, or those of a combo box's list.
    struct ListMessages {
        UINT count;
        UINT add;
        UINT remove;
        UINT getData;
        UINT setData;
        UINT getSelection;
        UINT setSelection;
        UINT textLength;
        UINT text;
    };

    static const Blueprint kBlueprint;

    Win32ListBoxControl(HWND handle, const ControlTemplate& row);

    int ListCount() const override;
    int ListAdd(std::string_view text) override;  // the new row
    int ListDelete(int row) override;             // the rows left
    std::intptr_t ListData(int row) const override;
    void SetListData(int row, std::intptr_t data) override;
    int ListCurSel() const override;
    // -1, or a row that is not there, clears the selection; a combo box's edit field with it.
    void SetListCurSel(int row) override;
    std::string ListText(int row) const override;

protected:
    Win32ListBoxControl(HWND handle, const ControlTemplate& row, const ListMessages& messages,
                        std::span<const NotifyRow> notifications);

private:
    const ListMessages& messages_;
};

}  // namespace kitforge
