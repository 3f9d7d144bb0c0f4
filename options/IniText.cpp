/*
 * Finds and edits keys directly in the text of an initialization file, without building a tree of
 * sections. Find, Set and Remove each begin with Locate, which walks the lines from the top and
 * reports byte offsets and views into text_. Those hold only until text_ changes, so an edit
 * prepares its new piece first and changes text_ last. Apply instead hands the whole list to
 * IniEditBatch and takes over the joined result.
 */
#include "options/IniText.h"

#include "base/AsciiCase.h"
#include "options/IniEditBatch.h"
#include "options/IniLine.h"
#include "options/ProfileValue.h"

namespace kitforge {

struct IniText::Location {
    bool sectionFound = false;
    std::optional<IniLine> key;  // the first matching key line of the section
    IniLine insertAfter;         // the section's header or its last key line
};

namespace {

bool HoldsLineBreakOrNul(std::string_view text) {
    // The length is given explicitly because a plain literal would end at its NUL, and NUL would
    // then not be searched for.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool HasOuterBlanks(std::string_view name) {
    return TrimIniBlanks(name).size() != name.size();
}

}  // namespace

IniText::IniText(std::string text) : text_(std::move(text)) {}

std::optional<std::string_view> IniText::Find(std::string_view section,
                                              std::string_view key) const {
    const Location at = Locate(section, key);
    if (!at.key) {
        return std::nullopt;
    }
    return at.key->value;
}

bool IniText::Set(std::string_view section, std::string_view key, std::string_view value) {
    const Location at = Locate(section, key);
    if (at.key) {
        // A quoted value that already reads as the new one keeps its quotes.
        if (at.key->value == value || ProfileValue(at.key->value) == value) {
            return false;
        }
        // The name is a view into text_, so the new line is built as a separate string before the
        // replacement. The replaced range stops at end, which leaves the old line end in place.
        std::string line(at.key->name);
        line.append("=").append(value);
        text_.replace(at.key->begin, at.key->end - at.key->begin, line);
        return true;
    }
    std::string keyLine(key);
    keyLine.append("=").append(value).append(LineEnd());
    if (!at.sectionFound) {
        AppendSection(section, keyLine);
        return true;
    }
    const IniLine& after = at.insertAfter;
    // A last line without a line end would run into the new key. Setting y to 2 in "[A]\nx=1"
    // inserts "\ny=2\n" at the end.
    if (!after.HasLineEnd()) {
        keyLine.insert(0, LineEnd());
    }
    // A lone CR just before an LF would read as one CRLF and swallow the empty line that follows.
    if (keyLine.back() == '\r' && after.next < text_.size() && text_[after.next] == '\n') {
        keyLine.push_back('\n');
    }
    text_.insert(after.next, keyLine);
    return true;
}

bool IniText::Apply(std::span<const Edit> edits) {
    if (edits.empty()) {
        return false;
    }
    IniEditBatch batch(text_, edits);
    if (!batch.Apply()) {
        return false;
    }
    text_ = batch.Joined();
    return true;
}

bool IniText::Remove(std::string_view section, std::string_view key) {
    const Location at = Locate(section, key);
    if (!at.key) {
        return false;
    }
    text_ = WithoutKeyLines(*at.key);
    return true;
}

bool IniText::IsStorableSection(std::string_view name) {
    return !HoldsLineBreakOrNul(name) && name.find(']') == std::string_view::npos &&
           !HasOuterBlanks(name);
}

bool IniText::IsStorableKey(std::string_view name) {
    return !name.empty() && !HoldsLineBreakOrNul(name) &&
           name.find('=') == std::string_view::npos && !HasOuterBlanks(name) &&
           name.front() != '[' && name.front() != ';';
}

bool IniText::IsStorableValue(std::string_view value) {
    return !HoldsLineBreakOrNul(value);
}

// A new key goes below the last key line, not below trailing comments: in "[A]", "x=1", ";note"
// the insertion point stays after "x=1".
IniText::Location IniText::Locate(std::string_view section, std::string_view key) const {
    Location at;
    IniLineCursor cursor(text_);
    IniLine line;
    while (cursor.Next(line)) {
        if (line.kind == IniLine::Kind::Section) {
            // Any header after the matching one ends the search, even one with the same name.
            if (at.sectionFound) {
                break;
            }
            if (EqualsIgnoringAsciiCase(line.name, section)) {
                at.sectionFound = true;
                at.insertAfter = line;
            }
        } else if (at.sectionFound && line.kind == IniLine::Kind::Key) {
            if (EqualsIgnoringAsciiCase(line.name, key)) {
                at.key = line;
                break;
            }
            at.insertAfter = line;
        }
    }
    return at;
}

// An equal key further down the section would read in the removed one's place, so the lines
// of all of them go, in one pass over the rest of the section.
std::string IniText::WithoutKeyLines(const IniLine& first) const {
    std::string kept(text_, 0, first.begin);
    IniLineCursor cursor(text_);
    IniLine line;
    std::size_t rest = text_.size();
    while (cursor.Next(line)) {
        // Everything before the first removed line was copied above, and that line itself is
        // dropped, so both are passed over here.
        if (line.begin < first.next) {
            continue;
        }
        if (line.kind == IniLine::Kind::Section) {
            // From the next header on, the text is copied unexamined, so equal keys in later
            // sections survive.
            rest = line.begin;
            break;
        }
        if (line.kind != IniLine::Kind::Key || !EqualsIgnoringAsciiCase(line.name, first.name)) {
            kept.append(text_, line.begin, line.next - line.begin);
        }
    }
    kept.append(text_, rest);
    return kept;
}

std::string_view IniText::LineEnd() const {
    return IniLineEndFor(text_);
}

bool IniText::EndsWithLineEnd() const {
    // Empty text counts as ended, so a first section starts at byte 0 with no blank line above it.
    return text_.empty() || text_.back() == '\n' || text_.back() == '\r';
}

void IniText::AppendSection(std::string_view section, const std::string& keyLine) {
    const std::string lineEnd(LineEnd());
    if (!EndsWithLineEnd()) {
        text_.append(lineEnd);
    }
    text_.append("[").append(section).append("]").append(lineEnd).append(keyLine);
}

}  // namespace kitforge
