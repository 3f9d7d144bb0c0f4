// A source with a POSIX header: refused in portable code, where a backend may have it.
#include <unistd.h>
