#include "platform/qt/QtButtonControl.h"

#include "platform/qt/QtText.h"

namespace kitforge {

QtButtonControl::QtButtonControl(const ControlTemplate& row, QAbstractButton* button,
                                 Notifier notifier)
    : QtControl(row, button, std::move(notifier)) {
    QObject::connect(button, &QAbstractButton::clicked, button, [this] { Send(Notify::Clicked); });
}

QAbstractButton* QtButtonControl::Button() const {
    return static_cast<QAbstractButton*>(Widget());
}

std::string QtButtonControl::Text() const {
    return ToStdString(Button()->text());
}

void QtButtonControl::SetText(std::string_view text) {
    Button()->setText(ToQString(text));
}

int QtButtonControl::Check() const {
    return Button()->isChecked() ? 1 : 0;
}

void QtButtonControl::SetCheck(int state) {
    // A two-state box shows any state other than 0 as ticked.
    Button()->setChecked(state != 0);
}

}  // namespace kitforge
