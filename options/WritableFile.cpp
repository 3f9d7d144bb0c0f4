/*
 * Resolves a path to its actual name, then tests only that name.
 */
#include "options/WritableFile.h"

#include "options/OptionsFileName.h"
#include "options/ProfileFile.h"
#include "platform/FileSystem.h"

namespace kitforge {

bool OpensForWriting(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    const std::filesystem::path name = PathFromText(ResolveOptionsFileName(path));
    // An unacceptable name never reaches OpensForUpdate.
    return ProfileFile::IsAcceptable(name) && OpensForUpdate(name);
}

}  // namespace kitforge
