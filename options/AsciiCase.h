#pragma once

#include <string_view>

namespace kitforge {

// Compares two names the way the options file matches section, key and file names: ASCII
// letters match in either case, every other byte only itself, so multi-byte text compares
// exactly.
bool EqualsIgnoringAsciiCase(std::string_view left, std::string_view right);

}  // namespace kitforge
