#include "platform/posix/StagingFile.h"

#include "platform/posix/DescriptorLink.h"
#include "platform/posix/LeftoverFiles.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

namespace kitforge {

namespace {

// Short and fixed, so that the name stays within the length limit whatever file it stands for.
// The tag and the ending make a name that no person gives a file, so that the cleanup of what a
// killed copy left never takes a file of the administrator's.
constexpr std::string_view kNamePrefix = ".kitforge-copy-";
constexpr std::string_view kNameEnd = ".tmp";
// A clash needs another file of exactly that name; the bound only stops a folder full of them.
constexpr int kNameAttempts = 100;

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

std::error_code StagingFile::Create(const std::filesystem::path& folder, Kind preferred) {
    if (preferred == Kind::Unnamed) {
        // Any failure, an unsupported file system included, falls back to the named file, which
        // then reports the real trouble.
        fd_ = FileHandle(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
        if (fd_.IsOpen()) {
            return {};
        }
    }
    return CreateNamed(folder);
}

std::error_code StagingFile::CreateNamed(const std::filesystem::path& folder) {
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
    if (IsUnnamed()) {
        return LinkNew(target);
    }
    // Some file systems report a failed write only when the file is closed.
    if (!fd_.Close()) {
        return LastError();
    }
    return Rename(target);
}

// The descriptor must stay open to be linked, so the close comes after the link; the file
// systems with unnamed files report write errors at the write. Should the close fail all the
// same, the name goes again, as no half-written file may stand under the target's name.
std::error_code StagingFile::LinkNew(const std::filesystem::path& target) {
    if (LinkDescriptor(fd_.Get(), target.string())) {
        committed_ = true;
        if (!fd_.Close()) {
            const std::error_code error = LastError();
            ::unlink(target.c_str());
            return error;
        }
        return {};
    }
    if (errno != EEXIST) {
        return LastError();
    }
    // A file has come under that name since the folder was listed: it is replaced.
    if (std::error_code error = NameInFolder(target.parent_path())) {
        return error;
    }
    if (!fd_.Close()) {
        return LastError();
    }
    return Rename(target);
}

std::error_code StagingFile::NameInFolder(const std::filesystem::path& folder) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string name(kNamePrefix);
        name += UniqueSuffix(attempt);
        name += kNameEnd;
        const std::filesystem::path candidate = folder / name;
        if (LinkDescriptor(fd_.Get(), candidate.string())) {
            path_ = candidate;
            return {};
        }
        if (errno != EEXIST) {
            return LastError();
        }
    }
    return std::make_error_code(std::errc::file_exists);
}

std::error_code StagingFile::Rename(const std::filesystem::path& target) {
    if (std::rename(path_.c_str(), target.c_str()) != 0) {
        return LastError();
    }
    committed_ = true;
    return {};
}

bool StagingFile::UnnamedFilesWorkIn(const std::filesystem::path& folder) {
    StagingFile trial;
    return !trial.Create(folder, Kind::Unnamed) && trial.IsUnnamed() && !trial.NameInFolder(folder);
}

void StagingFile::RemoveAbandoned(const std::filesystem::path& folder,
                                  std::vector<FolderEntry>& entries) {
    std::erase_if(entries, [&folder](const FolderEntry& entry) {
        if (!IsUniqueName(entry.name, kNamePrefix, kNameEnd)) {
            return false;
        }
        const std::string path = (folder / entry.name).string();
        struct stat status {};
        return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
               ::unlink(path.c_str()) == 0;
    });
}

}  // namespace kitforge
