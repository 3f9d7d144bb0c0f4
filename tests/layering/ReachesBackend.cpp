// A portable source that reaches into a backend's folder: the check must refuse it.
#include "platform/posix/FileHandle.h"
