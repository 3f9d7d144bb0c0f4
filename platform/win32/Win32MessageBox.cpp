#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/win32/Win32DialogWindow.h"
#include "platform/win32/Win32ProgressWindow.h"
#include "platform/windows/WideText.h"

namespace kitforge {

void ShowWarning(std::string_view text) {
    // Over the progress window while a copy shows one, so the warning names the file that
    // failed above the window that still shows it.
    HWND owner = nullptr;
    if (const Win32ProgressWindow* progress = Win32ProgressWindow::Open()) {
        owner = progress->Handle();
    } else if (const Win32DialogWindow* window = Win32DialogWindow::TopmostVisible()) {
        owner = window->Handle();
    }
    const Application* application = Application::Current();
    const std::wstring caption = WideFromText(application != nullptr ? application->Title() : "");
    MessageBoxW(owner, WideFromText(text).c_str(), caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace kitforge
