/*
 * Keeps what a template row says about a control and reports its notifications under its id, if a
 * notifier was given.
 */
#include "platform/qt/QtControl.h"

#include "platform/DialogTemplate.h"

namespace kitforge {

QtControl::QtControl(const ControlTemplate& row, QWidget* widget, Notifier notifier)
    : id_(row.id), style_(row.style), widget_(widget), notifier_(std::move(notifier)) {}

void QtControl::Send(Notify code) const {
    if (notifier_) {
        notifier_(id_, code);
    }
}

}  // namespace kitforge
