#include "platform/posix/StagingFile.h"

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

std::error_code StagingFile::Create(const std::filesystem::path& folder) {
    std::string name = (folder / kNamePattern).string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        return LastError();
    }
    fd_ = FileHandle(fd);
    path_ = name;
    return {};
}

std::error_code StagingFile::CommitAs(const std::filesystem::path& target) {
    // Some file systems report a failed write only when the file is closed.
    if (!fd_.Close()) {
        return LastError();
    }
    if (std::rename(path_.c_str(), target.c_str()) != 0) {
        return LastError();
    }
    committed_ = true;
    return {};
}

}  // namespace kitforge
