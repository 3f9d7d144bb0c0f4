/*
 * Drives the program's windows for tests, addressing dialogs and controls by number, sending key
 * and mouse events through QtTest and reading widget state back. Actions are queued on the
 * toolkit's thread by ActOnUserInterface, which then waits for a marker posted behind them to find
 * the program settled; reads go through AskUserInterface and fall back to a neutral value when
 * none comes back. Windows and controls are looked up inside the queued work, so a lookup sees the
 * state at the moment it acts. Actions on a control want its dialog visible, whereas reads of a
 * control also accept a hidden one.
 */
#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/Driver.h"
#include "platform/DriverFailure.h"
#include "platform/DriverRun.h"
#include "platform/OpenWindowFacts.h"
#include "platform/ProgressReports.h"
#include "platform/UserInterfaceThread.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtFolderBrowser.h"
#include "platform/qt/QtHelpWindow.h"
#include "platform/qt/QtProgressWindow.h"
#include "platform/qt/QtText.h"
#include "platform/qt/driver/QtScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cctype>
#include <thread>

namespace kitforge {
namespace {

// The shown dialog with the template number, else one that exists; null when there is none.
QtDialogWindow* FindWindow(int dialog) {
    // Keeps the last hidden match while the search goes on, so a visible window with the same
    // number wins wherever it stands in the list.
    QtDialogWindow* found = nullptr;
    for (QtDialogWindow* window : QtDialogWindow::All()) {
        if (window->OwnerDialog().TemplateId() != dialog) {
            continue;
        }
        if (window->IsVisible()) {
            return window;
        }
        found = window;
    }
    return found;
}

QtControl* FindControl(int dialog, int control) {
    // Reports both kinds of miss itself, so callers need only handle null. A hidden dialog is
    // accepted here; ActOnControl checks for visibility beforehand.
    QtDialogWindow* window = FindWindow(dialog);
    if (window == nullptr) {
        ReportDriverFailure("dialog " + std::to_string(dialog) + " does not exist; on screen:\n" +
                            DescribeScreen());
        return nullptr;
    }
    QtControl* found = window->FindControl(control);
    if (found == nullptr) {
        ReportDriverFailure("dialog " + std::to_string(dialog) + " has no control " +
                            std::to_string(control));
    }
    return found;
}

// Acts on a control of a shown dialog; reports a failure when the dialog is not shown.
void ActOnControl(int dialog, int control, const std::function<void(QtControl&)>& action) {
    // Captures by value, the action included: ActOnUserInterface gives up after a timeout, and the
    // queued work may then run when the caller's variables are gone.
    ActOnUserInterface([=] {
        QtDialogWindow* window = FindWindow(dialog);
        if (window == nullptr || !window->IsVisible()) {
            ReportDriverFailure("dialog " + std::to_string(dialog) + " is not shown; on screen:\n" +
                                DescribeScreen());
            return;
        }
        // FindControl has already reported a missing control, so null needs no second message.
        if (QtControl* found = FindControl(dialog, control)) {
            action(*found);
        }
    });
}

// Reads one value from a control; the fallback serves both for a missing control and for an answer
// that did not come, so a caller cannot tell the two apart from the result. Callers name T
// themselves, because it cannot be deduced from a lambda passed as a std::function.
template <class T>
T Read(int dialog, int control, T fallback, const std::function<T(QtControl&)>& read) {
    return AskUserInterface<T>([=]() -> T {
               QtControl* found = FindControl(dialog, control);
               return found != nullptr ? read(*found) : fallback;
           })
        .value_or(fallback);
}

// Enter becomes Key_Return, the key of the main keyboard; Qt's Key_Enter is the one on the keypad.
// There is no default case, so a value outside the list falls through to Key_unknown.
Qt::Key QtKeyOf(Key key) {
    switch (key) {
        case Key::Enter:
            return Qt::Key_Return;
        case Key::Escape:
            return Qt::Key_Escape;
        case Key::Tab:
            return Qt::Key_Tab;
        case Key::Backspace:
            return Qt::Key_Backspace;
        case Key::Delete:
            return Qt::Key_Delete;
        case Key::Home:
            return Qt::Key_Home;
        case Key::End:
            return Qt::Key_End;
        case Key::Left:
            return Qt::Key_Left;
        case Key::Right:
            return Qt::Key_Right;
        case Key::Up:
            return Qt::Key_Up;
        case Key::Down:
            return Qt::Key_Down;
        case Key::PageDown:
            return Qt::Key_PageDown;
        case Key::F1:
            return Qt::Key_F1;
    }
    return Qt::Key_unknown;
}

// Gives the control the focus as a click would, and returns the widget that takes its keys.
// The window is made active at once: the offscreen platform leaves none active after a modal
// run has ended, and its own activation would only arrive with the next events.
QWidget* FocusControl(QtControl& control) {
    // Keys go to FocusWidget(), which may be another widget than Widget(). The window is activated
    // before setFocus, because Qt gives the focus at once only within the active window.
    QWidget* widget = control.FocusWidget();
    widget->window()->activateWindow();
    QApplication::setActiveWindow(widget->window());
    // The reason matters: a QLineEdit selects its whole text when Tab brings the focus, but not
    // for a mouse click. Typing "d" into "abc" with the cursor at the end thus gives "abcd", not
    // "d".
    widget->setFocus(Qt::MouseFocusReason);
    return widget;
}

// Unlike FocusControl, leaves the focus where the dialog has it. Keys go to the window itself when
// none of its widgets holds the focus.
QWidget* ActivateDialog(QtDialogWindow& window) {
    window.Widget()->activateWindow();
    QApplication::setActiveWindow(window.Widget());
    QWidget* focus = window.Widget()->focusWidget();
    return focus != nullptr ? focus : window.Widget();
}

// Types the text key by key. A character with no key of its own on the keyboard (a letter
// with an accent, say) arrives as typed text, as an input method delivers it.
void TypeKeys(QWidget* target, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        // The range is printable ASCII, from the space to the tilde; control characters and
        // everything from 0x7F up take the other path.
        if (character.unicode() >= 0x20 && character.unicode() < 0x7F) {
            QTest::keyClicks(target, QString(character));
            continue;
        }
        // A character outside the basic plane takes two UTF-16 units, which must travel in one
        // event to stay one character. An accented letter such as U+00E9 has length 1, and so has
        // a high surrogate that ends the text.
        const qsizetype length = character.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, text.mid(i, length),
                            Qt::NoModifier);
        // The loop's own step passes one unit, so a pair adds one more here: a pair at i = 3
        // leaves i at 4, and the loop goes on at 5.
        i += length - 1;
    }
}

// The list may be the control's widget itself or lie anywhere beneath it; null when it is neither.
QListWidget* ListOf(QtControl& control) {
    if (auto* list = qobject_cast<QListWidget*>(control.Widget())) {
        return list;
    }
    return control.Widget()->findChild<QListWidget*>();
}

QWidget* TopModal() {
    return QApplication::activeModalWidget();
}

}  // namespace

// Objects given to deleteLater during the run would otherwise wait for an event loop to take them
// up. Sending their events here deletes them before the function returns, so they do not linger
// into what follows.
void RunProgram(Application& application, const std::string& programPath) {
    application.Run(programPath);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CloseTopmost() {
    // A modal widget that belongs to no dialog window, such as a message box, comes first. In the
    // other case the topmost visible dialog gets its cancel command.
    if (QWidget* modal = TopModal(); modal != nullptr && DialogWindowOf(modal) == nullptr) {
        modal->close();
        // A close can be refused: a QMessageBox without an escape button ignores it. reject() ends
        // the dialog's modal run even then.
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    } else if (QtDialogWindow* window = QtDialogWindow::TopmostVisible()) {
        // Hands the command straight to the dialog as a click on its cancel control, without a
        // mouse or close event; CloseBox takes the way through the close event instead.
        window->OwnerDialog().HandleCommand(kIdCancel, Notify::Clicked);
    }
}

void Driver::Click(int dialog, int control) {
    ActOnControl(dialog, control, [](QtControl& found) {
        // A button takes the click on its own widget, any other control on the widget that takes
        // its keys. With no position given, QTest clicks the widget's centre.
        if (auto* button = qobject_cast<QAbstractButton*>(found.Widget())) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QTest::mouseClick(found.FocusWidget(), Qt::LeftButton);
        }
    });
}

void Driver::Type(int dialog, int control, std::string_view text) {
    // Copied into a QString before the work is queued, because the view's storage may be gone if
    // the wait times out and the work runs later.
    const QString keys = ToQString(text);
    ActOnControl(dialog, control,
                 [keys](QtControl& found) { TypeKeys(FocusControl(found), keys); });
}

void Driver::ReplaceText(int dialog, int control, std::string_view text) {
    const QString keys = ToQString(text);
    ActOnControl(dialog, control, [keys](QtControl& found) {
        QWidget* target = FocusControl(found);
        // Selects the whole text, so that the first typed key replaces it: with "abc" in the field
        // and "xy" to type, "x" replaces "abc" and "y" follows it.
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        // Empty text types no key that could replace the selection, so Backspace has to delete it.
        if (keys.isEmpty()) {
            QTest::keyClick(target, Qt::Key_Backspace);
            return;
        }
        TypeKeys(target, keys);
    });
}

// Moves the focus to the control first; the overload without a control sends the key to wherever
// the dialog's focus already is.
void Driver::PressKey(int dialog, int control, Key key) {
    ActOnControl(dialog, control,
                 [key](QtControl& found) { QTest::keyClick(FocusControl(found), QtKeyOf(key)); });
}

void Driver::PressKey(int dialog, Key key) {
    ActOnUserInterface([dialog, key] {
        QtDialogWindow* window = FindWindow(dialog);
        if (window == nullptr || !window->IsVisible()) {
            ReportDriverFailure("dialog " + std::to_string(dialog) + " is not shown");
            return;
        }
        QTest::keyClick(ActivateDialog(*window), QtKeyOf(key));
    });
}

void Driver::PressMnemonic(int dialog, char letter) {
    ActOnUserInterface([dialog, letter] {
        QtDialogWindow* window = FindWindow(dialog);
        if (window == nullptr || !window->IsVisible()) {
            ReportDriverFailure("dialog " + std::to_string(dialog) + " is not shown");
            return;
        }
        // Qt numbers its letter keys in the order of ASCII, so the distance from 'A' carries over:
        // 'o' becomes 'O', 14 after 'A', which gives Key_O. Either case of a letter gives the same
        // key.
        const auto key = static_cast<Qt::Key>(Qt::Key_A + (std::toupper(letter) - 'A'));
        QTest::keyClick(ActivateDialog(*window), key, Qt::AltModifier);
    });
}

void Driver::CloseBox(int dialog) {
    ActOnUserInterface([dialog] {
        if (QtDialogWindow* window = FindWindow(dialog); window != nullptr && window->IsVisible()) {
            // Goes through the widget's close event, as the close box of the title bar does, so
            // the window's own handling of that event decides what happens.
            window->Widget()->close();
        } else {
            ReportDriverFailure("dialog " + std::to_string(dialog) + " is not shown");
        }
    });
}

void Driver::ClickRow(int dialog, int control, int row) {
    ActOnControl(dialog, control, [row](QtControl& found) {
        QListWidget* list = ListOf(found);
        // Rows count from 0, so a list of 3 rows accepts 0 to 2.
        if (list == nullptr || row < 0 || row >= list->count()) {
            ReportDriverFailure("no row " + std::to_string(row) + " to click");
            return;
        }
        // Must come before the rectangle is taken: visualItemRect gives the row's place in the
        // viewport at the current scroll position, and a row scrolled out of view would be clicked
        // outside it.
        list->scrollToItem(list->item(row));
        const QRect rect = list->visualItemRect(list->item(row));
        // The viewport, not the list widget, receives mouse events in an item view, and the
        // rectangle is in its coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    });
}

void Driver::DragWindow(int dialog, int x, int y) {
    ActOnUserInterface([=] {
        // A hidden dialog is moved as well, and a missing one is passed over without a report. For
        // a top-level window, x and y place the corner of the frame, not of the contents.
        if (QtDialogWindow* window = FindWindow(dialog)) {
            window->Widget()->move(x, y);
        }
    });
}

bool Driver::IsShown(int dialog) {
    // A missing dialog is an ordinary answer here, false, and not a reported failure, so a test
    // can ask whether a dialog has gone.
    return AskUserInterface<bool>([dialog] {
               QtDialogWindow* window = FindWindow(dialog);
               return window != nullptr && window->IsVisible();
           })
        .value_or(false);
}

const Dialog* Driver::DialogObject(int dialog) {
    // Returns the address of the dialog itself, not of a copy, so the pointer may be used only
    // while that dialog exists.
    return AskUserInterface<const Dialog*>([dialog]() -> const Dialog* {
               QtDialogWindow* window = FindWindow(dialog);
               return window != nullptr ? &window->OwnerDialog() : nullptr;
           })
        .value_or(nullptr);
}

std::string Driver::Caption(int dialog) {
    // An empty result can mean an empty title, a missing dialog or no answer.
    return AskUserInterface<std::string>([dialog] {
               QtDialogWindow* window = FindWindow(dialog);
               return window != nullptr ? ToStdString(window->Widget()->windowTitle())
                                        : std::string();
           })
        .value_or(std::string());
}

std::string Driver::Text(int dialog, int control) {
    return Read<std::string>(dialog, control, {}, [](QtControl& c) { return c.Text(); });
}

// The inner call needs its namespace: within a member of Driver, the plain name would find this
// method and hide the free function.
std::string Driver::ShownText(int dialog, int control) {
    return Read<std::string>(dialog, control, {},
                             [](QtControl& c) { return kitforge::ShownText(c); });
}

bool Driver::IsEnabled(int dialog, int control) {
    return Read<bool>(dialog, control, false, [](QtControl& c) { return c.Widget()->isEnabled(); });
}

bool Driver::IsChecked(int dialog, int control) {
    // Any state other than 0 counts as checked.
    return Read<bool>(dialog, control, false, [](QtControl& c) { return c.Check() != 0; });
}

bool Driver::HasFocus(int dialog, int control) {
    // Compares with the focus widget that the window remembers, which it keeps while inactive, so
    // the answer does not depend on which window is active.
    return Read<bool>(dialog, control, false, [](QtControl& c) {
        QWidget* focus = c.FocusWidget();
        return focus->window()->focusWidget() == focus;
    });
}

int Driver::FocusedControl(int dialog) {
    // The result 0 stands for a missing dialog, for a focus that belongs to no control and for an
    // answer that did not come.
    return AskUserInterface<int>([dialog] {
               QtDialogWindow* window = FindWindow(dialog);
               if (window == nullptr) {
                   return 0;
               }
               const QtControl* control = window->ControlOf(window->Widget()->focusWidget());
               return control != nullptr ? control->Id() : 0;
           })
        .value_or(0);
}

int Driver::KeyboardDialog() {
    // Goes by the active window, so the result is 0 while a window that belongs to no dialog, such
    // as a message box, is active.
    return AskUserInterface<int>([] {
               const QtDialogWindow* window = DialogWindowOf(QApplication::activeWindow());
               return window != nullptr ? window->OwnerDialog().TemplateId() : 0;
           })
        .value_or(0);
}

bool Driver::IsBold(int dialog, int control) {
    return Read<bool>(dialog, control, false,
                      [](QtControl& c) { return c.Widget()->font().bold(); });
}

std::vector<std::string> Driver::Rows(int dialog, int control) {
    return Read<std::vector<std::string>>(dialog, control, {}, [](QtControl& c) {
        std::vector<std::string> rows;
        rows.reserve(static_cast<std::size_t>(c.ListCount()));
        for (int row = 0; row < c.ListCount(); ++row) {
            rows.push_back(c.ListText(row));
        }
        return rows;
    });
}

int Driver::SelectedRow(int dialog, int control) {
    // The fallback of -1 cannot be mistaken for a row, since rows count from 0.
    return Read<int>(dialog, control, -1, [](QtControl& c) { return c.ListCurSel(); });
}

std::pair<int, int> Driver::EditSelection(int dialog, int control) {
    return Read<std::pair<int, int>>(dialog, control, {-1, -1}, [](QtControl& c) {
        // A control whose keys do not go to a line edit has no selection to tell, and gets the
        // same {-1, -1} as a missing control.
        auto* edit = qobject_cast<QLineEdit*>(c.FocusWidget());
        if (edit == nullptr) {
            return std::pair{-1, -1};
        }
        const QString text = edit->text();
        int start = static_cast<int>(edit->cursorPosition());
        int end = start;
        // Without a selection both ends are the cursor. With one, the cursor may stand at either
        // end, so the start is taken from the selection: start 2 and length 3 give 2 and 5.
        if (edit->hasSelectedText()) {
            start = static_cast<int>(edit->selectionStart());
            end = start + static_cast<int>(edit->selectionLength());
        }
        // QLineEdit counts in UTF-16 units, so both ends are converted against the same text
        // before they leave.
        return std::pair{ByteOffsetOf(text, start), ByteOffsetOf(text, end)};
    });
}

Rect Driver::ControlRect(int dialog, int control) {
    return Read<Rect>(dialog, control, Rect{}, [](QtControl& c) {
        // The rectangle is relative to the parent widget. Right and bottom lie one past the last
        // pixel: left 10 and width 50 give 60, where QRect::right() would give 59.
        const QRect rect = c.Widget()->geometry();
        return Rect{rect.left(), rect.top(), rect.left() + rect.width(),
                    rect.top() + rect.height()};
    });
}

Rect Driver::WindowRect(int dialog) {
    return AskUserInterface<Rect>([dialog] {
               QtDialogWindow* window = FindWindow(dialog);
               return window != nullptr ? window->WindowRect() : Rect{};
           })
        .value_or(Rect{});
}

BaseUnits Driver::Units(int dialog) {
    return AskUserInterface<BaseUnits>([dialog] {
               QtDialogWindow* window = FindWindow(dialog);
               return window != nullptr ? window->Units() : BaseUnits{};
           })
        .value_or(BaseUnits{});
}

std::optional<OpenBrowser> Driver::Browser() {
    return OpenBrowserFacts<QtFolderBrowser>();
}

void Driver::BrowseTo(const std::string& path) {
    ActOnUserInterface([path] {
        QtFolderBrowser* browser = QtFolderBrowser::Open();
        // A browser that is not open and a path that it does not select end in the same report.
        if (browser == nullptr || !browser->Select(path)) {
            ReportDriverFailure("cannot browse to " + path);
        }
    });
}

void Driver::AcceptBrowser() {
    ActOnUserInterface([] {
        if (QtFolderBrowser* browser = QtFolderBrowser::Open()) {
            browser->accept();
        } else {
            ReportDriverFailure("no folder browser is open");
        }
    });
}

void Driver::CancelBrowser() {
    ActOnUserInterface([] {
        if (QtFolderBrowser* browser = QtFolderBrowser::Open()) {
            browser->reject();
        } else {
            ReportDriverFailure("no folder browser is open");
        }
    });
}

std::optional<OpenHelp> Driver::Help() {
    // The answer is an optional within an optional. value_or makes one of them, so "no help
    // window" and "no answer" both come out as nullopt.
    return AskUserInterface<std::optional<OpenHelp>>([]() -> std::optional<OpenHelp> {
               const QtHelpWindow* window = QtHelpWindow::Open();
               if (window == nullptr) {
                   return std::nullopt;
               }
               // Position and maximum go out together, so a test can tell the end of the topic:
               // there the two are equal.
               const QScrollBar* scroll = window->verticalScrollBar();
               return OpenHelp{window->Topic(), ToStdString(window->windowTitle()),
                               window->WindowRect(), scroll->value(), scroll->maximum()};
           })
        .value_or(std::nullopt);
}

void Driver::PressHelpKey(Key key) {
    ActOnUserInterface([key] {
        QtHelpWindow* window = QtHelpWindow::Open();
        if (window == nullptr) {
            ReportDriverFailure("no help window is open; on screen:\n" + DescribeScreen());
            return;
        }
        // Through the window, not to the widget, so that the toolkit's modal blocking applies.
        QTest::keyClick(window->windowHandle(), QtKeyOf(key));
    });
}

void Driver::HoldNextCopy() {
    // Waits only until the call has run, not for the settle marker, which is posted again and
    // again for as long as an unheld copy is running.
    RunOnUserInterface([] { ProgressReports::HoldAtNextFile(); });
}

std::optional<OpenCopyProgress> Driver::CopyProgress() {
    return AskUserInterface<std::optional<OpenCopyProgress>>(
               []() -> std::optional<OpenCopyProgress> {
                   const QtProgressWindow* window = QtProgressWindow::Open();
                   if (window == nullptr) {
                       return std::nullopt;
                   }
                   // Takes the window with its frame, and makes right and bottom exclusive as
                   // ControlRect does.
                   const QRect frame = window->frameGeometry();
                   return OpenCopyProgress{
                       window->Title(), window->Reports().FileName(), window->Reports().Percent(),
                       window->Reports().Held(),
                       Rect{frame.left(), frame.top(), frame.left() + frame.width(),
                            frame.top() + frame.height()}};
               })
        .value_or(std::nullopt);
}

void Driver::CancelCopy() {
    // Clicks the real cancel button, so the cancelling takes the same path as a user's click,
    // while ResumeCopy calls the reports directly.
    ActOnRunningCopy<QtProgressWindow>(
        [](QtProgressWindow& copy) { QTest::mouseClick(copy.CancelButton(), Qt::LeftButton); });
}

void Driver::ResumeCopy() {
    ActOnRunningCopy<QtProgressWindow>([](QtProgressWindow& copy) { copy.Reports().Resume(); });
}

}  // namespace kitforge
