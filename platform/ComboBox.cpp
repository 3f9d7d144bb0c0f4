/*
 * Forwards list and edit operations to the parent dialog, which finds the control by its number.
 * SubclassDlgItem must succeed first: until then parent_ is null, queries give 0, -1 or empty
 * text, and changes do nothing. The two hook methods are neutral defaults for a subclass to
 * override.
 */
#include "platform/ComboBox.h"

#include "platform/Dialog.h"

namespace kitforge {

ComboBox::~ComboBox() {
    if (parent_ != nullptr) {
        // Withdraws the pointer that SubclassDlgItem handed out. The dialog must still exist here,
        // which holds when the box is a member of a class derived from Dialog, since members are
        // destroyed before the base.
        parent_->AttachHook(controlId_, nullptr);
    }
}

bool ComboBox::SubclassDlgItem(int controlId, Dialog& parent) {
    // Dialog::AttachHook silently ignores a call made without a window, so this test is what
    // reports the failure.
    if (!parent.HasWindow()) {
        return false;
    }
    parent_ = &parent;
    controlId_ = controlId;
    parent.AttachHook(controlId, this);
    return true;
}

int ComboBox::GetCount() const {
    return parent_ != nullptr ? parent_->ListGetCount(controlId_) : 0;
}

int ComboBox::AddString(std::string_view text) {
    return parent_ != nullptr ? parent_->ListAddString(controlId_, text) : -1;
}

std::string ComboBox::GetLBText(int row) const {
    return parent_ != nullptr ? parent_->ListGetText(controlId_, row) : std::string();
}

int ComboBox::GetCurSel() const {
    return parent_ != nullptr ? parent_->ListGetCurSel(controlId_) : -1;
}

void ComboBox::SetCurSel(int row) {
    if (parent_ != nullptr) {
        parent_->ListSetCurSel(controlId_, row);
    }
}

int ComboBox::SelectString(int startAfter, std::string_view prefix) {
    return parent_ != nullptr ? parent_->ComboSelectString(controlId_, startAfter, prefix) : -1;
}

std::string ComboBox::GetWindowText() const {
    return parent_ != nullptr ? parent_->GetDlgItemText(controlId_) : std::string();
}

void ComboBox::SetWindowText(std::string_view text) {
    if (parent_ != nullptr) {
        parent_->SetDlgItemText(controlId_, text);
    }
}

std::int32_t ComboBox::GetEditSel() const {
    return parent_ != nullptr ? parent_->ComboGetEditSel(controlId_) : -1;
}

void ComboBox::SetEditSel(int start, int end) {
    if (parent_ != nullptr) {
        parent_->ComboSetEditSel(controlId_, start, end);
    }
}

void ComboBox::PreTranslateKeyDown(int /*key*/) {}

bool ComboBox::OnReflectedNotify(Notify /*code*/) {
    return false;
}

}  // namespace kitforge
