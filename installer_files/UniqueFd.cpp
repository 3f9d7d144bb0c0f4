#include "installer_files/UniqueFd.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace kitforge {

UniqueFd::~UniqueFd() {
    Close();
}

UniqueFd::UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

int UniqueFd::Close() {
    if (fd_ < 0) {
        return 0;
    }
    // The descriptor is gone after close even when it fails, so it is never retried.
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
}

}  // namespace kitforge
