#pragma once

#include "platform/DriverScreen.h"

#include <optional>
#include <string>

namespace kitforge {

class QtControl;

// The text as the control draws it. A label with a buddy, a button and a group box draw their
// text with its mnemonic markers resolved: "&&" as one "&", a single "&" not at all (it
// underlines the next letter). Any other control shows its text as it holds it.
std::string ShownText(const QtControl& control);

}  // namespace kitforge
