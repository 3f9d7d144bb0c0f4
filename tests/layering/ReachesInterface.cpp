// A source that uses the framework's interface: fine above the framework, refused in the base.
#include "platform/Dialog.h"
