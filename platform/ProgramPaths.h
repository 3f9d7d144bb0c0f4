#pragma once

#include <string>
#include <string_view>

namespace kitforge {

// The program file's name without folder and extension.
std::string ProgramTitle(std::string_view programPath);
// The path with its extension replaced by the given one, or the extension appended when the
// file name has none.
std::string ReplaceExtension(std::string_view path, std::string_view extension);
// The file name part of a path.
std::string FileNameOf(std::string_view path);

}  // namespace kitforge
