// A source that uses the driver's portable part: it stays portable.
#include "platform/DialogWindowRegistry.h"
#include "platform/DriverRun.h"
#include "platform/UserInterfaceThread.h"
