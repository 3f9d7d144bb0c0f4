#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kitforge {

// The temporary files of the program carry a unique part of mkstemp's kind between a prefix
// and an ending of their own; these make that part and recognise what a process killed at its
// work left of such files.

// The characters and length of the unique part, as mkstemp makes it.
inline constexpr std::string_view kUniqueNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::size_t kUniqueNameLength = 6;

// Whether name is exactly prefix, a unique part and end.
bool IsUniqueName(std::string_view name, std::string_view prefix, std::string_view end);

// A unique part drawn from seed. It need only differ between attempts and processes: the
// caller makes the file so that an existing name is refused, and tries again.
std::string UniqueNamePart(std::uint64_t seed);

}  // namespace kitforge
