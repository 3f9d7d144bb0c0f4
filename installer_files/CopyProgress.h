#pragma once

#include <cstdint>
#include <string>

namespace kitforge {

// What a running copy tells the window that shows its progress, and how the window asks it to
// stop. All calls come from the thread that runs the copy, between its steps: where that is the
// user-interface thread, the window can process its pending events in them and stay painted.
class CopyProgress {
public:
    virtual ~CopyProgress() = default;

    // A file is about to be copied; bytesDone counts the bytes of the files before it.
    virtual void FileStarted(const std::string& name, std::uint64_t bytesDone,
                             std::uint64_t bytesTotal) = 0;

    // Called after every step of the copy: of at most 1 MiB where the program copies the bytes
    // itself, of the system's choosing where the system copies them (Windows). Wine's copy
    // reports no steps, so there each file makes one step, once it is complete.
    virtual void BytesCopied(std::uint64_t bytesDone, std::uint64_t bytesTotal) = 0;

    // Asked before each file and at each step; true stops the copy, and a file whose step
    // found it true is dropped, also when that step brought its last byte.
    virtual bool CancelRequested() = 0;
};

}  // namespace kitforge
