#pragma once

#include "platform/Driver.h"

#include <optional>
#include <string>

namespace kitforge {

// What the driver reads of the screen; each backend's driver defines these, and they are called
// on the user-interface thread.

// Every shown window with its controls, for failure messages.
std::string DescribeScreen();
// The open warning box or question, the one the user must answer first.
std::optional<OpenMessage> DescribeOpenMessage();
// Answers it as the user would; false when none is open.
bool AnswerOpenMessage(Answer answer);

}  // namespace kitforge
