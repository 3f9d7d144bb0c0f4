#include "settings/SettingText.h"

#include "base/WhiteSpace.h"

#include <algorithm>
#include <limits>

namespace kitforge::setting_text {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::int32_t IntegerValue(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsWhiteSpace(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // The magnitude stops growing one past INT32_MAX, which is exactly -INT32_MIN, so the
    // accumulation never overflows and both ends of the range stay reachable.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        magnitude = std::min(limit, magnitude * 10 + (text[pos] - '0'));
    }
    return static_cast<std::int32_t>(negative ? -magnitude : std::min(magnitude, limit - 1));
}

std::string DecimalText(std::int32_t value) {
    return std::to_string(value);
}

bool IsDecimalDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

}  // namespace kitforge::setting_text
