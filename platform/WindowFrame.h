#pragma once

#include "platform/Geometry.h"

namespace kitforge {

// How far a window's frame reaches past its client area on each side; all zero for a window
// that has no frame (no window manager, or one not yet framed).
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const FrameMargins&) const = default;
};

// The margins of a window from its frame rectangle and its client rectangle on the desktop.
FrameMargins MarginsBetween(const Rect& frame, const Rect& client);

// The client rectangle that a frame rectangle holds with the margins.
Rect ClientRectIn(const Rect& frame, const FrameMargins& margins);

}  // namespace kitforge
