#include "options/WritableFile.h"

#include "options/OptionsFileName.h"
#include "platform/FileSystem.h"

namespace kitforge {

bool OpensForWriting(const std::string& path) {
    return !path.empty() && OpensForUpdate(PathFromText(ResolveOptionsFileName(path)));
}

}  // namespace kitforge
