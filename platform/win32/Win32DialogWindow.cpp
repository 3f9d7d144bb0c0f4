#include "platform/win32/Win32DialogWindow.h"

#include "platform/Application.h"
#include "platform/ControlHook.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/DialogWindowRegistry.h"
#include "platform/RunOnLimit.h"
#include "platform/win32/Win32ComboBox.h"
#include "platform/win32/Win32ControlFactory.h"
#include "platform/win32/Win32DialogTemplate.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32Icons.h"
#include "platform/win32/Win32KeyObserver.h"
#include "platform/win32/Win32ModalLoop.h"
#include "platform/win32/Win32WindowText.h"
#include "platform/windows/WideText.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace kitforge {
namespace {

// Carries a queued command: the control in wParam, the notification in lParam.
constexpr UINT kQueuedCommand = WM_APP + 1;

// Holds the controls' notifications back while the program changes a control: a change the
// program makes is none the user made.
class QuietChanges {
public:
    explicit QuietChanges(bool& changing) : changing_(changing), was_(changing) {
        changing_ = true;
    }
    ~QuietChanges() { changing_ = was_; }
    QuietChanges(const QuietChanges&) = delete;
    QuietChanges& operator=(const QuietChanges&) = delete;

private:
    bool& changing_;
    bool was_;
};

DialogWindowRegistry<Win32DialogWindow>& Registry() {
    static DialogWindowRegistry<Win32DialogWindow> registry;
    return registry;
}

std::optional<Notify> NotifyOf(const ControlTemplate* row, int code) {
    if (row == nullptr) {
        // Enter and Esc reach the dialog as the commands of buttons it may not have.
        return code == BN_CLICKED ? std::optional(Notify::Clicked) : std::nullopt;
    }
    switch (row->kind) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return code == BN_CLICKED ? std::optional(Notify::Clicked) : std::nullopt;
        case ControlKind::Edit:
            return code == EN_CHANGE ? std::optional(Notify::Change) : std::nullopt;
        case ControlKind::ListBox:
            return code == LBN_SELCHANGE ? std::optional(Notify::SelChange) : std::nullopt;
        case ControlKind::ComboBox:
            switch (code) {
                case CBN_SELCHANGE:
                    return Notify::SelChange;
                case CBN_EDITCHANGE:
                    return Notify::EditChange;
                case CBN_EDITUPDATE:
                    return Notify::EditUpdate;
                default:
                    return std::nullopt;
            }
        case ControlKind::Static:
        case ControlKind::GroupBox:
        case ControlKind::Icon:
            break;
    }
    return std::nullopt;
}

bool IsMultiLineEdit(const ControlTemplate* row) {
    return row != nullptr && row->kind == ControlKind::Edit &&
           (row->style & style::kMultiLine) != 0;
}

bool IsComboBox(const ControlTemplate* row) {
    return row != nullptr && row->kind == ControlKind::ComboBox;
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
    for (const ControlTemplate& row : dialogTemplate.controls) {
        if (HWND control = Control(row.id)) {
            Win32ControlFactory::Prepare(control, row);
        }
    }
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
        for (const auto& [controlId, hook] : hooks_) {
            Win32KeyObserver::Attach(KeyWindow(controlId), nullptr);
        }
        ::DestroyWindow(window_);
    }
    for (HFONT font : fonts_) {
        DeleteObject(font);
    }
}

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
    if (!ready_ || programChanging_) {
        return;
    }
    const ControlTemplate* row = Row(controlId);
    const std::optional<Notify> notify = NotifyOf(row, code);
    if (!notify) {
        return;
    }
    if (*notify == Notify::EditUpdate || *notify == Notify::EditChange) {
        FollowTypedText(controlId);
    }
    if (*notify == Notify::EditUpdate) {
        const auto hook = hooks_.find(controlId);
        if (hook != hooks_.end() && hook->second->OnReflectedNotify(*notify)) {
            return;
        }
    }
    dialog_.HandleCommand(controlId, *notify);
}

void Win32DialogWindow::FollowTypedText(int controlId) {
    // The list shows the first item that begins with the typed text, or none, before the
    // program sees the change and again once the edit field has settled: the combo box would
    // otherwise clear it.
    if (HWND control = Control(controlId)) {
        const QuietChanges quiet(programChanging_);
        Win32ComboBox(control).FollowTypedText();
    }
}

HWND Win32DialogWindow::Control(int controlId) const {
    if (window_ == nullptr || Row(controlId) == nullptr) {
        return nullptr;
    }
    return GetDlgItem(window_, controlId);
}

const ControlTemplate* Win32DialogWindow::Row(int controlId) const {
    if (controlId == kNoControlId) {
        return nullptr;
    }
    const auto found =
        std::find_if(template_.controls.begin(), template_.controls.end(),
                     [controlId](const ControlTemplate& row) { return row.id == controlId; });
    return found != template_.controls.end() ? &*found : nullptr;
}

HWND Win32DialogWindow::KeyWindow(int controlId) const {
    HWND control = Control(controlId);
    return control != nullptr && IsComboBox(Row(controlId)) ? Win32ComboBox(control).Edit()
                                                            : control;
}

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
    bool gone = false;
    modalLoop_ = &loop;
    gone_ = &gone;
    const int result = loop.Run();
    // Enabled again before this window hides, so that the owner becomes active once more.
    for (HWND window : disabled) {
        EnableWindow(window, TRUE);
    }
    if (gone) {
        return result;
    }
    modalLoop_ = nullptr;
    gone_ = nullptr;
    if (window_ != nullptr) {
        ShowWindow(window_, SW_HIDE);
    }
    return result;
}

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

std::string Win32DialogWindow::Text(int controlId) const {
    HWND control = Control(controlId);
    if (control == nullptr) {
        return {};
    }
    std::string text = TextFromWide(WindowTextOf(control));
    return IsMultiLineEdit(Row(controlId)) ? WithoutCrLf(text) : text;
}

void Win32DialogWindow::SetText(int controlId, std::string_view text) {
    HWND control = Control(controlId);
    if (control == nullptr) {
        return;
    }
    const ControlTemplate* row = Row(controlId);
    const std::wstring wide =
        WideFromText(IsMultiLineEdit(row) ? WithCrLf(text) : std::string(text));
    if (row->kind == ControlKind::ComboBox) {
        const QuietChanges quiet(programChanging_);
        SetWindowTextW(control, wide.c_str());
        return;
    }
    SetWindowTextW(control, wide.c_str());
    if (row->kind == ControlKind::Edit) {
        SendMessageW(control, EM_SETSEL, 0, 0);
    } else if (row->kind == ControlKind::Static) {
        RECT client{};
        GetClientRect(window_, &client);
        FitLabel(control, static_cast<std::size_t>(row - template_.controls.data()),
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
void Win32DialogWindow::FitLabel(HWND control, std::size_t index, const std::vector<Rect>& boxes,
                                 const RECT& client) const {
    const POINT limit{RunOnLimit(boxes, index, client.right),
                      RunDownLimit(boxes, index, client.bottom)};
    const Rect& box = boxes[index];
    Win32ControlFactory::FitLabel(control, template_.controls[index],
                                  RECT{box.left, box.top, box.right, box.bottom}, limit);
}

void Win32DialogWindow::FitLabels() {
    if (window_ == nullptr) {
        return;
    }
    // The boxes and the client area are the same for every control: they are taken once, as
    // each takes a call into the window manager per control.
    const std::vector<Rect> boxes = TemplateBoxes();
    RECT client{};
    GetClientRect(window_, &client);
    // Labels nobody addresses share the number -1, so they are found in template order.
    HWND child = GetWindow(window_, GW_CHILD);
    for (std::size_t index = 0; index < template_.controls.size() && child != nullptr; ++index) {
        FitLabel(child, index, boxes, client);
        child = GetWindow(child, GW_HWNDNEXT);
    }
}

void Win32DialogWindow::Enable(int controlId, bool enable) {
    if (HWND control = Control(controlId)) {
        EnableWindow(control, enable ? TRUE : FALSE);
    }
}

bool Win32DialogWindow::IsEnabled(int controlId) const {
    HWND control = Control(controlId);
    return control != nullptr && IsWindowEnabled(control) != FALSE;
}

void Win32DialogWindow::SetCheck(int controlId, int state) {
    // A two-state box shows any state other than 0 as ticked.
    if (HWND control = Control(controlId)) {
        SendMessageW(control, BM_SETCHECK, state != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

int Win32DialogWindow::Check(int controlId) const {
    HWND control = Control(controlId);
    return control != nullptr && SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void Win32DialogWindow::Focus(int controlId) {
    if (HWND control = Control(controlId)) {
        pendingFocus_ = nullptr;
        SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    }
}

void Win32DialogWindow::SelectAll(int controlId) {
    HWND control = Control(controlId);
    if (control == nullptr) {
        return;
    }
    if (IsComboBox(Row(controlId))) {
        SendMessageW(control, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
        return;
    }
    // The caret at the start, so the field shows the beginning of a long text.
    SendMessageW(control, EM_SETSEL, static_cast<WPARAM>(GetWindowTextLengthW(control)), 0);
}

bool Win32DialogWindow::MakeBold(int controlId) {
    HWND control = Control(controlId);
    if (control == nullptr) {
        return false;
    }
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

std::optional<Win32ListOperations> Win32DialogWindow::List(int controlId) const {
    return Win32ListOperations::Of(Control(controlId), Row(controlId));
}

int Win32DialogWindow::ListCount(int controlId) const {
    const auto list = List(controlId);
    return list ? list->Count() : 0;
}

int Win32DialogWindow::ListAdd(int controlId, std::string_view text) {
    const auto list = List(controlId);
    const QuietChanges quiet(programChanging_);
    return list ? list->Add(text) : -1;
}

int Win32DialogWindow::ListDelete(int controlId, int row) {
    const auto list = List(controlId);
    const QuietChanges quiet(programChanging_);
    return list ? list->Delete(row) : -1;
}

std::intptr_t Win32DialogWindow::ListData(int controlId, int row) const {
    const auto list = List(controlId);
    return list ? list->Data(row) : -1;
}

void Win32DialogWindow::SetListData(int controlId, int row, std::intptr_t data) {
    if (const auto list = List(controlId)) {
        list->SetData(row, data);
    }
}

int Win32DialogWindow::ListCurSel(int controlId) const {
    const auto list = List(controlId);
    return list ? list->CurSel() : -1;
}

void Win32DialogWindow::SetListCurSel(int controlId, int row) {
    if (const auto list = List(controlId)) {
        const QuietChanges quiet(programChanging_);
        list->SetCurSel(row);
    }
}

std::string Win32DialogWindow::ListText(int controlId, int row) const {
    const auto list = List(controlId);
    return list ? list->Text(row) : std::string();
}

int Win32DialogWindow::ComboSelectString(int controlId, int startAfter, std::string_view prefix) {
    HWND control = Control(controlId);
    if (control == nullptr || !IsComboBox(Row(controlId))) {
        return -1;
    }
    const QuietChanges quiet(programChanging_);
    return Win32ComboBox(control).SelectString(startAfter, prefix);
}

std::int32_t Win32DialogWindow::ComboEditSel(int controlId) const {
    HWND control = Control(controlId);
    return control != nullptr && IsComboBox(Row(controlId)) ? Win32ComboBox(control).EditSelection()
                                                            : -1;
}

void Win32DialogWindow::SetComboEditSel(int controlId, int start, int end) {
    HWND control = Control(controlId);
    if (control != nullptr && IsComboBox(Row(controlId))) {
        Win32ComboBox(control).SetEditSelection(start, end);
    }
}

void Win32DialogWindow::AttachHook(int controlId, ControlHook* hook) {
    if (Control(controlId) == nullptr) {
        return;
    }
    if (hook != nullptr) {
        hooks_[controlId] = hook;
    } else {
        hooks_.erase(controlId);
    }
    Win32KeyObserver::Attach(KeyWindow(controlId), hook);
}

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
