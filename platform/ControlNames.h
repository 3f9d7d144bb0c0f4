#pragma once

#include "platform/DialogTemplate.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kitforge {

// The text without its mnemonic markers, as a screen reader says it: each "&" that marks the
// next letter is dropped, and "&&" reads as one "&".
std::string WithoutMnemonicMarkers(std::string_view text);

// The label that names controls[index] for a screen reader when the control shows no text of
// its own (an edit field, a list, a combo box): the row right before it in the template when
// that is a label, as the Windows dialog manager names the control that follows a static text;
// where the template puts no label there, the nearest label that stands before it on the
// dialog, left of its first line or above it on its columns. Nothing (an empty view) for a
// control that shows its own text, and for one that no label stands before.
std::string_view LabelBefore(std::span<const ControlTemplate> controls, std::size_t index);

}  // namespace kitforge
