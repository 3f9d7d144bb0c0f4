// Accepted by the text path check: texts become paths through PathFromText; literals and paths
// join as they are.
#include "platform/FileSystem.h"

#include <filesystem>
#include <string>

std::filesystem::path MakesPathFromText(const std::filesystem::path& folder,
                                        const std::string& name) {
    return folder / kitforge::PathFromText(name) / "sub" / std::filesystem::path(".");
}
