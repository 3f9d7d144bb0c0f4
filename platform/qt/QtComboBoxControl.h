#pragma once

#include "platform/qt/QtControl.h"
#include "platform/qt/QtListBoxControl.h"

#include <QLineEdit>
#include <QListWidget>

namespace kitforge {

// A simple combo box: an edit field over a list that is always shown. Typing reports
// EditUpdate (first to the attached hook, which may keep it) and then EditChange; a pick in
// the list, with the mouse or the arrow keys, puts the item's text into the field and reports
// SelChange. Selecting from the program reports nothing.
class QtComboBoxControl final : public QtControl {
public:
    QtComboBoxControl(const ControlTemplate& row, QWidget* parent, int editHeight,
                      Notifier notifier);

    QWidget* FocusWidget() const override { return edit_; }
    void Place(const QRect& rect, int runOnLimit) override;
    std::string Text() const override;
    void SetText(std::string_view text) override;
    void SelectAll() override;

    int ListCount() const override { return list_.Count(); }
    int ListAdd(std::string_view text) override { return list_.Add(text); }
    int ListDelete(int row) override { return list_.Delete(row); }
    std::intptr_t ListData(int row) const override { return list_.Data(row); }
    void SetListData(int row, std::intptr_t data) override { list_.SetData(row, data); }
    int ListCurSel() const override { return list_.CurSel(); }
    void SetListCurSel(int row) override;
    std::string ListText(int row) const override { return list_.Text(row); }

    int SelectString(int startAfter, std::string_view prefix) override;
    std::int32_t EditSel() const override;
    void SetEditSel(int start, int end) override;

    // Moves the selection by one row, as the arrow keys do in the field.
    void StepSelection(int delta);

private:
    int FindPrefix(int startAfter, std::string_view prefix) const;
    void UserEdited();
    void UserPicked();

    QLineEdit* edit_;
    QListWidget* listWidget_;
    QtListOperations list_;
    int editHeight_;
};

}  // namespace kitforge
