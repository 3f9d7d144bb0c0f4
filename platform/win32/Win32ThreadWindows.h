#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kitforge {

// The windows of the user-interface thread as the driver finds them: only this thread's, so
// that test programs sharing one desktop never see each other's. Called on that thread.

// Its top-level windows, topmost first, without the driver's own.
std::vector<HWND> ThreadWindows();
// Its windows that belong to a dialog of the program, top-level or inside another window.
std::vector<HWND> DialogWindows();
// The window of the dialog with the template number: the shown one, else one that exists;
// null when there is none.
HWND FindDialogWindow(int templateId);

std::wstring ClassOf(HWND window);
std::string TextOf(HWND window);
bool IsClass(HWND window, const wchar_t* className);

// The control's window text as the dialog manager reads it, or its edit's for a combo box.
HWND EditOf(HWND control);

}  // namespace kitforge
