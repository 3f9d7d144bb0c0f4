/*
 * Passes paint and close events of a dialog's top-level widget on to the dialog while its window
 * exists. Once the window pointer is cleared, both handlers stop short of the dialog, and adopted
 * controls live on until the widget is destroyed.
 */
#include "platform/qt/QtDialogWidget.h"

#include "platform/Dialog.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtDialogWindow.h"

#include <QCloseEvent>

namespace kitforge {

QtDialogWidget::QtDialogWidget(QtDialogWindow* window, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      window_(window) {}

// Defined here because the header only declares QtControl, and destroying the owned controls needs
// the full type.
QtDialogWidget::~QtDialogWidget() = default;

void QtDialogWidget::AdoptControls(std::vector<std::unique_ptr<QtControl>> controls) {
    orphans_ = std::move(controls);
}

void QtDialogWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (window_ != nullptr) {
        window_->OwnerDialog().HandlePaint();
    }
}

void QtDialogWidget::closeEvent(QCloseEvent* event) {
    // The dialog decides what a close request does; the toolkit never closes it by itself.
    event->ignore();
    if (window_ != nullptr) {
        window_->OwnerDialog().HandleClose();
    }
}

QtDialogWindow* DialogWindowOf(const QWidget* widget) {
    if (widget == nullptr) {
        return nullptr;
    }
    // The top-level ancestor may be another kind of window, such as the copy's progress window;
    // the cast then gives null.
    const auto* dialogWidget = dynamic_cast<const QtDialogWidget*>(widget->window());
    return dialogWidget != nullptr ? dialogWidget->Window() : nullptr;
}

}  // namespace kitforge
