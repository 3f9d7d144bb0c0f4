#pragma once

#include <string>

namespace kitforge {

// What the unnamed temporary files (O_TMPFILE) of the program need to get a name.

// Gives the file open as descriptor the name path, which must not exist. False with errno set
// when it cannot: EEXIST when path exists, other errors where the system lets no process link
// an open file or the folder refuses it.
bool LinkDescriptor(int descriptor, const std::string& path);

// A unique part of mkstemp's kind (see platform/TemporaryNames.h). Uniqueness comes from the
// link refusing an existing name, so the part need only vary between attempts and processes.
std::string UniqueSuffix(int attempt);

}  // namespace kitforge
