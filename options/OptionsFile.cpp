#include "options/OptionsFile.h"

#include "options/IniInteger.h"
#include "options/IniText.h"
#include "options/ProfileFile.h"
#include "options/ProfileValue.h"

namespace kitforge {

OptionsFile::OptionsFile(std::string path, LockWait wait)
    : path_(std::move(path)), wait_(std::move(wait)) {}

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
    if (!IniText::IsStorableSection(section) || !IniText::IsStorableKey(key) ||
        (value && !IniText::IsStorableValue(*value))) {
        return false;
    }
    const auto edit = [&](std::string& contents) {
        if (IniText::HasUtf16Mark(contents)) {
            return ProfileFile::EditOutcome::Refuse;
        }
        IniText text(std::move(contents));
        const bool changed = value ? text.Set(section, key, *value) : text.Remove(section, key);
        contents = std::move(text).Release();
        return changed ? ProfileFile::EditOutcome::Replace : ProfileFile::EditOutcome::Keep;
    };
    return ProfileFile(path_, wait_).Update(edit);
}

bool OptionsFile::WriteInt(std::string_view section, std::string_view key, int value) {
    const std::string text = std::to_string(value);
    return WriteString(section, key, text);
}

std::optional<std::string> OptionsFile::StoredValue(std::string_view section,
                                                    std::string_view key) const {
    std::optional<std::string> contents = ProfileFile(path_).Read();
    if (!contents || IniText::HasUtf16Mark(*contents)) {
        return std::nullopt;
    }
    const IniText text(std::move(*contents));
    const std::optional<std::string_view> value = text.Find(section, key);
    if (!value) {
        return std::nullopt;
    }
    return std::string(ProfileValue(*value));
}

}  // namespace kitforge
