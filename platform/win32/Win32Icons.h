#pragma once

#include <windows.h>

namespace kitforge {

// The program's icon with the number, at the system's size at the DPI for a large (task
// switcher) or a small (title bar) icon: from the program file's icon resources, or, in a program
// built without them (the test programs), from the icon's picture among the framework's resources.
// Null when the program has no icon of that number. The icons live as long as the process.
HICON ProgramIcon(int iconId, bool big, UINT dpi);

}  // namespace kitforge
