#pragma once

#include "platform/DialogUnits.h"
#include "platform/Geometry.h"
#include "platform/HelpFile.h"
#include "platform/WindowsNames.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kitforge {

class Application;
class Dialog;

enum class Key {
    Enter,
    Escape,
    Tab,
    Backspace,
    Delete,
    Home,
    End,
    Left,
    Right,
    Up,
    Down,
    PageDown,
    F1
};

enum class Answer { Ok, Cancel, Enter, Escape, CloseBox };

// An open message box or question, as the user sees it.
struct OpenMessage {
    std::string caption;
    std::string text;          // as the box shows it
    bool question = false;     // our own OK/Cancel question rather than a warning box
    bool warningIcon = false;  // shows the exclamation symbol
};

// The program's own OK/Cancel question box: its template and the controls of its text and
// icon, so that the driver tells it from the program's other dialogs.
struct QuestionDialog {
    int templateId = 0;
    int textControl = 0;
    int iconControl = 0;
};

// The progress window of a copy that runs now.
struct OpenCopyProgress {
    std::string title;
    std::string fileName;  // the file being copied; empty before the first
    int percent = 0;       // how far the whole copy has come, by bytes
    bool held = false;     // stopped at its first file by HoldNextCopy
    Rect windowRect;       // frame included, on the desktop
};

// The open help window.
struct OpenHelp {
    HelpTopic topic;
    std::string caption;
    Rect windowRect;         // frame included, on the desktop
    int scrollPosition = 0;  // how far its text is scrolled down, in pixels
    int scrollMaximum = 0;   // 0 while the whole text fits
};

struct OpenBrowser {
    std::string prompt;
    bool statusLine = false;
    std::string statusText;
    std::string selectedPath;
};

// ReplaceText is a <windows.h> macro: see platform/WindowsNames.h.
#ifdef ReplaceText
#define KITFORGE_FORWARD_REPLACE_TEXT
#endif
#pragma push_macro("ReplaceText")
#undef ReplaceText

// Acts on the program as its user does, from a test thread, while the program runs on the
// user-interface thread. Dialogs are named by template number, controls by their number in
// it. Every action returns once the program waits for the user again, also when the action
// opened a nested modal run or started a copy (which then has ended or waits for the user);
// every wait is bounded, and a failure is reported with what was on screen. Tests written
// against it include no toolkit header.
class Driver {
public:
    using FailureReporter = std::function<void(const std::string& message)>;

    // Runs the test function on a thread of its own while this thread serves the user
    // interface; returns the test function's result.
    static int RunWithUserInterface(int argc, char** argv, const std::function<int()>& tests);
    // Gives the reporter that it replaces, so that a test can put it back.
    static FailureReporter SetFailureReporter(FailureReporter reporter);
    // Names the program's question box; Message and AnswerMessage find no question before.
    static void SetQuestionDialog(const QuestionDialog& question);

    // Starts the program: its start-up runs on the user-interface thread.
    static void Start(Application& application, const std::string& programPath);
    static bool IsRunning();
    // Waits until start-up has returned; false, with a failure, when it does not in time.
    static bool WaitUntilEnded(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // For the end of a test: a program still running is a failure, and everything on screen
    // is then closed until it has ended.
    static void EndRun();

    // Runs the action on the user-interface thread, as a handler of the program would, and
    // returns once the program waits for the user: for tests of one dialog on its own.
    static void Perform(const std::function<void()>& action);

    static void Click(int dialog, int control);
    // Gives the control the focus and types the text at its caret, key by key.
    static void Type(int dialog, int control, std::string_view text);
    // Selects the control's whole text and types the new text over it (an empty text deletes).
    static void ReplaceText(int dialog, int control, std::string_view text);
    static void PressKey(int dialog, int control, Key key);
    // The key to whatever control of the dialog has the focus.
    static void PressKey(int dialog, Key key);
    // Alt with the letter, as for a mnemonic.
    static void PressMnemonic(int dialog, char letter);
    static void CloseBox(int dialog);
    static void ClickRow(int dialog, int control, int row);
    static void DragWindow(int dialog, int x, int y);

    static bool IsShown(int dialog);
    static const Dialog* DialogObject(int dialog);
    static std::string Caption(int dialog);
    // The text the control holds, as the program set it or the user typed it.
    static std::string Text(int dialog, int control);
    // The text as the control shows it to the user: mnemonic markers of a label, a button or a
    // group box resolved ("&&" shows "&", a single "&" marks the next letter and is not shown);
    // a label of the no-prefix style, an edit field or a list shows what it holds.
    static std::string ShownText(int dialog, int control);
    static bool IsEnabled(int dialog, int control);
    static bool IsChecked(int dialog, int control);
    static bool HasFocus(int dialog, int control);
    // The control of the dialog that has the keyboard focus, or 0.
    static int FocusedControl(int dialog);
    // The dialog whose window has the keyboard, as the desktop sees it; 0 when none has.
    static int KeyboardDialog();
    static bool IsBold(int dialog, int control);
    static std::vector<std::string> Rows(int dialog, int control);
    static int SelectedRow(int dialog, int control);
    static std::pair<int, int> EditSelection(int dialog, int control);
    static Rect ControlRect(int dialog, int control);  // pixels in the dialog's client area
    static Rect WindowRect(int dialog);
    static BaseUnits Units(int dialog);

    static std::optional<OpenMessage> Message();
    static void AnswerMessage(Answer answer);

    static std::optional<OpenBrowser> Browser();
    static void BrowseTo(const std::string& path);
    static void AcceptBrowser();
    static void CancelBrowser();

    static std::optional<OpenHelp> Help();
    // A key to the help window, delivered as the window system delivers the user's keys: a
    // window that a modal dialog blocks does not get it. Esc closes the window.
    static void PressHelpKey(Key key);

    // The next copy stops at its first file, showing it, until ResumeCopy or CancelCopy; the
    // program waits for the user meanwhile, as it would on a very slow medium.
    static void HoldNextCopy();
    static std::optional<OpenCopyProgress> CopyProgress();
    // Presses the progress window's Cancel button, then waits while the copy goes on.
    static void CancelCopy();
    // Lets a held copy go on, then waits while it goes on.
    static void ResumeCopy();

    // Every window on screen with its controls, for failure messages.
    static std::string Screen();

    // A call that <windows.h> renamed to its own spelling of a member's name comes in here.
#ifdef KITFORGE_FORWARD_REPLACE_TEXT
    static void KITFORGE_WINDOWS_SPELLING(ReplaceText)(int dialog, int control,
                                                       std::string_view text) {
        ReplaceText(dialog, control, text);
    }
#endif
};

#pragma pop_macro("ReplaceText")
#undef KITFORGE_FORWARD_REPLACE_TEXT

}  // namespace kitforge
