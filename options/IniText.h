#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kitforge {

struct IniLine;

// The contents of an initialization file held in memory, read and edited by section and key.
// Names match without regard to ASCII case. Of equal sections only the first is searched and
// edited; in it the first of equal keys is read and replaced, and a removal takes them all.
// Lines above the first header belong to no section. Edits change only the lines they must and
// leave every other byte as it stands. Edits do not check their arguments: callers refuse names and
// values that the IsStorable functions reject, since those would add or split lines.
class IniText {
public:
    // One edit of Apply: the key set to value, or removed when value is nothing.
    struct Edit {
        std::string_view section;
        std::string_view key;
        std::optional<std::string_view> value;
    };

    explicit IniText(std::string text);

    const std::string& Text() const { return text_; }
    std::string Release() && { return std::move(text_); }

    // The key's value exactly as stored, or nothing if the section or the key is missing.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    // Sets the key to value. An existing key line becomes the key as the file spells it, "="
    // and value; a new key follows the section's last key line (or its header); a new section
    // goes at the end. Returns false, changing nothing, if the key already held exactly that
    // value or a value that reads as it (see ProfileValue): the quotes around it stay.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // Deletes the key's line and those of equal keys below it in the section, so that the key
    // reads as missing afterwards. Returns false if there was no such key (no change).
    bool Remove(std::string_view section, std::string_view key);

    // Makes the edits in their order, each as Set or Remove, in one pass over the text however
    // many there are; the text ends exactly as those calls one by one would leave it. Returns
    // true if any edit changed it.
    bool Apply(std::span<const Edit> edits);

    // A section name that reads back as written: no line break, NUL or "]", and no blanks at
    // either end.
    static bool IsStorableSection(std::string_view name);
    // A key name that reads back as written: not empty, no line break, NUL or "=", no blanks
    // at either end, and not starting with "[" or ";".
    static bool IsStorableKey(std::string_view name);
    // A value that stays on its line: no line break and no NUL.
    static bool IsStorableValue(std::string_view value);

private:
    struct Location;

    Location Locate(std::string_view section, std::string_view key) const;
    std::string WithoutKeyLines(const IniLine& first) const;
    std::string_view LineEnd() const;
    bool EndsWithLineEnd() const;
    void AppendSection(std::string_view section, const std::string& keyLine);

    std::string text_;
};

}  // namespace kitforge
