#include "settings/SettingsTable.h"

#include "base/AsciiCase.h"
#include "base/WhiteSpace.h"
#include "options/IniText.h"
#include "options/OptionsFile.h"
#include "options/UnholdableText.h"
#include "settings/SettingText.h"

#include <utility>
#include <vector>

namespace kitforge {

namespace {

constexpr std::string_view kCustomSection = "Custom";

// The views refer to string literals, which live as long as the program; BuildCatalogue copies
// them into strings the entries own.
struct CatalogueRow {
    std::string_view name;
    std::string_view label;
    SettingKind kind;
    std::string_view defaultValue;
    std::string_view description;
};

// The position in this array is the setting's table index and also sets the order in which present
// settings are listed. A default is only kept beside the value: it is not filled in when the file
// has no such key.
constexpr std::array<CatalogueRow, 14> kCatalogue{{
    {"PopServer", "POP Server Name", SettingKind::Text, "", "The name of your POP server"},
    {"POPAccount", "POP Account", SettingKind::Text, "",
     "The user's POP account. You may want to set this to the name of your POP server so that "
     "the users only need to enter their names."},
    {"SMTPServer", "SMTP Server Name", SettingKind::Text, "", "The name of your SMTP server"},
    {"SmtpAuthAllowed", "SMTP Authorization Allowed?", SettingKind::YesNo, "1",
     "Indicates whether SMTP authorization is allowed. 1 for yes or 0 for no."},
    {"SmtpAuthRequired", "SMTP Authorization Required?", SettingKind::YesNo, "0",
     "Indicates whether SMTP authorization is required. 1 for yes or 0 for no."},
    {"SmtpAuthBanished", "SMTP Authorizations Disallowed", SettingKind::Text, "",
     "The value is a comma-separated list of SMTP authentication schemes whose use is to be "
     "disallowed. Users who are especially concerned about security should set it to "
     "\"LOGIN,PLAIN\", as this ensures that your SMTP server password will always be strongly "
     "encrypted when it goes over the network. Users of IPSWITCH's Imail SMTP server should set "
     "it to \"CRAM-MD5\" so as to avoid a bug of theirs."},
    {"UseAcapServer", "Use ACAP Server?", SettingKind::YesNo, "0",
     "Indicates whether users should get their Morvik configuration from an ACAP server. 1 for "
     "yes or 0 for no."},
    {"ACAPServer", "ACAP Server Name", SettingKind::Text, "", "The name of your ACAP server"},
    {"ACAPPort", "ACAP Port Number", SettingKind::Number, "",
     "The number of the port that should be used in communicating with your ACAP server"},
    {"ReturnAddress", "Email Return Address", SettingKind::Text, "",
     "The user's return address. You may want to preset part of this for all users"},
    {"AutoReceiveAttachments", "Auto-receive Attachments?", SettingKind::YesNo, "1",
     "If 1, attachments will automatically be downloaded and expanded. If 0, this will not "
     "happen."},
    {"AutoReceiveAttachmentsDirectory", "Auto-receive Attachments Folder", SettingKind::Text, "",
     "The folder in which auto-received attachments will be stored"},
    {"LeaveOnServerDays", "Days to Leave on Server", SettingKind::Number, "0",
     "The number of days mail should be left on the POP server"},
    {"DomainQualifier", "Domain Qualifier", SettingKind::Text, "",
     "Domain name to automatically add to addresses"},
}};

// For a number, "007" becomes "7" and "abc" becomes "0". For yes or no, any value other than zero
// becomes "1", so "5" and "-3" both do. An empty text of either kind becomes "0".
std::string NormalisedValue(const std::string& trimmed, SettingKind kind) {
    if (kind == SettingKind::Text) {
        return trimmed;
    }
    const std::int32_t number = setting_text::IntegerValue(trimmed);
    if (kind == SettingKind::YesNo && number != 0) {
        return "1";
    }
    return setting_text::DecimalText(number);
}

std::string Quoted(std::string_view prefix, std::string_view text, std::string_view suffix) {
    std::string message(prefix);
    message.append("\"").append(text).append("\"").append(suffix);
    return message;
}

// The write of each row's setting, in row order, and the table index of each, into indexes
// unless it is null.
std::vector<OptionsWrite> WritesOf(const SettingsTable& table, const SettingsList& list,
                                   std::vector<int>* indexes) {
    std::vector<OptionsWrite> writes;
    for (int row = 0; row < list.RowCount(); ++row) {
        const int index = list.RowTableIndex(row);
        // A row that refers to no setting has nothing to write.
        if (table.IsInUse(index)) {
            writes.push_back(
                {kCustomSection, table.name(index), std::string_view(table.value(index))});
            if (indexes != nullptr) {
                indexes->push_back(index);
            }
        }
    }
    return writes;
}

}  // namespace

bool IsStorableSettingName(std::string_view name) {
    return IniText::IsStorableKey(name);
}

// The table is created on the first call and shared by all later callers.
SettingsTable& SettingsTable::Instance() {
    static SettingsTable table;
    return table;
}

// The catalogue's values come from one read of the options file, not one read per setting.
void SettingsTable::BuildCatalogue(const OptionsFile& file) {
    selectedIndex_ = -1;
    std::array<std::string_view, kCatalogue.size()> names{};
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        names[i] = kCatalogue[i].name;
    }
    const std::vector<std::string> stored = file.ReadStrings(kCustomSection, names);
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        const CatalogueRow& row = kCatalogue[i];
        LoadedSetting loaded = Loaded(stored[i], row.kind);
        entries_[i] = Entry{std::string(row.name),
                            std::string(row.label),
                            row.kind,
                            std::string(row.description),
                            std::move(loaded.value),
                            std::string(row.defaultValue),
                            loaded.present};
    }
    builtinCount_ = static_cast<int>(kCatalogue.size());
}

LoadedSetting SettingsTable::LoadSetting(const OptionsFile& file, std::string_view name,
                                         SettingKind kind) {
    return Loaded(file.ReadString(kCustomSection, name), kind);
}

// Presence is judged by the trimmed text, not by the normalised value. A missing number loads as
// "0" and would otherwise look like a setting found in the file.
LoadedSetting SettingsTable::Loaded(std::string_view stored, SettingKind kind) {
    const std::string trimmed = Trim(stored);
    return LoadedSetting{NormalisedValue(trimmed, kind), !trimmed.empty()};
}

void SettingsTable::ListPresentSettings(SettingsList& list) const {
    for (int i = 0; i < builtinCount_; ++i) {
        if (!present(i)) {
            continue;
        }
        // A row the list refuses is passed over, and the remaining settings are still listed.
        if (const std::optional<int> row = list.AppendRow(label(i))) {
            list.SetRowTableIndex(*row, i);
        }
    }
}

// An empty value is accepted for every kind. For yes or no, "01" passes because its value is 1,
// "2" must be 0 or 1, and "-1" is already refused as not numeric because a sign is not a digit.
std::optional<std::string> SettingsTable::ValidateSetting(int index) const {
    const Entry& entry = EntryAt(index);
    if (entry.value.empty() || entry.kind == SettingKind::Text) {
        return std::nullopt;
    }
    if (!setting_text::IsDecimalDigits(entry.value)) {
        return Quoted("The ", entry.label, " setting must be numeric.");
    }
    // A long run of digits saturates at the largest 32-bit value, so it cannot wrap round to 0 or
    // 1 and pass.
    const std::int32_t number = setting_text::IntegerValue(entry.value);
    if (entry.kind == SettingKind::YesNo && number != 0 && number != 1) {
        return Quoted("The ", entry.label, " setting must be 0 or 1.");
    }
    return std::nullopt;
}

AddResult SettingsTable::AddSetting(const OptionsFile& file, SettingsList& list,
                                    std::string_view text, int catalogueIndex) {
    const bool fromCatalogue = IsCatalogueIndex(catalogueIndex);
    if (IsListedByName(list, fromCatalogue ? std::string_view(name(catalogueIndex)) : text)) {
        return AddResult::AddDuplicate;
    }
    if (!fromCatalogue && builtinCount_ + addedCount_ >= MaxSettings) {
        return AddResult::AddTableFull;
    }
    const std::optional<int> row = list.AppendRow(text);
    if (!row) {
        return AddResult::AddListError;
    }
    if (fromCatalogue) {
        list.SetRowTableIndex(*row, catalogueIndex);
    } else {
        ++addedCount_;
        const int index = builtinCount_ + addedCount_ - 1;
        list.SetRowTableIndex(*row, index);
        CreateAddedEntry(file, index, text);
    }
    list.SelectAndShowRow(*row);
    return AddResult::AddOk;
}

std::vector<OptionsWrite> SettingsTable::SettingsWrites(const SettingsList& list) const {
    return WritesOf(*this, list, nullptr);
}

bool SettingsTable::SaveSettings(OptionsFile& file, const SettingsList& list) const {
    // One update for all rows: the file holds every setting or, if it cannot be written, none.
    return file.WriteAll(SettingsWrites(list));
}

std::optional<std::string> SettingsTable::UnholdableSettingMessage(const OptionsFile& file,
                                                                   const SettingsList& list) const {
    std::vector<int> indexes;
    const std::vector<OptionsWrite> writes = WritesOf(*this, list, &indexes);
    const std::optional<std::size_t> refused = file.FirstUnholdable(writes);
    if (!refused) {
        return std::nullopt;
    }
    const int index = indexes[*refused];
    const std::string& shown = label(index).empty() ? name(index) : label(index);
    return UnholdableTextMessage(file.Path(), Quoted("the setting ", shown, ""));
}

std::string SettingsTable::SaveFailureMessage(std::string_view path) {
    return Quoted("Cannot write settings to ", path, ".");
}

bool SettingsTable::IsInUse(int index) const {
    return index >= 0 && index < builtinCount_ + addedCount_;
}

// An index that is not in use is ignored, so callers may pass -1 when no setting is shown.
void SettingsTable::SetValue(int index, std::string newValue) {
    if (IsInUse(index)) {
        entries_[static_cast<std::size_t>(index)].value = std::move(newValue);
    }
}

// An index not in use gives a shared empty entry, so reading needs no check of its own. For a
// valid index the result refers to the array itself, and a later SetValue changes what it shows.
const SettingsTable::Entry& SettingsTable::EntryAt(int index) const {
    static const Entry noSetting;
    return IsInUse(index) ? entries_[static_cast<std::size_t>(index)] : noSetting;
}

// Letter case is ignored, so "popserver" counts as listed when PopServer is. Rows that refer to no
// setting are skipped.
bool SettingsTable::IsListedByName(const SettingsList& list, std::string_view settingName) const {
    for (int row = 0; row < list.RowCount(); ++row) {
        const int index = list.RowTableIndex(row);
        if (IsInUse(index) && EqualsIgnoringAsciiCase(name(index), settingName)) {
            return true;
        }
    }
    return false;
}

void SettingsTable::CreateAddedEntry(const OptionsFile& file, int index,
                                     std::string_view settingName) {
    LoadedSetting loaded = LoadSetting(file, settingName, SettingKind::Text);
    entries_[static_cast<std::size_t>(index)] =
        Entry{std::string(settingName), {}, SettingKind::Text, {},
              std::move(loaded.value),  {}, loaded.present};
}

}  // namespace kitforge
