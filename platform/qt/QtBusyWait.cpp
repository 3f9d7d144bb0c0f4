#include "platform/qt/QtBusyWait.h"

#include "platform/Application.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace kitforge {
namespace {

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
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    ++BusyDepth();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --BusyDepth();
}

}  // namespace kitforge
