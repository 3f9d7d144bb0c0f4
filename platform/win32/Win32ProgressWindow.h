#pragma once

#include "platform/ProgressReports.h"
#include "platform/ProgressWindow.h"

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace kitforge {

class Win32ModalLoop;

// The progress window on the Win32 API: a dialog with a label for the file, a bar of 100
// steps and a Cancel button, modal over every dialog of the program while shown.
//
// RunWork runs the work on a thread of its own while the user-interface thread runs the
// window's modal loop and paints the label and the bar at a low fixed rate from what the work
// reported last; the reports themselves only store the latest name and share, so the work never
// waits for a window. Work that calls Pump on the user-interface thread instead gets the
// program's windows handling their messages there whenever a pump is due. Either way the
// keyboard handling of dialogs runs, so Esc and the close box reach the window as Cancel does.
class Win32ProgressWindow final : public ProgressWindow {
public:
    Win32ProgressWindow(HWND owner, std::string_view title);
    ~Win32ProgressWindow() override;
    Win32ProgressWindow(const Win32ProgressWindow&) = delete;
    Win32ProgressWindow& operator=(const Win32ProgressWindow&) = delete;

    void Show() override;
    void Hide() override;
    void SetFileName(std::string_view name) override { reports_.SetFileName(name); }
    void SetFraction(double fraction) override { reports_.SetFraction(fraction); }
    void Pump() override;
    bool CancelRequested() const override { return reports_.CancelRequested(); }
    void EndWork() override;
    void RunWork(const std::function<void()>& work, const std::function<void()>& beside) override;

    HWND Handle() const { return window_; }
    HWND CancelButton() const;
    std::string Title() const;
    // What the work reported last, its hold and its Resume.
    ProgressReports& Reports() { return reports_; }
    const ProgressReports& Reports() const { return reports_; }

    // The window shown now, or null: a hidden one is done with, also before it is destroyed.
    static Win32ProgressWindow* Open();

private:
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    bool OnWorkThread() const;
    void RequestCancel();
    void ShowReports();
    void HandlePending();
    // False for a WM_QUIT, which it posts again for the loop outside.
    static bool Dispatch(MSG& message);
    void WaitWhileHeld();

    HWND owner_;
    HWND window_ = nullptr;
    HWND bar_ = nullptr;
    DWORD userInterfaceThread_;
    std::vector<HWND> disabled_;
    ProgressReports reports_;
    // What the label and the bar show now.
    std::string shownName_;
    int shownSteps_ = 0;
    std::chrono::steady_clock::time_point lastPump_;
    Win32ModalLoop* workLoop_ = nullptr;
};

}  // namespace kitforge
