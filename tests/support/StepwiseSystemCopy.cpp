/*
 * Swaps the copy function held in SystemCopy() for CopyInSteps on Windows, and puts CopyFileExW
 * back on destruction. CopyInSteps has the signature of CopyFileExW, so the program's copy code
 * calls it unchanged; it reads and writes one buffer at a time and reports after each step. On
 * other systems constructor and destructor do nothing.
 */
#include "tests/support/StepwiseSystemCopy.h"

#if defined(_WIN32)

#include "platform/windows/SystemCopy.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace kitforge::test {
namespace {

constexpr DWORD kStepBytes = DWORD{1} << 20;

// Static because CopyInSteps is called through a plain function pointer and cannot carry the limit
// itself. Objects alive together would share it, and the first one destroyed would clear it.
std::optional<std::uint64_t>& DiskFullAfter() {
    static std::optional<std::uint64_t> limit;
    return limit;
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }
    // Marks the handle invalid, so that the destructor does not close it a second time after an
    // early Close().
    void Close() {
        if (IsOpen()) {
            ::CloseHandle(handle_);
            handle_ = INVALID_HANDLE_VALUE;
        }
    }

private:
    HANDLE handle_;
};

LARGE_INTEGER Count(std::uint64_t bytes) {
    LARGE_INTEGER count{};
    count.QuadPart = static_cast<LONGLONG>(bytes);
    return count;
}

BOOL Fail(DWORD error) {
    ::SetLastError(error);
    return FALSE;
}

BOOL WINAPI CopyInSteps(LPCWSTR source, LPCWSTR target, LPPROGRESS_ROUTINE progress, LPVOID context,
                        LPBOOL cancel, DWORD flags) {
    Handle from(::CreateFileW(source, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!from.IsOpen() || ::GetFileInformationByHandle(from.Get(), &information) == 0) {
        return FALSE;
    }
    const DWORD disposition = (flags & COPY_FILE_FAIL_IF_EXISTS) != 0 ? CREATE_NEW : CREATE_ALWAYS;
    Handle to(::CreateFileW(target, GENERIC_WRITE, 0, nullptr, disposition, 0, nullptr));
    if (!to.IsOpen()) {
        return FALSE;
    }
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined. High 1 and low 0
    // give 4294967296 bytes.
    const std::uint64_t size =
        (std::uint64_t{information.nFileSizeHigh} << 32U) | information.nFileSizeLow;
    // The copy goes on only if the routine, when given, answers PROGRESS_CONTINUE and the cancel
    // flag, when given, is still FALSE.
    const auto report = [&](std::uint64_t done, DWORD reason) {
        const bool go = progress == nullptr ||
                        progress(Count(size), Count(done), Count(size), Count(done), 1, reason,
                                 from.Get(), to.Get(), context) == PROGRESS_CONTINUE;
        return go && (cancel == nullptr || *cancel == FALSE);
    };
    const auto abort = [&] {
        // Closed first: the target was opened without sharing, so deleting it by path would fail
        // while this handle is open.
        to.Close();
        ::DeleteFileW(target);
        return Fail(ERROR_REQUEST_ABORTED);
    };
    if (!report(0, CALLBACK_STREAM_SWITCH)) {
        return abort();
    }
    std::vector<char> buffer(kStepBytes);
    for (std::uint64_t done = 0; done < size;) {
        DWORD read = 0;
        if (::ReadFile(from.Get(), buffer.data(), kStepBytes, &read, nullptr) == 0 || read == 0) {
            return FALSE;
        }
        // With a limit of 1572864 and a 3 MiB file, the first step writes 1048576 bytes; the
        // second would reach 2097152, so it writes only the remaining 524288 and fails. A file of
        // exactly the limit still fits. Earlier steps stayed within the limit, so the subtraction
        // cannot wrap.
        const bool full = DiskFullAfter() && done + read > *DiskFullAfter();
        const auto wanted = full ? static_cast<DWORD>(*DiskFullAfter() - done) : read;
        DWORD written = 0;
        ::WriteFile(to.Get(), buffer.data(), wanted, &written, nullptr);
        if (full) {
            return Fail(ERROR_DISK_FULL);
        }
        done += read;
        if (!report(done, CALLBACK_CHUNK_FINISHED)) {
            return abort();
        }
    }
    ::SetFileTime(to.Get(), nullptr, nullptr, &information.ftLastWriteTime);
    // The write time is set through the handle, so the file stays open until then; the attributes
    // are set by path.
    to.Close();
    ::SetFileAttributesW(target, information.dwFileAttributes);
    return TRUE;
}

}  // namespace

StepwiseSystemCopy::StepwiseSystemCopy(std::optional<std::uint64_t> diskFullAfter) {
    DiskFullAfter() = diskFullAfter;
    SystemCopy() = CopyInSteps;
}

StepwiseSystemCopy::~StepwiseSystemCopy() {
    SystemCopy() = ::CopyFileExW;
    DiskFullAfter().reset();
}

}  // namespace kitforge::test

#else

namespace kitforge::test {

StepwiseSystemCopy::StepwiseSystemCopy(std::optional<std::uint64_t> /*diskFullAfter*/) {}
StepwiseSystemCopy::~StepwiseSystemCopy() = default;

}  // namespace kitforge::test

#endif
