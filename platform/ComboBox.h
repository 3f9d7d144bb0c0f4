#pragma once

#include "platform/ControlHook.h"
#include "platform/WindowsNames.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kitforge {

class Dialog;

// GetWindowText and SetWindowText are <windows.h> macros: see platform/WindowsNames.h.
#ifdef GetWindowText
#define KITFORGE_FORWARD_GET_WINDOW_TEXT
#endif
#ifdef SetWindowText
#define KITFORGE_FORWARD_SET_WINDOW_TEXT
#endif
#pragma push_macro("GetWindowText")
#pragma push_macro("SetWindowText")
#undef GetWindowText
#undef SetWindowText

// A combo box of a dialog's template, reached through an object that a subclass can extend:
// SubclassDlgItem attaches the object to the control, after which the object sees the keys
// pressed in the control and the notifications it reflects to itself.
class ComboBox : public ControlHook {
public:
    ComboBox() = default;
    ~ComboBox() override;
    ComboBox(const ComboBox&) = delete;
    ComboBox& operator=(const ComboBox&) = delete;

    // False when the dialog has no window yet.
    bool SubclassDlgItem(int controlId, Dialog& parent);

    int GetCount() const;
    int AddString(std::string_view text);
    std::string GetLBText(int row) const;
    int GetCurSel() const;
    void SetCurSel(int row);  // -1 clears the selection and the edit field
    // Selects the first item after startAfter (-1: from the top) that begins with prefix,
    // ignoring case, and puts its text into the edit field. The item, or -1 when none.
    int SelectString(int startAfter, std::string_view prefix);
    std::string GetWindowText() const;
    void SetWindowText(std::string_view text);
    // The edit selection, start in the low 16 bits and end in the high ones.
    std::int32_t GetEditSel() const;
    void SetEditSel(int start, int end);  // end -1: to the end of the text

    void PreTranslateKeyDown(int key) override;
    bool OnReflectedNotify(Notify code) override;

private:
    Dialog* parent_ = nullptr;
    int controlId_ = 0;

public:
    // A call that <windows.h> renamed to its own spelling of a member's name comes in here.
#ifdef KITFORGE_FORWARD_GET_WINDOW_TEXT
    std::string KITFORGE_WINDOWS_SPELLING(GetWindowText)() const {
        return GetWindowText();
    }
#endif
#ifdef KITFORGE_FORWARD_SET_WINDOW_TEXT
    void KITFORGE_WINDOWS_SPELLING(SetWindowText)(std::string_view text) {
        SetWindowText(text);
    }
#endif
};

#pragma pop_macro("SetWindowText")
#pragma pop_macro("GetWindowText")
#undef KITFORGE_FORWARD_SET_WINDOW_TEXT
#undef KITFORGE_FORWARD_GET_WINDOW_TEXT

}  // namespace kitforge
