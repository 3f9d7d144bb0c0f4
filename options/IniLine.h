#pragma once

#include <cstddef>
#include <string_view>

namespace kitforge {

// Space, tab, vertical tab and form feed: skipped at the start of a line and trimmed from
// section and key names.
bool IsIniBlank(char c);
std::string_view TrimIniBlanks(std::string_view text);

// The line end that lines added to text take: its first line end, so that a file keeps one
// style, or the installer platform's CRLF in a text without any.
std::string_view IniLineEndFor(std::string_view text);

// One line of an initialization file: where it lies in the text and what it declares. A
// section header's name runs from "[" to the first "]" or the line's end; a key line's name
// runs to the first "=" and its value is the rest of the line. Comments (";" first) and lines
// without "=" are Other.
struct IniLine {
    enum class Kind { Other, Section, Key };

    Kind kind = Kind::Other;
    std::size_t begin = 0;   // first byte of the line
    std::size_t end = 0;     // first byte of its line end, or the text's end
    std::size_t next = 0;    // first byte after its line end
    std::string_view name;   // section or key name, trimmed of blanks
    std::string_view value;  // a key's value, exactly as stored

    bool HasLineEnd() const { return end != next; }
};

// Walks the lines of a text in order. A line ends at LF, CR or CRLF; a last line without its
// end is still a line, and an empty text has none. The text must outlive the cursor and the
// lines it hands out.
class IniLineCursor {
public:
    explicit IniLineCursor(std::string_view text);

    // Fills line with the next line and returns true, or returns false at the end of the text.
    bool Next(IniLine& line);

private:
    // Where the line that starts at position_ ends: at its first CR or LF, or the text's end.
    std::size_t LineEnd();

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t nextLineFeed_ = 0;  // the first LF at or after it, or the text's end
};

}  // namespace kitforge
