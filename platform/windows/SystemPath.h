#pragma once

#include <filesystem>
#include <string>

namespace kitforge {

// The form of a path that the system's wide file calls take at any length. Beyond the classic
// limit of MAX_PATH those calls refuse a plain path (or, in some runtimes, quietly act on
// another one), so a long path is made absolute and given the "\\?\" prefix, which lifts the
// limit; a path within the limit is handed over as it stands, so that short paths keep the
// system's ordinary treatment. Every wide file call of this backend takes its path from here.
std::wstring SystemPath(const std::filesystem::path& path);

}  // namespace kitforge
