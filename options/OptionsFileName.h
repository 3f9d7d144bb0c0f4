#pragma once

#include <string>

namespace kitforge {

// Finds the file that a path stands for when the file's name is to match without regard to
// case, as on the installer's own file system, while this one is case-sensitive. Only the last
// component is matched this way. An entry of the folder with exactly the given name wins; else
// the first, in byte order, of the entries whose names equal it without regard to ASCII case.
// Returns the path of that entry, or the path unchanged when nothing matches or the folder
// cannot be listed (so a new file gets exactly the given name).
std::string ResolveOptionsFileName(const std::string& path);

}  // namespace kitforge
