// A source with only the standard library: the check accepts it on every layer.
#include <string>
