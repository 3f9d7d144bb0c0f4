/*
 * Folds A-Z to a-z one byte at a time and builds the comparisons on that, without asking the
 * locale.
 */
#include "base/AsciiCase.h"

#include <cstddef>

namespace kitforge {

char FoldAscii(char c) {
    // 'Q' - 'A' + 'a' gives 'q'. Bytes from 0x80 up miss the range whether char is signed or not.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string FoldedAscii(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = FoldAscii(c);
    }
    return folded;
}

bool EqualsIgnoringAsciiCase(std::string_view left, std::string_view right) {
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

bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix) {
    // An empty prefix matches every text.
    return text.size() >= prefix.size() &&
           EqualsIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace kitforge
