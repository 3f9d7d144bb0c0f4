/*
 * Create opens a uniquely named temporary file, and CommitAs closes and renames it to its final
 * name; without a successful commit the destructor deletes it.
 */
#include "installer_files/StagingFile.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace kitforge {

namespace {

// Short and fixed, so that the name stays within the length limit whatever file it stands for.
constexpr const char* kNamePattern = ".kitforge-copy-XXXXXX";

std::error_code LastError() {
    return {errno, std::generic_category()};
}

}  // namespace

StagingFile::~StagingFile() {
    fd_.Close();
    if (!committed_ && !path_.empty()) {
        ::unlink(path_.c_str());
    }
}

// mkstemp overwrites the X's in place, hence the writable string. path_ is set only on success, so
// a failed Create leaves nothing to unlink.
std::error_code StagingFile::Create(const std::filesystem::path& folder) {
    std::string name = (folder / kNamePattern).string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return LastError();
    }
    fd_ = UniqueFd(fd);
    path_ = name;
    return {};
}

// Closing comes first because it can still report a failed write, which must keep the target
// untouched.
std::error_code StagingFile::CommitAs(const std::filesystem::path& target) {
    if (const int closeError = fd_.Close(); closeError != 0) {
        return {closeError, std::generic_category()};
    }
    if (std::rename(path_.c_str(), target.c_str()) != 0) {
        return LastError();
    }
    committed_ = true;
    return {};
}

}  // namespace kitforge
