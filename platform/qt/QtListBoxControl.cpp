/*
 * Drives a list widget by row number and tells the user's selection changes from the program's.
 * Delete and SetCurSel raise programChanging_ around their widget calls, and the handler that
 * OnUserSelection connects stays silent while it is up. The control takes its look from the
 * template's style bits and connects that handler only when the notify style is set.
 */
#include "platform/qt/QtListBoxControl.h"

#include "platform/DialogTemplate.h"
#include "platform/qt/QtText.h"

namespace kitforge {

int QtListOperations::Count() const {
    return static_cast<int>(list_->count());
}

int QtListOperations::Add(std::string_view text) {
    list_->addItem(ToQString(text));
    return Count() - 1;
}

int QtListOperations::Delete(int row) {
    if (!ValidRow(row)) {
        return -1;
    }
    // The list gives up ownership of a taken item, so it is deleted here. Taking the selected row
    // can select another, a change the flag keeps from being reported.
    programChanging_ = true;
    delete list_->takeItem(row);
    programChanging_ = false;
    return Count();
}

std::intptr_t QtListOperations::Data(int row) const {
    if (!ValidRow(row)) {
        return -1;
    }
    return list_->item(row)->data(Qt::UserRole).value<qintptr>();
}

void QtListOperations::SetData(int row, std::intptr_t data) {
    if (ValidRow(row)) {
        list_->item(row)->setData(Qt::UserRole, QVariant::fromValue<qintptr>(data));
    }
}

// Reads the selection, not the current row, as a row can be current without being selected.
int QtListOperations::CurSel() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : static_cast<int>(list_->row(selected.front()));
}

// A row outside the list, such as 3 in a list of three, leaves nothing selected.
void QtListOperations::SetCurSel(int row) {
    programChanging_ = true;
    if (ValidRow(row)) {
        list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
        list_->scrollToItem(list_->item(row));
    } else {
        list_->clearSelection();
        list_->setCurrentRow(-1);
    }
    programChanging_ = false;
}

std::string QtListOperations::Text(int row) const {
    return ValidRow(row) ? ToStdString(list_->item(row)->text()) : std::string();
}

void QtListOperations::OnUserSelection(const std::function<void()>& function) {
    // The signal arrives within the call that changes the selection, so the flag is still up when
    // it is tested.
    QObject::connect(list_, &QListWidget::itemSelectionChanged, list_, [this, function] {
        if (!programChanging_) {
            function();
        }
    });
}

QtListBoxControl::QtListBoxControl(const ControlTemplate& row, QWidget* parent, Notifier notifier)
    : QtControl(row, new QListWidget(parent), std::move(notifier)),
      list_(static_cast<QListWidget*>(Widget())) {
    auto* list = static_cast<QListWidget*>(Widget());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy((row.style & style::kVScroll) != 0 ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if ((row.style & style::kBorder) == 0) {
        list->setFrameShape(QFrame::NoFrame);
    }
    if ((row.style & style::kNotify) != 0) {
        list_.OnUserSelection([this] { Send(Notify::SelChange); });
    }
}

}  // namespace kitforge
