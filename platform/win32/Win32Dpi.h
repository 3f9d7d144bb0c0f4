#pragma once

#include <windows.h>

namespace kitforge {

// The resolution that the program draws a window at, and what the system measures at it. The
// program is aware of each monitor's DPI (its manifest says so), so what the backend draws
// or places itself follows the DPI of the monitor that its window is on. Systems before the
// per-monitor functions have one DPI for all monitors: the system's.

inline constexpr UINT kDefaultDpi = 96;

// The window's DPI: that of its monitor where the system tells it, else the system's.
UINT WindowDpi(HWND window);
// A system metric (GetSystemMetrics' index) at the DPI.
int SystemMetricAt(int index, UINT dpi);
// A length given in pixels at 96 DPI, at the DPI.
int ScaledForDpi(int pixelsAt96, UINT dpi);
// The system's font for windows' text (DEFAULT_GUI_FONT, which the system makes at its own
// DPI) at the DPI; the caller deletes it. Null when no such font can be made.
HFONT GuiFontAt(UINT dpi);

}  // namespace kitforge
