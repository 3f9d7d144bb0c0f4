/*
 * Compares byte by byte after folding A to Z, independent of the locale.
 */
#include "options/AsciiCase.h"

#include <cstddef>

namespace kitforge {

namespace {

// 'I' (73) becomes 73 - 65 + 97 = 105, 'i'.
char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualsIgnoringAsciiCase(std::string_view left, std::string_view right) {
    // Folding never changes the length.
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (FoldAscii(left[i]) != FoldAscii(right[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace kitforge
