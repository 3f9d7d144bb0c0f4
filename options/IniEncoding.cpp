#include "options/IniEncoding.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <cstddef>

namespace kitforge {

namespace {

constexpr std::string_view kLittleEndianMark("\xFF\xFE", 2);
constexpr std::string_view kBigEndianMark("\xFE\xFF", 2);
constexpr std::string_view kUtf8Mark("\xEF\xBB\xBF", 3);
constexpr std::size_t kMarkSize = 2;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLargest = 0x10FFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;

// Every ANSI code page holds ASCII as ASCII, so such text needs no conversion.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= kFirstLowSurrogate && unit <= 0xDFFF;
}

bool IsSurrogate(char32_t unit) {
    return IsHighSurrogate(unit) || IsLowSurrogate(unit);
}

// Going through std::byte avoids sign extension: where char is signed, FF would otherwise widen to
// FFFFFFFF instead of 000000FF.
std::byte ByteAt(std::string_view bytes, std::size_t at) {
    return static_cast<std::byte>(bytes[at]);
}

// The code unit of the two bytes at `at`.
char32_t UnitAt(std::string_view bytes, std::size_t at, bool bigEndian) {
    const auto first = std::to_integer<char32_t>(ByteAt(bytes, at));
    const auto second = std::to_integer<char32_t>(ByteAt(bytes, at + 1));
    // The bytes 41 00 give 0041 in little-endian order and 4100 in big-endian order. The caller
    // makes sure that both bytes exist.
    return bigEndian ? (first << 8) | second : (second << 8) | first;
}

// The character whose code units start at `at`, which moves past them; nothing, past the one
// unit, for a surrogate without its partner.
std::optional<char32_t> NextUtf16Character(std::string_view units, std::size_t& at,
                                           bool bigEndian) {
    const char32_t unit = UnitAt(units, at, bigEndian);
    at += 2;
    if (!IsSurrogate(unit)) {
        return unit;
    }
    if (!IsHighSurrogate(unit) || units.size() - at < 2) {
        return std::nullopt;
    }
    const char32_t low = UnitAt(units, at, bigEndian);
    if (!IsLowSurrogate(low)) {
        // The second unit is left unread, so it gets its own turn: D83D followed by 0041 yields
        // one failure and then the letter A.
        return std::nullopt;
    }
    at += 2;
    // Each surrogate carries ten bits. D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600.
    return kFirstSupplementary + ((unit - kFirstHighSurrogate) << 10) + (low - kFirstLowSurrogate);
}

// The lead byte takes the top bits and each following byte six more: U+20AC becomes E2 82 AC.
// Callers pass only whole characters or the replacement, so surrogates do not reach this.
void AppendUtf8(std::string& text, char32_t c) {
    const auto put = [&text](char32_t bits) { text.push_back(static_cast<char>(bits)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < kFirstSupplementary) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

struct Utf8Lead {
    std::size_t length = 1;  // bytes in the sequence, the lead included
    char32_t bits = 0;       // the lead's share of the character
    char32_t least = 0;      // the smallest character of that length: shorter forms are refused
};

// Refuses continuation bytes (80 to BF) and F8 to FF. Leads such as C0 or F5 pass here and are
// caught by the range check in NextUtf8Character.
std::optional<Utf8Lead> LeadOf(std::byte lead) {
    const auto value = std::to_integer<char32_t>(lead);
    if (value < 0x80) {
        return Utf8Lead{1, value, 0};
    }
    if ((value & 0xE0) == 0xC0) {
        return Utf8Lead{2, value & 0x1F, 0x80};
    }
    if ((value & 0xF0) == 0xE0) {
        return Utf8Lead{3, value & 0x0F, 0x800};
    }
    if ((value & 0xF8) == 0xF0) {
        return Utf8Lead{4, value & 0x07, kFirstSupplementary};
    }
    return std::nullopt;
}

// The character whose UTF-8 form starts at `at`, which moves past it; nothing for bytes that
// are not the shortest form of a character (surrogates are no characters).
std::optional<char32_t> NextUtf8Character(std::string_view text, std::size_t& at) {
    const std::optional<Utf8Lead> lead = LeadOf(ByteAt(text, at));
    // The length is checked first, so the loop below cannot read past the end of a cut-off
    // sequence.
    if (!lead || text.size() - at < lead->length) {
        return std::nullopt;
    }
    char32_t c = lead->bits;
    for (std::size_t i = 1; i < lead->length; ++i) {
        const auto next = std::to_integer<char32_t>(ByteAt(text, at + i));
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // C0 80 decodes to 0, which is below the least value 80 for two bytes, so it is refused.
    if (c < lead->least || c > kLargest || IsSurrogate(c)) {
        return std::nullopt;
    }
    at += lead->length;
    return c;
}

void AppendUnit(std::string& contents, char32_t unit, bool bigEndian) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    contents.push_back(bigEndian ? high : low);
    contents.push_back(bigEndian ? low : high);
}

// The reverse of the surrogate sum above: 1F600 leaves offset F600, whose top ten bits 3D give
// D83D and low ten bits 200 give DE00.
void AppendUtf16(std::string& contents, char32_t c, bool bigEndian) {
    if (c < kFirstSupplementary) {
        AppendUnit(contents, c, bigEndian);
        return;
    }
    const char32_t offset = c - kFirstSupplementary;
    AppendUnit(contents, kFirstHighSurrogate + (offset >> 10), bigEndian);
    AppendUnit(contents, kFirstLowSurrogate + (offset & 0x3FF), bigEndian);
}

}  // namespace

IniEncoding IniEncoding::Of(std::string_view contents, int codePage) {
    if (contents.starts_with(kLittleEndianMark)) {
        return IniEncoding(Form::Utf16LittleEndian);
    }
    if (contents.starts_with(kBigEndianMark)) {
        return IniEncoding(Form::Utf16BigEndian);
    }
    if (contents.starts_with(kUtf8Mark)) {
        return IniEncoding(Form::Utf8);
    }
    return IniEncoding(Form::CodePage, codePage);
}

std::optional<int> IniEncoding::CodePage() const {
    return form_ == Form::CodePage ? std::optional<int>(codePage_) : std::nullopt;
}

IniEncoding::Decoded IniEncoding::Decode(std::string contents) const {
    if (IsUtf16()) {
        return DecodeUtf16(contents);
    }
    if (form_ == Form::Utf8 || IsAscii(contents)) {
        return Decoded{std::move(contents), true};
    }
    std::string text = TextFromCodePage(contents, codePage_);
    const bool exact = CodePageFromText(text, codePage_) == contents;
    return Decoded{std::move(text), exact};
}

std::optional<std::string> IniEncoding::Encode(std::string text) const {
    if (IsUtf16()) {
        return EncodeUtf16(text);
    }
    if (form_ == Form::Utf8 || IsAscii(text)) {
        return text;
    }
    return CodePageFromText(text, codePage_);
}

IniEncoding::Decoded IniEncoding::DecodeUtf16(std::string_view contents) const {
    const std::string_view units = contents.substr(kMarkSize);
    Decoded decoded;
    decoded.text.reserve(units.size());
    std::size_t at = 0;
    while (units.size() - at >= 2) {
        const std::optional<char32_t> c = NextUtf16Character(units, at, BigEndian());
        decoded.exact = decoded.exact && c.has_value();
        AppendUtf8(decoded.text, c.value_or(kReplacement));
    }
    if (at < units.size()) {
        decoded.exact = false;
        AppendUtf8(decoded.text, kReplacement);
    }
    return decoded;
}

std::optional<std::string> IniEncoding::EncodeUtf16(std::string_view text) const {
    std::string contents(BigEndian() ? kBigEndianMark : kLittleEndianMark);
    contents.reserve(kMarkSize + 2 * text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::optional<char32_t> c = NextUtf8Character(text, at);
        if (!c) {
            return std::nullopt;
        }
        AppendUtf16(contents, *c, BigEndian());
    }
    return contents;
}

}  // namespace kitforge
