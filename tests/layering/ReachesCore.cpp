// A core source that reaches other core headers and the framework's interface below them: the
// check accepts it in the core.
#include "settings/SettingsTable.h"
