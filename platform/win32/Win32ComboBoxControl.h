#pragma once

#include "platform/win32/Win32ListBoxControl.h"

namespace kitforge {

// A simple combo box: an edit field over a list that is always shown, taking texts of any
// length. Typing reports EditUpdate (first to the attached hook, which may keep it) and then
// EditChange, and the list shows the first item that begins with the typed text; a pick in the
// list reports SelChange. What the program sets or selects reports nothing. Selections in the
// edit field are in the framework's byte offsets of the UTF-8 text.
class Win32ComboBoxControl final : public Win32ListBoxControl {
public:
    static const Blueprint kBlueprint;

    Win32ComboBoxControl(HWND handle, const ControlTemplate& row);

    // The edit field; the combo box itself if it has none.
    HWND KeyWindow() const override;
    void SetText(std::string_view text) override;
    void SelectAll() override;

    // Selects the first item after startAfter (-1: from the top) that begins with prefix,
    // ignoring case, and puts its text into the edit field. The item, or -1 when none.
    int SelectString(int startAfter, std::string_view prefix) override;
    // The edit selection, start in the low 16 bits and end in the high ones.
    std::int32_t EditSel() const override;
    // A negative start or end stands for the end of the text.
    void SetEditSel(int start, int end) override;

protected:
    bool KeepsNotification(Notify code) override;

private:
    // Shows the first item that begins with the edit field's text in the list, or none,
    // leaving the edit field as it is.
    void FollowTypedText();
};

}  // namespace kitforge
