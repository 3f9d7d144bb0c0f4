#pragma once

#include "platform/Geometry.h"
#include "platform/HelpFile.h"

#include <windows.h>

#include <optional>

namespace kitforge {

// The program's help window: a top-level window of its own, owned by no dialog, showing a
// topic's title and paragraphs in a read-only text field that wraps them to its width. No modal
// run disables it, so the user can read and scroll it while a question waits for an answer;
// Esc closes it. Its text and size follow the DPI of the monitor it is on.
class Win32HelpWindow {
public:
    Win32HelpWindow(const Win32HelpWindow&) = delete;
    Win32HelpWindow& operator=(const Win32HelpWindow&) = delete;

    // Makes the window beside the wizard if it is closed, shows the topic and raises the window.
    static void Show(const HelpTopic& topic);
    static void Close();
    static HWND Handle();
    // The text field, which takes the window's keys.
    static HWND TextHandle();
    // The topic the window shows, or nothing while it is closed.
    static std::optional<HelpTopic> ShownTopic();
    // How far the text is scrolled down and how far it can be, in pixels.
    static int ScrollPosition();
    static int ScrollMaximum();

private:
    Win32HelpWindow() = default;
    static Win32HelpWindow& Instance();
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK TextProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR id, DWORD_PTR data);
    bool Make();
    void UseFontFor(UINT dpi);
    void PlaceBesideWizard();
    int LineHeight() const;

    HWND window_ = nullptr;
    HWND text_ = nullptr;
    HFONT font_ = nullptr;
    HelpTopic topic_;
};

// The topic the help window shows, or nothing while it is closed.
std::optional<HelpTopic> ShownHelpTopic();

}  // namespace kitforge
