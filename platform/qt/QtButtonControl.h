#pragma once

#include "platform/qt/QtControl.h"

#include <QAbstractButton>

namespace kitforge {

// A push button, check box or radio button; a press by the user is reported as Clicked.
// Setting a check from the program reports nothing. The label of a check box or radio button
// runs on past its box, as a one-line text does, when the indicator and the stand-in font need
// more room than the template gives.
class QtButtonControl final : public QtControl {
public:
    QtButtonControl(const ControlTemplate& row, QAbstractButton* button, Notifier notifier);

    void Place(const QRect& rect, int runOnLimit) override;
    std::string Text() const override;
    void SetText(std::string_view text) override;
    int Check() const override;
    void SetCheck(int state) override;

private:
    QAbstractButton* Button() const;
    void Fit();

    bool runsOn_;
    QRect rect_;
    int runOnLimit_ = 0;
};

}  // namespace kitforge
