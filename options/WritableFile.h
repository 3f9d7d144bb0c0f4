#pragma once

#include <string>

namespace kitforge {

// Tells whether the file that path stands for (looked up without regard to the case of its
// name, as ResolveOptionsFileName does) is a regular file that opens for reading and writing
// and that no other writer holds locked, without creating or changing it. False for a missing
// file, a file whose mode lacks the owner's write permission (the options-file writer refuses
// those), a file that does not open for reading and writing, and a file locked by a writer.
bool OpensForWriting(const std::string& path);

}  // namespace kitforge
