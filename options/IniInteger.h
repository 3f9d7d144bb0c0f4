#pragma once

#include <optional>
#include <string_view>

namespace kitforge {

// Reads a stored value as a number: leading blanks are skipped, then an optional sign and the
// decimal digits up to the first other character are taken. A value with no digits reads as 0,
// and one beyond the range of int saturates at its nearest end. A value that is empty or only
// blanks gives nothing, so the caller uses its default, as the installer does (its reader
// trims values before it reads them as numbers).
std::optional<int> ParseIniInteger(std::string_view value);

}  // namespace kitforge
