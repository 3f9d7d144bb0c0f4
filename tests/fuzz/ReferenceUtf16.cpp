/*
 * Converts between the bytes of a file and UTF-8 text, with the mark at the file's start choosing
 * the path. Without a mark, bytes pass through unchanged both ways. With one, Decode joins bytes
 * into units, units into characters and writes those as UTF-8, replacing what is broken and
 * clearing the clean flag. Encode runs the other way but is strict: it gives nothing for invalid
 * UTF-8. Only a clean decode can be encoded back to the same file.
 */
#include "tests/fuzz/ReferenceUtf16.h"

#include <cstdint>
#include <vector>

namespace kitforge::fuzz {

namespace {

using Order = ReferenceUtf16::Order;

std::uint32_t ByteValue(char c) {
    // Where char is signed, a direct conversion would turn the byte 0xFF into 0xFFFFFFFF; going
    // through unsigned char gives 255.
    return static_cast<unsigned char>(c);
}

// The file's bytes after the mark, two at a time, in the file's order; a last odd byte is
// left out, and `odd` says whether there was one.
std::vector<std::uint32_t> CodeUnits(std::string_view file, Order order, bool& odd) {
    std::vector<std::uint32_t> units;
    // Relies on a file of at least two bytes, since substr throws past the end; Decode calls this
    // only once OrderOf has found a mark.
    const std::string_view body = file.substr(2);
    odd = body.size() % 2 == 1;
    for (std::size_t i = 0; i + 1 < body.size(); i += 2) {
        const std::uint32_t first = ByteValue(body[i]);
        const std::uint32_t second = ByteValue(body[i + 1]);
        units.push_back(order == Order::Big ? first * 256 + second : second * 256 + first);
    }
    return units;
}

bool InRange(std::uint32_t value, std::uint32_t low, std::uint32_t high) {
    return value >= low && value <= high;
}

// The characters of the units, U+FFFD for each one that is half of a pair without the other.
std::u32string Characters(const std::vector<std::uint32_t>& units, bool& clean) {
    std::u32string characters;
    std::size_t i = 0;
    while (i < units.size()) {
        const std::uint32_t unit = units[i];
        const bool high = InRange(unit, 0xD800, 0xDBFF);
        if (high && i + 1 < units.size() && InRange(units[i + 1], 0xDC00, 0xDFFF)) {
            // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0x3D * 0x400 + 0x200,
            // which is 0x1F600.
            characters.push_back(0x10000 + (unit - 0xD800) * 0x400 + (units[i + 1] - 0xDC00));
            i += 2;
            continue;
        }
        // Only unpaired halves get this far. One unit is consumed, so a good pair right after a
        // stray half is still read whole.
        if (InRange(unit, 0xD800, 0xDFFF)) {
            clean = false;
            characters.push_back(0xFFFD);
        } else {
            characters.push_back(unit);
        }
        ++i;
    }
    return characters;
}

// The UTF-8 form of a character: the lead byte announces the length with as many leading ones,
// each following byte carries six bits behind "10".
std::string Utf8Of(char32_t character) {
    std::uint32_t value = character;
    if (value < 0x80) {
        return std::string(1, static_cast<char>(value));
    }
    std::size_t length = 4;
    if (value < 0x800) {
        length = 2;
    } else if (value < 0x10000) {
        length = 3;
    }
    std::string bytes(length, '\0');
    // Filled from the last byte back, so that the bits left over go into the lead byte. U+20AC
    // gives 0xAC, then 0x82, and leaves 2.
    for (std::size_t k = length - 1; k > 0; --k) {
        bytes[k] = static_cast<char>(0x80 | (value % 64));
        value /= 64;
    }
    // For length 3 the shift gives 0x1FE0 and the mask 0xE0; with the 2 left of U+20AC the lead
    // byte is 0xE2.
    const std::uint32_t leadOnes = (0xFF00U >> length) & 0xFFU;
    bytes[0] = static_cast<char>(leadOnes | value);
    return bytes;
}

std::size_t LeadingOnes(std::uint32_t byte) {
    std::size_t count = 0;
    for (std::uint32_t bit = 0x80; bit != 0 && (byte & bit) != 0; bit >>= 1) {
        ++count;
    }
    return count;
}

// The character of one UTF-8 sequence, or nothing when the sequence is not the one that Utf8Of
// gives for a character: a check by encoding again, which refuses the longer forms.
std::optional<char32_t> CharacterOf(std::string_view sequence) {
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    const std::uint32_t leadBits = sequence.size() == 1 ? 0x7FU : 0x7FU >> sequence.size();
    std::uint32_t value = ByteValue(sequence[0]) & leadBits;
    for (std::size_t k = 1; k < sequence.size(); ++k) {
        // The top two bits are dropped unchecked here; a following byte that does not start with
        // "10" shows up when the result is encoded again.
        value = value * 64 + (ByteValue(sequence[k]) & 0x3F);
    }
    // These need their own test, because Utf8Of would encode a surrogate in three bytes and the
    // comparison below would accept it.
    if (value > 0x10FFFF || InRange(value, 0xD800, 0xDFFF)) {
        return std::nullopt;
    }
    const char32_t character = value;
    // For example, 0xC0 0x80 yields the value 0, which Utf8Of writes as a single byte, so the
    // sequence is refused.
    if (Utf8Of(character) != sequence) {
        return std::nullopt;
    }
    return character;
}

std::optional<std::u32string> DecodeUtf8(std::string_view utf8) {
    std::u32string characters;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t ones = LeadingOnes(ByteValue(utf8[i]));
        const std::size_t length = ones == 0 ? 1 : ones;
        // Refuses a following byte where a lead byte belongs, a lead byte announcing more than
        // four bytes, and a sequence cut off by the end of the text.
        if (ones == 1 || length > 4 || i + length > utf8.size()) {
            return std::nullopt;
        }
        const std::optional<char32_t> character = CharacterOf(utf8.substr(i, length));
        if (!character) {
            return std::nullopt;
        }
        characters.push_back(*character);
        i += length;
    }
    return characters;
}

void PutUnit(std::string& file, std::uint32_t unit, Order order) {
    const char high = static_cast<char>(unit / 256);
    const char low = static_cast<char>(unit % 256);
    file += order == Order::Big ? std::string{high, low} : std::string{low, high};
}

}  // namespace

ReferenceUtf16::Order ReferenceUtf16::OrderOf(std::string_view file) {
    if (file.size() >= 2 && file[0] == '\xFF' && file[1] == '\xFE') {
        return Order::Little;
    }
    if (file.size() >= 2 && file[0] == '\xFE' && file[1] == '\xFF') {
        return Order::Big;
    }
    return Order::None;
}

ReferenceUtf16::Text ReferenceUtf16::Decode(std::string_view file) {
    const Order order = OrderOf(file);
    if (order == Order::None) {
        // Counts as clean even if the bytes are not valid UTF-8, as they are handed on untouched.
        return Text{std::string(file), true};
    }
    Text text;
    bool odd = false;
    const std::u32string characters = Characters(CodeUnits(file, order, odd), text.clean);
    for (const char32_t character : characters) {
        text.utf8 += Utf8Of(character);
    }
    // The odd byte stands at the file's end, so its replacement goes after all the other
    // characters.
    if (odd) {
        text.clean = false;
        text.utf8 += Utf8Of(0xFFFD);
    }
    return text;
}

std::optional<std::string> ReferenceUtf16::Encode(std::string_view utf8, Order order) {
    if (order == Order::None) {
        return std::string(utf8);
    }
    const std::optional<std::u32string> characters = DecodeUtf8(utf8);
    if (!characters) {
        return std::nullopt;
    }
    // The mark is written here, so an empty text still gives a file of two bytes.
    std::string file = order == Order::Big ? "\xFE\xFF" : "\xFF\xFE";
    for (const char32_t character : *characters) {
        if (character < 0x10000) {
            PutUnit(file, character, order);
        } else {
            // Reverses the pairing in Characters: 0x1F600 less 0x10000 is 0xF600, which splits
            // into 0x3D and 0x200. DecodeUtf8 has capped the character at 0x10FFFF, so the first
            // half stays within 0xDBFF.
            PutUnit(file, 0xD800 + (character - 0x10000) / 0x400, order);
            PutUnit(file, 0xDC00 + (character - 0x10000) % 0x400, order);
        }
    }
    return file;
}

}  // namespace kitforge::fuzz
