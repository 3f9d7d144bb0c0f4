#include "platform/posix/DataCopier.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kitforge {

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// Errors by which the kernel declines an in-place copy between these two files, as opposed to a
// failure of the files themselves.
bool DeclinesInPlace(int error) {
    // ENOTSUP is the same number as EOPNOTSUPP here.
    return error == ENOSYS || error == EXDEV || error == EINVAL || error == EOPNOTSUPP;
}

std::error_code WriteAll(int to, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(to, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return {};
}

}  // namespace

std::error_code DataCopier::Copy(int from, int to, std::uint64_t size, const StepDone& stepDone) {
    Transfer transfer{from, to, inPlaceWorks_, true};
    // Stopping at the known size spares each file a last call that only finds the end.
    for (std::uint64_t left = size; left > 0; transfer.atStart = false) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(left, kStepBytes));
        std::size_t copied = 0;
        if (std::error_code error = Step(transfer, wanted, copied)) {
            return error;
        }
        if (copied == 0) {
            return {};
        }
        left -= copied;
        if (!stepDone(copied)) {
            return std::make_error_code(std::errc::operation_canceled);
        }
    }
    return {};
}

std::error_code DataCopier::Step(Transfer& transfer, std::size_t wanted, std::size_t& copied) {
    if (transfer.inPlace) {
        return InPlaceStep(transfer, wanted, copied);
    }
    return BufferedStep(transfer, wanted, copied);
}

#if defined(__linux__)
std::error_code DataCopier::InPlaceStep(Transfer& transfer, std::size_t wanted,
                                        std::size_t& copied) {
    ssize_t result = 0;
    do {
        result = ::copy_file_range(transfer.from, nullptr, transfer.to, nullptr, wanted, 0);
    } while (result < 0 && errno == EINTR);
    if (result > 0 || (result == 0 && !transfer.atStart)) {
        copied = static_cast<std::size_t>(result);
        return {};
    }
    const int error = result < 0 ? errno : 0;
    if (error != 0 && !DeclinesInPlace(error)) {
        return {error, std::generic_category()};
    }
    // EINVAL may concern only this pair of files; the others say the kernel or the file system
    // cannot copy in place at all, so later files go straight to the buffer.
    if (error != 0 && error != EINVAL) {
        inPlaceWorks_ = false;
    }
    // Declined, or no bytes at all: some file systems report an end at once for files that
    // have data, so the buffer confirms the end. A failed call moved no offset.
    transfer.inPlace = false;
    return BufferedStep(transfer, wanted, copied);
}
#else
std::error_code DataCopier::InPlaceStep(Transfer& transfer, std::size_t wanted,
                                        std::size_t& copied) {
    transfer.inPlace = false;
    inPlaceWorks_ = false;
    return BufferedStep(transfer, wanted, copied);
}
#endif

std::error_code DataCopier::BufferedStep(const Transfer& transfer, std::size_t wanted,
                                         std::size_t& copied) {
    if (!buffer_) {
        buffer_ = std::make_unique_for_overwrite<char[]>(kStepBytes);
    }
    ssize_t result = 0;
    do {
        result = ::read(transfer.from, buffer_.get(), wanted);
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        return LastError();
    }
    copied = static_cast<std::size_t>(result);
    return WriteAll(transfer.to, buffer_.get(), copied);
}

}  // namespace kitforge
