#pragma once

#include <windows.h>

namespace kitforge {

class ControlHook;

// Shows a control hook every key pressed in a window before the window acts on it, through a
// subclass of the window's procedure. For a combo box the window is its edit field, which is
// where the keys arrive.
class Win32KeyObserver {
public:
    // Replaces any hook that observes the window; a null hook removes the observation.
    static void Attach(HWND window, ControlHook* hook);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR id, DWORD_PTR data);
};

}  // namespace kitforge
