#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge::fuzz {

// A second reader of the initialization-file layout, written from its rules alone and as
// plainly as it can be, so that the fuzz targets can check the real reader and writer against
// it. Lines end at LF, CR or CRLF; a line's first non-blank character makes it a section
// header ("["), a comment (";") or, when it holds "=", a key line. Names are trimmed of
// blanks and match without regard to ASCII case; only the first section of a name counts,
// and in it the first key of a name.
class ReferenceIni {
public:
    enum class Kind { Other, Section, Key };

    struct Line {
        std::size_t offset = 0;  // where the line starts in the text
        std::string content;     // the line without its line end
        std::string ending;      // "\n", "\r", "\r\n", or empty for a last line without one
        Kind kind = Kind::Other;
        std::string name;
        std::string value;

        bool operator==(const Line&) const = default;
    };

    // A key line that stands in a section, by the names the text gives them.
    struct Entry {
        std::string section;
        std::string key;
    };

    explicit ReferenceIni(std::string_view text);

    const std::vector<Line>& Lines() const { return lines_; }
    std::vector<Entry> Entries() const;
    std::vector<std::string> SectionNames() const;

    // The index of the line that holds the key, or nothing if the section or the key is missing.
    std::optional<std::size_t> Locate(std::string_view section, std::string_view key) const;
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    static bool SameName(std::string_view left, std::string_view right);
    // A value as a number: blanks skipped, a sign, then digits until another character, 0
    // without digits, saturating at the ends of int; nothing for a value of blanks only.
    static std::optional<int> Integer(std::string_view value);
    // A value as the installer reads it: one matching pair of quotes around it dropped.
    static std::string Unquoted(std::string_view value);

private:
    void AddLine(std::string_view text, std::size_t begin, std::size_t end, std::size_t width);
    std::optional<std::size_t> FindHeader(std::string_view section) const;

    std::vector<Line> lines_;
};

}  // namespace kitforge::fuzz
