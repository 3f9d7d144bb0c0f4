#pragma once

#include "platform/UserInterfaceThread.h"

#include <functional>

namespace kitforge {

// The test thread's functions reach the user-interface thread as messages posted to a
// message-only window of that thread, which every message loop the program runs dispatches.

// Queues the function for the user-interface thread; it runs when a message loop there
// dispatches it. False when the user interface is not running.
bool PostToUserInterface(std::function<void()> function);

}  // namespace kitforge
