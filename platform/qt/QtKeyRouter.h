#pragma once

namespace kitforge {

// Sees every key pressed in a dialog window before the control with the focus does: hands it
// to the control's hook, and turns F1 into a help request, Enter into the default button's
// command and Escape into Cancel. Installed once, with the first dialog window.
void InstallKeyRouter();

}  // namespace kitforge
