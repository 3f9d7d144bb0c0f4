#pragma once

#include <string_view>

namespace kitforge {

// A stored value as the installer's profile functions read it: when its text inside the blanks
// around it is enclosed in a matching pair of double or single quotes (two characters or
// more), the text between the quotes, blanks inside kept; every other value exactly as stored,
// so that unmatched or mixed quotes stay, and so do the blanks of an unquoted value.
std::string_view ProfileValue(std::string_view stored);

}  // namespace kitforge
