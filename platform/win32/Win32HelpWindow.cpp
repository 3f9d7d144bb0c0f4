#include "platform/win32/Win32HelpWindow.h"

#include "platform/HelpWindow.h"
#include "platform/HelpWindowPlacement.h"
#include "platform/win32/Win32DialogWindow.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/windows/WideText.h"

#include <commctrl.h>

#include <string>

namespace kitforge {
namespace {

constexpr wchar_t kClassName[] = L"KitforgeHelpWindow";
// Lines as long as this many average characters read well; narrower than the minimum, the
// window would rather stand over the wizard.
constexpr int kLineCharacters = 64;
constexpr int kMinimumLineCharacters = 36;
// A column of the file's indentation is shown as two blanks, so that its two-blank indents
// read as the indents of a definition list.
constexpr int kBlanksPerColumn = 2;
// SetWindowSubclass knows a subclass by its procedure and this number together, so attaching and
// removing must use the same pair.
constexpr UINT_PTR kTextSubclass = 1;

// The text field wraps each line to its width and breaks lines at CR LF only: a paragraph is
// one line of the field.
std::wstring ShownText(const HelpTopic& topic) {
    // After the title, a spaced paragraph with indent 3 becomes an empty line, then six blanks and
    // its text. The blanks move only the paragraph's first display line; where the field wraps it,
    // the rest starts at the left edge.
    std::string text = topic.title + "\r\n";
    for (const HelpParagraph& paragraph : topic.paragraphs) {
        text += paragraph.spaced ? "\r\n" : "";
        // The indent must not be negative: the cast would turn it into an enormous length.
        text += std::string(static_cast<std::size_t>(paragraph.indent * kBlanksPerColumn), ' ');
        text += paragraph.text + "\r\n";
    }
    return WideFromText(text);
}

Rect ToRect(const RECT& rect) {
    return Rect{rect.left, rect.top, rect.right, rect.bottom};
}

// The wizard as the user sees it: the window at the root of the topmost dialog's chain of
// shown owners, so that help asked for from a question box goes beside the page under it.
HWND WizardWindow() {
    const Win32DialogWindow* topmost = Win32DialogWindow::TopmostVisible();
    if (topmost == nullptr) {
        return nullptr;
    }
    HWND window = topmost->Handle();
    // The climb ends at the first hidden owner, even if a visible window owns that one in turn.
    for (HWND owner = GetWindow(window, GW_OWNER); owner != nullptr && IsWindowVisible(owner);
         owner = GetWindow(owner, GW_OWNER)) {
        window = owner;
    }
    return window;
}

int AverageCharacterWidth(HWND window, HFONT font) {
    HDC context = GetDC(window);
    HGDIOBJ old = SelectObject(context, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, old);
    ReleaseDC(window, context);
    return metrics.tmAveCharWidth > 0 ? metrics.tmAveCharWidth : 6;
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
                              CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (window_ == nullptr) {
        return false;
    }
    RECT client{};
    GetClientRect(window_, &client);
    text_ = CreateWindowExW(
        0, L"EDIT", L"",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0, 0,
        client.right, client.bottom, window_, nullptr, instance, nullptr);
    UseFontFor(WindowDpi(window_));
    SetWindowSubclass(text_, TextProcedure, kTextSubclass, 0);
    PlaceBesideWizard();
    return true;
}

// The text in the system's font at the window's DPI; the font made for the DPI before goes.
void Win32HelpWindow::UseFontFor(UINT dpi) {
    HFONT font = GuiFontAt(dpi);
    if (font == nullptr) {
        return;
    }
    SendMessageW(text_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
    font_ = font;
}

void Win32HelpWindow::PlaceBesideWizard() {
    const int character = AverageCharacterWidth(window_, font_);
    RECT frame{};
    RECT client{};
    GetWindowRect(window_, &frame);
    GetClientRect(window_, &client);
    const int chrome = (frame.right - frame.left) - client.right +
                       SystemMetricAt(SM_CXVSCROLL, WindowDpi(window_)) + 2 * character;
    const int width = kLineCharacters * character + chrome;
    const int minimumWidth = kMinimumLineCharacters * character + chrome;
    HWND wizard = WizardWindow();
    if (wizard == nullptr) {
        SetWindowPos(window_, nullptr, 0, 0, width, width * 3 / 4, SWP_NOMOVE | SWP_NOZORDER);
        return;
    }
    RECT wizardFrame{};
    GetWindowRect(wizard, &wizardFrame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(wizard, MONITOR_DEFAULTTONEAREST), &monitor);
    const Rect placed =
        PlaceHelpWindow(ToRect(wizardFrame), width, minimumWidth, ToRect(monitor.rcWork));
    SetWindowPos(window_, nullptr, placed.left, placed.top, placed.Width(), placed.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// An open window is reused where the user left it, since only Make places it. If Make fails,
// nothing is shown and the stored topic stays as it was.
void Win32HelpWindow::Show(const HelpTopic& topic) {
    Win32HelpWindow& self = Instance();
    if (self.window_ == nullptr && !self.Make()) {
        return;
    }
    self.topic_ = topic;
    SetWindowTextW(self.window_, WideFromText(topic.title + " - Help").c_str());
    SetWindowTextW(self.text_, ShownText(topic).c_str());
    // A new topic is read from its top.
    SendMessageW(self.text_, EM_SETSEL, 0, 0);
    // Setting the selection moves the caret but does not scroll the field; this does.
    SendMessageW(self.text_, EM_SCROLLCARET, 0, 0);
    ShowWindow(self.window_, SW_SHOW);
    SetWindowPos(self.window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // Activation gives the frame the focus, and its WM_SETFOCUS case hands that on to the text
    // field.
    SetActiveWindow(self.window_);
}

// The handles are cleared by WM_NCDESTROY before DestroyWindow returns, so a second Close finds
// null and does nothing.
void Win32HelpWindow::Close() {
    if (Instance().window_ != nullptr) {
        DestroyWindow(Instance().window_);
    }
}

HWND Win32HelpWindow::Handle() {
    return Instance().window_;
}

HWND Win32HelpWindow::TextHandle() {
    return Instance().text_;
}

// topic_ keeps its value after a close, so the window's state decides the answer. A minimized
// window still counts as visible.
std::optional<HelpTopic> Win32HelpWindow::ShownTopic() {
    const Win32HelpWindow& self = Instance();
    if (self.window_ == nullptr || IsWindowVisible(self.window_) == FALSE) {
        return std::nullopt;
    }
    return self.topic_;
}

// The caller must have checked text_: GetDC on a null handle would measure with the screen's
// context.
int Win32HelpWindow::LineHeight() const {
    HDC context = GetDC(text_);
    HGDIOBJ old =
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(text_, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, old);
    ReleaseDC(text_, context);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

int Win32HelpWindow::ScrollPosition() {
    const Win32HelpWindow& self = Instance();
    if (self.text_ == nullptr) {
        return 0;
    }
    const auto first = static_cast<int>(SendMessageW(self.text_, EM_GETFIRSTVISIBLELINE, 0, 0));
    return first * self.LineHeight();
}

int Win32HelpWindow::ScrollMaximum() {
    const Win32HelpWindow& self = Instance();
    if (self.text_ == nullptr) {
        return 0;
    }
    RECT client{};
    GetClientRect(self.text_, &client);
    const int lineHeight = self.LineHeight();
    const auto lines = static_cast<int>(SendMessageW(self.text_, EM_GETLINECOUNT, 0, 0));
    // Only whole lines count as shown. For 40 lines of 13 pixels in a field 300 high, 23 fit and
    // the maximum is 17 * 13 = 221. A line height of zero makes all lines count as shown, and the
    // result is 0.
    const int shown = lineHeight > 0 ? client.bottom / lineHeight : lines;
    return lines > shown ? (lines - shown) * lineHeight : 0;
}

LRESULT CALLBACK Win32HelpWindow::TextProcedure(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam, UINT_PTR /*id*/,
                                                DWORD_PTR /*data*/) {
    // Esc is caught here because the field, not the frame, has the focus. Close destroys this very
    // window, so the message is not passed on afterwards.
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        Close();
        return 0;
    }
    if (message == WM_NCDESTROY) {
        // A subclass has to be taken off before its window is gone; the message still goes on down
        // the chain below.
        RemoveWindowSubclass(window, TextProcedure, kTextSubclass);
    }
    return DefSubclassProc(window, message, wParam, lParam);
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
        case WM_DPICHANGED: {
            // Moved to a monitor of another DPI: the text and the window take its scale, the
            // window the rectangle that the system proposes for it.
            self.UseFontFor(HIWORD(wParam));
            const auto* proposed = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window, nullptr, proposed->left, proposed->top,
                         proposed->right - proposed->left, proposed->bottom - proposed->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_NCDESTROY:
            self.window_ = nullptr;
            self.text_ = nullptr;
            if (self.font_ != nullptr) {
                DeleteObject(self.font_);
                self.font_ = nullptr;
            }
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
