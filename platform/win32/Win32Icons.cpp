#include "platform/win32/Win32Icons.h"

#include "platform/DialogTemplate.h"
#include "platform/win32/Win32Dpi.h"

#include <map>
#include <utility>

namespace kitforge {
namespace {

// The version of the icon format that CreateIconFromResourceEx reads.
constexpr DWORD kIconFormatVersion = 0x00030000;

HICON IconFromPicture(int iconId, int side) {
    const std::span<const unsigned char> bytes = FindIconResource(iconId);
    if (bytes.empty()) {
        return nullptr;
    }
    // The function takes the bytes as writable, but only reads them.
    auto* data = const_cast<unsigned char*>(bytes.data());
    return CreateIconFromResourceEx(data, static_cast<DWORD>(bytes.size()), TRUE,
                                    kIconFormatVersion, side, side, LR_DEFAULTCOLOR);
}

}  // namespace

HICON ProgramIcon(int iconId, bool big, UINT dpi) {
    static std::map<std::pair<int, int>, HICON> icons;
    const int side = SystemMetricAt(big ? SM_CXICON : SM_CXSMICON, dpi);
    const auto key = std::pair(iconId, side);
    if (const auto found = icons.find(key); found != icons.end()) {
        return found->second;
    }
    auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId),
                                               IMAGE_ICON, side, side, LR_DEFAULTCOLOR));
    if (icon == nullptr) {
        icon = IconFromPicture(iconId, side);
    }
    icons.emplace(key, icon);
    return icon;
}

}  // namespace kitforge
