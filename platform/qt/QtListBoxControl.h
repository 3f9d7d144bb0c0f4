#pragma once

#include "platform/qt/QtControl.h"

#include <QListWidget>

namespace kitforge {

// The list operations on a list widget, shared by list boxes and the list of a combo box.
// Only a change of the selection by the user is reported.
class QtListOperations {
public:
    explicit QtListOperations(QListWidget* list) : list_(list) {}

    int Count() const;
    int Add(std::string_view text);
    int Delete(int row);
    std::intptr_t Data(int row) const;
    void SetData(int row, std::intptr_t data);
    int CurSel() const;
    void SetCurSel(int row);
    std::string Text(int row) const;
    // Runs the function whenever the user changes the selection.
    void OnUserSelection(const std::function<void()>& function);

private:
    bool ValidRow(int row) const { return row >= 0 && row < Count(); }

    QListWidget* list_;
    bool programChanging_ = false;
};

class QtListBoxControl final : public QtControl {
public:
    QtListBoxControl(const ControlTemplate& row, QWidget* parent, Notifier notifier);

    int ListCount() const override { return list_.Count(); }
    int ListAdd(std::string_view text) override { return list_.Add(text); }
    int ListDelete(int row) override { return list_.Delete(row); }
    std::intptr_t ListData(int row) const override { return list_.Data(row); }
    void SetListData(int row, std::intptr_t data) override { list_.SetData(row, data); }
    int ListCurSel() const override { return list_.CurSel(); }
    void SetListCurSel(int row) override { list_.SetCurSel(row); }
    std::string ListText(int row) const override { return list_.Text(row); }

private:
    QtListOperations list_;
};

}  // namespace kitforge
