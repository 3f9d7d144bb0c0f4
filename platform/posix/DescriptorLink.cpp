#include "platform/posix/DescriptorLink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>

#include "platform/posix/LeftoverFiles.h"

namespace kitforge {

// /proc lets any process link a file it holds open; AT_EMPTY_PATH needs a privilege.
bool LinkDescriptor(int descriptor, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(descriptor);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    return ::linkat(descriptor, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

// A linear congruential step over time, process and attempt.
std::string UniqueNamePart(int attempt) {
    constexpr std::uint64_t kMultiplier = 6364136223846793005U;
    constexpr std::uint64_t kIncrement = 1442695040888963407U;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::uint64_t seed = static_cast<std::uint64_t>(now) ^
                         (static_cast<std::uint64_t>(::getpid()) << 32U) ^
                         static_cast<std::uint64_t>(attempt);
    std::string part;
    for (std::size_t i = 0; i < kUniqueNameLength; ++i) {
        seed = seed * kMultiplier + kIncrement;
        part += kUniqueNameCharacters[(seed >> 33U) % kUniqueNameCharacters.size()];
    }
    return part;
}

}  // namespace kitforge
