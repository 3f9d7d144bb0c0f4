#pragma once

#include "options/OptionsFile.h"
#include "settings/SettingKind.h"
#include "settings/SettingsList.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge {

// Results of SettingsTable::AddSetting. The Add Setting dialog reports every one but AddOk.
enum class AddResult {
    AddOk = 0,         // the setting is listed and its row selected and shown
    AddTableFull = 1,  // a setting added by name needs a new entry and all entries are in use
    AddDuplicate = 2,  // a listed setting already has that name
    AddListError = 3,  // the list refused the new row
};

// A setting's value as it was read from section Custom of the options file.
struct LoadedSetting {
    std::string value;     // trimmed, then normalised by the setting's kind
    bool present = false;  // the file held a value that is not empty after trimming
};

// True when the name can be written as a key of section Custom and read back as the same key,
// by the options file's own rule for keys. The caller passes the name trimmed and not empty.
bool IsStorableSettingName(std::string_view name);

// The store of the client settings that the wizard presets: first the built-in catalogue, then
// the settings added by name, in the order of their addition. Entries are never freed or reused
// while the table lives. An index is in use when it is at least 0 and below
// builtinCount() + addedCount(); every operation treats any other index as no setting at all,
// and the field readers give empty fields (kind Text) for it. The table keeps no options file:
// each operation that reads or writes one takes it.
class SettingsTable {
public:
    static constexpr int MaxSettings = 100;

    // The wizard's one table, which only the pages touch; anything else makes a table of its own.
    static SettingsTable& Instance();

    SettingsTable() = default;
    SettingsTable(const SettingsTable&) = delete;
    SettingsTable& operator=(const SettingsTable&) = delete;
    SettingsTable(SettingsTable&&) = default;
    SettingsTable& operator=(SettingsTable&&) = default;
    ~SettingsTable() = default;

    // Defines the 14 catalogue entries and loads each one's value from file; sets selectedIndex
    // to -1. Runs once per run, before anything is added.
    void BuildCatalogue(const OptionsFile& file);

    // Reads key `name` of section Custom from file; a missing file, section or key reads as
    // empty.
    static LoadedSetting LoadSetting(const OptionsFile& file, std::string_view name,
                                     SettingKind kind);
    // A value as the options file stores it, trimmed and normalised for kind.
    static LoadedSetting Loaded(std::string_view stored, SettingKind kind);

    // Appends a row, under its label, for each catalogue entry that was present when loaded, in
    // catalogue order. A row the list refuses is left out and the rest are still tried.
    void ListPresentSettings(SettingsList& list) const;

    // std::nullopt when the value of the entry may be written; otherwise the warning to show,
    // naming the entry's label. The value is neither trimmed nor changed.
    std::optional<std::string> ValidateSetting(int index) const;

    // Lists a catalogue entry again (catalogueIndex names it) or a setting by name
    // (catalogueIndex -1, or any index that names no catalogue entry), then selects and shows
    // the new row; a setting added by name takes its value from file. On any result but AddOk
    // neither the list nor the table has changed.
    AddResult AddSetting(const OptionsFile& file, SettingsList& list, std::string_view text,
                         int catalogueIndex);

    // The writes of every row's setting into section Custom, in row order; a row that refers to
    // no setting has none. They refer to the table's names and values.
    std::vector<OptionsWrite> SettingsWrites(const SettingsList& list) const;
    // Makes SettingsWrites, every row tried even after a failed write, into file, in one
    // update that waits for another program's lock as the file's wait says. False when any
    // write failed; the caller then shows SaveFailureMessage(file.Path()).
    bool SaveSettings(OptionsFile& file, const SettingsList& list) const;
    // The warning that the settings could not be written to the options file at path.
    static std::string SaveFailureMessage(std::string_view path);
    // The warning for the first row whose setting's name or value file cannot hold in its code
    // page, naming the file and the setting by its label (or its name, for one added by name);
    // nothing when the file holds every row. SaveSettings would leave such a row out, so the
    // caller shows this and writes nothing.
    std::optional<std::string> UnholdableSettingMessage(const OptionsFile& file,
                                                        const SettingsList& list) const;

    int builtinCount() const { return builtinCount_; }
    int addedCount() const { return addedCount_; }
    int selectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index) { selectedIndex_ = index; }
    bool IsInUse(int index) const;

    const std::string& name(int index) const { return EntryAt(index).name; }
    const std::string& label(int index) const { return EntryAt(index).label; }
    SettingKind kind(int index) const { return EntryAt(index).kind; }
    const std::string& description(int index) const { return EntryAt(index).description; }
    const std::string& value(int index) const { return EntryAt(index).value; }
    const std::string& defaultValue(int index) const { return EntryAt(index).defaultValue; }
    bool present(int index) const { return EntryAt(index).present; }
    // Ignored for an index that is not in use.
    void SetValue(int index, std::string newValue);

private:
    struct Entry {
        std::string name;
        std::string label;  // empty for a setting added by name
        SettingKind kind = SettingKind::Text;
        std::string description;  // empty for a setting added by name
        std::string value;
        std::string defaultValue;  // empty when the setting has no default
        bool present = false;
    };

    const Entry& EntryAt(int index) const;
    bool IsCatalogueIndex(int index) const { return index >= 0 && index < builtinCount_; }
    bool IsListedByName(const SettingsList& list, std::string_view settingName) const;
    void CreateAddedEntry(const OptionsFile& file, int index, std::string_view settingName);

    std::array<Entry, MaxSettings> entries_{};
    int builtinCount_ = 0;
    int addedCount_ = 0;
    int selectedIndex_ = -1;
};

}  // namespace kitforge
