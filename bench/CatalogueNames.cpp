/*
 * Builds a temporary settings table and copies its builtin names out by index, so that the result
 * outlives the table.
 */
#include "bench/CatalogueNames.h"

#include "options/OptionsFile.h"
#include "settings/SettingsTable.h"

namespace kitforge {

std::vector<std::string> CatalogueNames() {
    SettingsTable table;
    table.BuildCatalogue(OptionsFile(""));
    std::vector<std::string> names;
    for (int index = 0; index < table.builtinCount(); ++index) {
        names.push_back(table.name(index));
    }
    return names;
}

}  // namespace kitforge
