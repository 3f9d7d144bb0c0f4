/*
 * Ends the process at the first check that fails.
 */
#include "tests/fuzz/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

namespace kitforge::fuzz {

void Require(bool holds, std::string_view property) {
    if (holds) {
        return;
    }
    // The precision bounds the print, since a string_view need not be null-terminated.
    std::fprintf(stderr, "property failed: %.*s\n", static_cast<int>(property.size()),
                 property.data());
    std::abort();
}

}  // namespace kitforge::fuzz
