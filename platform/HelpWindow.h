#pragma once

#include "platform/HelpFile.h"

namespace kitforge {

// The one help window of the program, provided by the backend: shows a topic, raising the
// window if it is open already, or closes it.
void ShowHelpWindow(const HelpTopic& topic);
void CloseHelpWindow();

}  // namespace kitforge
