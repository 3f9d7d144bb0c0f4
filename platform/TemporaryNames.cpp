/*
 * Makes the unique part from a seed and tests names against the same characters and length, so a
 * part from UniqueNamePart passes IsUniqueName between the same prefix and end.
 */
#include "platform/TemporaryNames.h"

namespace kitforge {

bool IsUniqueName(std::string_view name, std::string_view prefix, std::string_view end) {
    // The exact length also keeps prefix and end from overlapping in a short name.
    if (name.size() != prefix.size() + kUniqueNameLength + end.size() ||
        !name.starts_with(prefix) || !name.ends_with(end)) {
        return false;
    }
    name = name.substr(prefix.size(), kUniqueNameLength);
    return name.find_first_not_of(kUniqueNameCharacters) == std::string_view::npos;
}

// A linear congruential step per character is enough to spread the seed over the name.
std::string UniqueNamePart(std::uint64_t seed) {
    constexpr std::uint64_t kMultiplier = 6364136223846793005U;
    constexpr std::uint64_t kIncrement = 1442695040888963407U;
    std::string part;
    for (std::size_t i = 0; i < kUniqueNameLength; ++i) {
        seed = seed * kMultiplier + kIncrement;
        // The upper bits are used because the low bits of a generator that wraps at a power of two
        // repeat after short periods.
        part += kUniqueNameCharacters[static_cast<std::size_t>((seed >> 33U) %
                                                               kUniqueNameCharacters.size())];
    }
    return part;
}

}  // namespace kitforge
