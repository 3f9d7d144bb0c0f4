#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kitforge {

// The one access layer over the installer's options file: every read and write of the
// wizard goes through it. It holds a single item of state, the current file's path (empty at
// start), and consults the file on disk in each operation, keeping neither its contents nor an
// open file in between. The file's layout and how it is found are those of IniText and
// ProfileFile; values are returned exactly as stored, untrimmed.
class OptionsFile {
public:
    static OptionsFile& Instance();

    OptionsFile(const OptionsFile&) = delete;
    OptionsFile& operator=(const OptionsFile&) = delete;

    // Makes a copy of path the current file for every following operation.
    void SelectFile(std::string_view path);
    // SelectFile with the options-file path of the wizard state.
    void SelectOptionsFile();
    const std::string& CurrentPath() const;

    // The key's value, or defaultValue when the file, its section or the key is missing, no
    // file is selected, or the file is in UTF-16. A present key with an empty value reads empty.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue = {}) const;
    // The key's value read as ParseIniInteger does, or defaultValue where ReadString would give
    // its default or the value is empty or only blanks.
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;

    // Sets the key to value exactly as given, or removes the key when value is nothing
    // (removing a missing key succeeds without touching the file). Returns false, changing
    // nothing, when no file is selected, the section, key or value cannot be stored in the
    // layout (see IniText's IsStorable functions), the file is in UTF-16, or ProfileFile::Update
    // fails (read-only file, missing folder, file that cannot be replaced).
    bool WriteString(std::string_view section, std::string_view key,
                     std::optional<std::string_view> value);
    // WriteString with value as decimal text (a minus sign if negative, then the digits).
    bool WriteInt(std::string_view section, std::string_view key, int value);

private:
    OptionsFile() = default;

    std::optional<std::string> StoredValue(std::string_view section, std::string_view key) const;

    std::string currentPath_;
};

}  // namespace kitforge
