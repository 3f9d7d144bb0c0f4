#pragma once

#include <windows.h>

#include <functional>

namespace kitforge {

// Watches this thread's windows every millisecond from a thread timer, which runs in whatever
// message loop the thread is in. A window counts as painted once it is visible and has nothing
// left to paint.
class Win32PaintWatch {
public:
    // Each tick calls step until it returns true; past the time limit the process ends with 1.
    Win32PaintWatch(std::function<bool()> step, DWORD timeLimitMilliseconds);
    ~Win32PaintWatch();
    Win32PaintWatch(const Win32PaintWatch&) = delete;
    Win32PaintWatch& operator=(const Win32PaintWatch&) = delete;

    static bool IsPainted(HWND window);
    // Clicks a dialog's button as the user does, through the message it sends its dialog.
    static void Click(HWND dialog, int button);

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);

    std::function<bool()> step_;
    DWORD deadline_;
    UINT_PTR timer_;
};

}  // namespace kitforge
