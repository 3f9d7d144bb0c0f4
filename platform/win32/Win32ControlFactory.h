#pragma once

#include "platform/win32/Win32Control.h"

#include <memory>

namespace kitforge {

// What the dialog template says to make the window of a template row: its class, style and
// how it names its text.
const Win32Control::Blueprint& ControlBlueprint(const ControlTemplate& row);

// The control of a template row, over the window that the dialog manager made for it.
std::unique_ptr<Win32Control> MakeControl(HWND handle, const ControlTemplate& row);

}  // namespace kitforge
