#include "platform/win32/Win32Control.h"

#include "platform/DialogTemplate.h"
#include "platform/win32/Win32KeyObserver.h"
#include "platform/win32/Win32WindowText.h"
#include "platform/windows/WideText.h"

#include <algorithm>

namespace kitforge {
namespace {

// Every kind's window takes these.
// clang-format off
constexpr Win32Control::StyleRow kWindowRows[] = {
    {style::kTabStop,  WS_TABSTOP},
    {style::kDisabled, WS_DISABLED},
    {style::kBorder,   WS_BORDER},
};
// clang-format on

DWORD Mapped(const ControlTemplate& row, std::span<const Win32Control::StyleRow> rows) {
    DWORD value = 0;
    for (const Win32Control::StyleRow& mapped : rows) {
        if ((row.style & mapped.bit) != 0) {
            value |= mapped.value;
        }
    }
    return value;
}

}  // namespace

DWORD Win32Control::Blueprint::WindowStyle(const ControlTemplate& row) const {
    return WS_CHILD | WS_VISIBLE | always | Mapped(row, rows) | Mapped(row, kWindowRows);
}

Win32Control::Win32Control(HWND handle, const ControlTemplate& row,
                           std::span<const NotifyRow> notifications)
    : handle_(handle), row_(row), notifications_(notifications) {}

int Win32Control::Id() const {
    return row_.id;
}

void Win32Control::SetHook(ControlHook* hook) {
    DialogControl::SetHook(hook);
    Win32KeyObserver::Attach(KeyWindow(), hook);
}

std::optional<Notify> Win32Control::Notified(int code) {
    if (programChanging_) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(notifications_, code, &NotifyRow::code);
    if (found == notifications_.end() || KeepsNotification(found->notify)) {
        return std::nullopt;
    }
    return found->notify;
}

std::string Win32Control::Text() const {
    return TextFromWide(WindowTextOf(handle_));
}

void Win32Control::SetText(std::string_view text) {
    SetWindowTextW(handle_, WideFromText(text).c_str());
}

}  // namespace kitforge
