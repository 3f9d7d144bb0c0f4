/*
 * Posts a left click as a button-down and button-up pair, provided the window and its top-level
 * ancestor are both enabled.
 */
#include "platform/win32/driver/Win32Mouse.h"

namespace kitforge {

bool PostClick(HWND window, POINT at) {
    if (!IsWindowEnabled(window) || !IsWindowEnabled(GetAncestor(window, GA_ROOT))) {
        return false;
    }
    // The x goes in the low word and the y in the high word, both in client coordinates.
    const LPARAM point = MAKELPARAM(at.x, at.y);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageW(window, WM_LBUTTONUP, 0, point);
    return true;
}

bool PostClickAtCenter(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    return PostClick(window,
                     POINT{(client.left + client.right) / 2, (client.top + client.bottom) / 2});
}

}  // namespace kitforge
