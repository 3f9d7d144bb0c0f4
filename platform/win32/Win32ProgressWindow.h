#pragma once

#include "platform/ProgressWindow.h"

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

namespace kitforge {

class Win32ModalLoop;

// The progress window on the Win32 API: a dialog with a label for the file, a bar of 100
// steps and a Cancel button, modal over every dialog of the program while shown. Pump lets the
// program's windows handle their messages, the keyboard handling of dialogs included, so Esc
// and the close box reach the window as Cancel does.
class Win32ProgressWindow final : public ProgressWindow {
public:
    Win32ProgressWindow(HWND owner, std::string_view title);
    ~Win32ProgressWindow() override;
    Win32ProgressWindow(const Win32ProgressWindow&) = delete;
    Win32ProgressWindow& operator=(const Win32ProgressWindow&) = delete;

    void Show() override;
    void Hide() override;
    void SetFileName(std::string_view name) override;
    void SetFraction(double fraction) override;
    void Pump() override;
    bool CancelRequested() const override { return cancelRequested_; }
    void EndWork() override;

    HWND Handle() const { return window_; }
    HWND CancelButton() const;
    std::string Title() const;
    std::string FileName() const;
    int Percent() const;

    // The window shown now, or null: a hidden one is done with, also before it is destroyed.
    static Win32ProgressWindow* Open();

    // For tests: the next file a window shows stops its work there, as on a very slow medium,
    // until Resume or Cancel lets it go on; the program waits for the user meanwhile. A hold
    // that no file reached ends at the next EndWork.
    static void HoldAtNextFile();
    bool Held() const { return holdLoop_ != nullptr; }
    void Resume();

private:
    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    void RequestCancel();
    void HandlePending();
    // False for a WM_QUIT, which it posts again for the loop outside.
    static bool Dispatch(MSG& message);
    void WaitWhileHeld();

    HWND owner_;
    HWND window_ = nullptr;
    HWND bar_ = nullptr;
    std::vector<HWND> disabled_;
    bool cancelRequested_ = false;
    // Set by a new file name until the pump after it, where a hold takes effect.
    bool fileChanged_ = false;
    std::chrono::steady_clock::time_point lastPump_;
    Win32ModalLoop* holdLoop_ = nullptr;
};

}  // namespace kitforge
