#include "platform/win32/Win32ComboBoxControl.h"

#include "platform/ControlHook.h"
#include "platform/DialogTemplate.h"
#include "platform/win32/Win32WindowText.h"
#include "platform/windows/WideText.h"

#include <string>

namespace kitforge {
namespace {

// The predefined class's atom in a dialog template.
constexpr WORD kComboBoxAtom = 0x0085;

// clang-format off
constexpr Win32Control::StyleRow kComboBoxRows[] = {
    {style::kAutoHScroll, CBS_AUTOHSCROLL},
    {style::kSort,        CBS_SORT},
    {style::kVScroll,     WS_VSCROLL},
};
// clang-format on

constexpr Win32ListBoxControl::ListMessages kComboBoxMessages{
    CB_GETCOUNT,  CB_ADDSTRING, CB_DELETESTRING, CB_GETITEMDATA, CB_SETITEMDATA,
    CB_GETCURSEL, CB_SETCURSEL, CB_GETLBTEXTLEN, CB_GETLBTEXT,
};

constexpr Win32Control::NotifyRow kComboBoxNotifications[] = {
    {CBN_SELCHANGE, Notify::SelChange},
    {CBN_EDITCHANGE, Notify::EditChange},
    {CBN_EDITUPDATE, Notify::EditUpdate},
};

}  // namespace

// Like the list box, the combo box keeps the height the template gives it.
const Win32Control::Blueprint Win32ComboBoxControl::kBlueprint{
    kComboBoxAtom, CBS_SIMPLE | CBS_NOINTEGRALHEIGHT, kComboBoxRows};

Win32ComboBoxControl::Win32ComboBoxControl(HWND handle, const ControlTemplate& row)
    : Win32ListBoxControl(handle, row, kComboBoxMessages, kComboBoxNotifications) {
    // A stored value of any length is shown, typed and written back whole.
    SendMessageW(handle, CB_LIMITTEXT, 0, 0);
}

HWND Win32ComboBoxControl::KeyWindow() const {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    return GetComboBoxInfo(Handle(), &info) != FALSE && info.hwndItem != nullptr ? info.hwndItem
                                                                                 : Handle();
}

void Win32ComboBoxControl::SetText(std::string_view text) {
    const QuietChanges quiet(*this);
    Win32ListBoxControl::SetText(text);
}

void Win32ComboBoxControl::SelectAll() {
    SendMessageW(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
}

int Win32ComboBoxControl::SelectString(int startAfter, std::string_view prefix) {
    const QuietChanges quiet(*this);
    const std::wstring wide = WideFromText(prefix);
    const auto row =
        static_cast<int>(SendMessageW(Handle(), CB_SELECTSTRING, static_cast<WPARAM>(startAfter),
                                      reinterpret_cast<LPARAM>(wide.c_str())));
    return row < 0 ? -1 : row;
}

std::int32_t Win32ComboBoxControl::EditSel() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Handle(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const std::wstring text = WindowTextOf(Handle());
    const auto startBytes =
        static_cast<std::uint32_t>(ByteOffsetOfUnit(text, static_cast<int>(start))) & 0xFFFFU;
    const auto endBytes =
        static_cast<std::uint32_t>(ByteOffsetOfUnit(text, static_cast<int>(end))) & 0xFFFFU;
    return static_cast<std::int32_t>(startBytes | (endBytes << 16U));
}

void Win32ComboBoxControl::SetEditSel(int start, int end) {
    const std::wstring text = WindowTextOf(Handle());
    const int length = static_cast<int>(text.size());
    const int from = start < 0 ? length : UnitOfByteOffset(text, start);
    const int to = end < 0 ? length : UnitOfByteOffset(text, end);
    SendMessageW(Handle(), CB_SETEDITSEL, 0, MAKELPARAM(from, to));
}

// The list follows the typed text before the program sees the change, and again once the edit
// field has settled: the combo box would otherwise clear it.
bool Win32ComboBoxControl::KeepsNotification(Notify code) {
    if (code != Notify::EditUpdate && code != Notify::EditChange) {
        return false;
    }
    FollowTypedText();
    return code == Notify::EditUpdate && Hook() != nullptr && Hook()->OnReflectedNotify(code);
}

void Win32ComboBoxControl::FollowTypedText() {
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(Handle(), &info) == FALSE || info.hwndList == nullptr) {
        return;
    }
    const QuietChanges quiet(*this);
    const std::wstring typed = WindowTextOf(Handle());
    LRESULT row = CB_ERR;
    if (!typed.empty()) {
        row = SendMessageW(Handle(), CB_FINDSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(typed.c_str()));
    }
    // Straight to the list: the combo box's own selection would replace the typed text.
    SendMessageW(info.hwndList, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

}  // namespace kitforge
