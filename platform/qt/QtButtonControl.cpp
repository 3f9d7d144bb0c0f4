/*
 * Adapts a Qt button to the control interface: clicks go out through Send, while Place stores the
 * rectangle and limit that Fit applies, again after each text change.
 */
#include "platform/qt/QtButtonControl.h"

#include "platform/DialogTemplate.h"
#include "platform/qt/QtText.h"

#include <algorithm>

namespace kitforge {

QtButtonControl::QtButtonControl(const ControlTemplate& row, QAbstractButton* button,
                                 Notifier notifier)
    : QtControl(row, button, std::move(notifier)),
      runsOn_(row.kind == ControlKind::CheckBox || row.kind == ControlKind::RadioButton) {
    // Qt emits clicked for a press but not for setChecked, so SetCheck sends no notification.
    QObject::connect(button, &QAbstractButton::clicked, button, [this] { Send(Notify::Clicked); });
}

QAbstractButton* QtButtonControl::Button() const {
    return static_cast<QAbstractButton*>(Widget());
}

void QtButtonControl::Place(const QRect& rect, int runOnLimit) {
    rect_ = rect;
    runOnLimit_ = runOnLimit;
    Fit();
}

void QtButtonControl::Fit() {
    QAbstractButton* button = Button();
    // A text set before the first Place finds no rectangle yet; Place then fits it.
    if (rect_.isNull()) {
        return;
    }
    if (!runsOn_) {
        button->setGeometry(rect_);
        return;
    }
    // The size hint is the indicator, its gap and the label in the button's own font.
    const int needed = button->sizeHint().width();
    // Never narrower than the template: with left 10, width 50 and needed 80, a limit of 70 gives
    // 60, and a limit of 40 still gives 50.
    const int width = std::max(rect_.width(), std::min(needed, runOnLimit_ - rect_.left()));
    button->setGeometry(QRect(rect_.topLeft(), QSize(width, rect_.height())));
}

std::string QtButtonControl::Text() const {
    return ToStdString(Button()->text());
}

void QtButtonControl::SetText(std::string_view text) {
    Button()->setText(ToQString(text));
    Fit();
}

int QtButtonControl::Check() const {
    return Button()->isChecked() ? 1 : 0;
}

void QtButtonControl::SetCheck(int state) {
    // A two-state box shows any state other than 0 as ticked.
    Button()->setChecked(state != 0);
}

}  // namespace kitforge
