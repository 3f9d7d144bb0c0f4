#pragma once

#include "platform/HelpFile.h"

#include <optional>

namespace kitforge {

// The topic the help window shows, or nothing while it is closed.
std::optional<HelpTopic> ShownHelpTopic();

}  // namespace kitforge
