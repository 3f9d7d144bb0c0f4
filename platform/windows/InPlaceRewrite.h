#pragma once

#include <windows.h>

#include <filesystem>
#include <string_view>

namespace kitforge {

// Rewrites the file at path with contents in place, for a folder in which no temporary file
// can be made. The file must still be the one described by locked and have no other name: a
// second name may lie in another folder, whose file must not change with this one. The end of
// the file is set to the new size before the first byte changes, so a full disk fails the
// write with the file as it was; a write that fails part-way all the same puts the old bytes
// back. Only a crash during the write can leave a file of old and new bytes.
// False, with the file as it was, when the file does not open for reading and writing, is no
// longer the locked file, has more than one name, has no room for the new contents, or a
// write or the flush fails.
bool RewriteInPlace(const std::filesystem::path& path, const BY_HANDLE_FILE_INFORMATION& locked,
                    std::string_view contents);

}  // namespace kitforge
