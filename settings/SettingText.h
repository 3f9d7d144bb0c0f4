#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Text rules shared by the settings table and the completing combo box. Texts are byte strings;
// only ASCII letters are folded when comparing without regard to case, other bytes compare as
// they stand.
namespace kitforge::setting_text {

// The integer value of a text: leading white space skipped, an optional sign, then the decimal
// digits up to the first other character; 0 without digits. A value beyond the 32-bit range
// saturates to INT32_MAX or INT32_MIN.
std::int32_t IntegerValue(std::string_view text);

// The plain decimal rendering: no leading zeros, a leading "-" for negative values.
std::string DecimalText(std::int32_t value);

// True when every character is a decimal digit "0" to "9" (also for the empty text).
bool IsDecimalDigits(std::string_view text);

}  // namespace kitforge::setting_text
