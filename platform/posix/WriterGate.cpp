#include "platform/posix/WriterGate.h"

#include "platform/LockPolling.h"

#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

namespace kitforge {

namespace {

std::string GateName(const FileIdentity& folder) {
    return "kitforge-writers-" + std::to_string(folder.device) + "-" + std::to_string(folder.index);
}

}  // namespace

void WriterGate::Enter(const std::filesystem::path& folder,
                       std::chrono::steady_clock::time_point deadline,
                       const std::function<void()>& whileWaiting) {
    const std::optional<FileIdentity> identity = IdentityOf(folder);
    if (gate_.IsOpen() && identity == folder_) {
        return;
    }
    Leave();
    FileHandle gate(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!identity || !gate.IsOpen()) {
        return;
    }
    // A name that begins with a zero byte lies in the abstract namespace, not on a disk.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = GateName(*identity);
    std::memcpy(&address.sun_path[1], name.data(), name.size());
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    const LockTry outcome = PollForLock(deadline, whileWaiting, [&gate, &address, length] {
        if (::bind(gate.Get(), reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            return LockTry::Done;
        }
        return errno == EADDRINUSE ? LockTry::Held : LockTry::Failed;
    });
    if (outcome == LockTry::Done) {
        folder_ = identity;
        gate_ = std::move(gate);
    }
}

// Closing the socket frees its name.
void WriterGate::Leave() {
    gate_.Close();
    folder_.reset();
}

}  // namespace kitforge
