// A portable source that reaches into a backend's driver: the check must refuse it.
#include "platform/qt/driver/QtScreen.h"
