#include "platform/win32/Win32ProgressWindow.h"

#include "platform/DialogTemplate.h"
#include "platform/Notify.h"
#include "platform/win32/Win32DialogTemplate.h"
#include "platform/win32/Win32DialogWindow.h"
#include "platform/win32/Win32ModalLoop.h"
#include "platform/win32/Win32WindowText.h"
#include "platform/windows/WideText.h"

#include <commctrl.h>

#include <algorithm>
#include <thread>

namespace kitforge {
namespace {

// How often the work lets the windows handle their messages: often enough to look live,
// rarely enough that painting 500 file names costs a copy nothing worth measuring.
constexpr std::chrono::milliseconds kPumpInterval{30};

// Ends the messages that one pump handles.
constexpr UINT kPumpMarker = WM_APP + 2;
// From the work's thread: the work is over, or held and to be shown as it stands.
constexpr UINT kWorkDone = WM_APP + 3;
constexpr UINT kShowReports = WM_APP + 4;
// How often the window paints what the work on its own thread reported.
constexpr UINT_PTR kPaintTimer = 1;
// A bound on the messages of one pump, should the marker be taken by a loop inside a handler.
constexpr int kMostMessages = 1000;

constexpr int kFileLabel = 100;
// The bar has no control kind of the templates; it takes this place, in dialog units.
constexpr RECT kBarRect{7, 21, 213, 31};

constexpr ControlTemplate kControls[] = {
    {ControlKind::Static, kFileLabel, "", 7, 7, 206, 10, style::kNoPrefix},
    {ControlKind::PushButton, kIdCancel, "Cancel", 163, 40, 50, 14, style::kTabStop},
};

constexpr DialogTemplate kTemplate{
    .id = 0,
    .caption = "",
    .width = 220,
    .height = 61,
    .fontName = "MS Sans Serif",
    .pointSize = 8,
    .controls = kControls,
};

Win32ProgressWindow*& OpenWindow() {
    static Win32ProgressWindow* window = nullptr;
    return window;
}

}  // namespace

Win32ProgressWindow::Win32ProgressWindow(HWND owner, std::string_view title)
    : owner_(owner),
      userInterfaceThread_(GetCurrentThreadId()),
      reports_([this] { return OnWorkThread(); }, [this] { ShowReports(); }) {
    const Win32DialogTemplate bytes(kTemplate);
    window_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), bytes.Data(), owner,
                                         DialogProcedure, reinterpret_cast<LPARAM>(this));
    if (window_ == nullptr) {
        return;
    }
    SetWindowTextW(window_, WideFromText(title).c_str());
    RECT rect = kBarRect;
    MapDialogRect(window_, &rect);
    bar_ = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, window_, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
    SendMessageW(bar_, PBM_SETRANGE32, 0, ProgressReports::kBarSteps);
}

Win32ProgressWindow::~Win32ProgressWindow() {
    Hide();
    if (OpenWindow() == this) {
        OpenWindow() = nullptr;
    }
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, DWLP_USER, 0);
        DestroyWindow(window_);
    }
}

INT_PTR CALLBACK Win32ProgressWindow::DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                                      LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        return FALSE;
    }
    auto* self = reinterpret_cast<Win32ProgressWindow*>(GetWindowLongPtrW(window, DWLP_USER));
    if (self == nullptr) {
        return FALSE;
    }
    const bool cancel =
        (message == WM_COMMAND && LOWORD(wParam) == kIdCancel && HIWORD(wParam) == BN_CLICKED) ||
        message == WM_CLOSE;
    if (cancel) {
        self->RequestCancel();
        return TRUE;
    }
    if ((message == WM_TIMER && wParam == kPaintTimer) || message == kShowReports) {
        self->ShowReports();
        return TRUE;
    }
    if (message == kWorkDone && self->workLoop_ != nullptr) {
        self->workLoop_->End(0);
        return TRUE;
    }
    return FALSE;
}

void Win32ProgressWindow::Show() {
    if (window_ == nullptr) {
        return;
    }
    OpenWindow() = this;
    // Modal over every dialog of the program, as the work runs inside one of their handlers.
    for (Win32DialogWindow* dialog : Win32DialogWindow::All()) {
        HWND handle = dialog->Handle();
        if (handle != nullptr && IsWindowEnabled(handle) != FALSE) {
            EnableWindow(handle, FALSE);
            disabled_.push_back(handle);
        }
    }
    if (owner_ != nullptr && IsWindowVisible(owner_) != FALSE) {
        RECT owner{};
        RECT own{};
        GetWindowRect(owner_, &owner);
        GetWindowRect(window_, &own);
        const int left = owner.left + ((owner.right - owner.left) - (own.right - own.left)) / 2;
        const int top = owner.top + ((owner.bottom - owner.top) - (own.bottom - own.top)) / 2;
        SetWindowPos(window_, nullptr, std::max(left, 0), std::max(top, 0), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(window_, SW_SHOW);
    SetFocus(GetDlgItem(window_, kIdCancel));
    ShowReports();
    HandlePending();
    lastPump_ = std::chrono::steady_clock::now();
}

void Win32ProgressWindow::Hide() {
    // Enabled again before this window hides, so that the owner becomes active once more.
    for (HWND handle : disabled_) {
        EnableWindow(handle, TRUE);
    }
    disabled_.clear();
    if (window_ != nullptr) {
        ShowWindow(window_, SW_HIDE);
    }
}

bool Win32ProgressWindow::OnWorkThread() const {
    return GetCurrentThreadId() != userInterfaceThread_;
}

void Win32ProgressWindow::Pump() {
    if (!OnWorkThread()) {
        if (const auto now = std::chrono::steady_clock::now(); now - lastPump_ >= kPumpInterval) {
            ShowReports();
            HandlePending();
            lastPump_ = std::chrono::steady_clock::now();
        }
    }
    if (reports_.TakeHold()) {
        WaitWhileHeld();
    }
}

void Win32ProgressWindow::ShowReports() {
    ProgressReports::Report report = reports_.Latest();
    if (window_ == nullptr) {
        return;
    }
    if (report.fileName != shownName_) {
        SetDlgItemTextW(window_, kFileLabel, WideFromText(report.fileName).c_str());
        shownName_ = std::move(report.fileName);
    }
    if (report.steps != shownSteps_) {
        SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(report.steps), 0);
        shownSteps_ = report.steps;
    }
}

// The work starts first, as showing waits for the window system; the window is modal before
// this thread takes any input. The work reaches this thread only through its reports and the
// message at its end.
void Win32ProgressWindow::RunWork(const std::function<void()>& work,
                                  const std::function<void()>& beside) {
    if (window_ == nullptr) {
        ProgressWindow::RunWork(work, beside);
        return;
    }
    Win32ModalLoop loop;
    workLoop_ = &loop;
    std::thread worker([this, &work] {
        work();
        PostMessageW(window_, kWorkDone, 0, 0);
    });
    Show();
    SetTimer(window_, kPaintTimer, static_cast<UINT>(kPumpInterval.count()), nullptr);
    if (beside) {
        beside();
    }
    loop.Run();
    KillTimer(window_, kPaintTimer);
    // A quit ends the loop early; the work still runs to its end first.
    worker.join();
    workLoop_ = nullptr;
}

void Win32ProgressWindow::HandlePending() {
    // Only what is queued now: a message that a handler posts while these run waits for the
    // next pump, or a handler that polls by posting itself again would keep the work from
    // going on for ever. The queue hands out posted messages before input, so the posted ones
    // run up to the marker, then the input and the paints.
    PostMessageW(window_, kPumpMarker, 0, 0);
    MSG message;
    for (int handled = 0;
         handled < kMostMessages && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE;
         ++handled) {
        if (message.message == kPumpMarker && message.hwnd == window_) {
            break;
        }
        if (!Dispatch(message)) {
            return;
        }
    }
    for (int handled = 0;
         handled < kMostMessages &&
         PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT | PM_QS_PAINT) != FALSE;
         ++handled) {
        if (!Dispatch(message)) {
            return;
        }
    }
}

bool Win32ProgressWindow::Dispatch(MSG& message) {
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    if (!Win32ModalLoop::Translate(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

void Win32ProgressWindow::EndWork() {
    ProgressReports::EndHoldRequest();
    // A warning about the last file may follow, over this window.
    ShowReports();
}

HWND Win32ProgressWindow::CancelButton() const {
    return window_ != nullptr ? GetDlgItem(window_, kIdCancel) : nullptr;
}

std::string Win32ProgressWindow::Title() const {
    return window_ != nullptr ? TextFromWide(WindowTextOf(window_)) : std::string();
}

Win32ProgressWindow* Win32ProgressWindow::Open() {
    Win32ProgressWindow* window = OpenWindow();
    return window != nullptr && window->window_ != nullptr &&
                   IsWindowVisible(window->window_) != FALSE
               ? window
               : nullptr;
}

// The window shows the held file at once; on the work's thread a hold leaves this thread going
// on meanwhile.
void Win32ProgressWindow::WaitWhileHeld() {
    if (OnWorkThread()) {
        reports_.HoldWorkThread([this] { PostMessageW(window_, kShowReports, 0, 0); });
        return;
    }
    ShowReports();
    Win32ModalLoop loop;
    reports_.HoldHere([&loop] { loop.Run(); }, [&loop] { loop.End(0); });
}

void Win32ProgressWindow::RequestCancel() {
    // The work stops at its next check; closing the window now would leave it running unseen.
    reports_.RequestCancel();
    EnableWindow(CancelButton(), FALSE);
    reports_.Resume();
}

std::unique_ptr<ProgressWindow> CreateProgressWindow(Dialog& owner, std::string_view title) {
    return std::make_unique<Win32ProgressWindow>(Win32DialogWindow::OwnerHandleFor(owner), title);
}

}  // namespace kitforge
