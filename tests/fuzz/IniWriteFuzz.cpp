// Fuzzes the writer of the options file: IniText::Set and Remove on arbitrary text, and
// OptionsFile's WriteString and WriteInt on a file holding it. Properties: after a set the key
// reads back as written; after a removal it reads as absent; every other key reads as before;
// every other line keeps its bytes and its line end (a last line without one may gain one);
// an edit reports a change exactly when the text changed; names and values that the layout
// cannot hold are refused and change nothing; a write through OptionsFile leaves the file
// holding exactly what the in-memory edit of its text gives, in the file's own encoding, and
// never makes a missing file. The text of a UTF-16 file is its UTF-8 text as the reference
// codec decodes it, and the file then holds the edited text as the reference encodes it in the
// file's byte order behind its mark; a write to a UTF-16 file that does not decode cleanly, or
// whose edited text is not valid UTF-8, is refused and changes nothing; IniEncoding encodes the
// value in either byte order as the reference does, refusing exactly what is not valid UTF-8.
// IniText::Apply of the edit, its key's removal and the edit again leaves what Set and Remove
// one by one leave.
//
// A file without a mark is taken to be in code page 65001, its bytes as they stand, as the
// reference reads it.
//
// Input layout: byte 0 holds flags (bit 0: remove instead of set; bit 1: also write through
// OptionsFile; bit 2: take the section from the text's headers, indexed by byte 1; bit 3: take
// the key from the text's keys, indexed by byte 2; bit 4: swap the ASCII letter case of taken
// names; bit 5: the file is missing; bit 6: write the value's first four bytes as a number with
// WriteInt); then the section, the key and the value as length-prefixed strings; the rest is
// the file's bytes.

#include "options/IniEncoding.h"
#include "options/IniText.h"
#include "options/OptionsFile.h"
#include "platform/AnsiCodePages.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/ReferenceIni.h"
#include "tests/fuzz/ReferenceUtf16.h"
#include "tests/fuzz/ScratchFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge::fuzz {
namespace {

using Line = ReferenceIni::Line;

// Reads of many names cost a scan each; this many keep a run fast on long texts.
constexpr std::size_t kMaxEntriesChecked = 32;

struct WriteCase {
    std::uint8_t flags = 0;
    std::uint8_t sectionPick = 0;
    std::uint8_t keyPick = 0;
    std::string section;
    std::string key;
    std::string value;
    int number = 0;  // the value as a number, when it is written with WriteInt
    std::string file;
    std::string text;  // the file's text, as the reference codec decodes it
    ReferenceUtf16::Order order = ReferenceUtf16::Order::None;
    bool clean = true;  // the text encodes back to the file

    bool Removes() const { return (flags & 1U) != 0; }
    bool ThroughFile() const { return (flags & 2U) != 0; }
    bool FileMissing() const { return (flags & 32U) != 0; }
    bool AsNumber() const { return !Removes() && (flags & 64U) != 0; }
};

std::string SwapCase(std::string name) {
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

int NumberOf(std::string_view bytes) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i) {
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return static_cast<int>(bits);
}

WriteCase Split(FuzzInput& input) {
    WriteCase c;
    c.flags = input.TakeByte();
    c.sectionPick = input.TakeByte();
    c.keyPick = input.TakeByte();
    c.section = input.TakeString();
    c.key = input.TakeString();
    c.value = input.TakeString();
    c.file = input.TakeRest();
    c.order = ReferenceUtf16::OrderOf(c.file);
    ReferenceUtf16::Text decoded = ReferenceUtf16::Decode(c.file);
    c.text = std::move(decoded.utf8);
    c.clean = decoded.clean;
    if (c.AsNumber()) {
        c.number = NumberOf(c.value);
        c.value = std::to_string(c.number);
    }
    return c;
}

// Edits of names that the text already holds reach the paths that replace and remove lines.
void ChooseNames(WriteCase& c, const ReferenceIni& before) {
    const bool swap = (c.flags & 16U) != 0;
    const std::vector<std::string> sections = before.SectionNames();
    if ((c.flags & 4U) != 0 && !sections.empty()) {
        c.section = sections[c.sectionPick % sections.size()];
        c.section = swap ? SwapCase(c.section) : c.section;
    }
    const std::vector<ReferenceIni::Entry> entries = before.Entries();
    if ((c.flags & 8U) != 0 && !entries.empty()) {
        c.key = entries[c.keyPick % entries.size()].key;
        c.key = swap ? SwapCase(c.key) : c.key;
    }
}

bool IsStorable(const WriteCase& c) {
    return IniText::IsStorableSection(c.section) && IniText::IsStorableKey(c.key) &&
           (c.Removes() || IniText::IsStorableValue(c.value));
}

bool IsEditedKey(const WriteCase& c, const ReferenceIni::Entry& entry) {
    return ReferenceIni::SameName(entry.section, c.section) &&
           ReferenceIni::SameName(entry.key, c.key);
}

void CheckOtherKeys(const WriteCase& c, const ReferenceIni& before, const ReferenceIni& after) {
    for (const ReferenceIni* source : {&before, &after}) {
        const std::vector<ReferenceIni::Entry> entries = source->Entries();
        for (std::size_t i = 0; i < entries.size() && i < kMaxEntriesChecked; ++i) {
            const ReferenceIni::Entry& entry = entries[i];
            if (!IsEditedKey(c, entry)) {
                Require(
                    before.Find(entry.section, entry.key) == after.Find(entry.section, entry.key),
                    "every other key reads as before");
            }
        }
    }
}

// The lines of the first section of that name that hold the key: all of them go on removal.
std::vector<std::size_t> KeyLines(const ReferenceIni& ini, std::string_view section,
                                  std::string_view key) {
    std::vector<std::size_t> found;
    const std::optional<std::size_t> first = ini.Locate(section, key);
    const std::vector<Line>& lines = ini.Lines();
    for (std::size_t i = first.value_or(lines.size()); i < lines.size(); ++i) {
        if (lines[i].kind == ReferenceIni::Kind::Section) {
            break;
        }
        if (lines[i].kind == ReferenceIni::Kind::Key &&
            ReferenceIni::SameName(lines[i].name, key)) {
            found.push_back(i);
        }
    }
    return found;
}

std::vector<Line> Without(const std::vector<Line>& lines, const std::vector<std::size_t>& drop) {
    std::vector<Line> kept;
    std::size_t next = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (next < drop.size() && drop[next] == i) {
            ++next;
        } else {
            kept.push_back(lines[i]);
        }
    }
    return kept;
}

// Where removing a line brings a lone CR and an LF together, they read as one CRLF: the empty
// line that the LF ended merges into the line above. No removal can keep both apart, and an
// empty line means nothing to a reader, so that is what a removal is expected to leave.
std::vector<Line> JoinedAtRemovals(const std::vector<Line>& lines,
                                   const std::vector<std::size_t>& removed) {
    std::vector<Line> joined;
    std::size_t next = 0;
    bool gapBefore = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (next < removed.size() && removed[next] == i) {
            ++next;
            gapBefore = true;
            continue;
        }
        const bool merges = gapBefore && !joined.empty() && joined.back().ending == "\r" &&
                            lines[i].content.empty() && lines[i].ending == "\n";
        gapBefore = false;
        if (merges) {
            joined.back().ending = "\r\n";
        } else {
            joined.push_back(lines[i]);
        }
    }
    return joined;
}

// Compares lines by their bytes, not by where they stand; a line that had no line end (the
// text's last) may have gained one.
void RequireSameLines(const std::vector<Line>& expected, const std::vector<Line>& actual) {
    Require(expected.size() == actual.size(), "an edit adds or removes only the key's lines");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        Require(expected[i].content == actual[i].content, "every other line keeps its bytes");
        Require(expected[i].ending == actual[i].ending ||
                    (expected[i].ending.empty() && !actual[i].ending.empty()),
                "every other line keeps its line end");
    }
}

void CheckRemove(const WriteCase& c, const ReferenceIni& before, const ReferenceIni& after) {
    Require(!after.Find(c.section, c.key), "a removed key reads as absent");
    const std::vector<std::size_t> removed = KeyLines(before, c.section, c.key);
    RequireSameLines(JoinedAtRemovals(before.Lines(), removed), after.Lines());
}

bool HasSection(const ReferenceIni& ini, std::string_view section) {
    for (const std::string& name : ini.SectionNames()) {
        if (ReferenceIni::SameName(name, section)) {
            return true;
        }
    }
    return false;
}

void CheckSet(const WriteCase& c, const ReferenceIni& before, const ReferenceIni& after) {
    const std::optional<std::string> held = before.Find(c.section, c.key);
    if (held && (*held == c.value || ReferenceIni::Unquoted(*held) == c.value)) {
        Require(before.Lines() == after.Lines(),
                "setting the value a key reads as changes nothing");
        return;
    }
    Require(after.Find(c.section, c.key) == c.value, "a set key reads back as written");
    const std::size_t line = *after.Locate(c.section, c.key);
    const Line& written = after.Lines()[line];
    std::vector<std::size_t> added{line};
    if (const std::optional<std::size_t> old = before.Locate(c.section, c.key)) {
        Require(*old == line, "a replaced key stays on its line");
        Require(written.content == before.Lines()[line].name + "=" + c.value,
                "a replaced line is the key as the file spells it, = and the value");
        RequireSameLines(Without(before.Lines(), {line}), Without(after.Lines(), added));
        return;
    }
    Require(written.content == c.key + "=" + c.value && !written.ending.empty(),
            "a new key line is the key, = and the value, with a line end");
    if (!HasSection(before, c.section)) {
        Require(line == after.Lines().size() - 1, "a new section goes at the end");
        added.insert(added.begin(), line - 1);
    }
    RequireSameLines(before.Lines(), Without(after.Lines(), added));
}

void CheckRefused(const WriteCase& c) {
    static const ScratchFile file;
    if (!file.Write(c.file)) {
        return;
    }
    OptionsFile options(file.Path(), {}, kUtf8CodePage);
    const std::optional<std::string_view> value =
        c.Removes() ? std::nullopt : std::optional<std::string_view>(c.value);
    Require(!options.WriteString(c.section, c.key, value), "an unstorable write is refused");
    Require(file.Read() == c.file, "a refused write leaves the file as it was");
}

// What the file holds after a write whose edit of its text gives edited; nothing if the write
// is refused.
std::optional<std::string> WrittenFile(const WriteCase& c, const std::string& edited) {
    if (!c.clean) {
        return std::nullopt;
    }
    return ReferenceUtf16::Encode(edited, c.order);
}

void CheckThroughFile(const WriteCase& c, const std::string& expected) {
    static const ScratchFile file;
    if (c.FileMissing()) {
        file.Remove();
    } else if (!file.Write(c.file)) {
        return;
    }
    OptionsFile options(file.Path(), {}, kUtf8CodePage);
    bool written = false;
    if (c.AsNumber()) {
        written = options.WriteInt(c.section, c.key, c.number);
    } else {
        written = options.WriteString(c.section, c.key,
                                      c.Removes() ? std::nullopt : std::optional(c.value));
    }
    const std::optional<std::string> stored = file.Read();
    if (c.FileMissing()) {
        Require(written == expected.empty(), "a missing file takes only a write of nothing");
        Require(!stored, "a missing file is never made");
        return;
    }
    const std::optional<std::string> wanted = WrittenFile(c, expected);
    if (!wanted) {
        Require(!written && stored == c.file,
                "a UTF-16 write that cannot keep the file exact is refused and changes nothing");
        return;
    }
    Require(written, "a storable write to a writable file succeeds");
    Require(stored == *wanted, "the file holds what the edit gives, in the file's encoding");
    if (c.AsNumber()) {
        Require(options.ReadInt(c.section, c.key, 0) == c.number, "a written number reads back");
    }
}

// A missing file is edited as an empty one.
std::string EditedEmpty(const WriteCase& c) {
    IniText text("");
    if (c.Removes()) {
        text.Remove(c.section, c.key);
    } else {
        text.Set(c.section, c.key, c.value);
    }
    return text.Text();
}

void CheckEncode(const std::string& text) {
    using Order = ReferenceUtf16::Order;
    for (const Order order : {Order::Little, Order::Big}) {
        const IniEncoding encoding =
            IniEncoding::Of(order == Order::Big ? "\xFE\xFF" : "\xFF\xFE", kUtf8CodePage);
        Require(encoding.Encode(text) == ReferenceUtf16::Encode(text, order),
                "a text is encoded as the reference encodes it, and refused where it is not UTF-8");
    }
}

void CheckRun(const WriteCase& c) {
    const std::optional<std::string_view> value =
        c.Removes() ? std::nullopt : std::optional<std::string_view>(c.value);
    const IniText::Edit edits[] = {
        {c.section, c.key, value}, {c.section, c.key, std::nullopt}, {c.section, c.key, value}};
    IniText oneByOne(c.text);
    bool changed = false;
    for (const IniText::Edit& edit : edits) {
        changed = (edit.value ? oneByOne.Set(edit.section, edit.key, *edit.value)
                              : oneByOne.Remove(edit.section, edit.key)) ||
                  changed;
    }
    IniText run(c.text);
    Require(run.Apply(edits) == changed, "a run of edits reports a change as the edits do");
    Require(run.Text() == oneByOne.Text(), "a run of edits leaves what the edits one by one leave");
}

void CheckEdit(const WriteCase& c) {
    const ReferenceIni before(c.text);
    IniText text(c.text);
    const bool changed =
        c.Removes() ? text.Remove(c.section, c.key) : text.Set(c.section, c.key, c.value);
    Require(changed == (text.Text() != c.text),
            "an edit reports a change exactly when it makes one");
    const ReferenceIni after(text.Text());
    const std::optional<std::string_view> found = text.Find(c.section, c.key);
    Require(found == after.Find(c.section, c.key), "the edited text reads like the reference");
    if (c.Removes()) {
        CheckRemove(c, before, after);
    } else {
        CheckSet(c, before, after);
    }
    CheckOtherKeys(c, before, after);
    CheckRun(c);
    if (c.ThroughFile()) {
        CheckThroughFile(c, c.FileMissing() ? EditedEmpty(c) : text.Text());
    }
}

}  // namespace
}  // namespace kitforge::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kitforge::fuzz;
    FuzzInput input(data, size);
    WriteCase c = Split(input);
    ChooseNames(c, ReferenceIni(c.text));
    CheckEncode(c.value);
    if (IsStorable(c)) {
        CheckEdit(c);
    } else {
        CheckRefused(c);
    }
    return 0;
}
