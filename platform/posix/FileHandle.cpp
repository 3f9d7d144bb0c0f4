/*
 * Keeps -1 as the one empty value; a move exchanges the descriptor for it, so a single object is
 * left to close the file.
 */
#include "platform/posix/FileHandle.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

namespace kitforge {

FileHandle::FileHandle(int descriptor) : descriptor_(descriptor < 0 ? -1 : descriptor) {}

FileHandle::~FileHandle() {
    Close();
}

FileHandle::FileHandle(FileHandle&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this test, assigning a handle to itself would close the descriptor it should keep.
    if (this != &other) {
        Close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

bool FileHandle::ReadAll(std::string& contents) const {
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t count = ::read(descriptor_, buffer.data(), buffer.size());
        if (count > 0) {
            contents.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count == 0) {
            // A count of zero is the end of the file. An interrupted read goes round again, while
            // after another error contents keeps what was appended so far.
            return true;
        } else if (errno != EINTR) {
            return false;
        }
    }
}

bool FileHandle::Close() {
    // An empty handle reports success, so the destructor does nothing after an explicit Close.
    if (descriptor_ < 0) {
        return true;
    }
    // close() must not be retried on EINTR on Linux: the descriptor is gone either way.
    return ::close(std::exchange(descriptor_, -1)) == 0;
}

}  // namespace kitforge
