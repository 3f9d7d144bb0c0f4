// A core source with only the standard library: the check must accept it.
#include <string>
