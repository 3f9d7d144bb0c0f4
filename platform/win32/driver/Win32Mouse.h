#pragma once

#include <windows.h>

namespace kitforge {

// A left click posted as the mouse sends it: button down and up at a point of the window's
// client area. A window that is disabled, or inside one that is (a dialog under a modal box),
// takes no click, as on screen; false then. Called on the user-interface thread.
bool PostClick(HWND window, POINT at);
bool PostClickAtCenter(HWND window);

}  // namespace kitforge
