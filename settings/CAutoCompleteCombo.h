#pragma once

#include "platform/ComboBox.h"

namespace kitforge {

// A combo box whose edit field completes what the administrator types from the items of its
// list: once the typed text begins an item, the field shows the whole item, the item is
// selected, and with the caret at the end the added remainder is highlighted so that typing on
// replaces it. Delete and Backspace do not complete, so that the text can be shortened; any
// other key arms completion again. The owning dialog attaches it with SubclassDlgItem. It
// handles the edit-update notification itself; every other notification reaches the dialog.
class CAutoCompleteCombo final : public ComboBox {
public:
    CAutoCompleteCombo() = default;
    ~CAutoCompleteCombo() override;

    void PreTranslateKeyDown(int key) override;
    bool OnReflectedNotify(Notify code) override;

private:
    void CompleteTypedText();

    bool completionArmed_ = true;
};

}  // namespace kitforge
