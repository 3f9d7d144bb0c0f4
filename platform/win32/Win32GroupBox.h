#pragma once

#include "platform/win32/Win32Control.h"

namespace kitforge {

// A group box: the button class's frame, its caption on the frame's top line, around the
// controls that the template puts inside it. It reports nothing and keeps its box.
class Win32GroupBox final : public Win32Control {
public:
    static const Blueprint kBlueprint;

    using Win32Control::Win32Control;
};

}  // namespace kitforge
