#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsList.h"

namespace kitforge {

// The settings page's rows without a list box: texts and table indexes in a vector. It takes
// every row, and showing a row makes its setting the table's selected one, as the page does.
class VectorSettingsList final : public SettingsList {
public:
    VectorSettingsList() = default;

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

    std::vector<Row> rows_;
};

}  // namespace kitforge
