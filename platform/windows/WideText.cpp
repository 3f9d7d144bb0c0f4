/*
 * Converts text between UTF-8 bytes and UTF-16 units and maps positions between the two. The walks
 * over wide text advance by CharacterUnits, so they never stop inside a surrogate pair. Both
 * position functions measure bytes through TextFromWide, which keeps their offsets in step with
 * the text it produces.
 */
#include "platform/windows/WideText.h"

#include "base/Utf16Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace kitforge {

namespace {

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

char32_t UnitAt(std::wstring_view text, std::size_t i) {
    return static_cast<char32_t>(static_cast<std::uint16_t>(text[i]));
}

// The units of the character that starts at unit i: two for a surrogate pair, else one.
std::size_t CharacterUnits(std::wstring_view text, std::size_t i) {
    return IsHighSurrogate(UnitAt(text, i)) && i + 1 < text.size() &&
                   IsLowSurrogate(UnitAt(text, i + 1))
               ? 2
               : 1;
}

}  // namespace

std::wstring WideFromText(std::string_view text) {
    const std::u16string units = Utf16FromText(text);
    return {units.begin(), units.end()};
}

std::string TextFromWide(std::wstring_view wide) {
    std::string text;
    text.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); i += CharacterUnits(wide, i)) {
        const char32_t unit = UnitAt(wide, i);
        // Units D83D DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. A pair is consumed whole, so a
        // low surrogate reaches the escape test only when it stands alone.
        if (CharacterUnits(wide, i) == 2) {
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10U) + (UnitAt(wide, i + 1) - 0xDC00));
        } else if (IsByteEscape(static_cast<char16_t>(unit))) {
            text += ByteOfEscape(static_cast<char16_t>(unit));
        } else {
            AppendUtf8(text, unit);
        }
    }
    return text;
}

int ByteOffsetOfUnit(std::wstring_view text, int unit) {
    const auto end = std::min(static_cast<std::size_t>(std::max(unit, 0)), text.size());
    std::size_t i = 0;
    // For "a" and a surrogate pair, unit 2 moves i through 0, 1 and 3, giving byte 1 + 4 = 5.
    while (i < end) {
        i += CharacterUnits(text, i);
    }
    return static_cast<int>(TextFromWide(text.substr(0, i)).size());
}

int UnitOfByteOffset(std::wstring_view text, int byteOffset) {
    int bytes = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Tested only at character starts: in that same text byte 2 passes 1 and ends at unit 3.
        // Zero or a negative offset gives unit 0.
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
