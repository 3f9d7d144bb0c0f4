#include "settings/CAutoCompleteCombo.h"

#include "settings/Completion.h"

#include <optional>
#include <string>
#include <vector>

namespace kitforge {

CAutoCompleteCombo::~CAutoCompleteCombo() = default;

// Sees each key before the edit field acts on it, so the flag describes the change to come.
void CAutoCompleteCombo::PreTranslateKeyDown(int key) {
    completionArmed_ = key != kKeyDelete && key != kKeyBackspace;
    ComboBox::PreTranslateKeyDown(key);
}

// Runs after the text changed and before the change is shown.
bool CAutoCompleteCombo::OnReflectedNotify(Notify code) {
    if (code != Notify::EditUpdate) {
        return ComboBox::OnReflectedNotify(code);
    }
    if (completionArmed_) {
        CompleteTypedText();
    }
    return true;
}

void CAutoCompleteCombo::CompleteTypedText() {
    const std::string typed = GetWindowText();
    const std::optional<EditSelection> selection = UnpackEditSelection(GetEditSel());
    std::vector<std::string> items;
    const int count = GetCount();
    items.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int row = 0; row < count; ++row) {
        items.push_back(GetLBText(row));
    }
    const CompletionResult result = Complete(typed, selection, items, true, GetCurSel());
    if (result.selectedItem >= 0) {
        SelectString(-1, typed);
    } else {
        // The typed text stays, and with it the caret the administrator left.
        SetWindowText(result.text);
    }
    SetEditSel(result.selection.start, result.selection.end);
}

}  // namespace kitforge
