#pragma once

#include "platform/HelpFile.h"

#include <windows.h>

#include <optional>

namespace kitforge {

// The program's help window: a top-level window of its own, owned by no dialog, showing a
// topic's title and body in a read-only text field. No modal run disables it, so the user can
// read and scroll it while a question waits for an answer.
class Win32HelpWindow {
public:
    Win32HelpWindow(const Win32HelpWindow&) = delete;
    Win32HelpWindow& operator=(const Win32HelpWindow&) = delete;

    // Makes the window if it is closed, shows the topic and raises the window.
    static void Show(const HelpTopic& topic);
    static void Close();
    static HWND Handle();
    // The topic the window shows, or nothing while it is closed.
    static std::optional<HelpTopic> ShownTopic();

private:
    Win32HelpWindow() = default;
    static Win32HelpWindow& Instance();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool Make();

    HWND window_ = nullptr;
    HWND text_ = nullptr;
    HelpTopic topic_;
};

// The topic the help window shows, or nothing while it is closed.
std::optional<HelpTopic> ShownHelpTopic();

}  // namespace kitforge
