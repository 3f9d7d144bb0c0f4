#include "platform/win32/Win32ListBoxControl.h"

#include "platform/DialogTemplate.h"
#include "platform/windows/WideText.h"

#include <algorithm>

namespace kitforge {
namespace {

// The predefined class's atom in a dialog template.
constexpr WORD kListBoxAtom = 0x0083;

// clang-format off
constexpr Win32Control::StyleRow kListBoxRows[] = {
    {style::kNotify,  LBS_NOTIFY},
    {style::kSort,    LBS_SORT},
    {style::kVScroll, WS_VSCROLL},
};
// clang-format on

constexpr Win32ListBoxControl::ListMessages kListBoxMessages{
    LB_GETCOUNT,  LB_ADDSTRING, LB_DELETESTRING, LB_GETITEMDATA, LB_SETITEMDATA,
    LB_GETCURSEL, LB_SETCURSEL, LB_GETTEXTLEN,   LB_GETTEXT,
};

constexpr Win32Control::NotifyRow kListBoxNotifications[] = {
    {LBN_SELCHANGE, Notify::SelChange},
};

}  // namespace

// The list keeps the height the template gives it rather than shrinking to whole rows, so it
// covers the same area on every system.
const Win32Control::Blueprint Win32ListBoxControl::kBlueprint{kListBoxAtom, LBS_NOINTEGRALHEIGHT,
                                                              kListBoxRows};

Win32ListBoxControl::Win32ListBoxControl(HWND handle, const ControlTemplate& row)
    : Win32ListBoxControl(handle, row, kListBoxMessages, kListBoxNotifications) {}

Win32ListBoxControl::Win32ListBoxControl(HWND handle, const ControlTemplate& row,
                                         const ListMessages& messages,
                                         std::span<const NotifyRow> notifications)
    : Win32Control(handle, row, notifications), messages_(messages) {}

int Win32ListBoxControl::ListCount() const {
    return static_cast<int>(SendMessageW(Handle(), messages_.count, 0, 0));
}

int Win32ListBoxControl::ListAdd(std::string_view text) {
    const QuietChanges quiet(*this);
    const std::wstring wide = WideFromText(text);
    const auto row = static_cast<int>(
        SendMessageW(Handle(), messages_.add, 0, reinterpret_cast<LPARAM>(wide.c_str())));
    return row < 0 ? -1 : row;
}

int Win32ListBoxControl::ListDelete(int row) {
    if (row < 0) {
        return -1;
    }
    const QuietChanges quiet(*this);
    const auto left =
        static_cast<int>(SendMessageW(Handle(), messages_.remove, static_cast<WPARAM>(row), 0));
    return left < 0 ? -1 : left;
}

std::intptr_t Win32ListBoxControl::ListData(int row) const {
    if (row < 0 || row >= ListCount()) {
        return -1;
    }
    return SendMessageW(Handle(), messages_.getData, static_cast<WPARAM>(row), 0);
}

void Win32ListBoxControl::SetListData(int row, std::intptr_t data) {
    if (row >= 0) {
        SendMessageW(Handle(), messages_.setData, static_cast<WPARAM>(row), data);
    }
}

int Win32ListBoxControl::ListCurSel() const {
    const auto row = static_cast<int>(SendMessageW(Handle(), messages_.getSelection, 0, 0));
    return row < 0 ? -1 : row;
}

void Win32ListBoxControl::SetListCurSel(int row) {
    const QuietChanges quiet(*this);
    const WPARAM which =
        row >= 0 && row < ListCount() ? static_cast<WPARAM>(row) : static_cast<WPARAM>(-1);
    SendMessageW(Handle(), messages_.setSelection, which, 0);
}

std::string Win32ListBoxControl::ListText(int row) const {
    if (row < 0) {
        return {};
    }
    const auto length =
        static_cast<int>(SendMessageW(Handle(), messages_.textLength, static_cast<WPARAM>(row), 0));
    if (length < 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = static_cast<int>(SendMessageW(
        Handle(), messages_.text, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<std::size_t>(std::clamp(copied, 0, length)));
    return TextFromWide(text);
}

}  // namespace kitforge
