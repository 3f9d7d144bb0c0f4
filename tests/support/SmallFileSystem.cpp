/*
 * Mounts a tmpfs of a given size over a folder and lets a test fill it up. The constructor stops
 * at the first step that fails and puts its text in reason_; an empty reason_ marks a mount, and
 * the destructor goes by it. On Windows reason_ is set at once.
 */
#include "tests/support/SmallFileSystem.h"

#if defined(_WIN32)

namespace kitforge::test {

SmallFileSystem::SmallFileSystem(const std::filesystem::path& folder, std::size_t /*bytes*/)
    : folder_(folder), reason_("a mounted file system is POSIX's") {}

SmallFileSystem::~SmallFileSystem() = default;

void SmallFileSystem::FillUp(const std::string& /*name*/) const {}

}  // namespace kitforge::test

#else

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace kitforge::test {

namespace {

std::string Failed(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

// The namespace makes the mount this program's own: a test that dies leaves no mount behind.
SmallFileSystem::SmallFileSystem(const std::filesystem::path& folder, std::size_t bytes)
    : folder_(folder) {
    if (::geteuid() != 0) {
        reason_ = "mounting a file system needs root";
    } else if (::unshare(CLONE_NEWNS) != 0) {
        reason_ = Failed("no mount namespace of its own");
    } else if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        reason_ = Failed("mounts cannot be made private");
    } else {
        // Mounting comes last: a new namespace can inherit shared propagation, and the tmpfs would
        // then show outside it if the mounts from / down were not private yet.
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("kitforge-test", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            reason_ = Failed("tmpfs cannot be mounted");
        }
    }
}

SmallFileSystem::~SmallFileSystem() {
    if (IsMounted()) {
        ::umount2(folder_.c_str(), MNT_DETACH);
    }
}

// Call it only while mounted: the loop runs until write stops returning a positive count, so on an
// ordinary folder it would fill the real disk.
void SmallFileSystem::FillUp(const std::string& name) const {
    const int file =
        ::open((folder_ / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) {
        return;
    }
    const std::array<char, 4096> block{};
    while (::write(file, block.data(), block.size()) > 0) {
    }
    ::close(file);
}

}  // namespace kitforge::test

#endif
