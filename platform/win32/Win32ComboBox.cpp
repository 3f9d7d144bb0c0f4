#include "platform/win32/Win32ComboBox.h"

#include "platform/win32/Win32WindowText.h"
#include "platform/windows/WideText.h"

#include <string>

namespace kitforge {

HWND Win32ComboBox::Edit() const {
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size is filled in first.
    info.cbSize = sizeof(info);
    return GetComboBoxInfo(control_, &info) != FALSE && info.hwndItem != nullptr ? info.hwndItem
                                                                                 : control_;
}

int Win32ComboBox::SelectString(int startAfter, std::string_view prefix) const {
    const std::wstring wide = WideFromText(prefix);
    const auto row =
        static_cast<int>(SendMessageW(control_, CB_SELECTSTRING, static_cast<WPARAM>(startAfter),
                                      reinterpret_cast<LPARAM>(wide.c_str())));
    return row < 0 ? -1 : row;
}

std::int32_t Win32ComboBox::EditSelection() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(control_, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const std::wstring text = WindowTextOf(control_);
    const auto startBytes =
        static_cast<std::uint32_t>(ByteOffsetOfUnit(text, static_cast<int>(start))) & 0xFFFFU;
    const auto endBytes =
        static_cast<std::uint32_t>(ByteOffsetOfUnit(text, static_cast<int>(end))) & 0xFFFFU;
    // A selection from byte 1 to byte 5 is packed as 0x00050001.
    return static_cast<std::int32_t>(startBytes | (endBytes << 16U));
}

void Win32ComboBox::SetEditSelection(int start, int end) const {
    const std::wstring text = WindowTextOf(control_);
    const int length = static_cast<int>(text.size());
    // The end is taken in units, without conversion. With five units of text, (0, -1) sends 0 and
    // 5 and selects everything, while (-1, -1) puts the caret at the end.
    const int from = start < 0 ? length : UnitOfByteOffset(text, start);
    const int to = end < 0 ? length : UnitOfByteOffset(text, end);
    SendMessageW(control_, CB_SETEDITSEL, 0, MAKELPARAM(from, to));
}

void Win32ComboBox::FollowTypedText() const {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(control_, &info) == FALSE || info.hwndList == nullptr) {
        return;
    }
    const std::wstring typed = WindowTextOf(control_);
    // CB_ERR is -1, which LB_SETCURSEL takes as clearing the selection, so empty or unmatched text
    // leaves no row marked.
    LRESULT row = CB_ERR;
    if (!typed.empty()) {
        row = SendMessageW(control_, CB_FINDSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(typed.c_str()));
    }
    // Straight to the list: the combo box's own selection would replace the typed text.
    SendMessageW(info.hwndList, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

}  // namespace kitforge
