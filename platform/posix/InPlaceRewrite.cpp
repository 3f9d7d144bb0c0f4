#include "platform/posix/InPlaceRewrite.h"

#include "platform/posix/FileHandle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kitforge {

namespace {

bool WriteAllAt(int descriptor, std::string_view contents) {
    off_t offset = 0;
    while (!contents.empty()) {
        const ssize_t written = ::pwrite(descriptor, contents.data(), contents.size(), offset);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

// The room is reserved past the file's end without changing its size, so the file stays as
// it was until the first write. A file system that reserves nothing ahead leaves the write to
// find out.
bool Reserve(int descriptor, std::size_t oldSize, std::size_t newSize) {
    if (newSize <= oldSize ||
        ::fallocate(descriptor, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(newSize)) == 0) {
        return true;
    }
    return errno == EOPNOTSUPP;
}

// Truncating also frees what a reservation left past the end.
bool SetSize(int descriptor, std::size_t size) {
    return ::ftruncate(descriptor, static_cast<off_t>(size)) == 0;
}

// The old bytes fit where they stood, so putting them back needs no new room.
void Restore(int descriptor, std::string_view old) {
    if (WriteAllAt(descriptor, old) && SetSize(descriptor, old.size())) {
        ::fsync(descriptor);
    }
}

}  // namespace

bool RewriteInPlace(const std::string& path, const struct stat& locked, std::string_view contents) {
    const FileHandle writer(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!writer.IsOpen() || ::fstat(writer.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_dev != locked.st_dev || status.st_ino != locked.st_ino || status.st_nlink != 1) {
        return false;
    }
    // Read through the new descriptor, whose position is still at the start.
    std::string old;
    if (!writer.ReadAll(old)) {
        return false;
    }
    if (!Reserve(writer.Get(), old.size(), contents.size())) {
        SetSize(writer.Get(), old.size());
        return false;
    }
    if (WriteAllAt(writer.Get(), contents) && SetSize(writer.Get(), contents.size()) &&
        ::fsync(writer.Get()) == 0) {
        return true;
    }
    Restore(writer.Get(), old);
    return false;
}

}  // namespace kitforge
