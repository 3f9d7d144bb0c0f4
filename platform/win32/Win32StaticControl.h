#pragma once

#include "platform/win32/Win32Control.h"

namespace kitforge {

// A static text. A label of one line whose text the font makes wider than its box runs on past
// the box instead of wrapping into a second line that the box would cut off; a label of more
// lines whose wrapped text needs more lines than its box holds runs on below it. Unless the
// template says otherwise, "&" marks a mnemonic and "&&" shows one ampersand.
class Win32StaticControl final : public Win32Control {
public:
    // The predefined class's atom in a dialog template, which icons share.
    static constexpr WORD kClassAtom = 0x0082;
    static const Blueprint kBlueprint;

    using Win32Control::Win32Control;

    void FitText(const RECT& rect, POINT runOnLimit) override;
    bool RefitsOnSetText() const override { return true; }
};

}  // namespace kitforge
