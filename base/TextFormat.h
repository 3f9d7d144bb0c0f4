#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kitforge {

// Fills each "%s" of a message format with the next argument, in order. A "%s" without an
// argument left stays as it is; arguments are inserted as they stand, never read as formats.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> arguments);

}  // namespace kitforge
