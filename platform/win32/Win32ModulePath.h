#pragma once

#include <string>

namespace kitforge {

// The full path of the program file that runs, in UTF-8.
std::string ModulePath();

}  // namespace kitforge
