#include "platform/win32/Win32ButtonControl.h"

#include "platform/DialogTemplate.h"

#include <commctrl.h>

#include <algorithm>

namespace kitforge {
namespace {

// The predefined class's atom in a dialog template.
constexpr WORD kButtonAtom = 0x0080;

// A missing kDefault leaves BS_PUSHBUTTON.
constexpr Win32Control::StyleRow kPushButtonRows[] = {
    {style::kDefault, BS_DEFPUSHBUTTON},
};

constexpr Win32Control::NotifyRow kButtonNotifications[] = {
    {BN_CLICKED, Notify::Clicked},
};

}  // namespace

const Win32Control::Blueprint Win32ButtonControl::kPushButtonBlueprint{kButtonAtom, BS_PUSHBUTTON,
                                                                       kPushButtonRows};
const Win32Control::Blueprint Win32ButtonControl::kCheckBoxBlueprint{
    kButtonAtom, BS_AUTOCHECKBOX, {}};
const Win32Control::Blueprint Win32ButtonControl::kRadioButtonBlueprint{
    kButtonAtom, BS_AUTORADIOBUTTON, {}};

Win32ButtonControl::Win32ButtonControl(HWND handle, const ControlTemplate& row)
    : Win32Control(handle, row, kButtonNotifications) {}

void Win32ButtonControl::FitText(const RECT& rect, POINT runOnLimit) {
    if (Row().kind == ControlKind::PushButton) {
        return;
    }
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int widest = std::max(width, static_cast<int>(runOnLimit.x - rect.left));
    // Buttons of the common controls say how wide their box, gap and text are together.
    SIZE ideal{0, 0};
    const bool told =
        SendMessageW(Handle(), BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) != FALSE;
    const int shownWidth = told && ideal.cx > width ? std::min<int>(ideal.cx, widest) : width;
    SetWindowPos(Handle(), nullptr, rect.left, rect.top, shownWidth, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

int Win32ButtonControl::Check() const {
    return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void Win32ButtonControl::SetCheck(int state) {
    // A two-state box shows any state other than 0 as ticked.
    SendMessageW(Handle(), BM_SETCHECK, state != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace kitforge
