#include "options/IniEditBatch.h"

#include "base/AsciiCase.h"
#include "options/IniLine.h"
#include "options/ProfileValue.h"

namespace kitforge {

IniEditBatch::IniEditBatch(std::string_view text, std::span<const IniText::Edit> edits)
    : edits_(edits), lineEnd_(IniLineEndFor(text)) {
    for (const IniText::Edit& edit : edits) {
        sections_.try_emplace(FoldedAscii(edit.section));
    }
    Index(text);
}

bool IniEditBatch::Apply() {
    bool changed = false;
    for (const IniText::Edit& edit : edits_) {
        Section& section = sections_.at(FoldedAscii(edit.section));
        changed = (edit.value ? Set(section, edit) : Remove(section, edit.key)) || changed;
    }
    return changed;
}

std::string IniEditBatch::Joined() const {
    std::size_t size = 0;
    for (std::uint32_t index = head_; index != kNone; index = pieces_[index].next) {
        size += pieces_[index].content.size() + pieces_[index].ending.size();
    }
    std::string text;
    text.reserve(size);
    for (std::uint32_t index = head_; index != kNone; index = pieces_[index].next) {
        text.append(pieces_[index].content).append(pieces_[index].ending);
    }
    return text;
}

// A section ends at the next header of any name; lines outside the sections the edits name are
// gathered into stretches between the lines that are indexed.
void IniEditBatch::Index(std::string_view text) {
    IniLineCursor cursor(text);
    IniLine line;
    Section* section = nullptr;
    std::size_t stretch = 0;
    while (cursor.Next(line)) {
        if (line.kind == IniLine::Kind::Section) {
            section = FirstOfItsName(line.name);
            if (section != nullptr) {
                AddStretch(text, stretch, line.begin);
            }
        }
        if (section == nullptr) {
            continue;
        }
        const std::uint32_t index = AddLine(text, line);
        if (line.kind == IniLine::Kind::Section) {
            section->header = index;
        } else if (line.kind == IniLine::Kind::Key) {
            section->keyLines.push_back(index);
            section->keys[FoldedAscii(line.name)].push_back(index);
        }
        stretch = line.next;
    }
    AddStretch(text, stretch, text.size());
}

// Only the first section of a name is searched and edited; later ones are text like any other.
IniEditBatch::Section* IniEditBatch::FirstOfItsName(std::string_view name) {
    const auto found = sections_.find(FoldedAscii(name));
    if (found == sections_.end() || found->second.header != kNone) {
        return nullptr;
    }
    return &found->second;
}

void IniEditBatch::AddStretch(std::string_view text, std::size_t begin, std::size_t end) {
    if (begin < end) {
        Insert(Piece{.content = text.substr(begin, end - begin)}, tail_);
    }
}

std::uint32_t IniEditBatch::AddLine(std::string_view text, const IniLine& line) {
    return Insert(Piece{.content = text.substr(line.begin, line.end - line.begin),
                        .ending = text.substr(line.end, line.next - line.end),
                        .name = line.name,
                        .value = line.value},
                  tail_);
}

bool IniEditBatch::Set(Section& section, const IniText::Edit& edit) {
    if (section.header == kNone) {
        AddSection(section, edit.section);
    } else if (const auto found = section.keys.find(FoldedAscii(edit.key));
               found != section.keys.end() && !found->second.empty()) {
        return Replace(found->second.front(), *edit.value);
    }
    InsertKeyLine(section, edit.key, *edit.value);
    return true;
}

// A quoted value that already reads as the new one keeps its quotes.
bool IniEditBatch::Replace(std::uint32_t index, std::string_view value) {
    Piece& line = pieces_[index];
    if (line.value == value || ProfileValue(line.value) == value) {
        return false;
    }
    std::string content(line.name);
    content.append("=").append(value);
    line.content = Own(std::move(content));
    line.name = line.content.substr(0, line.name.size());
    line.value = line.content.substr(line.name.size() + 1);
    return true;
}

void IniEditBatch::AddSection(Section& section, std::string_view name) {
    if (!EndsWithLineEnd()) {
        pieces_[tail_].ending = lineEnd_;
    }
    std::string header("[");
    header.append(name).append("]");
    section.header = Insert(Piece{.content = Own(std::move(header)), .ending = lineEnd_}, tail_);
}

// A new key follows the section's last key line, or its header.
void IniEditBatch::InsertKeyLine(Section& section, std::string_view key, std::string_view value) {
    const std::uint32_t after = section.keyLines.empty() ? section.header : section.keyLines.back();
    if (pieces_[after].ending.empty()) {
        pieces_[after].ending = lineEnd_;
    }
    std::string content(key);
    content.append("=").append(value);
    Piece line{.ending = lineEnd_};
    line.content = Own(std::move(content));
    line.name = line.content.substr(0, key.size());
    line.value = line.content.substr(key.size() + 1);
    // A lone CR just before an LF would read as one CRLF and swallow the empty line that follows.
    const std::uint32_t next = pieces_[after].next;
    if (lineEnd_ == "\r" && next != kNone && StartsWithLineFeed(pieces_[next])) {
        line.ending = "\r\n";
    }
    const std::uint32_t index = Insert(line, after);
    section.keyLines.push_back(index);
    section.keys[FoldedAscii(key)].push_back(index);
}

// The key's line goes and so do those of equal keys below it, so that it reads as missing.
bool IniEditBatch::Remove(Section& section, std::string_view key) {
    const auto found = section.keys.find(FoldedAscii(key));
    if (found == section.keys.end() || found->second.empty()) {
        return false;
    }
    for (const std::uint32_t index : found->second) {
        Unlink(index);
    }
    found->second.clear();
    while (!section.keyLines.empty() && pieces_[section.keyLines.back()].removed) {
        section.keyLines.pop_back();
    }
    return true;
}

std::uint32_t IniEditBatch::Insert(Piece piece, std::uint32_t after) {
    const auto index = static_cast<std::uint32_t>(pieces_.size());
    const std::uint32_t next = after == kNone ? head_ : pieces_[after].next;
    pieces_.push_back(piece);
    Link(after, index);
    Link(index, next);
    return index;
}

// The line above and the one below meet where a line goes. A lone CR above and an LF at the
// start of the one below then read as one CRLF, as they would in the joined text.
void IniEditBatch::Unlink(std::uint32_t index) {
    Piece& gone = pieces_[index];
    gone.removed = true;
    const std::uint32_t above = gone.previous;
    const std::uint32_t below = gone.next;
    Link(above, below);
    if (above == kNone || below == kNone || pieces_[above].ending != "\r") {
        return;
    }
    if (!StartsWithLineFeed(pieces_[below])) {
        return;
    }
    pieces_[above].ending = "\r\n";
    // The first line end sets the one new lines take.
    if (above == head_) {
        lineEnd_ = pieces_[above].ending;
    }
    DropLeadingLineFeed(below);
}

void IniEditBatch::DropLeadingLineFeed(std::uint32_t index) {
    Piece& piece = pieces_[index];
    if (piece.content.empty()) {
        piece.ending.remove_prefix(1);
    } else {
        piece.content.remove_prefix(1);
    }
    if (piece.content.empty() && piece.ending.empty()) {
        Unlink(index);
    }
}

void IniEditBatch::Link(std::uint32_t first, std::uint32_t second) {
    (first == kNone ? head_ : pieces_[first].next) = second;
    (second == kNone ? tail_ : pieces_[second].previous) = first;
}

bool IniEditBatch::StartsWithLineFeed(const Piece& piece) {
    return (piece.content.empty() ? piece.ending : piece.content).starts_with('\n');
}

bool IniEditBatch::EndsWithLineEnd() const {
    if (tail_ == kNone) {
        return true;
    }
    const Piece& last = pieces_[tail_];
    const char end = last.ending.empty() ? last.content.back() : last.ending.back();
    return end == '\n' || end == '\r';
}

std::string_view IniEditBatch::Own(std::string text) {
    return owned_.emplace_back(std::move(text));
}

}  // namespace kitforge
