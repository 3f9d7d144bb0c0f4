#include "platform/win32/Win32GroupBox.h"

namespace kitforge {
namespace {

// The predefined class's atom in a dialog template: a group box is a button.
constexpr WORD kButtonAtom = 0x0080;

}  // namespace

const Win32Control::Blueprint Win32GroupBox::kBlueprint{kButtonAtom, BS_GROUPBOX, {}};

}  // namespace kitforge
