/*
 * Drives the program's windows for tests that run on a thread of their own. Driver methods hand a
 * function to the user-interface thread, since focus, activation and window lookup belong to that
 * thread. Those that act go through ActOnUserInterface, which returns once the program waits for
 * the user again or a timeout is reported. Those that read go through AskUserInterface, often by
 * way of Read, and give a fallback when no answer comes. Clicks and keys are posted to the
 * windows, so the program's own message loops handle them, and each window is looked up anew for
 * every step.
 */
#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/Driver.h"
#include "platform/DriverFailure.h"
#include "platform/DriverRun.h"
#include "platform/OpenWindowFacts.h"
#include "platform/ProgressReports.h"
#include "platform/win32/Win32DialogWindow.h"
#include "platform/win32/Win32FolderBrowser.h"
#include "platform/win32/Win32HelpWindow.h"
#include "platform/win32/Win32ProgressWindow.h"
#include "platform/win32/driver/Win32BrowserTree.h"
#include "platform/win32/driver/Win32GuiThread.h"
#include "platform/win32/driver/Win32Keyboard.h"
#include "platform/win32/driver/Win32Mouse.h"
#include "platform/win32/driver/Win32Screen.h"
#include "platform/win32/driver/Win32ThreadWindows.h"
#include "platform/windows/WideText.h"

#include <windows.h>
#include <shlobj.h>

#include <filesystem>
#include <thread>

// The driver's member is defined under its own name, not <windows.h>'s spelling of the
// common dialog (see platform/WindowsNames.h).
#undef ReplaceText

namespace kitforge {
namespace {

std::string NotShown(int dialog) {
    return "dialog " + std::to_string(dialog) + " is not shown; on screen:\n" + DescribeScreen();
}

// Asks only that the dialog exists, not that it is visible, so the reading methods also work on a
// hidden dialog. Reports a missing dialog and a missing control as different failures and returns
// null for both.
HWND FindControl(int dialog, int control) {
    HWND window = FindDialogWindow(dialog);
    if (window == nullptr) {
        ReportDriverFailure("dialog " + std::to_string(dialog) + " does not exist; on screen:\n" +
                            DescribeScreen());
        return nullptr;
    }
    HWND found = GetDlgItem(window, control);
    if (found == nullptr) {
        ReportDriverFailure("dialog " + std::to_string(dialog) + " has no control " +
                            std::to_string(control));
    }
    return found;
}

// The stricter lookup for acting: a user cannot click or type into a hidden dialog, so one that
// exists but is not visible is a failure here.
HWND ShownDialog(int dialog) {
    HWND window = FindDialogWindow(dialog);
    if (window == nullptr || !IsWindowVisible(window)) {
        ReportDriverFailure(NotShown(dialog));
        return nullptr;
    }
    return window;
}

// Acts on a control of a shown dialog; reports a failure when the dialog is not shown.
void ActOnControl(int dialog, int control, const std::function<void(HWND)>& action) {
    // Everything is captured by copy, because ActOnUserInterface can give up at its timeout and
    // return while the posted function still waits in the queue.
    ActOnUserInterface([=] {
        if (ShownDialog(dialog) == nullptr) {
            return;
        }
        // No else branch is needed: FindControl has already reported the missing control.
        if (HWND found = FindControl(dialog, control)) {
            action(found);
        }
    });
}

// The fallback serves two cases: the control is missing, which FindControl reports, or the
// user-interface thread gave no answer and the optional is empty. Callers name T themselves,
// because it cannot be deduced from a lambda passed as a std::function.
template <class T>
T Read(int dialog, int control, T fallback, const std::function<T(HWND)>& read) {
    return AskUserInterface<T>([=]() -> T {
               HWND found = FindControl(dialog, control);
               return found != nullptr ? read(found) : fallback;
           })
        .value_or(fallback);
}

UINT VirtualKeyOf(Key key) {
    switch (key) {
        case Key::Enter:
            return VK_RETURN;
        case Key::Escape:
            return VK_ESCAPE;
        case Key::Tab:
            return VK_TAB;
        case Key::Backspace:
            return VK_BACK;
        case Key::Delete:
            return VK_DELETE;
        case Key::Home:
            return VK_HOME;
        case Key::End:
            return VK_END;
        case Key::Left:
            return VK_LEFT;
        case Key::Right:
            return VK_RIGHT;
        case Key::Up:
            return VK_UP;
        case Key::Down:
            return VK_DOWN;
        case Key::PageDown:
            return VK_NEXT;
        case Key::F1:
            return VK_F1;
    }
    // Reached only by a value without a case above; 0 is no virtual key.
    return 0;
}

// Gives the control the focus as a click would, its window made active first, and returns the
// window that takes its keys.
HWND FocusControl(HWND control) {
    // Activation comes before SetFocus because activating a window can itself move the focus; in
    // the other order the control could lose it again.
    SetActiveWindow(GetAncestor(control, GA_ROOT));
    HWND target = EditOf(control);
    SetFocus(target);
    return target;
}

// Where the keyboard sends the next key: the window with the focus, as long as it is the
// control's dialog's.
HWND KeyTarget(HWND control) {
    // Typing follows the focus: when a character makes the program move it to another field of the
    // same window, the next one goes there. With the focus nowhere or in another window, the
    // control's own edit takes the key. GetFocus knows only the calling thread's focus, so this
    // has to run on the user-interface thread.
    HWND focus = GetFocus();
    HWND root = GetAncestor(control, GA_ROOT);
    return focus != nullptr && (focus == root || IsChild(root, focus)) ? focus : EditOf(control);
}

// Each character once the program has handled the one before, as a user types.
void TypeCharacters(int dialog, int control, const std::vector<std::wstring>& characters) {
    // Each character is a full ActOnControl of its own, so the dialog and the control are checked
    // again every time. If a character closes the dialog, the next one is reported as a failure
    // instead of going to a stale window.
    for (const std::wstring& character : characters) {
        ActOnControl(dialog, control,
                     [&character](HWND found) { PostCharacter(KeyTarget(found), character); });
    }
}

// The list of a combo box is a window of its own and not the control, so it has to be asked for.
// Null for a control that has no list.
HWND ListOf(HWND control) {
    if (IsClass(control, L"ComboBox")) {
        COMBOBOXINFO info{};
        // GetComboBoxInfo fails unless the size is filled in beforehand.
        info.cbSize = sizeof info;
        return GetComboBoxInfo(control, &info) ? info.hwndList : nullptr;
    }
    return IsClass(control, L"ListBox") ? control : nullptr;
}

// List boxes and combo boxes answer the same questions under different message numbers, hence the
// choice at each call. Other controls have no rows and give an empty vector.
std::vector<std::string> RowsOf(HWND control) {
    const bool combo = IsClass(control, L"ComboBox");
    if (!combo && !IsClass(control, L"ListBox")) {
        return {};
    }
    const auto count = SendMessageW(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
    std::vector<std::string> rows;
    // The count is -1 on an error, which would turn into a huge number as a WPARAM, so it is
    // tested while still signed.
    for (WPARAM row = 0; count > 0 && row < static_cast<WPARAM>(count); ++row) {
        const auto length = SendMessageW(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, row, 0);
        // The length leaves out the terminating null that the control writes as well. A row "abc"
        // reports 3, gets a buffer of 4 and is cut back to the 3 units copied. An error, being
        // negative, ends as an empty row, so row numbers still match the control's.
        std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
        const auto copied = SendMessageW(control, combo ? CB_GETLBTEXT : LB_GETTEXT, row,
                                         reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
        rows.push_back(TextFromWide(text));
    }
    return rows;
}

HWND OpenBrowserWindow() {
    const Win32FolderBrowser* browser = Win32FolderBrowser::Open();
    if (browser == nullptr) {
        ReportDriverFailure("no folder browser is open; on screen:\n" + DescribeScreen());
        return nullptr;
    }
    return browser->Handle();
}

// Bounds for BrowseTo: with 50 ms between tries there are at most about 100 in the 5 seconds, and
// fewer in practice, as each try also waits for the program to settle.
constexpr std::chrono::milliseconds kBrowseTimeout{5000};
constexpr std::chrono::milliseconds kBrowseRetryPause{50};

// A closed browser gives an empty string and no failure, since this is also used to poll while
// BrowseTo waits.
std::string BrowserSelection() {
    const Win32FolderBrowser* browser = Win32FolderBrowser::Open();
    return browser != nullptr ? browser->SelectedPath() : std::string();
}

// Paths name one folder on Windows whatever the case of their letters and the kind of their
// separators, with or without a separator at the end.
bool SamePath(const std::string& one, const std::string& other) {
    // Normalizing turns "/" into "\" and resolves "." and "..", then separators at the end are
    // dropped: "C:/Games/" becomes "C:\Games". The limit of 3 keeps "C:\" whole, because "C:"
    // alone means the current folder of that drive.
    auto normal = [](const std::string& path) {
        std::wstring text = std::filesystem::path(WideFromText(path)).lexically_normal().wstring();
        while (text.size() > 3 && text.back() == L'\\') {
            text.pop_back();
        }
        return text;
    };
    return SameName(normal(one), normal(other));
}

// Sends the open browser to the folder; false, with a failure, when there is no browser or no
// such folder.
bool SelectInBrowser(const std::string& path) {
    HWND browser = OpenBrowserWindow();
    const std::wstring wide = WideFromText(path);
    // With an error code is_directory does not throw; a path that cannot be examined simply counts
    // as no folder.
    std::error_code error;
    if (browser == nullptr || !std::filesystem::is_directory(wide, error)) {
        ReportDriverFailure("cannot browse to " + path);
        return false;
    }
    // The shell reads "/" in a path as no separator, as a user sees the path in its tree.
    const std::filesystem::path shown = std::filesystem::path(wide).lexically_normal();
    // TRUE tells the browser that the last argument is a path string and not a shell item list. It
    // has to be sent, not posted: the pointer is into a local variable, and SendMessageW returns
    // only after the message was handled.
    SendMessageW(browser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(shown.c_str()));
    // Wine's browser at times stops at a folder on the way, and then stops there again however
    // often it is sent: the driver clicks its way down the tree instead, as a user would.
    if (!SamePath(BrowserSelection(), path)) {
        SelectFolderInTree(browser, shown);
    }
    // True means that the browser was sent on its way, not that it arrived; the result of the walk
    // down the tree is not used. BrowseTo compares the selection itself.
    return true;
}

// Takes the standard button numbers IDOK and IDCANCEL, by which the browser's buttons are found as
// controls of its window.
void ClickBrowserButton(int button) {
    ActOnUserInterface([button] {
        if (HWND browser = OpenBrowserWindow()) {
            SetActiveWindow(browser);
            PostClickAtCenter(GetDlgItem(browser, button));
        }
    });
}

}  // namespace

void RunProgram(Application& application, const std::string& programPath) {
    application.Run(programPath);
}

// Closes one thing per call, the first that applies: a running copy, then a system box such as a
// message box, then an enabled dialog of the program. Does nothing when there is none. It hands
// nothing over to another thread, so it must itself be called on the user-interface thread.
void CloseTopmost() {
    // While a message is open the copy is left alone, and the loop below deals with the box in
    // front of it first.
    if (Win32ProgressWindow* copy = Win32ProgressWindow::Open(); copy && !DescribeOpenMessage()) {
        if (copy->Reports().Held()) {
            copy->Reports().Resume();
        }
        PostClickAtCenter(copy->CancelButton());
        return;
    }
    for (HWND window : ThreadWindows()) {
        // #32770 is the window class of Windows' own dialog boxes. Those without a Dialog object
        // are not the program's, so they are answered by a plain cancel command. ThreadWindows
        // lists the topmost first, so the frontmost box gets it.
        if (IsWindowVisible(window) && IsClass(window, L"#32770") && DialogOf(window) == nullptr) {
            PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
            return;
        }
    }
    for (HWND window : DialogWindows()) {
        // Windows disables the owner of a modal dialog, so a disabled window is one that waits for
        // another and could not be cancelled by a user either.
        if (IsWindowVisible(window) && IsWindowEnabled(window)) {
            // This is a direct call, not a posted message, and may destroy windows whose handles
            // are still in the list, so the loop must end right after it.
            DialogOf(window)->HandleCommand(kIdCancel, Notify::Clicked);
            return;
        }
    }
}

// Activates the window first because a posted click, unlike one from a real mouse, does not do so
// by itself. For a combo box the click lands on its edit.
void Driver::Click(int dialog, int control) {
    ActOnControl(dialog, control, [](HWND found) {
        SetActiveWindow(GetAncestor(found, GA_ROOT));
        PostClickAtCenter(EditOf(found));
    });
}

// Adds to what the field holds, at its caret; ReplaceText is the one that clears it first. With an
// empty text only the focus moves.
void Driver::Type(int dialog, int control, std::string_view text) {
    const std::vector<std::wstring> characters = CharactersOf(WideFromText(text));
    ActOnControl(dialog, control, [](HWND found) { FocusControl(found); });
    TypeCharacters(dialog, control, characters);
}

void Driver::ReplaceText(int dialog, int control, std::string_view text) {
    const std::vector<std::wstring> characters = CharactersOf(WideFromText(text));
    // Home, then Shift+End: the keys that select a field's whole text in every edit control.
    ActOnControl(dialog, control, [](HWND found) { PostKeyPress(FocusControl(found), VK_HOME); });
    // A step of its own, so that Home has been handled before the selection is extended. In a
    // field holding "abc" the caret is at 0 by then, and this selects 0 to 3.
    ActOnControl(dialog, control, [](HWND found) { PostKeyPress(KeyTarget(found), VK_END, true); });
    if (characters.empty()) {
        // Typed characters replace the selection by themselves. An empty text has none to do it,
        // so Backspace removes the selected text.
        ActOnControl(dialog, control, [](HWND found) { PostKeyPress(KeyTarget(found), VK_BACK); });
        return;
    }
    TypeCharacters(dialog, control, characters);
}

void Driver::PressKey(int dialog, int control, Key key) {
    ActOnControl(dialog, control,
                 [key](HWND found) { PostKeyPress(FocusControl(found), VirtualKeyOf(key)); });
}

// Names no control and moves the focus to none: the key goes to the window that ActivateForKeys
// returns.
void Driver::PressKey(int dialog, Key key) {
    ActOnUserInterface([dialog, key] {
        if (HWND window = ShownDialog(dialog)) {
            PostKeyPress(ActivateForKeys(window), VirtualKeyOf(key));
        }
    });
}

void Driver::PressMnemonic(int dialog, char letter) {
    ActOnUserInterface([dialog, letter] {
        if (HWND window = ShownDialog(dialog)) {
            // Only A to Z are changed: 'F' is 70, and 70 - 65 + 97 gives 102, 'f'. Digits and
            // other characters pass through as they are.
            const auto lower =
                static_cast<wchar_t>(letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
            PostMnemonic(ActivateForKeys(window), lower);
        }
    });
}

void Driver::CloseBox(int dialog) {
    ActOnUserInterface([dialog] {
        if (HWND window = ShownDialog(dialog)) {
            // The command that the close box in the title bar gives. Posted, so that the program's
            // own loop handles it and any question it raises does not block this function.
            PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
    });
}

void Driver::ClickRow(int dialog, int control, int row) {
    ActOnControl(dialog, control, [row](HWND found) {
        HWND list = ListOf(found);
        const auto count = list != nullptr ? SendMessageW(list, LB_GETCOUNT, 0, 0) : 0;
        // Without a list the count is 0, and on an error it is -1, so this one test also turns
        // down both of those cases.
        if (row < 0 || row >= count) {
            ReportDriverFailure("no row " + std::to_string(row) + " to click");
            return;
        }
        const auto index = static_cast<WPARAM>(row);
        RECT item{};
        RECT client{};
        SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
        GetClientRect(list, &client);
        // A row that is not wholly in view is scrolled to the top, and its rectangle is read again
        // because the old one no longer holds. With 16-pixel rows in a 100-pixel list, row 10 lies
        // at 160 to 176 and is scrolled. Near the end a list may not scroll far enough to bring
        // the row to the very top, so its new place is asked for, not assumed.
        if (item.top < client.top || item.bottom > client.bottom) {
            SendMessageW(list, LB_SETTOPINDEX, index, 0);
            SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
        }
        SetActiveWindow(GetAncestor(list, GA_ROOT));
        PostClick(list, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    });
}

void Driver::DragWindow(int dialog, int x, int y) {
    ActOnUserInterface([=] {
        if (HWND window = FindDialogWindow(dialog)) {
            // The zero width and height are ignored because of SWP_NOSIZE, and neither the
            // stacking order nor the activation changes. A dialog that does not exist is passed
            // over without a failure.
            SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    });
}

// A missing dialog is an ordinary answer here, not a failure. A window inside a hidden parent
// counts as not shown too.
bool Driver::IsShown(int dialog) {
    return AskUserInterface<bool>([dialog] {
               HWND window = FindDialogWindow(dialog);
               return window != nullptr && IsWindowVisible(window);
           })
        .value_or(false);
}

// The pointer is borrowed: the object stays the program's and must not be used after the program
// has destroyed the dialog.
const Dialog* Driver::DialogObject(int dialog) {
    return AskUserInterface<const Dialog*>([dialog]() -> const Dialog* {
               HWND window = FindDialogWindow(dialog);
               return window != nullptr ? DialogOf(window) : nullptr;
           })
        .value_or(nullptr);
}

std::string Driver::Caption(int dialog) {
    return AskUserInterface<std::string>([dialog] {
               HWND window = FindDialogWindow(dialog);
               return window != nullptr ? TextOf(window) : std::string();
           })
        .value_or(std::string());
}

// A list box has no text of its own to report and gives an empty string; its contents come from
// Rows.
std::string Driver::Text(int dialog, int control) {
    return Read<std::string>(dialog, control, {}, [](HWND c) {
        return IsClass(c, L"ListBox") ? std::string() : TextOf(c);
    });
}

std::string Driver::ShownText(int dialog, int control) {
    // The qualification is needed: inside this class the plain name would find the member and not
    // the free function.
    return Read<std::string>(dialog, control, {}, [](HWND c) { return kitforge::ShownText(c); });
}

bool Driver::IsEnabled(int dialog, int control) {
    return Read<bool>(dialog, control, false, [](HWND c) { return IsWindowEnabled(c) != FALSE; });
}

bool Driver::IsChecked(int dialog, int control) {
    // The third, undetermined state of a check box counts as checked, as only BST_UNCHECKED is
    // ruled out.
    return Read<bool>(dialog, control, false,
                      [](HWND c) { return SendMessageW(c, BM_GETCHECK, 0, 0) != BST_UNCHECKED; });
}

bool Driver::HasFocus(int dialog, int control) {
    return Read<bool>(dialog, control, false, [](HWND c) {
        HWND focus = GetFocus();
        // The focus may sit in a child of the control, as with the edit inside a combo box.
        return focus != nullptr && (focus == c || IsChild(c, focus));
    });
}

int Driver::FocusedControl(int dialog) {
    return AskUserInterface<int>([dialog] {
               HWND window = FindDialogWindow(dialog);
               HWND focus = window != nullptr ? GetFocus() : nullptr;
               // Climbs from the focused window to the direct child of the dialog, which carries
               // the control number. With the focus in a combo box's edit, the first step up
               // reaches the combo box, whose parent is the dialog. A focus outside the dialog, or
               // on the dialog itself, runs out of parents and gives 0.
               while (focus != nullptr && GetParent(focus) != window) {
                   focus = GetParent(focus);
               }
               return focus != nullptr ? GetDlgCtrlID(focus) : 0;
           })
        .value_or(0);
}

// Gives the template number of the active window's dialog, or 0 when the active window is none of
// the program's dialogs, a message box for example.
int Driver::KeyboardDialog() {
    return AskUserInterface<int>([] {
               const Win32DialogWindow* window = Win32DialogWindow::FromHandle(GetActiveWindow());
               return window != nullptr ? window->OwnerDialog().TemplateId() : 0;
           })
        .value_or(0);
}

bool Driver::IsBold(int dialog, int control) {
    return Read<bool>(dialog, control, false, [](HWND c) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): WM_GETFONT answers with the handle
        auto* font = reinterpret_cast<HFONT>(SendMessageW(c, WM_GETFONT, 0, 0));
        LOGFONTW description{};
        // A null font means that the control draws in the system font, which counts as not bold.
        return font != nullptr && GetObjectW(font, sizeof description, &description) != 0 &&
               description.lfWeight >= FW_BOLD;
    });
}

std::vector<std::string> Driver::Rows(int dialog, int control) {
    return Read<std::vector<std::string>>(dialog, control, {}, RowsOf);
}

// Rows count from 0. The answer -1 stands both for no selection, which the control itself reports
// that way, and for a control that could not be read.
int Driver::SelectedRow(int dialog, int control) {
    return Read<int>(dialog, control, -1, [](HWND c) {
        const UINT message = IsClass(c, L"ComboBox") ? CB_GETCURSEL : LB_GETCURSEL;
        return static_cast<int>(SendMessageW(c, message, 0, 0));
    });
}

std::pair<int, int> Driver::EditSelection(int dialog, int control) {
    return Read<std::pair<int, int>>(dialog, control, {-1, -1}, [](HWND c) {
        HWND edit = EditOf(c);
        if (!IsClass(edit, L"Edit")) {
            return std::pair{-1, -1};
        }
        DWORD start = 0;
        DWORD end = 0;
        // The positions are taken through the two pointers because the message's return value
        // packs them into 16 bits each and cannot hold one beyond 65535.
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        const std::wstring text = WideFromText(TextOf(edit));
        // The control counts UTF-16 units while the tests' strings count bytes; the two differ
        // once a character takes more bytes than units.
        return std::pair{ByteOffsetOfUnit(text, static_cast<int>(start)),
                         ByteOffsetOfUnit(text, static_cast<int>(end))};
    });
}

Rect Driver::ControlRect(int dialog, int control) {
    return Read<Rect>(dialog, control, Rect{}, [](HWND c) {
        RECT rect{};
        GetWindowRect(c, &rect);
        // Maps both corners at once from the screen to the parent's client area. A control at
        // 110,220 to 160,240 in a parent whose client area starts at 100,200 ends up at 10,20 to
        // 60,40.
        MapWindowPoints(HWND_DESKTOP, GetParent(c), reinterpret_cast<POINT*>(&rect), 2);
        return Rect{rect.left, rect.top, rect.right, rect.bottom};
    });
}

// In screen coordinates, unlike ControlRect. All zeros when the dialog does not exist.
Rect Driver::WindowRect(int dialog) {
    return AskUserInterface<Rect>([dialog] {
               RECT rect{};
               if (HWND window = FindDialogWindow(dialog)) {
                   GetWindowRect(window, &rect);
               }
               return Rect{rect.left, rect.top, rect.right, rect.bottom};
           })
        .value_or(Rect{});
}

BaseUnits Driver::Units(int dialog) {
    return AskUserInterface<BaseUnits>([dialog] {
               HWND window = FindDialogWindow(dialog);
               // Four horizontal and eight vertical dialog units are one base unit each way.
               RECT units{0, 0, 4, 8};
               // The call overwrites the rectangle with pixels: horizontally units times base
               // width over 4, vertically units times base height over 8. With a base of 6 by 13,
               // the 4 and 8 come out as exactly 6 and 13.
               if (window == nullptr || !MapDialogRect(window, &units)) {
                   return BaseUnits{};
               }
               return BaseUnits{units.right, units.bottom};
           })
        .value_or(BaseUnits{});
}

std::optional<OpenBrowser> Driver::Browser() {
    return OpenBrowserFacts<Win32FolderBrowser>();
}

void Driver::BrowseTo(const std::string& path) {
    // Wine's browser at times leaves a selection it was sent unmade: the driver selects again,
    // as a user clicks again, until the browser reports the folder or the time is up.
    const auto giveUp = std::chrono::steady_clock::now() + kBrowseTimeout;
    std::string selected;
    do {
        bool sent = false;
        ActOnUserInterface([path, &sent] { sent = SelectInBrowser(path); });
        // Whatever kept the browser from being sent has already been reported, and trying again
        // would not help.
        if (!sent) {
            return;
        }
        selected = AskUserInterface<std::string>([] { return BrowserSelection(); }).value_or("");
        if (SamePath(selected, path)) {
            return;
        }
        // Only the test thread sleeps; the user interface goes on handling messages and may
        // complete the selection meanwhile.
        std::this_thread::sleep_for(kBrowseRetryPause);
    } while (std::chrono::steady_clock::now() < giveUp);
    ReportDriverFailure("the folder browser did not go to " + path + "; it shows \"" + selected +
                        "\"");
}

void Driver::AcceptBrowser() {
    ClickBrowserButton(IDOK);
}

void Driver::CancelBrowser() {
    ClickBrowserButton(IDCANCEL);
}

std::optional<OpenHelp> Driver::Help() {
    // All facts are gathered in one function on the user-interface thread, so they describe the
    // same moment. Without a shown topic the window is not asked at all.
    return AskUserInterface<std::optional<OpenHelp>>([]() -> std::optional<OpenHelp> {
               std::optional<HelpTopic> topic = ShownHelpTopic();
               if (!topic) {
                   return std::nullopt;
               }
               HWND window = Win32HelpWindow::Handle();
               RECT frame{};
               GetWindowRect(window, &frame);
               return OpenHelp{std::move(*topic), TextOf(window),
                               Rect{frame.left, frame.top, frame.right, frame.bottom},
                               Win32HelpWindow::ScrollPosition(), Win32HelpWindow::ScrollMaximum()};
           })
        .value_or(std::nullopt);
}

void Driver::PressHelpKey(Key key) {
    ActOnUserInterface([key] {
        // A help window that is disabled, as under a modal dialog, could not take a user's keys,
        // so it is a failure just like a missing one.
        if (HWND text = Win32HelpWindow::TextHandle(); text != nullptr && IsWindowEnabled(text)) {
            SetActiveWindow(Win32HelpWindow::Handle());
            SetFocus(text);
            PostKeyPress(text, VirtualKeyOf(key));
        } else {
            ReportDriverFailure("no help window takes keys; on screen:\n" + DescribeScreen());
        }
    });
}

void Driver::HoldNextCopy() {
    // Only sets the hold for a copy still to come, so it waits for the function to run and not for
    // the program to settle. It has to be called before the step that starts the copy.
    RunOnUserInterface([] { ProgressReports::HoldAtNextFile(); });
}

std::optional<OpenCopyProgress> Driver::CopyProgress() {
    return AskUserInterface<std::optional<OpenCopyProgress>>(
               []() -> std::optional<OpenCopyProgress> {
                   const Win32ProgressWindow* copy = Win32ProgressWindow::Open();
                   if (copy == nullptr) {
                       return std::nullopt;
                   }
                   RECT frame{};
                   GetWindowRect(copy->Handle(), &frame);
                   return OpenCopyProgress{copy->Title(), copy->Reports().FileName(),
                                           copy->Reports().Percent(), copy->Reports().Held(),
                                           Rect{frame.left, frame.top, frame.right, frame.bottom}};
               })
        .value_or(std::nullopt);
}

void Driver::CancelCopy() {
    ActOnRunningCopy<Win32ProgressWindow>([](Win32ProgressWindow& copy) {
        SetActiveWindow(copy.Handle());
        PostClickAtCenter(copy.CancelButton());
    });
}

// Ends the hold directly, with no click or key, after which the copy goes on with its files.
void Driver::ResumeCopy() {
    ActOnRunningCopy<Win32ProgressWindow>(
        [](Win32ProgressWindow& copy) { copy.Reports().Resume(); });
}

}  // namespace kitforge
