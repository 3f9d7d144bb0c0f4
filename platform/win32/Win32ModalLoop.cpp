#include "platform/win32/Win32ModalLoop.h"

namespace kitforge {
namespace {

// The atom of the dialog manager's window class.
constexpr ULONG_PTR kDialogClassAtom = 0x8002;

bool IsDialogWindow(HWND window) {
    return window != nullptr && GetClassLongPtrW(window, GCW_ATOM) == kDialogClassAtom;
}

// Dialogs handle F1 as a help request to the dialog itself; a control that does not hand the
// key on (the edit field does not on every system) would otherwise swallow it.
bool SendHelp(HWND dialog, const MSG& message) {
    HELPINFO info{};
    info.cbSize = sizeof(info);
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = GetDlgCtrlID(message.hwnd);
    info.hItemHandle = message.hwnd;
    info.MousePos = message.pt;
    SendMessageW(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    return true;
}

}  // namespace

// Not const, though it changes nothing itself: the End that stops it is called from within it.
int Win32ModalLoop::Run() {  // NOLINT(readability-make-member-function-const)
    while (!ended_) {
        MSG message;
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (got == -1) {
            break;
        }
        if (!Translate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return result_;
}

void Win32ModalLoop::End(int result) {
    result_ = result;
    ended_ = true;
    // Wakes the loop should it be waiting: the end may come from outside its messages.
    PostMessageW(nullptr, WM_NULL, 0, 0);
}

bool Win32ModalLoop::Translate(MSG& message) {
    if (message.hwnd == nullptr) {
        return false;
    }
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    if (!IsDialogWindow(root)) {
        return false;
    }
    if (message.message == WM_KEYDOWN && message.wParam == VK_F1) {
        return SendHelp(root, message);
    }
    return IsDialogMessageW(root, &message) != FALSE;
}

}  // namespace kitforge
