#include "platform/win32/Win32DialogWindow.h"

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/DialogWindowRegistry.h"
#include "platform/RunOnLimit.h"
#include "platform/win32/Win32ControlFactory.h"
#include "platform/win32/Win32DialogTemplate.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32Icons.h"
#include "platform/win32/Win32ModalLoop.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace kitforge {
namespace {

// Carries a queued command: the control in wParam, the notification in lParam.
constexpr UINT kQueuedCommand = WM_APP + 1;

DialogWindowRegistry<Win32DialogWindow>& Registry() {
    static DialogWindowRegistry<Win32DialogWindow> registry;
    return registry;
}

// Enter and Esc reach the dialog as the commands of buttons it may not have.
std::optional<Notify> KeyCommandOf(int code) {
    return code == BN_CLICKED ? std::optional(Notify::Clicked) : std::nullopt;
}

Rect RectOf(const RECT& rect) {
    return Rect{rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace

Win32DialogWindow::Win32DialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate,
                                     Win32DialogWindow* owner)
    : dialog_(dialog),
      template_(dialogTemplate),
      ownerWindow_(owner != nullptr ? owner->Handle() : nullptr) {
    const Win32DialogTemplate bytes(dialogTemplate);
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr), bytes.Data(), ownerWindow_,
                               DialogProcedure, reinterpret_cast<LPARAM>(this));
    MakeControls();
    FitLabels();
    Registry().Add(this);
    ready_ = true;
}

Win32DialogWindow::~Win32DialogWindow() {
    Registry().Remove(this);
    if (modalLoop_ != nullptr) {
        *gone_ = true;
        modalLoop_->End(kIdCancel);
    }
    if (window_ != nullptr) {
        // The window may go inside a handler of its own, whose procedure then returns to a
        // window that knows no object any more.
        SetWindowLongPtrW(window_, DWLP_USER, 0);
        for (const auto& control : controls_) {
            if (control->Hook() != nullptr) {
                control->SetHook(nullptr);
            }
        }
        ::DestroyWindow(window_);
    }
    for (HFONT font : fonts_) {
        DeleteObject(font);
    }
}

// Ties the handle to its object. The this pointer passed at creation comes back as lParam of
// WM_INITDIALOG and is kept in DWLP_USER. Messages that come before that, or after the destructor
// has cleared the slot, find null and are left to the dialog manager.
INT_PTR CALLBACK Win32DialogWindow::DialogProcedure(HWND window, UINT message, WPARAM wParam,
                                                    LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        reinterpret_cast<Win32DialogWindow*>(lParam)->window_ = window;
        // The framework gives the focus once the dialog's own initialisation has run.
        return FALSE;
    }
    auto* self = reinterpret_cast<Win32DialogWindow*>(GetWindowLongPtrW(window, DWLP_USER));
    return self != nullptr ? self->HandleMessage(message, wParam, lParam) : FALSE;
}

INT_PTR Win32DialogWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Every handler may destroy this object (a Cancel tears the wizard down), so nothing here
    // touches it after a handler has run.
    switch (message) {
        case WM_COMMAND:
            HandleControlCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case kQueuedCommand:
            dialog_.HandleCommand(static_cast<int>(wParam), static_cast<Notify>(lParam));
            return TRUE;
        case WM_CLOSE:
            dialog_.HandleClose();
            return TRUE;
        case WM_PAINT:
            dialog_.HandlePaint();
            // The dialog manager paints the window itself.
            return FALSE;
        case WM_HELP:
            if (Application* application = Application::Current()) {
                application->OnHelp();
            }
            return TRUE;
        case WM_DPICHANGED:
            // The dialog manager scales the dialog and its controls; the icons are ours.
            for (const auto& [big, iconId] : iconIds_) {
                ShowIcon(iconId, big, HIWORD(wParam));
            }
            return FALSE;
        case WM_NCDESTROY:
            window_ = nullptr;
            return FALSE;
        default:
            return FALSE;
    }
}

void Win32DialogWindow::HandleControlCommand(int controlId, int code) {
    if (!ready_) {
        return;
    }
    Win32Control* control = FindControl(controlId);
    const std::optional<Notify> notify =
        control != nullptr ? control->Notified(code) : KeyCommandOf(code);
    if (notify) {
        dialog_.HandleCommand(controlId, *notify);
    }
}

// The dialog manager makes the controls' windows in template order; labels nobody addresses
// share the number -1, so the windows are taken in that order too.
void Win32DialogWindow::MakeControls() {
    if (window_ == nullptr) {
        return;
    }
    HWND child = GetWindow(window_, GW_CHILD);
    for (const ControlTemplate& row : template_.controls) {
        if (child == nullptr) {
            return;
        }
        controls_.push_back(MakeControl(child, row));
        child = GetWindow(child, GW_HWNDNEXT);
    }
}

Win32Control* Win32DialogWindow::FindControl(int controlId) const {
    if (window_ == nullptr || controlId == kNoControlId) {
        return nullptr;
    }
    const auto found = std::ranges::find(controls_, controlId, &Win32Control::Id);
    return found != controls_.end() ? found->get() : nullptr;
}

// Dialog units are a quarter of the base width and an eighth of the base height, so mapping a box
// of 4 by 8 gives the base units themselves: with a font of 6 by 13 pixels, right becomes 4 * 6 /
// 4 = 6 and bottom 8 * 13 / 8 = 13.
BaseUnits Win32DialogWindow::Units() const {
    RECT rect{0, 0, 4, 8};
    if (window_ == nullptr || MapDialogRect(window_, &rect) == FALSE) {
        return BaseUnits{};
    }
    return BaseUnits{rect.right, rect.bottom};
}

Win32DialogWindow* Win32DialogWindow::FromHandle(HWND window) {
    for (Win32DialogWindow* candidate : Registry().All()) {
        if (candidate->window_ == window && window != nullptr) {
            return candidate;
        }
    }
    return nullptr;
}

Win32DialogWindow* Win32DialogWindow::TopmostVisible() {
    return Registry().TopmostVisible();
}

HWND Win32DialogWindow::OwnerHandleFor(const Dialog& dialog) {
    for (const Win32DialogWindow* window : Registry().All()) {
        if (&window->dialog_ == &dialog && window->window_ != nullptr) {
            return window->window_;
        }
    }
    const Win32DialogWindow* topmost = TopmostVisible();
    return topmost != nullptr ? topmost->window_ : nullptr;
}

const std::vector<Win32DialogWindow*>& Win32DialogWindow::All() {
    return Registry().All();
}

std::vector<HWND> Win32DialogWindow::DisableOtherWindows() const {
    // Modal over the whole program, as the question boxes are; the help window stays usable.
    std::vector<HWND> disabled;
    for (Win32DialogWindow* other : Registry().All()) {
        if (other != this && other->window_ != nullptr && IsWindowEnabled(other->window_)) {
            EnableWindow(other->window_, FALSE);
            disabled.push_back(other->window_);
        }
    }
    return disabled;
}

// Half the difference in size goes on each side: an owner from 100 to 900 and a window 300 wide
// give 100 + (800 - 300) / 2 = 350. A window larger than its owner can come out negative, as with
// an owner from 0 to 200, where -50 becomes 0.
void Win32DialogWindow::CenterOverOwner() {
    if (ownerWindow_ == nullptr || !IsWindowVisible(ownerWindow_)) {
        return;
    }
    RECT owner{};
    RECT own{};
    GetWindowRect(ownerWindow_, &owner);
    GetWindowRect(window_, &own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    const int left = owner.left + ((owner.right - owner.left) - width) / 2;
    const int top = owner.top + ((owner.bottom - owner.top) - height) / 2;
    SetWindowPos(window_, nullptr, std::max(left, 0), std::max(top, 0), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Shows the window and runs a message loop until EndModal or the destructor ends it. Returns -1
// without a window. A dialog with no owner window neither disables others nor is moved.
int Win32DialogWindow::RunModal() {
    if (window_ == nullptr) {
        return -1;
    }
    std::vector<HWND> disabled;
    if (ownerWindow_ != nullptr) {
        disabled = DisableOtherWindows();
        CenterOverOwner();
    }
    Show(ShowCommand::Show);
    Win32ModalLoop loop;
    // Lives on the stack, not in the object, because it is read after the object may have been
    // destroyed by a handler inside the loop. The loop and the list of disabled windows are locals
    // for the same reason.
    bool gone = false;
    modalLoop_ = &loop;
    gone_ = &gone;
    const int result = loop.Run();
    // Enabled again before this window hides, so that the owner becomes active once more.
    for (HWND window : disabled) {
        EnableWindow(window, TRUE);
    }
    // From here on members may be used only if the object still exists.
    if (gone) {
        return result;
    }
    modalLoop_ = nullptr;
    gone_ = nullptr;
    // The object may have outlived its window, so the handle is checked again after the loop.
    if (window_ != nullptr) {
        ShowWindow(window_, SW_HIDE);
    }
    return result;
}

// Only ends the loop; hiding the window and enabling the others is done by RunModal when the loop
// returns. Outside a modal run it does nothing.
void Win32DialogWindow::EndModal(int result) {
    if (modalLoop_ != nullptr) {
        modalLoop_->End(result);
    }
}

void Win32DialogWindow::Show(ShowCommand command) {
    if (window_ == nullptr) {
        return;
    }
    switch (command) {
        case ShowCommand::Hide:
            ShowWindow(window_, SW_HIDE);
            return;
        case ShowCommand::Show:
            ShowWindow(window_, SW_SHOW);
            break;
        case ShowCommand::Restore:
            ShowWindow(window_, SW_RESTORE);
            break;
    }
    Registry().MarkShown(this);
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetActiveWindow(window_);
    if (pendingFocus_ != nullptr) {
        SetFocus(std::exchange(pendingFocus_, nullptr));
    }
}

bool Win32DialogWindow::IsVisible() const {
    return window_ != nullptr && IsWindowVisible(window_) != FALSE;
}

Rect Win32DialogWindow::WindowRect() const {
    RECT rect{};
    if (window_ != nullptr) {
        GetWindowRect(window_, &rect);
    }
    return RectOf(rect);
}

// Uses only the left and top edges; the window keeps its size, its place in the stacking order and
// its activation state.
void Win32DialogWindow::Move(const Rect& rect) {
    if (window_ != nullptr) {
        SetWindowPos(window_, nullptr, rect.left, rect.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void Win32DialogWindow::PostCommand(int controlId, Notify code) {
    // Queued, so it runs after the handler that asked for it; the system drops it for a window
    // that is gone by then.
    if (window_ != nullptr) {
        // A negative number survives the trip: -1 is widened to WPARAM here and the cast back to
        // int in HandleMessage gives -1 again.
        PostMessageW(window_, kQueuedCommand, static_cast<WPARAM>(controlId),
                     static_cast<LPARAM>(code));
    }
}

void Win32DialogWindow::SetIcon(int iconId, bool big) {
    if (window_ == nullptr) {
        return;
    }
    iconIds_[big] = iconId;
    ShowIcon(iconId, big, WindowDpi(window_));
}

void Win32DialogWindow::ShowIcon(int iconId, bool big, UINT dpi) {
    if (HICON icon = ProgramIcon(iconId, big, dpi)) {
        SendMessageW(window_, WM_SETICON, big ? ICON_BIG : ICON_SMALL,
                     reinterpret_cast<LPARAM>(icon));
    }
}

void Win32DialogWindow::FocusFirstTabStop() {
    if (window_ == nullptr) {
        return;
    }
    // With no starting control, the search returns the first one that is a tab stop.
    HWND first = GetNextDlgTabItem(window_, nullptr, FALSE);
    if (first == nullptr) {
        return;
    }
    // Focusing a control activates its dialog, which a hidden dialog must not take from the
    // one the user works in: it gets the focus when it is shown.
    if (IsWindowVisible(window_) != FALSE) {
        SetFocus(first);
    } else {
        pendingFocus_ = first;
    }
}

void Win32DialogWindow::SetText(int controlId, std::string_view text) {
    Win32Control* control = FindControl(controlId);
    if (control == nullptr) {
        return;
    }
    control->SetText(text);
    if (control->RefitsOnSetText()) {
        RECT client{};
        GetClientRect(window_, &client);
        FitLabel(static_cast<std::size_t>(&control->Row() - template_.controls.data()),
                 TemplateBoxes(), client);
    }
}

std::vector<Rect> Win32DialogWindow::TemplateBoxes() const {
    const BaseUnits units = Units();
    std::vector<Rect> boxes;
    boxes.reserve(template_.controls.size());
    for (const ControlTemplate& row : template_.controls) {
        boxes.push_back(DialogRectToPixels(row.x, row.y, row.width, row.height, units));
    }
    return boxes;
}

// The text of the template's row at the index runs on no further than the controls around it.
void Win32DialogWindow::FitLabel(std::size_t index, const std::vector<Rect>& boxes,
                                 const RECT& client) const {
    const POINT limit{RunOnLimit(boxes, index, client.right),
                      RunDownLimit(boxes, index, client.bottom)};
    const Rect& box = boxes[index];
    controls_[index]->FitText(RECT{box.left, box.top, box.right, box.bottom}, limit);
}

void Win32DialogWindow::FitLabels() {
    // The boxes and the client area are the same for every control: they are taken once, as
    // each takes a call into the window manager per control.
    const std::vector<Rect> boxes = TemplateBoxes();
    RECT client{};
    GetClientRect(window_, &client);
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        FitLabel(index, boxes, client);
    }
}

void Win32DialogWindow::Enable(int controlId, bool enable) {
    if (const Win32Control* control = FindControl(controlId)) {
        EnableWindow(control->Handle(), enable ? TRUE : FALSE);
    }
}

bool Win32DialogWindow::IsEnabled(int controlId) const {
    const Win32Control* control = FindControl(controlId);
    return control != nullptr && IsWindowEnabled(control->Handle()) != FALSE;
}

void Win32DialogWindow::Focus(int controlId) {
    if (const Win32Control* control = FindControl(controlId)) {
        pendingFocus_ = nullptr;
        SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->Handle()), TRUE);
    }
}

bool Win32DialogWindow::MakeBold(int controlId) {
    const Win32Control* found = FindControl(controlId);
    if (found == nullptr) {
        return false;
    }
    HWND control = found->Handle();
    auto* font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    if (font == nullptr || GetObjectW(font, sizeof(description), &description) == 0) {
        return false;
    }
    description.lfWeight = FW_BOLD;
    HFONT bold = CreateFontIndirectW(&description);
    if (bold == nullptr) {
        return false;
    }
    fonts_.push_back(bold);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(bold), TRUE);
    return true;
}

// The cast is unchecked: an owner must be null or a window made by this function.
std::unique_ptr<DialogWindow> CreateDialogWindow(Dialog& dialog,
                                                 const DialogTemplate& dialogTemplate,
                                                 DialogWindow* owner) {
    return std::make_unique<Win32DialogWindow>(dialog, dialogTemplate,
                                               static_cast<Win32DialogWindow*>(owner));
}

Dialog* ActiveDialog() {
    return Registry().ActiveDialog();
}

}  // namespace kitforge
