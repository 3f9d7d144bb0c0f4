#pragma once

namespace kitforge {

// Whether the user-interface thread is inside PaintWhileBusy: it is waiting for something
// else and lets only paints through, so the program is not waiting for the user.
bool InBusyWait();

}  // namespace kitforge
