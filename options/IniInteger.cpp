#include "options/IniInteger.h"

#include "options/IniLine.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kitforge {

std::optional<int> ParseIniInteger(std::string_view value) {
    std::size_t i = 0;
    while (i < value.size() && IsIniBlank(value[i])) {
        ++i;
    }
    if (i == value.size()) {
        return std::nullopt;
    }
    const bool negative = value[i] == '-';
    if (value[i] == '-' || value[i] == '+') {
        ++i;
    }
    // With a 32-bit int the limit is 2147483648 for negatives, one more than for positives, so
    // "-2147483648" reads exactly and "-9999999999" ends at that same minimum.
    const std::int64_t limit = negative
                                   ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                   : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        // Clamping at every step keeps the product far from the 64-bit range.
        magnitude = std::min(limit, magnitude * 10 + (value[i] - '0'));
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace kitforge
