#pragma once

#include <windows.h>

#include <optional>

namespace kitforge {

struct ControlTemplate;

// The room a control's text takes, measured in the control's font the way the control draws
// it, against the part of the control in which that text is drawn; both in pixels.
struct Win32TextRoom {
    SIZE needed{};
    RECT area{};

    bool Fits() const {
        return needed.cx <= area.right - area.left && needed.cy <= area.bottom - area.top;
    }
};

// The room of the control's own text: a label's, a button's caption, a group's title. None for
// a control that shows no text of its own (an edit, a list, an icon).
std::optional<Win32TextRoom> MeasureTextRoom(HWND control, const ControlTemplate& row);

}  // namespace kitforge
