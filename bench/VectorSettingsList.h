#pragma once

#include "settings/SettingsList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge {

class SettingsTable;

// The settings page's rows without a list box: texts and table indexes in a vector. It takes
// every row, and showing a row makes its setting the selected one of table, as the page does.
class VectorSettingsList final : public SettingsList {
public:
    explicit VectorSettingsList(SettingsTable& table) : table_(table) {}

    int RowCount() const override;
    // -1 for a row that does not exist.
    int RowTableIndex(int row) const override;
    std::optional<int> AppendRow(std::string_view text) override;
    void SetRowTableIndex(int row, int index) override;
    void SelectAndShowRow(int row) override;

private:
    struct Row {
        std::string text;
        int tableIndex = -1;
    };

    bool IsRow(int row) const;

    SettingsTable& table_;
    std::vector<Row> rows_;
};

}  // namespace kitforge
