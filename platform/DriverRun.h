#pragma once

#include <string>

namespace kitforge {

class Application;

// What the driver's run control (Driver::Start, WaitUntilEnded, EndRun) needs of a backend's
// driver. Both are called on the user-interface thread.

// Runs the program's start-up, and returns once it has returned and the toolkit has let go of
// what the program's windows left behind.
void RunProgram(Application& application, const std::string& programPath);

// Closes the first thing that an administrator would close to end the program: a message box,
// the folder browser, the copy, else the topmost dialog.
void CloseTopmost();

}  // namespace kitforge
