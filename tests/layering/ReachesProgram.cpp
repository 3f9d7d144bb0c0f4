// A framework source that includes the program above it: the check must refuse it.
#include "app/WizardState.h"
