#include "platform/win32/Win32EditControl.h"

#include "platform/DialogTemplate.h"
#include "platform/win32/Win32WindowText.h"

namespace kitforge {
namespace {

// The predefined class's atom in a dialog template.
constexpr WORD kEditAtom = 0x0081;

// A missing kCenter leaves ES_LEFT.
// clang-format off
constexpr Win32Control::StyleRow kEditRows[] = {
    {style::kCenter,      ES_CENTER},
    {style::kAutoHScroll, ES_AUTOHSCROLL},
    {style::kMultiLine,   ES_MULTILINE},
    {style::kReadOnly,    ES_READONLY},
    {style::kAutoVScroll, ES_AUTOVSCROLL},
    {style::kVScroll,     WS_VSCROLL},
};
// clang-format on

constexpr Win32Control::NotifyRow kEditNotifications[] = {
    {EN_CHANGE, Notify::Change},
};

}  // namespace

const Win32Control::Blueprint Win32EditControl::kBlueprint{kEditAtom, ES_LEFT, kEditRows};

Win32EditControl::Win32EditControl(HWND handle, const ControlTemplate& row)
    : Win32Control(handle, row, kEditNotifications) {
    // A stored value of any length is shown, typed and written back whole.
    SendMessageW(handle, EM_SETLIMITTEXT, 0, 0);
}

void Win32EditControl::SetText(std::string_view text) {
    Win32Control::SetText(text);
    SendMessageW(Handle(), EM_SETSEL, 0, 0);
}

void Win32EditControl::SelectAll() {
    // The caret at the start, so the field shows the beginning of a long text.
    SendMessageW(Handle(), EM_SETSEL, static_cast<WPARAM>(GetWindowTextLengthW(Handle())), 0);
}

std::string Win32MultiLineEditControl::Text() const {
    return WithoutCrLf(Win32EditControl::Text());
}

void Win32MultiLineEditControl::SetText(std::string_view text) {
    Win32EditControl::SetText(WithCrLf(text));
}

}  // namespace kitforge
