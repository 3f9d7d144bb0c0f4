/*
 * Mounts a tmpfs or a read-only bind mount on a folder and ties it to the life of the returned
 * object. Each factory starts unmounted, sets mounted_ once a mount exists and records an error
 * text when a step fails; the destructor goes by mounted_ alone. On Windows both factories only
 * record an error.
 */
#include "tests/support/ScopedMount.h"

#include <utility>

#if defined(_WIN32)

namespace kitforge::test {

// Windows mounts no file system into a folder for a test: the tests that need one skip.
ScopedMount ScopedMount::Tmpfs(const std::string& folder, const std::string&) {
    ScopedMount mount(folder);
    mount.error_ = "POSIX only: a tmpfs mounted on a folder";
    return mount;
}

ScopedMount ScopedMount::ReadOnly(const std::string& folder) {
    ScopedMount mount(folder);
    mount.error_ = "POSIX only: a read-only bind mount";
    return mount;
}

ScopedMount::~ScopedMount() = default;

ScopedMount::ScopedMount(ScopedMount&& other) noexcept
    : folder_(std::move(other.folder_)),
      mounted_(std::exchange(other.mounted_, false)),
      error_(std::move(other.error_)) {}

void ScopedMount::Fail(const std::string& what) {
    error_ = what + " on " + folder_ + " failed";
}

}  // namespace kitforge::test

#else

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kitforge::test {

// The size goes into the mount options unchanged: "2m" gives "size=2m".
ScopedMount ScopedMount::Tmpfs(const std::string& folder, const std::string& size) {
    ScopedMount mount(folder);
    if (::geteuid() != 0) {
        mount.error_ = "mounting a tmpfs needs root";
    } else if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                       ("size=" + size).c_str()) != 0) {
        mount.Fail("mount -t tmpfs");
    } else {
        mount.mounted_ = true;
    }
    return mount;
}

ScopedMount ScopedMount::ReadOnly(const std::string& folder) {
    ScopedMount mount(folder);
    if (::geteuid() != 0) {
        mount.error_ = "a read-only bind mount needs root";
        return mount;
    }
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        mount.Fail("mount --bind");
        return mount;
    }
    // Set before the remount, so that the destructor also takes the bind mount away when the
    // remount fails.
    mount.mounted_ = true;
    // A bind mount takes the read-only flag only on a remount.
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        mount.Fail("mount -o remount,bind,ro");
    }
    return mount;
}

ScopedMount::~ScopedMount() {
    if (mounted_) {
        ::umount2(folder_.c_str(), MNT_DETACH);
    }
}

// The exchange leaves the source unmounted, so that only the new object unmounts the folder when
// both are destroyed.
ScopedMount::ScopedMount(ScopedMount&& other) noexcept
    : folder_(std::move(other.folder_)),
      mounted_(std::exchange(other.mounted_, false)),
      error_(std::move(other.error_)) {}

// Reads errno, so call it straight after the failed call. EPERM from the bind on /tmp/a gives
// "mount --bind on /tmp/a failed: Operation not permitted".
void ScopedMount::Fail(const std::string& what) {
    error_ = what + " on " + folder_ + " failed: " + std::strerror(errno);
}

}  // namespace kitforge::test

#endif
