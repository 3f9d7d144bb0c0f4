#pragma once

#include <string>

namespace kitforge {

// Tells whether the file that path stands for (looked up without regard to the case of its
// name, as ResolveOptionsFileName does) is a regular file that opens for reading and writing
// and that no other writer holds locked, without creating or changing it. False for a missing
// file, a file whose mode lacks the owner's write permission (the options-file writer refuses
// those), a file that does not open for reading and writing, a file locked by a writer, and a
// file that ProfileFile does not accept (a link into another folder, a file too large). The
// folder need not be writable: the writer then rewrites the file in place.
bool OpensForWriting(const std::string& path);

}  // namespace kitforge
