#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace kitforge {

// The temporary files of the program carry a unique part of mkstemp's kind between a prefix
// and an ending of their own; these recognise what a process killed at its work left of them.

// The characters and length of the unique part, as mkstemp makes it.
inline constexpr std::string_view kUniqueNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::size_t kUniqueNameLength = 6;

// Whether name is exactly prefix, a unique part and end.
bool IsUniqueName(std::string_view name, std::string_view prefix, std::string_view end);

// Removes from folder the regular files whose names isLeftover accepts; links, whatever they
// lead to, and folders stay, and so do files that cannot be removed.
void RemoveLeftoverFiles(const std::string& folder,
                         const std::function<bool(std::string_view name)>& isLeftover);

}  // namespace kitforge
