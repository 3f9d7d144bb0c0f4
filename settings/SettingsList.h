#pragma once

#include <optional>
#include <string_view>

namespace kitforge {

// The ordered rows that decide which settings are preset: each row has a display text and the
// table index of its setting. The settings table reaches the rows only through these primitives,
// so that its logic runs without a user interface; the settings page implements them on its list
// box. Rows are numbered from 0 in the order in which they were appended.
class SettingsList {
public:
    SettingsList(const SettingsList&) = delete;
    SettingsList& operator=(const SettingsList&) = delete;
    virtual ~SettingsList() = default;

    virtual int RowCount() const = 0;
    virtual int RowTableIndex(int row) const = 0;
    // Appends a row at the end; gives its row number, or std::nullopt when the list refuses it.
    virtual std::optional<int> AppendRow(std::string_view text) = 0;
    virtual void SetRowTableIndex(int row, int index) = 0;
    // Makes the row the list's selection and shows its setting.
    virtual void SelectAndShowRow(int row) = 0;

protected:
    SettingsList() = default;
};

}  // namespace kitforge
