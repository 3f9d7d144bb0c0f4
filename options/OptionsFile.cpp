#include "options/OptionsFile.h"

#include <vector>

#include "options/IniEncoding.h"
#include "options/IniInteger.h"
#include "options/IniText.h"
#include "options/ProfileFile.h"
#include "options/ProfileValue.h"

namespace kitforge {

namespace {

using EditOutcome = ProfileFile::EditOutcome;

// The key's value as a reader of the file sees it, or nothing when the key is missing.
std::optional<std::string> ValueIn(const IniText& text, std::string_view section,
                                   std::string_view key) {
    const std::optional<std::string_view> value = text.Find(section, key);
    if (!value) {
        return std::nullopt;
    }
    return std::string(ProfileValue(*value));
}

// Runs change on the text of a file's contents and puts the changed text back in the file's
// own encoding. A file whose text decodes inexactly is refused even when change would keep it:
// what change saw is not what the file holds.
template <typename Change>
EditOutcome EditText(std::string& contents, int codePage, const Change& change) {
    const IniEncoding encoding = IniEncoding::Of(contents, codePage);
    IniEncoding::Decoded decoded = encoding.Decode(std::move(contents));
    if (!decoded.exact) {
        return EditOutcome::Refuse;
    }
    IniText text(std::move(decoded.text));
    if (!change(text, encoding)) {
        return EditOutcome::Keep;
    }
    std::optional<std::string> encoded = encoding.Encode(std::move(text).Release());
    if (!encoded) {
        return EditOutcome::Refuse;
    }
    contents = std::move(*encoded);
    return EditOutcome::Replace;
}

bool IsStorable(const OptionsWrite& write) {
    return IniText::IsStorableSection(write.section) && IniText::IsStorableKey(write.key) &&
           (!write.value || IniText::IsStorableValue(*write.value));
}

// The text of a file that decodes exactly stays encodable as long as every piece put in is. A
// key that the file cannot hold is not in it, so its removal puts nothing in.
bool CanHold(const IniEncoding& encoding, const OptionsWrite& write) {
    if (!write.value) {
        return true;
    }
    const auto holds = [&encoding](std::string_view piece) {
        return encoding.Encode(std::string(piece)).has_value();
    };
    return holds(write.section) && holds(write.key) && holds(*write.value);
}

bool Apply(IniText& text, const OptionsWrite& write) {
    return write.value ? text.Set(write.section, write.key, *write.value)
                       : text.Remove(write.section, write.key);
}

}  // namespace

OptionsFile::OptionsFile(std::string path, LockWait wait, int codePage)
    : path_(std::move(path)), wait_(std::move(wait)), codePage_(codePage) {}

std::string OptionsFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    std::optional<std::string> value = StoredValue(section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

int OptionsFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
    const std::optional<std::string> value = StoredValue(section, key);
    if (!value) {
        return defaultValue;
    }
    return ParseIniInteger(*value).value_or(defaultValue);
}

bool OptionsFile::WriteString(std::string_view section, std::string_view key,
                              std::optional<std::string_view> value) {
    const OptionsWrite write{section, key, value};
    if (!IsStorable(write)) {
        return false;
    }
    bool held = true;
    const auto change = [&write, &held](IniText& text, const IniEncoding& encoding) {
        held = CanHold(encoding, write);
        return held && Apply(text, write);
    };
    const bool updated = ProfileFile(path_, wait_).Update([this, &change](std::string& contents) {
        return EditText(contents, codePage_, change);
    });
    return updated && held;
}

bool OptionsFile::WriteAll(std::span<const OptionsWrite> writes) {
    bool allApplied = true;
    const auto change = [&writes, &allApplied](IniText& text, const IniEncoding& encoding) {
        std::vector<IniText::Edit> edits;
        edits.reserve(writes.size());
        for (const OptionsWrite& write : writes) {
            if (IsStorable(write) && CanHold(encoding, write)) {
                edits.push_back({write.section, write.key, write.value});
            } else {
                allApplied = false;
            }
        }
        return text.Apply(edits);
    };
    const bool updated = ProfileFile(path_, wait_).Update([this, &change](std::string& contents) {
        return EditText(contents, codePage_, change);
    });
    return updated && allApplied;
}

bool OptionsFile::WriteInt(std::string_view section, std::string_view key, int value) {
    const std::string text = std::to_string(value);
    return WriteString(section, key, text);
}

std::optional<std::size_t> OptionsFile::FirstUnholdable(
    std::span<const OptionsWrite> writes) const {
    const std::optional<std::string> contents = ProfileFile(path_).Read();
    if (!contents) {
        return std::nullopt;
    }
    const IniEncoding encoding = IniEncoding::Of(*contents, codePage_);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (!CanHold(encoding, writes[i])) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<std::string> OptionsFile::ReadStrings(std::string_view section,
                                                  std::span<const std::string_view> keys) const {
    std::vector<std::string> values(keys.size());
    const std::optional<IniText> text = StoredText();
    if (!text) {
        return values;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        values[i] = ValueIn(*text, section, keys[i]).value_or(std::string());
    }
    return values;
}

std::optional<std::string> OptionsFile::StoredValue(std::string_view section,
                                                    std::string_view key) const {
    const std::optional<IniText> text = StoredText();
    return text ? ValueIn(*text, section, key) : std::nullopt;
}

std::optional<IniText> OptionsFile::StoredText() const {
    std::optional<std::string> contents = ProfileFile(path_).Read();
    if (!contents) {
        return std::nullopt;
    }
    const IniEncoding encoding = IniEncoding::Of(*contents, codePage_);
    return IniText(encoding.Decode(std::move(*contents)).text);
}

}  // namespace kitforge
