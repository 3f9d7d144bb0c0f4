#include "platform/win32/Win32Text.h"

#include <cstddef>

namespace kitforge {
namespace {

// The unpaired low surrogates that stand for the bytes 0x80 to 0xFF of invalid UTF-8.
constexpr wchar_t kEscapeBase = 0xDC00;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

bool IsHighSurrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(wchar_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The length of the valid UTF-8 sequence at the start of text, or 0 when it is not one.
std::size_t SequenceLength(std::string_view text, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80U) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07U;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        codePoint = (codePoint << 6U) | (byte & 0x3FU);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    return length;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0U | (codePoint >> 6U));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0U | (codePoint >> 12U));
        out += static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (codePoint >> 18U));
        out += static_cast<char>(0x80U | ((codePoint >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    }
}

// Appends the character that starts at unit i and returns how many units it took.
std::size_t AppendUnit(std::string& out, std::wstring_view text, std::size_t i) {
    const wchar_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
        const char32_t high = static_cast<char32_t>(unit) - 0xD800U;
        const char32_t low = static_cast<char32_t>(text[i + 1]) - 0xDC00U;
        AppendUtf8(out, 0x10000U + (high << 10U) + low);
        return 2;
    }
    if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
        out += static_cast<char>(unit - kEscapeBase);
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
        AppendUtf8(out, char32_t{0xFFFD});
    } else {
        AppendUtf8(out, static_cast<char32_t>(unit));
    }
    return 1;
}

}  // namespace

std::wstring ToWide(std::string_view text) {
    std::wstring result;
    result.reserve(text.size());
    while (!text.empty()) {
        char32_t codePoint = 0;
        std::size_t length = SequenceLength(text, codePoint);
        if (length == 0) {
            result += static_cast<wchar_t>(kEscapeBase + static_cast<unsigned char>(text[0]));
            length = 1;
        } else if (codePoint >= 0x10000) {
            const char32_t offset = codePoint - 0x10000U;
            result += static_cast<wchar_t>(0xD800U + (offset >> 10U));
            result += static_cast<wchar_t>(0xDC00U + (offset & 0x3FFU));
        } else {
            result += static_cast<wchar_t>(codePoint);
        }
        text.remove_prefix(length);
    }
    return result;
}

std::string FromWide(std::wstring_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        i += AppendUnit(result, text, i);
    }
    return result;
}

int ByteOffsetOfUnit(std::wstring_view text, int unit) {
    const std::size_t end = unit < 0 ? 0 : static_cast<std::size_t>(unit);
    return static_cast<int>(FromWide(text.substr(0, end)).size());
}

int UnitOfByteOffset(std::wstring_view text, int byteOffset) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<int>(bytes.size()) >= byteOffset) {
            return static_cast<int>(i);
        }
        i += AppendUnit(bytes, text, i);
    }
    return static_cast<int>(text.size());
}

}  // namespace kitforge
