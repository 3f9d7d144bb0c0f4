#pragma once

#include <windows.h>

namespace kitforge {

// Whether the window is the driver's message-only window, which receives the test thread's
// functions: no window of the program.
bool IsDriverWindow(HWND window);

}  // namespace kitforge
