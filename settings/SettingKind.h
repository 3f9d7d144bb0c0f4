#pragma once

#include <cstdint>

namespace kitforge {

// How a client setting's value is normalised when it is loaded from the options file and how it
// is checked when the administrator leaves it. The numeric codes are the ones the settings table
// has always used.
enum class SettingKind : std::uint8_t {
    Text = 0,    // free text: neither normalised nor validated
    YesNo = 1,   // loads as "0" or "1"; valid when made of digits whose value is 0 or 1
    Number = 2,  // loads as the plain decimal rendering of its value; valid when made of digits
};

}  // namespace kitforge
