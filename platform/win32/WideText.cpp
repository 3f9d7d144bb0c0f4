#include "platform/win32/WideText.h"

#include <cstdint>

#include "base/Utf16Text.h"

namespace kitforge {

namespace {

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::wstring WideFromText(std::string_view text) {
    const std::u16string units = Utf16FromText(text);
    return {units.begin(), units.end()};
}

std::string TextFromWide(std::wstring_view wide) {
    std::string text;
    text.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const auto unit = static_cast<char32_t>(static_cast<std::uint16_t>(wide[i]));
        if (IsHighSurrogate(unit) && i + 1 < wide.size()) {
            const auto next = static_cast<char32_t>(static_cast<std::uint16_t>(wide[i + 1]));
            if (IsLowSurrogate(next)) {
                AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10U) + (next - 0xDC00));
                ++i;
                continue;
            }
        }
        if (IsByteEscape(static_cast<char16_t>(unit))) {
            text += ByteOfEscape(static_cast<char16_t>(unit));
        } else {
            AppendUtf8(text, unit);
        }
    }
    return text;
}

}  // namespace kitforge
