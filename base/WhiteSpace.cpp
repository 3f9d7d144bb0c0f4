/*
 * Trims by searching from each end for the first byte that is not blank.
 */
#include "base/WhiteSpace.h"

#include <algorithm>

namespace kitforge {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string Trim(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsWhiteSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsWhiteSpace).base();
    // In a text of blanks only, first is the end and last the start, which gives an empty string.
    return first < last ? std::string(first, last) : std::string();
}

}  // namespace kitforge
