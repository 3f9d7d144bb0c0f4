// A portable source that pulls in a Qt header through one of its own: the check must refuse it.
#include "tests/layering/IncludesQt.h"
