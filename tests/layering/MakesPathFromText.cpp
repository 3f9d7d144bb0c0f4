// Accepted by the text path check: texts become paths through PathFromText; literals and paths
// join as they are.
#include <filesystem>
#include <string>

#include "platform/FileSystem.h"

std::filesystem::path MakesPathFromText(const std::filesystem::path& folder,
                                        const std::string& name) {
    return folder / kitforge::PathFromText(name) / "sub" / std::filesystem::path(".");
}
