/*
 * Finds the calling thread's windows and reads their class, text and owning dialog. ThreadWindows
 * asks the system, while DialogWindows goes through the backend's own list of dialog windows;
 * FindDialogWindow builds on the latter and DialogOf.
 */
#include "platform/win32/driver/Win32ThreadWindows.h"

#include "platform/Dialog.h"
#include "platform/win32/Win32DialogWindow.h"
#include "platform/win32/driver/Win32DriverWindow.h"
#include "platform/windows/WideText.h"

#include <array>

namespace kitforge {
namespace {

BOOL CALLBACK CollectWindow(HWND window, LPARAM found) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the vector the caller passed
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> ThreadWindows() {
    std::vector<HWND> all;
    // The enumeration finishes before the call returns, so passing the address of a local vector
    // is sound.
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&all));
    std::erase_if(all, [](HWND window) { return IsDriverWindow(window); });
    return all;
}

std::vector<HWND> DialogWindows() {
    std::vector<HWND> dialogs;
    for (const Win32DialogWindow* window : Win32DialogWindow::All()) {
        // A listed dialog window may have no handle, and is then left out.
        if (window->Handle() != nullptr) {
            dialogs.push_back(window->Handle());
        }
    }
    return dialogs;
}

Dialog* DialogOf(HWND window) {
    Win32DialogWindow* dialog = Win32DialogWindow::FromHandle(window);
    return dialog != nullptr ? &dialog->OwnerDialog() : nullptr;
}

HWND FindDialogWindow(int templateId) {
    HWND found = nullptr;
    for (HWND window : DialogWindows()) {
        if (DialogOf(window)->TemplateId() != templateId) {
            continue;
        }
        if (IsWindowVisible(window)) {
            return window;
        }
        // With no shown match, the last hidden one is returned.
        found = window;
    }
    return found;
}

std::wstring ClassOf(HWND window) {
    // Holds 63 characters and the terminator; a longer name is cut, and a failed call gives an
    // empty one.
    std::array<wchar_t, 64> name{};
    const int length = GetClassNameW(window, name.data(), static_cast<int>(name.size()));
    return std::wstring(name.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

bool IsClass(HWND window, const wchar_t* className) {
    // Case is ignored, as the system does for class names.
    return lstrcmpiW(ClassOf(window).c_str(), className) == 0;
}

std::string TextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // The reported length can exceed what is copied, so the text is cut to the real count.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return TextFromWide(text);
}

HWND EditOf(HWND control) {
    if (!IsClass(control, L"ComboBox")) {
        return control;
    }
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size is set first.
    info.cbSize = sizeof info;
    return GetComboBoxInfo(control, &info) && info.hwndItem != nullptr ? info.hwndItem : control;
}

}  // namespace kitforge
