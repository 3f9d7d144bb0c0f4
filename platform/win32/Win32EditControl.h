#pragma once

#include "platform/win32/Win32Control.h"

namespace kitforge {

// A single-line edit that takes texts of any length. Every change of its text, typed or set,
// is reported as Change; a text set from the program is shown from its start.
class Win32EditControl : public Win32Control {
public:
    static const Blueprint kBlueprint;

    Win32EditControl(HWND handle, const ControlTemplate& row);

    void SetText(std::string_view text) override;
    void SelectAll() override;
};

// A multi-line edit; the templates use it read-only, for descriptions. The framework's texts
// break lines at LF, the field at CR LF.
class Win32MultiLineEditControl final : public Win32EditControl {
public:
    using Win32EditControl::Win32EditControl;

    std::string Text() const override;
    void SetText(std::string_view text) override;
};

}  // namespace kitforge
