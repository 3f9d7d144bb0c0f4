#pragma once

#include "installer_files/CopyProgress.h"

#include <cstdint>
#include <string>

namespace kitforge {

class ProgressWindow;

// Shows a running copy in a progress window: the file being copied, and the share of the whole
// copy's bytes done. Every report pumps the window, so that a window painted from the copy's
// own thread stays painted, and a Cancel stops the copy at its next question.
class WindowCopyProgress final : public CopyProgress {
public:
    explicit WindowCopyProgress(ProgressWindow& window) : window_(window) {}

    void FileStarted(const std::string& name, std::uint64_t bytesDone,
                     std::uint64_t bytesTotal) override;
    void BytesCopied(std::uint64_t bytesDone, std::uint64_t bytesTotal) override;
    bool CancelRequested() override;

private:
    void ShowBytes(std::uint64_t bytesDone, std::uint64_t bytesTotal);

    ProgressWindow& window_;
};

}  // namespace kitforge
