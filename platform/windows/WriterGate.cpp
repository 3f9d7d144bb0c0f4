#include "platform/windows/WriterGate.h"

#include "platform/LockPolling.h"

#include <string>

namespace kitforge {

namespace {

// Local to the session, as the folders' writers are; the identity names the folder however a
// path spells it.
std::wstring GateName(const FileIdentity& folder) {
    return L"Local\\kitforge-writers-" + std::to_wstring(folder.device) + L"-" +
           std::to_wstring(folder.index);
}

}  // namespace

WriterGate::~WriterGate() {
    Leave();
}

void WriterGate::Enter(const std::filesystem::path& folder,
                       std::chrono::steady_clock::time_point deadline,
                       const std::function<void()>& whileWaiting) {
    const std::optional<FileIdentity> identity = IdentityOf(folder);
    if (gate_ != nullptr && identity == folder_) {
        return;
    }
    Leave();
    if (!identity) {
        return;
    }
    HANDLE gate = ::CreateMutexW(nullptr, FALSE, GateName(*identity).c_str());
    if (gate == nullptr) {
        return;
    }
    // An abandoned mutex was held by a writer that ended: it is this one's now.
    const LockTry outcome = PollForLock(deadline, whileWaiting, [gate] {
        switch (::WaitForSingleObject(gate, 0)) {
            case WAIT_OBJECT_0:
            case WAIT_ABANDONED:
                return LockTry::Done;
            case WAIT_TIMEOUT:
                return LockTry::Held;
            default:
                return LockTry::Failed;
        }
    });
    if (outcome != LockTry::Done) {
        ::CloseHandle(gate);
        return;
    }
    gate_ = gate;
    folder_ = identity;
}

void WriterGate::Leave() {
    if (gate_ != nullptr) {
        ::ReleaseMutex(gate_);
        ::CloseHandle(gate_);
        gate_ = nullptr;
    }
    folder_.reset();
}

}  // namespace kitforge
