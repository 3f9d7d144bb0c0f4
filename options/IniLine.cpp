#include "options/IniLine.h"

#include <cstring>

namespace kitforge {

namespace {

void Describe(std::string_view content, IniLine& line) {
    std::size_t start = 0;
    while (start < content.size() && IsIniBlank(content[start])) {
        ++start;
    }
    content.remove_prefix(start);
    if (content.empty() || content.front() == ';') {
        return;
    }
    if (content.front() == '[') {
        const std::string_view inside = content.substr(1);
        line.kind = IniLine::Kind::Section;
        line.name = TrimIniBlanks(inside.substr(0, inside.find(']')));
        return;
    }
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    line.kind = IniLine::Kind::Key;
    line.name = TrimIniBlanks(content.substr(0, equals));
    line.value = content.substr(equals + 1);
}

// The first c in text from from up to limit, or limit.
std::size_t FindFrom(std::string_view text, std::size_t from, char c, std::size_t limit) {
    // An empty text may have no storage at all, which memchr must not be given.
    if (from >= limit) {
        return limit;
    }
    const void* found = std::memchr(text.data() + from, c, limit - from);
    return found != nullptr
               ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data())
               : limit;
}

}  // namespace

bool IsIniBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view TrimIniBlanks(std::string_view text) {
    while (!text.empty() && IsIniBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsIniBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view IniLineEndFor(std::string_view text) {
    const std::size_t first = text.find_first_of("\r\n");
    if (first == std::string_view::npos) {
        return "\r\n";
    }
    if (text[first] == '\n') {
        return "\n";
    }
    const bool crlf = first + 1 < text.size() && text[first + 1] == '\n';
    return crlf ? "\r\n" : "\r";
}

IniLineCursor::IniLineCursor(std::string_view text)
    : text_(text), nextLineFeed_(FindFrom(text, 0, '\n', text.size())) {}

// memchr runs over many bytes at a time. The next LF is searched for once and remembered, so a
// file whose lines end in CR alone is not searched to its end at every line.
std::size_t IniLineCursor::LineEnd() {
    if (nextLineFeed_ < position_) {
        nextLineFeed_ = FindFrom(text_, position_, '\n', text_.size());
    }
    return FindFrom(text_, position_, '\r', nextLineFeed_);
}

bool IniLineCursor::Next(IniLine& line) {
    if (position_ >= text_.size()) {
        return false;
    }
    line = IniLine{};
    line.begin = position_;
    line.end = LineEnd();
    line.next = line.end;
    if (line.end < text_.size()) {
        const bool crlf =
            text_[line.end] == '\r' && line.end + 1 < text_.size() && text_[line.end + 1] == '\n';
        line.next = line.end + (crlf ? 2 : 1);
    }
    position_ = line.next;
    Describe(text_.substr(line.begin, line.end - line.begin), line);
    return true;
}

}  // namespace kitforge
