// A source that includes the program's own layer: the check refuses it in the framework and in
// the core.
#include "app/WizardState.h"
