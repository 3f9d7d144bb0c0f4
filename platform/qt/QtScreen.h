#pragma once

#include "platform/Driver.h"

#include <optional>
#include <string>

namespace kitforge {

// What is on screen, for the driver: every shown window with its controls.
std::string DescribeScreen();
// The open warning box or question, the one the user must answer first.
std::optional<OpenMessage> DescribeOpenMessage();
// Answers it as the user would; false when none is open.
bool AnswerOpenMessage(Answer answer);

}  // namespace kitforge
