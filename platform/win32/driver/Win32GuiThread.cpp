#include "platform/win32/driver/Win32GuiThread.h"

#include "platform/Driver.h"
#include "platform/DriverFailure.h"
#include "platform/win32/Win32BusyWait.h"
#include "platform/win32/Win32ModalLoop.h"
#include "platform/win32/Win32ProgressWindow.h"
#include "platform/win32/driver/Win32DriverWindow.h"
#include "platform/win32/driver/Win32Screen.h"
#include "platform/win32/driver/Win32ThreadWindows.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <future>
#include <thread>
#include <vector>

namespace kitforge {
namespace {

// Rounds of the settle marker: each lets the work queued in the round before run first.
constexpr int kSettleRounds = 4;
constexpr UINT kRunMessage = WM_APP;
constexpr UINT_PTR kIdleTimer = 1;
constexpr wchar_t kWindowClass[] = L"KitforgeDriver";

struct UserInterface {
    HWND window = nullptr;
    // Functions that wait for the timer, which the queue hands out only once no input and no
    // posted message is left.
    std::vector<std::function<void()>> whenIdle;
};

// The window is set by RunWithUserInterface before the test thread starts; the rest belongs
// to the user-interface thread.
UserInterface& Ui() {
    static UserInterface ui;
    return ui;
}

void RunWaitingForIdle() {
    KillTimer(Ui().window, kIdleTimer);
    const std::vector<std::function<void()>> waiting = std::move(Ui().whenIdle);
    Ui().whenIdle.clear();
    for (const auto& function : waiting) {
        function();
    }
}

// Runs the function from a timer, whose message the queue hands out only once no posted
// message and no input is left. A function that posted itself again at once would keep input
// from ever being handled (posted messages come first), and a loop that handles messages until
// none is left (the copy's pump, the busy wait's) from ever ending.
void RunWhenIdle(std::function<void()> function) {
    Ui().whenIdle.push_back(std::move(function));
    SetTimer(Ui().window, kIdleTimer, USER_TIMER_MINIMUM, nullptr);
}

LRESULT CALLBACK DriverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kIdleTimer) {
        RunWaitingForIdle();
        return 0;
    }
    if (message != kRunMessage) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the pointer PostToUserInterface queued
    const std::unique_ptr<std::function<void()>> function(
        reinterpret_cast<std::function<void()>*>(lParam));
    (*function)();
    return 0;
}

HWND MakeDriverWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DriverWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                           windowClass.hInstance, nullptr);
}

// Test programs that run at once would take the activation and the focus from each other on
// one shared desktop; each gets one of its own, before this thread makes its first window.
void UseDesktopOfItsOwn() {
    const std::wstring name = L"kitforge-test-" + std::to_wstring(GetCurrentProcessId());
    if (HDESK desktop = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr)) {
        SetThreadDesktop(desktop);
    }
}

// How long a failure waits for the screen it reports: the user interface may be stuck.
constexpr std::chrono::milliseconds kScreenTimeout{2000};

std::string ScreenForFailure() {
    return AskUserInterface<std::string>([] { return DescribeScreen(); }, kScreenTimeout)
        .value_or("(the user interface does not answer)");
}

// Messages that the program has still to handle: posted ones (keys, clicks, queued commands,
// characters that TranslateMessage made) and messages sent from other threads. Paints and
// timers do not count: the program waits for the user while a caret blinks.
bool PostedWorkWaits() {
    return HIWORD(GetQueueStatus(QS_POSTMESSAGE | QS_SENDMESSAGE)) != 0;
}

// Input from the display (the pointer moving over a window that appeared, say).
bool InputWaits() {
    return HIWORD(GetQueueStatus(QS_INPUT)) != 0;
}

// A copy that runs pumps messages between its chunks; the program waits for the user again
// only once it has ended, is held at its first file, or reports an error in a box.
bool CopyRunning() {
    const Win32ProgressWindow* copy = Win32ProgressWindow::Open();
    return copy != nullptr && !copy->Reports().Held() && !DescribeOpenMessage().has_value();
}

void RepaintShownWindows() {
    for (HWND window : ThreadWindows()) {
        if (IsWindowVisible(window)) {
            RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        }
    }
}

struct Settling {
    std::promise<void> settled;
    std::atomic<bool> abandoned{false};
};

void PostSettleMarker(const std::shared_ptr<Settling>& settling, int rounds) {
    PostToUserInterface([settling, rounds] {
        if (settling->abandoned) {
            return;
        }
        if (CopyRunning() || InBusyWait() || InputWaits()) {
            RunWhenIdle([settling, rounds] { PostSettleMarker(settling, rounds); });
            return;
        }
        if (PostedWorkWaits()) {
            PostSettleMarker(settling, rounds);
            return;
        }
        if (rounds > 0) {
            PostSettleMarker(settling, rounds - 1);
            return;
        }
        RepaintShownWindows();
        settling->settled.set_value();
    });
}

}  // namespace

bool PostToUserInterface(std::function<void()> function) {
    auto queued = std::make_unique<std::function<void()>>(std::move(function));
    if (Ui().window == nullptr ||
        !PostMessageW(Ui().window, kRunMessage, 0, reinterpret_cast<LPARAM>(queued.get()))) {
        return false;
    }
    // The window procedure owns it now.
    static_cast<void>(queued.release());
    return true;
}

bool RunOnUserInterface(const std::function<void()>& function, std::chrono::milliseconds timeout) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    if (!PostToUserInterface([done, function] {
            function();
            done->set_value();
        })) {
        ReportDriverFailure("the user interface is not running");
        return false;
    }
    if (finished.wait_for(timeout) == std::future_status::ready) {
        return true;
    }
    // The screen cannot be read from a thread that does not answer.
    ReportDriverFailure("the user interface did not answer within " + DurationText(timeout) +
                        " while reading the screen");
    return false;
}

bool ActOnUserInterface(const std::function<void()>& action) {
    auto settling = std::make_shared<Settling>();
    std::future<void> settled = settling->settled.get_future();
    if (!PostToUserInterface(action)) {
        ReportDriverFailure("the user interface is not running");
        return false;
    }
    PostSettleMarker(settling, kSettleRounds);
    if (settled.wait_for(kAnswerTimeout) == std::future_status::ready) {
        return true;
    }
    settling->abandoned = true;
    ReportDriverFailure("the program did not wait for the user again within " +
                        DurationText(kAnswerTimeout) + "; on screen:\n" + ScreenForFailure());
    return false;
}

bool IsDriverWindow(HWND window) {
    return window == Ui().window;
}

int Driver::RunWithUserInterface(int /*argc*/, char** /*argv*/, const std::function<int()>& tests) {
    UseDesktopOfItsOwn();
    Ui().window = MakeDriverWindow();
    if (Ui().window == nullptr) {
        std::fprintf(stderr, "driver: no message window (error %lu)\n", GetLastError());
        return 1;
    }
    int result = 1;
    std::thread testThread([&result, &tests] {
        result = tests();
        PostToUserInterface([] { PostQuitMessage(0); });
    });
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // A dialog of a test of its own runs modeless outside any loop of the program: its keys
        // are handled as the program's loops handle them.
        if (!Win32ModalLoop::Translate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    testThread.join();
    DestroyWindow(Ui().window);
    Ui().window = nullptr;
    return result;
}

}  // namespace kitforge
