#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace kitforge {

// Writes a realistic installer options file of exactly lineCount lines: comment lines at the
// top, sections General, User_Info and Included with every key the wizard reads or writes,
// then numbered component sections of comments and key=value lines, and section Custom last
// with the given keys. Lines end in CR LF. When the fixed sections alone exceed lineCount, the
// file holds just them. The text is written line by line and never held whole, so that making
// the file leaves the memory allocator as it was before, for the measurements that follow.
// Returns the file's size in bytes, or nothing when it could not be written.
std::optional<std::uintmax_t> WriteOptionsFile(const std::filesystem::path& path,
                                               std::size_t lineCount,
                                               std::span<const std::string> customKeys);

}  // namespace kitforge
