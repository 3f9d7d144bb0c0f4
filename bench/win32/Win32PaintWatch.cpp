/*
 * Polls a step from a thread timer until it returns true or the deadline passes. The timer
 * callback has no user argument, so the constructor publishes the watch through Current, where
 * Tick finds it; one watch at a time can be served. The timer needs a message loop on the
 * constructing thread.
 */
#include "bench/win32/Win32PaintWatch.h"

#include <cstdio>
#include <cstdlib>

namespace kitforge {
namespace {

Win32PaintWatch*& Current() {
    static Win32PaintWatch* watch = nullptr;
    return watch;
}

}  // namespace

Win32PaintWatch::Win32PaintWatch(std::function<bool()> step, DWORD timeLimitMilliseconds)
    : step_(std::move(step)),
      deadline_(GetTickCount() + timeLimitMilliseconds),
      timer_(SetTimer(nullptr, 0, 1, Tick)) {
    Current() = this;
}

Win32PaintWatch::~Win32PaintWatch() {
    KillTimer(nullptr, timer_);
    Current() = nullptr;
}

void CALLBACK Win32PaintWatch::Tick(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/,
                                    DWORD /*time*/) {
    Win32PaintWatch* watch = Current();
    if (watch == nullptr || !watch->step_) {
        return;
    }
    if (watch->step_()) {
        watch->step_ = nullptr;
        return;
    }
    // The signed difference survives the tick counter's wrap: with a deadline of 5, a count of
    // 0xFFFFFFFB gives -10, not yet due.
    if (static_cast<LONG>(GetTickCount() - watch->deadline_) > 0) {
        std::fputs("the window was never shown and painted in time\n", stderr);
        std::_Exit(1);
    }
}

bool Win32PaintWatch::IsPainted(HWND window) {
    return window != nullptr && IsWindowVisible(window) != FALSE &&
           GetUpdateRect(window, nullptr, FALSE) == FALSE;
}

void Win32PaintWatch::Click(HWND dialog, int button) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

}  // namespace kitforge
