#include "platform/win32/Win32BusyWait.h"

#include "platform/Application.h"

#include <windows.h>

namespace kitforge {
namespace {

// A window that never validates its area would be painted for ever.
constexpr int kMostPaints = 200;

// Only the user-interface thread calls PaintWhileBusy, so a plain counter does.
int& BusyDepth() {
    static int depth = 0;
    return depth;
}

}  // namespace

bool InBusyWait() {
    return BusyDepth() > 0;
}

void PaintWhileBusy() {
    ++BusyDepth();
    // Paints, and messages other threads send, only: input and posted commands stay queued.
    MSG message;
    for (int paints = 0; paints < kMostPaints &&
                         PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT) != FALSE;
         ++paints) {
        DispatchMessageW(&message);
    }
    --BusyDepth();
}

}  // namespace kitforge
