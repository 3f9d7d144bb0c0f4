#pragma once

#include "platform/qt/QtControl.h"

#include <QAbstractButton>

namespace kitforge {

// A push button, check box or radio button; a press by the user is reported as Clicked.
// Setting a check from the program reports nothing.
class QtButtonControl final : public QtControl {
public:
    QtButtonControl(const ControlTemplate& row, QAbstractButton* button, Notifier notifier);

    std::string Text() const override;
    void SetText(std::string_view text) override;
    int Check() const override;
    void SetCheck(int state) override;

private:
    QAbstractButton* Button() const;
};

}  // namespace kitforge
