/*
 * Converts texts and positions between the controls' UTF-16 and the framework's UTF-8. Both
 * position functions walk whole characters from the start, so no result splits a surrogate pair,
 * and the cost grows with the position.
 */
#include "platform/win32/Win32Text.h"

#include "platform/win32/WideText.h"

#include <algorithm>
#include <cstddef>

namespace kitforge {
namespace {

bool IsHighSurrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The units of the character that starts at unit i: two for a surrogate pair, else one.
std::size_t CharacterUnits(std::wstring_view text, std::size_t i) {
    return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]) ? 2 : 1;
}

}  // namespace

std::wstring ToWide(std::string_view text) {
    return WideFromText(text);
}

std::string FromWide(std::wstring_view text) {
    return TextFromWide(text);
}

// In "é😀", units 2 and 3 both give 6: the walk goes from unit 0 to 1 to 3, and the bytes are 2 +
// 4. A negative unit counts as 0.
int ByteOffsetOfUnit(std::wstring_view text, int unit) {
    const auto end = std::min(static_cast<std::size_t>(std::max(unit, 0)), text.size());
    std::size_t i = 0;
    while (i < end) {
        i += CharacterUnits(text, i);
    }
    return static_cast<int>(TextFromWide(text.substr(0, i)).size());
}

int UnitOfByteOffset(std::wstring_view text, int byteOffset) {
    int bytes = 0;
    for (std::size_t i = 0; i < text.size();) {
        // In the same text, byte 2 gives unit 1, while byte 3 lies inside the emoji and gives 3.
        if (bytes >= byteOffset) {
            return static_cast<int>(i);
        }
        const std::size_t units = CharacterUnits(text, i);
        bytes += static_cast<int>(TextFromWide(text.substr(i, units)).size());
        i += units;
    }
    return static_cast<int>(text.size());
}

}  // namespace kitforge
