#pragma once

#include <windows.h>

namespace kitforge {

struct ControlTemplate;

// How a template row becomes a Windows control: the predefined window class, the window
// style from the row's style bits, and what a control needs once the dialog has made it.
class Win32ControlFactory {
public:
    // The atom of the control's predefined class, as a dialog template names it.
    static WORD ClassAtom(const ControlTemplate& row);
    static DWORD WindowStyle(const ControlTemplate& row);
    // An icon control names its icon by number instead of carrying a text.
    static bool NamesIcon(const ControlTemplate& row);
    // Settings no template field carries: edit fields take texts of any length.
    static void Prepare(HWND control, const ControlTemplate& row);
};

}  // namespace kitforge
