/*
 * Routes each operation on a numbered control to the DialogControl that FindControl returns,
 * looked up anew on every call, so no control pointer is kept here between calls. When the lookup
 * gives null, setters return without effect and readers give a fallback: an empty string for
 * texts, 0 for a check state or a row count, -1 for the rest. Rows, states and selections pass
 * through unchecked, so their ranges are the control's concern.
 */
#include "platform/DialogWindowControls.h"

#include "platform/DialogControl.h"

namespace kitforge {

std::string DialogWindowControls::Text(int controlId) const {
    const DialogControl* control = FindControl(controlId);
    return control != nullptr ? control->Text() : std::string();
}

void DialogWindowControls::SetCheck(int controlId, int state) {
    if (DialogControl* control = FindControl(controlId)) {
        control->SetCheck(state);
    }
}

int DialogWindowControls::Check(int controlId) const {
    const DialogControl* control = FindControl(controlId);
    // A missing control reads the same as one whose state is 0, so the result does not show that
    // the number exists.
    return control != nullptr ? control->Check() : 0;
}

void DialogWindowControls::SelectAll(int controlId) {
    if (DialogControl* control = FindControl(controlId)) {
        control->SelectAll();
    }
}

int DialogWindowControls::ListCount(int controlId) const {
    const DialogControl* control = FindControl(controlId);
    // With 0 for a missing control, a caller's loop over the rows simply does not run.
    return control != nullptr ? control->ListCount() : 0;
}

int DialogWindowControls::ListAdd(int controlId, std::string_view text) {
    DialogControl* control = FindControl(controlId);
    return control != nullptr ? control->ListAdd(text) : -1;
}

int DialogWindowControls::ListDelete(int controlId, int row) {
    DialogControl* control = FindControl(controlId);
    return control != nullptr ? control->ListDelete(row) : -1;
}

std::intptr_t DialogWindowControls::ListData(int controlId, int row) const {
    const DialogControl* control = FindControl(controlId);
    // Row data may be any integer, -1 included, so a caller cannot take -1 as proof that the
    // control is missing.
    return control != nullptr ? control->ListData(row) : -1;
}

void DialogWindowControls::SetListData(int controlId, int row, std::intptr_t data) {
    if (DialogControl* control = FindControl(controlId)) {
        control->SetListData(row, data);
    }
}

int DialogWindowControls::ListCurSel(int controlId) const {
    const DialogControl* control = FindControl(controlId);
    return control != nullptr ? control->ListCurSel() : -1;
}

void DialogWindowControls::SetListCurSel(int controlId, int row) {
    if (DialogControl* control = FindControl(controlId)) {
        control->SetListCurSel(row);
    }
}

std::string DialogWindowControls::ListText(int controlId, int row) const {
    const DialogControl* control = FindControl(controlId);
    return control != nullptr ? control->ListText(row) : std::string();
}

int DialogWindowControls::ComboSelectString(int controlId, int startAfter,
                                            std::string_view prefix) {
    DialogControl* control = FindControl(controlId);
    return control != nullptr ? control->SelectString(startAfter, prefix) : -1;
}

std::int32_t DialogWindowControls::ComboEditSel(int controlId) const {
    const DialogControl* control = FindControl(controlId);
    return control != nullptr ? control->EditSel() : -1;
}

void DialogWindowControls::SetComboEditSel(int controlId, int start, int end) {
    if (DialogControl* control = FindControl(controlId)) {
        control->SetEditSel(start, end);
    }
}

void DialogWindowControls::AttachHook(int controlId, ControlHook* hook) {
    // The raw pointer is only handed on, and nothing here deletes it. For a missing control the
    // hook is attached nowhere and the caller is not told.
    if (DialogControl* control = FindControl(controlId)) {
        control->SetHook(hook);
    }
}

}  // namespace kitforge
