#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "platform/HelpFile.h"

namespace kitforge {

class Dialog;

// What the test driver needs of the Win32 backend beyond what the Windows API tells it about
// the windows of the user-interface thread. The backend defines these; the program never calls
// them. Every function runs on the user-interface thread.

// The dialog whose window this is, or null for any other window (a message box, the folder
// browser, a control).
Dialog* DialogOfWindow(HWND window);

// Whether the user-interface thread is inside PaintWhileBusy: it waits for something else and
// lets only paints through, so the program is not waiting for the user.
bool InBusyWait();

// The topic the help window shows, or nothing while it is closed.
std::optional<HelpTopic> ShownHelpTopic();

// The open folder browser as its callbacks last saw it.
struct FolderBrowserState {
    HWND window = nullptr;
    std::string prompt;
    bool statusLine = false;
    std::string statusText;
    std::string selectedPath;  // the last selection reported with a path; empty before
};
std::optional<FolderBrowserState> OpenFolderBrowser();

// The progress window of the copy that runs now.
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
