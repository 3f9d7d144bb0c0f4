#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace kitforge {

// What the test driver needs of the backend's progress window that the Windows API does not
// tell: the backend defines these beside the window; the program never calls them. They run
// on the user-interface thread.

// The progress window of the copy that runs now, while it is shown.
struct ProgressWindowState {
    HWND window = nullptr;
    HWND cancelButton = nullptr;
    std::string title;
    std::string fileName;  // empty before the first file
    int percent = 0;
    bool held = false;  // stopped at its first file by HoldCopyAtNextFile
};
std::optional<ProgressWindowState> OpenProgressWindow();
// The next copy's first pump after its first file name waits, pumping, until ResumeHeldCopy
// or a Cancel; a copy that ends before reaching it drops the hold.
void HoldCopyAtNextFile();
void ResumeHeldCopy();

}  // namespace kitforge
