#pragma once

#include "platform/Driver.h"

#include <optional>
#include <string>

namespace kitforge {

class QtControl;

// The text as the control draws it. A label with a buddy, a button and a group box draw their
// text with its mnemonic markers resolved: "&&" as one "&", a single "&" not at all (it
// underlines the next letter). Any other control shows its text as it holds it.
std::string ShownText(const QtControl& control);
// What is on screen, for the driver: every shown window with its controls.
std::string DescribeScreen();
// The open warning box or question, the one the user must answer first.
std::optional<OpenMessage> DescribeOpenMessage();
// Answers it as the user would; false when none is open.
bool AnswerOpenMessage(Answer answer);

}  // namespace kitforge
