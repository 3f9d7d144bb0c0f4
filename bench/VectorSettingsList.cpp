/*
 * Keeps settings rows in a vector, where a row's number is its position, and passes the table
 * index of a shown row to the settings table as its selection.
 */
#include "bench/VectorSettingsList.h"

#include "settings/SettingsTable.h"

namespace kitforge {

int VectorSettingsList::RowCount() const {
    return static_cast<int>(rows_.size());
}

int VectorSettingsList::RowTableIndex(int row) const {
    return IsRow(row) ? rows_[static_cast<std::size_t>(row)].tableIndex : -1;
}

std::optional<int> VectorSettingsList::AppendRow(std::string_view text) {
    // The row stays at index -1 until SetRowTableIndex links it to a setting.
    rows_.push_back(Row{std::string(text), -1});
    return RowCount() - 1;
}

void VectorSettingsList::SetRowTableIndex(int row, int index) {
    if (IsRow(row)) {
        rows_[static_cast<std::size_t>(row)].tableIndex = index;
    }
}

void VectorSettingsList::SelectAndShowRow(int row) {
    table_.SetSelectedIndex(RowTableIndex(row));
}

bool VectorSettingsList::IsRow(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < rows_.size();
}

}  // namespace kitforge
