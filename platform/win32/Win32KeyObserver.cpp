/*
 * Subclasses a window so that a ControlHook sees each WM_KEYDOWN first; the message then goes on
 * unchanged.
 */
#include "platform/win32/Win32KeyObserver.h"

#include "platform/ControlHook.h"

#include <commctrl.h>

namespace kitforge {
namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

void Win32KeyObserver::Attach(HWND window, ControlHook* hook) {
    if (window == nullptr) {
        return;
    }
    if (hook == nullptr) {
        RemoveWindowSubclass(window, Procedure, kSubclassId);
        return;
    }
    // With the same procedure and number, a second call only replaces the stored hook.
    SetWindowSubclass(window, Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(hook));
}

LRESULT CALLBACK Win32KeyObserver::Procedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR /*id*/, DWORD_PTR data) {
    if (message == WM_KEYDOWN) {
        // The hook is not owned: it must live until it is replaced or removed, or the window is
        // destroyed.
        reinterpret_cast<ControlHook*>(data)->PreTranslateKeyDown(static_cast<int>(wParam));
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, Procedure, kSubclassId);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace kitforge
