/*
 * Reads the thread's windows into text for the tests and answers the message that is open. Windows
 * are sorted into the program's dialogs, the backend's own windows, a system message box and
 * anything else. The program's own question dialog is recognised by the template number given to
 * Driver::SetQuestionDialog, so that call has to come before a question can be described or
 * answered. Answers are posted as clicks, keys or a close command, and take effect only when the
 * message loop runs again.
 */
#include "platform/win32/driver/Win32Screen.h"

#include "platform/Dialog.h"
#include "platform/Notify.h"
#include "platform/win32/Win32FolderBrowser.h"
#include "platform/win32/Win32HelpWindow.h"
#include "platform/win32/Win32ProgressWindow.h"
#include "platform/win32/driver/Win32Keyboard.h"
#include "platform/win32/driver/Win32Mouse.h"
#include "platform/win32/driver/Win32ThreadWindows.h"

namespace kitforge {
namespace {

// Set once, before the tests run, by the test program that knows the program's templates.
QuestionDialog& ProgramQuestion() {
    static QuestionDialog question;
    return question;
}

std::string WithMnemonicsResolved(const std::string& text) {
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The inner step moves past the marker, and the character after it is kept whatever it is:
        // "Save && E&xit" becomes "Save & Exit". A marker at the very end has nothing after it and
        // is dropped.
        if (text[i] == '&' && ++i == text.size()) {
            break;
        }
        shown += text[i];
    }
    return shown;
}

LONG_PTR StyleOf(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

std::vector<HWND> ControlsOf(HWND dialog) {
    std::vector<HWND> controls;
    // Walks the direct children only, in their z-order; the searches below for the first text or
    // button depend on that order.
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        controls.push_back(child);
    }
    return controls;
}

HWND BrowserWindow() {
    const Win32FolderBrowser* browser = Win32FolderBrowser::Open();
    return browser != nullptr ? browser->Handle() : nullptr;
}

HWND ProgressWindowHandle() {
    const Win32ProgressWindow* copy = Win32ProgressWindow::Open();
    return copy != nullptr ? copy->Handle() : nullptr;
}

// A window of the backend's own that is no dialog of the program's templates.
bool IsBackendWindow(HWND window) {
    return window == BrowserWindow() || window == ProgressWindowHandle() ||
           window == Win32HelpWindow::Handle();
}

// The dialog of the system's that the program opens for a warning: a standard dialog window
// that is neither one of the program's dialogs nor one of the backend's own windows.
HWND OpenMessageBox() {
    // The windows come topmost first, so with several boxes open the topmost one is found.
    for (HWND window : ThreadWindows()) {
        if (IsWindowVisible(window) && IsClass(window, L"#32770") && DialogOf(window) == nullptr &&
            !IsBackendWindow(window)) {
            return window;
        }
    }
    return nullptr;
}

HWND OpenQuestion() {
    HWND window = FindDialogWindow(ProgramQuestion().templateId);
    // FindDialogWindow prefers a shown window, so a hidden one here means that no question is on
    // screen.
    return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

bool IsIcon(HWND control) {
    // The static types are numbers sharing the low style bits, not separate flags, so they are
    // masked out and compared whole.
    return IsClass(control, L"Static") && (StyleOf(control) & SS_TYPEMASK) == SS_ICON;
}

bool ShowsWarningIcon(HWND box) {
    // LoadIconW gives a shared handle for a system icon, so comparing handles is enough and the
    // icon must not be destroyed.
    const auto warning = reinterpret_cast<LPARAM>(LoadIconW(nullptr, IDI_WARNING));
    for (HWND control : ControlsOf(box)) {
        if (IsIcon(control) && SendMessageW(control, STM_GETICON, 0, 0) == warning) {
            return true;
        }
    }
    return false;
}

std::string MessageBoxText(HWND box) {
    for (HWND control : ControlsOf(box)) {
        // An icon is a static control too; it and any empty label are passed over to reach the
        // message.
        if (IsClass(control, L"Static") && !IsIcon(control)) {
            if (std::string text = TextOf(control); !text.empty()) {
                return text;
            }
        }
    }
    return {};
}

HWND FirstButton(HWND box) {
    for (HWND control : ControlsOf(box)) {
        if (IsClass(control, L"Button") && IsWindowVisible(control)) {
            return control;
        }
    }
    return nullptr;
}

// A click reports false when its button is missing or disabled. The keys and the close command are
// posted without that check and report true, which does not mean the window has closed.
bool AnswerWith(HWND window, HWND okButton, HWND cancelButton, Answer answer) {
    switch (answer) {
        case Answer::Ok:
            return PostClickAtCenter(okButton);
        case Answer::Cancel:
            return PostClickAtCenter(cancelButton);
        case Answer::Enter:
            PostKeyPress(ActivateForKeys(window), VK_RETURN);
            return true;
        case Answer::Escape:
            PostKeyPress(ActivateForKeys(window), VK_ESCAPE);
            return true;
        case Answer::CloseBox:
            PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
    }
    return false;
}

void DescribeDialog(std::string& out, HWND window) {
    const bool shown = IsWindowVisible(window) != FALSE;
    // The window must be one of the program's dialogs, as DialogOf's result is used without a null
    // check.
    out += "dialog " + std::to_string(DialogOf(window)->TemplateId()) + " \"" + TextOf(window) +
           "\"" + (shown ? " shown" : " hidden") + (IsWindowEnabled(window) ? "\n" : " disabled\n");
    if (!shown) {
        return;
    }
    for (HWND control : ControlsOf(window)) {
        // A child that is itself a dialog window is no control of this one; DescribeScreen takes
        // dialogs from DialogWindows.
        if (DialogOf(control) != nullptr) {
            continue;
        }
        // A hidden button with number 1 and text "&OK" gives the line: 1: "OK" hidden.
        out += "  " + std::to_string(GetDlgCtrlID(control)) + ": \"" + ShownText(control) + "\"" +
               (IsWindowEnabled(control) ? "" : " disabled") +
               (IsWindowVisible(control) ? "" : " hidden") + "\n";
    }
}

// Shown windows that are none of the kinds above: a system error box, say.
void DescribeOtherWindows(std::string& out, HWND messageBox) {
    for (HWND window : ThreadWindows()) {
        if (!IsWindowVisible(window) || window == messageBox || DialogOf(window) != nullptr ||
            IsBackendWindow(window)) {
            continue;
        }
        std::string className;
        for (const wchar_t unit : ClassOf(window)) {
            // Units outside ASCII become '?', since a plain narrowing would put stray bytes in the
            // text.
            className += unit < 0x80 ? static_cast<char>(unit) : '?';
        }
        out += "window of class " + className + " \"" + TextOf(window) + "\"\n";
    }
}

}  // namespace

std::string ShownText(HWND control) {
    const LONG_PTR style = StyleOf(control);
    if (IsClass(control, L"Static")) {
        const LONG_PTR type = style & SS_TYPEMASK;
        // Only these types draw text with markers: a left-aligned label holding "R&&D" shows
        // "R&D", but with SS_NOPREFIX it stays "R&&D".
        const bool drawsText = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT ||
                               type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
        return drawsText && (style & SS_NOPREFIX) == 0 ? WithMnemonicsResolved(TextOf(control))
                                                       : TextOf(control);
    }
    if (IsClass(control, L"Button")) {
        return WithMnemonicsResolved(TextOf(control));
    }
    if (IsClass(control, L"ListBox")) {
        // A list box draws its items and not its window text, so there is nothing to report.
        return {};
    }
    return TextOf(control);
}

void Driver::SetQuestionDialog(const QuestionDialog& question) {
    ProgramQuestion() = question;
}

std::string DescribeScreen() {
    std::string out;
    for (HWND window : DialogWindows()) {
        DescribeDialog(out, window);
    }
    // The box is kept and handed to DescribeOtherWindows, which would otherwise list it a second
    // time.
    HWND box = OpenMessageBox();
    if (box != nullptr) {
        out += "message box \"" + TextOf(box) + "\": " + MessageBoxText(box) + "\n";
    }
    if (const Win32FolderBrowser* browser = Win32FolderBrowser::Open()) {
        out += "folder browser \"" + browser->Prompt() + "\" at " + browser->SelectedPath() + "\n";
    }
    if (const Win32ProgressWindow* copy = Win32ProgressWindow::Open()) {
        out += "copy \"" + copy->Title() + "\" at " + copy->Reports().FileName() + ", " +
               std::to_string(copy->Reports().Percent()) + "%" +
               (copy->Reports().Held() ? " held" : "") + "\n";
    }
    if (const auto topic = ShownHelpTopic()) {
        out += "help topic " + std::to_string(topic->context) + " \"" + topic->title + "\"\n";
    }
    DescribeOtherWindows(out, box);
    return out.empty() ? "(nothing)" : out;
}

std::optional<OpenMessage> DescribeOpenMessage() {
    // A system box goes before the program's question. AnswerOpenMessage looks in the same order,
    // so it answers the message described here.
    if (HWND box = OpenMessageBox()) {
        return OpenMessage{TextOf(box), MessageBoxText(box), false, ShowsWarningIcon(box)};
    }
    if (HWND question = OpenQuestion()) {
        HWND text = GetDlgItem(question, ProgramQuestion().textControl);
        return OpenMessage{TextOf(question), text != nullptr ? ShownText(text) : std::string(),
                           true, GetDlgItem(question, ProgramQuestion().iconControl) != nullptr};
    }
    return std::nullopt;
}

bool AnswerOpenMessage(Answer answer) {
    if (HWND box = OpenMessageBox()) {
        // The first visible button stands for both Ok and Cancel, so either answer clicks it.
        HWND button = FirstButton(box);
        return AnswerWith(box, button, button, answer);
    }
    if (HWND question = OpenQuestion()) {
        return AnswerWith(question, GetDlgItem(question, kIdOk), GetDlgItem(question, kIdCancel),
                          answer);
    }
    return false;
}

HWND ActivateForKeys(HWND window) {
    HWND root = GetAncestor(window, GA_ROOT);
    // Activation can move the focus, so it has to come before GetFocus. A focus outside this
    // window is ignored and the keys go to the top-level window.
    SetActiveWindow(root);
    HWND focus = GetFocus();
    return focus != nullptr && (focus == root || IsChild(root, focus)) ? focus : root;
}

}  // namespace kitforge
