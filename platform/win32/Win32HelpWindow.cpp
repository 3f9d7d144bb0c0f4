#include "platform/win32/Win32HelpWindow.h"

#include "platform/HelpWindow.h"
#include "platform/win32/Win32Text.h"

namespace kitforge {
namespace {

constexpr wchar_t kClassName[] = L"KitforgeHelpWindow";
constexpr int kWidth = 480;
constexpr int kHeight = 360;

// The text field breaks lines at CR LF only.
std::wstring ShownText(const HelpTopic& topic) {
    const std::wstring text = ToWide(topic.title + "\n\n" + topic.body);
    std::wstring shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) {
            shown += L'\r';
        }
        shown += text[i];
    }
    return shown;
}

}  // namespace

Win32HelpWindow& Win32HelpWindow::Instance() {
    static Win32HelpWindow instance;
    return instance;
}

bool Win32HelpWindow::Make() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    if (GetClassInfoExW(instance, kClassName, &windowClass) == FALSE) {
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = kClassName;
        if (RegisterClassExW(&windowClass) == 0) {
            return false;
        }
    }
    window_ = CreateWindowExW(0, kClassName, L"", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                              kWidth, kHeight, nullptr, nullptr, instance, nullptr);
    if (window_ == nullptr) {
        return false;
    }
    RECT client{};
    GetClientRect(window_, &client);
    text_ = CreateWindowExW(
        0, L"EDIT", L"",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0,
        client.right, client.bottom, window_, nullptr, instance, nullptr);
    SendMessageW(text_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    return true;
}

void Win32HelpWindow::Show(const HelpTopic& topic) {
    Win32HelpWindow& self = Instance();
    if (self.window_ == nullptr && !self.Make()) {
        return;
    }
    self.topic_ = topic;
    SetWindowTextW(self.window_, ToWide(topic.title).c_str());
    SetWindowTextW(self.text_, ShownText(topic).c_str());
    ShowWindow(self.window_, SW_SHOW);
    SetWindowPos(self.window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Win32HelpWindow::Close() {
    if (Instance().window_ != nullptr) {
        DestroyWindow(Instance().window_);
    }
}

HWND Win32HelpWindow::Handle() {
    return Instance().window_;
}

std::optional<HelpTopic> Win32HelpWindow::ShownTopic() {
    const Win32HelpWindow& self = Instance();
    if (self.window_ == nullptr || IsWindowVisible(self.window_) == FALSE) {
        return std::nullopt;
    }
    return self.topic_;
}

LRESULT CALLBACK Win32HelpWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    Win32HelpWindow& self = Instance();
    switch (message) {
        case WM_SIZE:
            if (self.text_ != nullptr) {
                MoveWindow(self.text_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            }
            return 0;
        case WM_SETFOCUS:
            if (self.text_ != nullptr) {
                SetFocus(self.text_);
            }
            return 0;
        case WM_NCDESTROY:
            self.window_ = nullptr;
            self.text_ = nullptr;
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void ShowHelpWindow(const HelpTopic& topic) {
    Win32HelpWindow::Show(topic);
}

void CloseHelpWindow() {
    Win32HelpWindow::Close();
}

std::optional<HelpTopic> ShownHelpTopic() {
    return Win32HelpWindow::ShownTopic();
}

}  // namespace kitforge
