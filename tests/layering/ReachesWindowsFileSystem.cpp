// A portable source that reaches into the Windows file system: the check must refuse it.
#include "platform/windows/SystemPath.h"
