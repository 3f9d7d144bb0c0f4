#include "bench/CatalogueNames.h"

#include "app/WizardState.h"
#include "settings/SettingsTable.h"

namespace kitforge {

std::vector<std::string> CatalogueNames() {
    SettingsTable& table = SettingsTable::Instance();
    table.Reset();
    WizardState::Instance().optionsFilePath.clear();
    table.BuildCatalogue();
    std::vector<std::string> names;
    for (int index = 0; index < table.builtinCount(); ++index) {
        names.push_back(table.name(index));
    }
    table.Reset();
    return names;
}

}  // namespace kitforge
