#include "platform/windows/InPlaceRewrite.h"

#include "platform/windows/FileHandle.h"

#include <cstdint>
#include <string>

namespace kitforge {

namespace {

bool MoveTo(HANDLE file, std::uint64_t offset) {
    LARGE_INTEGER place{};
    place.QuadPart = static_cast<LONGLONG>(offset);
    return ::SetFilePointerEx(file, place, nullptr, FILE_BEGIN) != 0;
}

bool SetSize(HANDLE file, std::uint64_t size) {
    return MoveTo(file, size) && ::SetEndOfFile(file) != 0;
}

bool WriteWhole(const FileHandle& file, std::string_view contents) {
    return MoveTo(file.Get(), 0) && file.WriteAll(contents) &&
           SetSize(file.Get(), contents.size()) && ::FlushFileBuffers(file.Get()) != 0;
}

}  // namespace

// The lock lies beyond the data, so this second handle may write it.
bool RewriteInPlace(const std::filesystem::path& path, const BY_HANDLE_FILE_INFORMATION& locked,
                    std::string_view contents) {
    const FileHandle writer =
        FileHandle::Open(path, GENERIC_READ | GENERIC_WRITE, kShareAll, OPEN_EXISTING);
    const auto information = writer.Information();
    if (!information || !IsRegularFile(writer, *information) ||
        IdentityOfInformation(*information) != IdentityOfInformation(locked) ||
        information->nNumberOfLinks != 1) {
        return false;
    }
    std::string old;
    if (!writer.ReadAll(old)) {
        return false;
    }
    // Setting the end first makes the system find room for the whole file or refuse.
    if (contents.size() > old.size() && !SetSize(writer.Get(), contents.size())) {
        SetSize(writer.Get(), old.size());
        return false;
    }
    if (WriteWhole(writer, contents)) {
        return true;
    }
    // The old bytes fit where they stood, so putting them back needs no new room.
    WriteWhole(writer, old);
    return false;
}

}  // namespace kitforge
