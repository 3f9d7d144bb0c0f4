#include "options/IniLine.h"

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

// A plain loop: find_first_of with a set of two runs a search of the set for every character.
std::size_t LineEndFrom(std::string_view text, std::size_t from) {
    for (std::size_t at = from; at < text.size(); ++at) {
        if (text[at] == '\r' || text[at] == '\n') {
            return at;
        }
    }
    return text.size();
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

IniLineCursor::IniLineCursor(std::string_view text) : text_(text) {}

bool IniLineCursor::Next(IniLine& line) {
    if (position_ >= text_.size()) {
        return false;
    }
    line = IniLine{};
    line.begin = position_;
    line.end = LineEndFrom(text_, position_);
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
