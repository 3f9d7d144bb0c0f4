#include "platform/Dialog.h"

#include "platform/DialogTemplate.h"
#include "platform/DialogWindow.h"

#include <algorithm>

namespace kitforge {

Dialog::Dialog(int templateId) : templateId_(templateId) {}

Dialog::~Dialog() {
    // The derived part is already gone here, so OnDestroy runs as the base version. A class that
    // needs its own override to run must have its window destroyed earlier.
    DestroyWindow();
}

bool Dialog::MakeWindow(Dialog* owner) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId_);
    if (dialogTemplate == nullptr) {
        return false;
    }
    owner_ = owner;
    window_ = CreateDialogWindow(*this, *dialogTemplate,
                                 owner != nullptr ? owner->window_.get() : nullptr);
    if (owner != nullptr) {
        owner->owned_.push_back(this);
    }
    return true;
}

int Dialog::DoModal(Dialog* owner) {
    if (owner == nullptr) {
        owner = ActiveDialog();
    }
    if (!MakeWindow(owner)) {
        return -1;
    }
    HandleInitDialog();
    const int result = window_->RunModal();
    DestroyWindow();
    return result;
}

bool Dialog::Create(Dialog* owner) {
    if (!Prepare(owner)) {
        return false;
    }
    HandleInitDialog();
    window_->Show(ShowCommand::Show);
    return true;
}

bool Dialog::Prepare(Dialog* owner) {
    return window_ != nullptr || MakeWindow(owner);
}

void Dialog::ShowWindow(ShowCommand command) {
    if (window_) {
        window_->Show(command);
    }
}

bool Dialog::IsWindowVisible() const {
    return window_ && window_->IsVisible();
}

Rect Dialog::GetWindowRect() const {
    return window_ ? window_->WindowRect() : Rect{};
}

void Dialog::MoveWindow(const Rect& rect) {
    if (window_) {
        window_->Move(rect);
    }
}

void Dialog::EndDialog(int result) {
    if (!window_) {
        return;
    }
    // A hidden modeless dialog keeps its window and its place in the owner's list, and the result
    // is dropped.
    if (window_->InModalRun()) {
        window_->EndModal(result);
    } else {
        window_->Show(ShowCommand::Hide);
    }
}

void Dialog::DestroyWindow() {
    if (!window_) {
        return;
    }
    // Owned windows go first, the last one made first, as the desktop destroys them.
    while (!owned_.empty()) {
        // This call shrinks owned_ through HandleWindowGone and Forget, which is what ends the
        // loop. With A, B and C owned, C goes first, then B, then A; an iterator over the list
        // would be invalidated on the way.
        owned_.back()->DestroyWindow();
    }
    // Called while window_ is still set, so an override can still read the controls.
    OnDestroy();
    HandleWindowGone();
}

void Dialog::HandleWindowGone() {
    if (owner_ != nullptr) {
        owner_->Forget(this);
    }
    window_.reset();
}

void Dialog::Forget(Dialog* owned) {
    // Removes every entry equal to the pointer, and does nothing when there is none.
    owned_.erase(std::remove(owned_.begin(), owned_.end(), owned), owned_.end());
}

void Dialog::PostCommand(int controlId, Notify code) {
    if (window_) {
        window_->PostCommand(controlId, code);
    }
}

void Dialog::SetIcon(int iconId, bool big) {
    if (window_) {
        window_->SetIcon(iconId, big);
    }
}

bool Dialog::UpdateData(bool saving) {
    DataExchange exchange(*this, saving);
    DoDataExchange(exchange);
    // The exchange has no way to report a failure, so the answer is true in both directions.
    return true;
}

void Dialog::HandleInitDialog() {
    // OnInitDialog may have destroyed the window, so it is tested again before the focus is set.
    if (OnInitDialog() && window_) {
        window_->FocusFirstTabStop();
    }
}

void Dialog::HandleCommand(int controlId, Notify code) {
    // The handler may destroy this dialog (a Cancel tears the whole wizard down), so nothing
    // here touches the object after it has run.
    if (OnCommand(controlId, code)) {
        return;
    }
    // OK and Cancel act on clicks alone; another notification from the same control ends here.
    if (code != Notify::Clicked) {
        return;
    }
    if (controlId == kIdOk) {
        OnOK();
    } else if (controlId == kIdCancel) {
        OnCancel();
    }
}

bool Dialog::OnInitDialog() {
    // An override that skips this base version must fill the controls itself.
    UpdateData(false);
    return true;
}

void Dialog::DoDataExchange(DataExchange& /*exchange*/) {}

bool Dialog::OnCommand(int /*controlId*/, Notify /*code*/) {
    return false;
}

void Dialog::OnOK() {
    // Saving comes first because ending the dialog leads to the loss of its controls. OnCancel
    // skips this step, so the members keep their earlier values.
    UpdateData(true);
    EndDialog(kIdOk);
}

void Dialog::OnCancel() {
    EndDialog(kIdCancel);
}

void Dialog::OnClose() {
    // Queued under the Cancel button's number, so closing and pressing Cancel can share one
    // handler.
    PostCommand(kIdCancel, Notify::Clicked);
}

void Dialog::OnDestroy() {}

void Dialog::OnPaint() {}

std::string Dialog::GetDlgItemText(int controlId) const {
    return window_ ? window_->Text(controlId) : std::string();
}

void Dialog::SetDlgItemText(int controlId, std::string_view text) {
    if (window_) {
        window_->SetText(controlId, text);
    }
}

void Dialog::EnableDlgItem(int controlId, bool enable) {
    if (window_) {
        window_->Enable(controlId, enable);
    }
}

bool Dialog::IsDlgItemEnabled(int controlId) const {
    return window_ && window_->IsEnabled(controlId);
}

void Dialog::CheckDlgButton(int controlId, int state) {
    if (window_) {
        window_->SetCheck(controlId, state);
    }
}

int Dialog::IsDlgButtonChecked(int controlId) const {
    return window_ ? window_->Check(controlId) : 0;
}

void Dialog::GotoDlgCtrl(int controlId) {
    if (window_) {
        window_->Focus(controlId);
    }
}

void Dialog::SelectAllText(int controlId) {
    if (window_) {
        window_->SelectAll(controlId);
    }
}

bool Dialog::MakeFontBold(int controlId) {
    return window_ && window_->MakeBold(controlId);
}

int Dialog::ListGetCount(int controlId) const {
    return window_ ? window_->ListCount(controlId) : 0;
}

int Dialog::ListAddString(int controlId, std::string_view text) {
    return window_ ? window_->ListAdd(controlId, text) : -1;
}

int Dialog::ListDeleteString(int controlId, int row) {
    return window_ ? window_->ListDelete(controlId, row) : -1;
}

std::intptr_t Dialog::ListGetItemData(int controlId, int row) const {
    // A row may itself store -1, so this value alone does not prove that the window is absent.
    return window_ ? window_->ListData(controlId, row) : -1;
}

void Dialog::ListSetItemData(int controlId, int row, std::intptr_t data) {
    if (window_) {
        window_->SetListData(controlId, row, data);
    }
}

int Dialog::ListGetCurSel(int controlId) const {
    return window_ ? window_->ListCurSel(controlId) : -1;
}

void Dialog::ListSetCurSel(int controlId, int row) {
    if (window_) {
        window_->SetListCurSel(controlId, row);
    }
}

std::string Dialog::ListGetText(int controlId, int row) const {
    return window_ ? window_->ListText(controlId, row) : std::string();
}

int Dialog::ComboSelectString(int controlId, int startAfter, std::string_view prefix) {
    return window_ ? window_->ComboSelectString(controlId, startAfter, prefix) : -1;
}

std::int32_t Dialog::ComboGetEditSel(int controlId) const {
    return window_ ? window_->ComboEditSel(controlId) : -1;
}

void Dialog::ComboSetEditSel(int controlId, int start, int end) {
    if (window_) {
        window_->SetComboEditSel(controlId, start, end);
    }
}

void Dialog::AttachHook(int controlId, ControlHook* hook) {
    // The dialog keeps no copy of the hook, so one attached before the window exists is lost and
    // must be attached again later.
    if (window_) {
        window_->AttachHook(controlId, hook);
    }
}

void DataExchange::Text(int controlId, std::string& value) {
    // Saving copies from control to member, loading from member to control. Without a window,
    // saving empties the member, because GetDlgItemText then returns an empty string.
    if (saving_) {
        value = dialog_.GetDlgItemText(controlId);
    } else {
        dialog_.SetDlgItemText(controlId, value);
    }
}

}  // namespace kitforge
