#pragma once

#include <filesystem>
#include <optional>

namespace kitforge {

// The read-only attribute of a file: a file is read-only when its owner may not write it. Both
// functions follow links.

// True when the owner lacks write permission; nullopt when the attributes cannot be read.
std::optional<bool> IsReadOnly(const std::filesystem::path& file);

// Gives the owner write permission and leaves every other permission bit as it was. Returns
// false when the attributes cannot be read or changed; true when the file is writable afterwards.
bool ClearReadOnly(const std::filesystem::path& file);

}  // namespace kitforge
