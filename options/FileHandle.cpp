#include "options/FileHandle.h"

#include <unistd.h>

#include <utility>

namespace kitforge {

FileHandle::FileHandle(int descriptor) : descriptor_(descriptor < 0 ? -1 : descriptor) {}

FileHandle::~FileHandle() {
    Close();
}

FileHandle::FileHandle(FileHandle&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

bool FileHandle::Close() {
    if (descriptor_ < 0) {
        return true;
    }
    // close() must not be retried on EINTR on Linux: the descriptor is gone either way.
    return ::close(std::exchange(descriptor_, -1)) == 0;
}

}  // namespace kitforge
