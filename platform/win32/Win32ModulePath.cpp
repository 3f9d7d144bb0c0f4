#include "platform/win32/Win32ModulePath.h"

#include "platform/windows/WideText.h"

#include <windows.h>

namespace kitforge {

std::string ModulePath() {
    // The function cuts a long path to the buffer and says so only by filling it.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return TextFromWide(path);
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace kitforge
