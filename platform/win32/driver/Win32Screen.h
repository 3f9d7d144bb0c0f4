#pragma once

#include "platform/DriverScreen.h"

#include <windows.h>

#include <optional>
#include <string>

namespace kitforge {

// What is on screen, read on the user-interface thread.

// The text as the control draws it. A label without the no-prefix style and every kind of
// button draw their text with its mnemonic markers resolved: "&&" as one "&", a single "&" not
// at all (it underlines the next letter). Any other control shows its text as it holds it.
std::string ShownText(HWND control);
// Activates the top-level window of the thread as a click on it would, and gives back the
// window that takes its keys: the control with the focus, else the window itself.
HWND ActivateForKeys(HWND window);

}  // namespace kitforge
