#pragma once

#include "platform/win32/Win32Control.h"

namespace kitforge {

// A push button, check box or radio button; a press by the user is reported as Clicked.
// Setting a check from the program reports nothing. The label of a check box or radio button
// runs on past its box, as a one-line text does, when its box, gap and text need more room
// than the template gives.
class Win32ButtonControl final : public Win32Control {
public:
    static const Blueprint kPushButtonBlueprint;
    static const Blueprint kCheckBoxBlueprint;
    static const Blueprint kRadioButtonBlueprint;

    Win32ButtonControl(HWND handle, const ControlTemplate& row);

    void FitText(const RECT& rect, POINT runOnLimit) override;
    int Check() const override;
    void SetCheck(int state) override;
};

}  // namespace kitforge
