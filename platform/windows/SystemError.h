#pragma once

#include <system_error>

namespace kitforge {

// The cause of the failure that GetLastError reports. The common causes become the portable
// ones (no such file, permission denied, ...), so that the program words them as it does on
// every other system; the others keep the system's own code.
std::error_code LastSystemError();
std::error_code SystemError(unsigned long code);

}  // namespace kitforge
