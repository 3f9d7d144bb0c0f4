// A core source that uses the dialog framework: the check must refuse it.
#include "platform/Dialog.h"
