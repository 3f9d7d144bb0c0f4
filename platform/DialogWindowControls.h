#pragma once

#include "platform/DialogWindow.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kitforge {

class DialogControl;

// The control operations of a backend's dialog window that go to the control of that number,
// whose kind does what fits it. The backend finds its controls, and does itself what it does
// around them: setting texts, enabling, focus, fonts.
class DialogWindowControls : public DialogWindow {
public:
    // The control of that number, or null for one the window does not have.
    virtual DialogControl* FindControl(int controlId) const = 0;

    std::string Text(int controlId) const override;
    void SetCheck(int controlId, int state) override;
    int Check(int controlId) const override;
    void SelectAll(int controlId) override;

    int ListCount(int controlId) const override;
    int ListAdd(int controlId, std::string_view text) override;
    int ListDelete(int controlId, int row) override;
    std::intptr_t ListData(int controlId, int row) const override;
    void SetListData(int controlId, int row, std::intptr_t data) override;
    int ListCurSel(int controlId) const override;
    void SetListCurSel(int controlId, int row) override;
    std::string ListText(int controlId, int row) const override;

    int ComboSelectString(int controlId, int startAfter, std::string_view prefix) override;
    std::int32_t ComboEditSel(int controlId) const override;
    void SetComboEditSel(int controlId, int start, int end) override;
    void AttachHook(int controlId, ControlHook* hook) override;
};

}  // namespace kitforge
