/*
 * Splits a text into lines once, in the constructor, and classifies each line as it is added; the
 * lookups then scan that list and never go back to the text. Find rests on Locate, which rests on
 * FindHeader, so they agree on which of several equal names counts. Entries and SectionNames list
 * names as the text spells them, repeats included. The contents and endings of the lines, joined
 * in order, give the text back byte for byte. The static helpers for names, numbers and quotes
 * keep no state.
 */
#include "tests/fuzz/ReferenceIni.h"

#include <algorithm>
#include <limits>

namespace kitforge::fuzz {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string Trimmed(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) {
        ++first;
    }
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    return std::string(text.substr(first, last - first));
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

void Classify(ReferenceIni::Line& line) {
    std::size_t first = 0;
    while (first < line.content.size() && IsBlank(line.content[first])) {
        ++first;
    }
    const std::string_view rest = std::string_view(line.content).substr(first);
    // A line of blanks only ends here as well and keeps the kind Other, with empty name and value.
    if (rest.empty() || rest[0] == ';') {
        return;
    }
    if (rest[0] == '[') {
        const std::string_view inside = rest.substr(1);
        line.kind = ReferenceIni::Kind::Section;
        // Without a "]" the find gives npos and substr takes all the rest, so "[ A" and "[ A ]x"
        // both name the section "A".
        line.name = Trimmed(inside.substr(0, inside.find(']')));
        return;
    }
    // The first "=" splits the line: "a = b=c" gives the name "a" and the value " b=c", blanks
    // kept. A line that starts with "=" is a key with an empty name.
    const std::size_t equals = rest.find('=');
    if (equals != std::string_view::npos) {
        line.kind = ReferenceIni::Kind::Key;
        line.name = Trimmed(rest.substr(0, equals));
        line.value = std::string(rest.substr(equals + 1));
    }
}

// The leading decimal digits of a text, without leading zeros.
std::string SignificantDigits(std::string_view text) {
    std::string digits;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // "007" gives "7" and "000" gives an empty string, which Magnitude turns into 0. Dropping
        // the zeros lets the digit count stand for the size of the number.
        if (!digits.empty() || text[i] != '0') {
            digits.push_back(text[i]);
        }
    }
    return digits;
}

// Ten digits always fit in 64 bits; more are beyond int in any case.
long long Magnitude(const std::string& digits) {
    if (digits.size() > 10) {
        // Any number beyond int will do, since Integer clamps it; this one can also be negated
        // without overflow.
        return std::numeric_limits<long long>::max() / 2;
    }
    long long magnitude = 0;
    for (char digit : digits) {
        magnitude = magnitude * 10 + (digit - '0');
    }
    return magnitude;
}

}  // namespace

ReferenceIni::ReferenceIni(std::string_view text) {
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '\n' && text[i] != '\r') {
            ++i;
            continue;
        }
        // CR and LF together must count as one line end, or "a\r\nb" would gain an empty line
        // between "a" and "b".
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        const std::size_t width = crlf ? 2 : 1;
        AddLine(text, start, i, width);
        i += width;
        start = i;
    }
    // A text that ends in a line end gets no empty line after it, and an empty text has no lines
    // at all.
    if (start < text.size()) {
        AddLine(text, start, text.size(), 0);
    }
}

void ReferenceIni::AddLine(std::string_view text, std::size_t begin, std::size_t end,
                           std::size_t width) {
    Line line;
    line.offset = begin;
    line.content = std::string(text.substr(begin, end - begin));
    line.ending = std::string(text.substr(end, width));
    // Needs the content in place, as the kind, name and value are all derived from it.
    Classify(line);
    lines_.push_back(std::move(line));
}

std::vector<ReferenceIni::Entry> ReferenceIni::Entries() const {
    std::vector<Entry> entries;
    const Line* header = nullptr;
    for (const Line& line : lines_) {
        if (line.kind == Kind::Section) {
            // Keys above the first header are skipped because no header is set yet. Keys under a
            // repeated section are listed too, although Locate does not look there.
            header = &line;
        } else if (line.kind == Kind::Key && header != nullptr) {
            entries.push_back(Entry{header->name, line.name});
        }
    }
    return entries;
}

std::vector<std::string> ReferenceIni::SectionNames() const {
    std::vector<std::string> names;
    for (const Line& line : lines_) {
        if (line.kind == Kind::Section) {
            names.push_back(line.name);
        }
    }
    return names;
}

std::optional<std::size_t> ReferenceIni::FindHeader(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section && SameName(lines_[i].name, section)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> ReferenceIni::Locate(std::string_view section,
                                                std::string_view key) const {
    const std::optional<std::size_t> header = FindHeader(section);
    if (!header) {
        return std::nullopt;
    }
    // The search stops at the next header even if that repeats the name: in "[a]", "x=1", "[a]",
    // "y=2" the key y is not found.
    for (std::size_t i = *header + 1; i < lines_.size(); ++i) {
        if (lines_[i].kind == Kind::Section) {
            break;
        }
        if (lines_[i].kind == Kind::Key && SameName(lines_[i].name, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ReferenceIni::Find(std::string_view section,
                                              std::string_view key) const {
    const std::optional<std::size_t> at = Locate(section, key);
    if (!at) {
        return std::nullopt;
    }
    return lines_[*at].value;
}

bool ReferenceIni::SameName(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        // Bytes outside A to Z compare exactly, so accented letters match only in the same case.
        if (Lower(left[i]) != Lower(right[i])) {
            return false;
        }
    }
    return true;
}

std::optional<int> ReferenceIni::Integer(std::string_view value) {
    std::size_t i = 0;
    while (i < value.size() && IsBlank(value[i])) {
        ++i;
    }
    if (i == value.size()) {
        return std::nullopt;
    }
    const bool negative = value[i] == '-';
    if (value[i] == '+' || value[i] == '-') {
        // One sign is taken at most: "-+5" has no digits after its sign and gives 0.
        ++i;
    }
    const long long magnitude = Magnitude(SignificantDigits(value.substr(i)));
    const long long number = negative ? -magnitude : magnitude;
    // The sign is applied before clamping, so "-2147483648" comes out exact while "2147483648"
    // becomes 2147483647.
    return static_cast<int>(std::clamp<long long>(number, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

std::string ReferenceIni::Unquoted(std::string_view value) {
    const std::string inner = Trimmed(value);
    // The size test keeps a lone quote from serving as both opening and closing one.
    const char quote = inner.size() >= 2 ? inner.front() : '\0';
    if ((quote == '"' || quote == '\'') && inner.back() == quote) {
        return inner.substr(1, inner.size() - 2);
    }
    // Without a pair the value comes back untrimmed, while blanks outside a pair are dropped with
    // it: ' "a" ' gives 'a', but ' a ' stays as it is.
    return std::string(value);
}

}  // namespace kitforge::fuzz
