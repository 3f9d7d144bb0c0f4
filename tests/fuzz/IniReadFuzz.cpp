// Fuzzes the reader of the options file: IniEncoding's decoding, the line cursor, IniText::Find,
// ParseIniInteger and OptionsFile's ReadString and ReadInt on a file with the fuzzed bytes.
// Properties: nothing crashes; a file's text is what the reference codec decodes from it (a
// UTF-16 file's as UTF-8), exact exactly when the reference finds every unit readable, and an
// exact text encodes back to the file's bytes; every line the cursor hands out of the text is
// the line the reference scanner sees, with the same kind, name and value; a lookup finds
// exactly what the reference finds; a key the text lacks (or a file that is missing) reads as
// the caller's default.
//
// A file without a mark is taken to be in code page 65001, its bytes as they stand, as the
// reference reads it.
//
// Input layout: byte 0 holds flags (bit 0: take the names from the text's own section
// headers and keys, indexed by bytes 1 and 2; bit 1: swap the ASCII letter case of the names;
// bit 2: read with the file missing); bytes 3 to 6 are the integer default, little-endian;
// then the section, the key and the string default as length-prefixed strings; the rest is
// the file's bytes.

#include "options/IniEncoding.h"
#include "options/IniInteger.h"
#include "options/IniLine.h"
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

namespace kitforge::fuzz {
namespace {

// Reads of many names cost a scan each; this many keep a run fast on long texts.
constexpr std::size_t kMaxEntriesChecked = 32;

struct ReadCase {
    bool namesFromText = false;
    bool swapCase = false;
    bool fileMissing = false;
    std::uint8_t sectionPick = 0;
    std::uint8_t keyPick = 0;
    int intDefault = 0;
    std::string section;
    std::string key;
    std::string stringDefault;
    std::string file;
    std::string text;  // the file's text, as the reference codec decodes it
};

ReadCase Split(FuzzInput& input) {
    ReadCase c;
    const std::uint8_t flags = input.TakeByte();
    c.namesFromText = (flags & 1U) != 0;
    c.swapCase = (flags & 2U) != 0;
    c.fileMissing = (flags & 4U) != 0;
    c.sectionPick = input.TakeByte();
    c.keyPick = input.TakeByte();
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        bits |= static_cast<std::uint32_t>(input.TakeByte()) << shift;
    }
    c.intDefault = static_cast<int>(bits);
    c.section = input.TakeString();
    c.key = input.TakeString();
    c.stringDefault = input.TakeString();
    c.file = input.TakeRest();
    c.text = ReferenceUtf16::Decode(c.file).utf8;
    return c;
}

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

void ChooseNames(ReadCase& c, const ReferenceIni& reference) {
    if (c.namesFromText) {
        const auto entries = reference.Entries();
        if (!entries.empty()) {
            const auto& entry = entries[c.keyPick % entries.size()];
            c.section = entry.section;
            c.key = entry.key;
        } else if (const auto sections = reference.SectionNames(); !sections.empty()) {
            c.section = sections[c.sectionPick % sections.size()];
        }
    }
    if (c.swapCase) {
        c.section = SwapCase(c.section);
        c.key = SwapCase(c.key);
    }
}

void CheckLines(const std::string& text, const ReferenceIni& reference) {
    IniLineCursor cursor(text);
    IniLine line;
    std::size_t index = 0;
    const auto& expected = reference.Lines();
    while (cursor.Next(line)) {
        Require(index < expected.size(), "the cursor finds no more lines than the text has");
        const ReferenceIni::Line& want = expected[index++];
        Require(line.begin == want.offset && line.end - line.begin == want.content.size() &&
                    line.next - line.end == want.ending.size(),
                "each line lies where its line ends put it");
        Require(static_cast<int>(line.kind) == static_cast<int>(want.kind),
                "each line is of the kind its first character makes it");
        Require(line.name == want.name, "names are the trimmed text before = or inside []");
        Require(line.value == want.value, "a value is the text after the first =");
    }
    Require(index == expected.size(), "the cursor finds every line");
}

void CheckFind(const IniText& text, const ReferenceIni& reference, std::string_view section,
               std::string_view key) {
    const std::optional<std::string_view> found = text.Find(section, key);
    const std::optional<std::string> expected = reference.Find(section, key);
    Require(found.has_value() == expected.has_value(), "a key is found exactly when it is there");
    Require(!found || *found == *expected, "a found key gives its value as stored");
}

void CheckAllEntries(const IniText& text, const ReferenceIni& reference) {
    const auto entries = reference.Entries();
    for (std::size_t i = 0; i < entries.size() && i < kMaxEntriesChecked; ++i) {
        CheckFind(text, reference, entries[i].section, entries[i].key);
    }
}

void CheckInteger(std::string_view value) {
    Require(ParseIniInteger(value) == ReferenceIni::Integer(value),
            "a value reads as the number its leading digits give");
}

void CheckDecode(const std::string& file) {
    const ReferenceUtf16::Text expected = ReferenceUtf16::Decode(file);
    const IniEncoding encoding = IniEncoding::Of(file, kUtf8CodePage);
    Require(encoding.IsUtf16() == (ReferenceUtf16::OrderOf(file) != ReferenceUtf16::Order::None),
            "a file is in UTF-16 exactly when it starts with a mark");
    const IniEncoding::Decoded decoded = encoding.Decode(file);
    Require(decoded.text == expected.utf8, "a file's text is what its bytes decode to");
    Require(decoded.exact == expected.clean, "a text is exact exactly when every unit decodes");
    Require(!decoded.exact || encoding.Encode(decoded.text) == file,
            "an exact text encodes back to the file's bytes");
}

// The file-level reads: a key the file's text lacks gives the default, as does a missing file;
// a present key gives its value and its number.
void CheckOptionsFile(const ReadCase& c, const ReferenceIni& reference) {
    static const ScratchFile file;
    if (c.fileMissing) {
        file.Remove();
    } else if (!file.Write(c.file)) {
        return;
    }
    OptionsFile options(file.Path(), {}, kUtf8CodePage);
    std::optional<std::string> stored =
        c.fileMissing ? std::nullopt : reference.Find(c.section, c.key);
    if (stored) {
        stored = ReferenceIni::Unquoted(*stored);
    }
    const std::string read = options.ReadString(c.section, c.key, c.stringDefault);
    Require(read == stored.value_or(c.stringDefault), "ReadString gives the value or default");
    const int number = options.ReadInt(c.section, c.key, c.intDefault);
    const std::optional<int> parsed = stored ? ReferenceIni::Integer(*stored) : std::nullopt;
    Require(number == parsed.value_or(c.intDefault), "ReadInt gives the number or the default");
}

}  // namespace
}  // namespace kitforge::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kitforge;
    using namespace kitforge::fuzz;
    FuzzInput input(data, size);
    ReadCase c = Split(input);
    CheckDecode(c.file);
    const ReferenceIni reference(c.text);
    ChooseNames(c, reference);
    CheckLines(c.text, reference);
    const IniText text(c.text);
    CheckFind(text, reference, c.section, c.key);
    CheckAllEntries(text, reference);
    for (const ReferenceIni::Line& line : reference.Lines()) {
        if (line.kind == ReferenceIni::Kind::Key) {
            CheckInteger(line.value);
        }
    }
    CheckInteger(c.stringDefault);
    CheckOptionsFile(c, reference);
    return 0;
}
