#pragma once

#include "options/IniText.h"

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kitforge {

struct IniLine;

// A run of IniText edits made in one pass over the text, however many there are: the lines of
// the sections the edits name are taken apart once and indexed by folded name, every edit
// changes those lines, and the text is put together once at the end. All other lines stay in
// the stretches between, untouched. Each edit leaves exactly the bytes that IniText::Set or
// IniText::Remove would leave on the text of the edits before it. The text and the edits' names
// and values must outlive the batch.
class IniEditBatch {
public:
    IniEditBatch(std::string_view text, std::span<const IniText::Edit> edits);

    // Makes every edit in turn. Returns true if any of them changed the text.
    bool Apply();

    // The text as the edits left it.
    std::string Joined() const;

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // One line of an indexed section, or a stretch of other lines kept whole, in a list in the
    // text's order.
    struct Piece {
        std::string_view content = {};  // the line without its end, or the stretch with its ends
        std::string_view ending = {};   // the line's end; a stretch gets one only at the text's end
        std::string_view name = {};     // a key line's name as the file spells it
        std::string_view value = {};    // a key line's value as stored
        bool removed = false;
        std::uint32_t previous = kNone;
        std::uint32_t next = kNone;
    };

    // The first section of a name, once its header is found or added.
    struct Section {
        std::uint32_t header = kNone;
        std::vector<std::uint32_t> keyLines;  // in the text's order; the last is never removed
        std::unordered_map<std::string, std::vector<std::uint32_t>> keys;  // by folded name
    };

    void Index(std::string_view text);
    Section* FirstOfItsName(std::string_view name);
    void AddStretch(std::string_view text, std::size_t begin, std::size_t end);
    std::uint32_t AddLine(std::string_view text, const IniLine& line);

    bool Set(Section& section, const IniText::Edit& edit);
    bool Replace(std::uint32_t index, std::string_view value);
    void AddSection(Section& section, std::string_view name);
    void InsertKeyLine(Section& section, std::string_view key, std::string_view value);
    bool Remove(Section& section, std::string_view key);

    std::uint32_t Insert(Piece piece, std::uint32_t after);
    void Unlink(std::uint32_t index);
    void DropLeadingLineFeed(std::uint32_t index);
    void Link(std::uint32_t first, std::uint32_t second);
    static bool StartsWithLineFeed(const Piece& piece);
    bool EndsWithLineEnd() const;
    std::string_view Own(std::string text);

    std::span<const IniText::Edit> edits_;
    std::string_view lineEnd_;
    std::vector<Piece> pieces_;
    std::uint32_t head_ = kNone;
    std::uint32_t tail_ = kNone;
    std::unordered_map<std::string, Section> sections_;  // every section the edits name, folded
    std::deque<std::string> owned_;                      // the text of new and changed lines
};

}  // namespace kitforge
