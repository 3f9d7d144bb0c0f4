/*
 * Converts between UTF-8 bytes, code points and UTF-16 units without losing malformed bytes. One
 * strict decoder, DecodeOne, decides what is well-formed for both the conversion and the length
 * count, so the two agree on where a text first goes wrong.
 */
#include "base/Utf16Text.h"

#include <cstddef>

namespace kitforge {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// The code point of the well-formed UTF-8 sequence at the start of text and its length, or a
// length of 0 when the sequence is ill-formed: overlong, a surrogate, beyond U+10FFFF or cut.
std::size_t DecodeOne(std::string_view text, char32_t& point) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80U) {
        point = lead;
        return 1;
    }
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        minimum = 0x80;
        point = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        minimum = 0x800;
        point = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        minimum = 0x10000;
        point = lead & 0x07U;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused here, before the loop would read past
    // it.
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        point = (point << 6U) | (byte & 0x3FU);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    // The minimum catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
    // reach.
    if (point < minimum || point > 0x10FFFF || surrogate) {
        return 0;
    }
    return length;
}

}  // namespace

std::u16string Utf16FromText(std::string_view text) {
    std::u16string units;
    // Enough for any input, as no sequence yields more units than it has bytes.
    units.reserve(text.size());
    while (!text.empty()) {
        char32_t point = 0;
        std::size_t length = DecodeOne(text, point);
        if (length == 0) {
            // One byte at a time, so that the next well-formed sequence is found again.
            units += static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(text[0]));
            length = 1;
        } else if (point >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            point -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (point >> 10U));
            units += static_cast<char16_t>(0xDC00 + (point & 0x3FFU));
        } else {
            units += static_cast<char16_t>(point);
        }
        text.remove_prefix(length);
    }
    return units;
}

bool IsByteEscape(char16_t unit) {
    // Bytes below 0x80 always decode, so escapes start at DC80. The unit alone does not settle it:
    // U+10080 becomes D800 DC80, so a low surrogate that completes a pair must be ruled out first.
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF;
}

char ByteOfEscape(char16_t unit) {
    return static_cast<char>(unit - kEscapeBase);
}

std::size_t WellFormedUtf8Length(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size()) {
        char32_t point = 0;
        // The loop condition keeps this rest non-empty, which DecodeOne needs to read its first
        // byte.
        const std::size_t step = DecodeOne(text.substr(length), point);
        if (step == 0) {
            break;
        }
        length += step;
    }
    return length;
}

void AppendUtf8(std::string& text, char32_t point) {
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        // U+00E9 gives C3 A9: the top bits go into the lead byte, the low six into the
        // continuation byte.
        text += static_cast<char>(0xC0U | (point >> 6U));
        text += static_cast<char>(0x80U | (point & 0x3FU));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0U | (point >> 12U));
        text += static_cast<char>(0x80U | ((point >> 6U) & 0x3FU));
        text += static_cast<char>(0x80U | (point & 0x3FU));
    } else {
        text += static_cast<char>(0xF0U | (point >> 18U));
        text += static_cast<char>(0x80U | ((point >> 12U) & 0x3FU));
        text += static_cast<char>(0x80U | ((point >> 6U) & 0x3FU));
        text += static_cast<char>(0x80U | (point & 0x3FU));
    }
}

}  // namespace kitforge
