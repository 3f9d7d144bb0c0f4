#include "platform/posix/StagingFile.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/posix/LeftoverFiles.h"

namespace kitforge {

namespace {

// Short and fixed, so that the name stays within the length limit whatever file it stands for.
// The tag and the ending make a name that no person gives a file, so that the cleanup of what a
// killed copy left never takes a file of the administrator's.
constexpr std::string_view kNamePrefix = ".kitforge-copy-";
constexpr std::string_view kNameEnd = ".tmp";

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
    std::string pattern(kNamePrefix);
    pattern += "XXXXXX";
    pattern += kNameEnd;
    std::string name = (folder / pattern).string();
    const int fd = ::mkstemps(name.data(), static_cast<int>(kNameEnd.size()));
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

void StagingFile::RemoveAbandoned(const std::filesystem::path& folder) {
    RemoveLeftoverFiles(folder.string(), [](std::string_view name) {
        return IsUniqueName(name, kNamePrefix, kNameEnd);
    });
}

}  // namespace kitforge
