#pragma once

#include <string>
#include <string_view>

namespace kitforge {

// Space, tab, line feed, vertical tab, form feed and carriage return: the blanks that every
// reader of a value removes at both ends.
bool IsWhiteSpace(char c);

// The text without white space at its start and its end.
std::string Trim(std::string_view text);

}  // namespace kitforge
