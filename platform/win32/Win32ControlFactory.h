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
    // A label of one line, a check box or a radio button whose text the font makes wider than
    // its box runs on past the box instead of wrapping into a second line that the box would
    // cut off; a label of more lines whose wrapped text needs more lines than its box holds runs
    // on below it. Neither goes past runOnLimit (in the client area: x to the right, y below),
    // where the next control stands. rect is its box in the dialog's client area, as the
    // template places it.
    static void FitLabel(HWND control, const ControlTemplate& row, const RECT& rect,
                         POINT runOnLimit);
};

}  // namespace kitforge
