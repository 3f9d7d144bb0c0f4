#pragma once

#include <string>
#include <vector>

namespace kitforge {

// The catalogue's setting names as the settings table defines them, in catalogue order, read
// from a table built without an options file. The table and the wizard state's options-file
// path are left as at process start.
std::vector<std::string> CatalogueNames();

}  // namespace kitforge
