#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kitforge {

class Dialog;

// The windows of the user-interface thread as the driver finds them: only this thread's, so
// that test programs sharing one desktop never see each other's. Called on that thread.

// Its top-level windows, topmost first, without the driver's own.
std::vector<HWND> ThreadWindows();
// The windows of the program's dialogs, in the order they were made.
std::vector<HWND> DialogWindows();
// The dialog whose window this is, or null for any other window (a message box, the folder
// browser, a control).
Dialog* DialogOf(HWND window);
// The window of the dialog with the template number: the shown one, else one that exists;
// null when there is none.
HWND FindDialogWindow(int templateId);

std::wstring ClassOf(HWND window);
std::string TextOf(HWND window);
bool IsClass(HWND window, const wchar_t* className);

// The window that takes the control's keys: a combo box's edit field, else the control.
HWND EditOf(HWND control);

}  // namespace kitforge
