#include "platform/posix/DescriptorLink.h"

#include "platform/TemporaryNames.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

namespace kitforge {

// The descriptor itself is linked where the system allows it: the privileged, and on newer
// kernels whoever opened the file. /proc lets any process link a file it holds open, at the
// cost of a walk through /proc for every file.
bool LinkDescriptor(int descriptor, const std::string& path) {
    if (::linkat(descriptor, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

std::string UniqueSuffix(int attempt) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return UniqueNamePart(static_cast<std::uint64_t>(now) ^
                          (static_cast<std::uint64_t>(::getpid()) << 32U) ^
                          static_cast<std::uint64_t>(attempt));
}

}  // namespace kitforge
