#include "installer_files/WindowCopyProgress.h"

#include "platform/ProgressWindow.h"

namespace kitforge {

void WindowCopyProgress::FileStarted(const std::string& name, std::uint64_t bytesDone,
                                     std::uint64_t bytesTotal) {
    window_.SetFileName(name);
    ShowBytes(bytesDone, bytesTotal);
    window_.Pump();
}

void WindowCopyProgress::BytesCopied(std::uint64_t bytesDone, std::uint64_t bytesTotal) {
    ShowBytes(bytesDone, bytesTotal);
    window_.Pump();
}

bool WindowCopyProgress::CancelRequested() {
    // A Cancel the user gave since the last report reaches the window in this pump.
    window_.Pump();
    return window_.CancelRequested();
}

void WindowCopyProgress::ShowBytes(std::uint64_t bytesDone, std::uint64_t bytesTotal) {
    // A copy of empty files only has no bytes to count; its bar stays at the start.
    if (bytesTotal == 0) {
        return;
    }
    window_.SetFraction(static_cast<double>(bytesDone) / static_cast<double>(bytesTotal));
}

}  // namespace kitforge
