#include "installer_files/CanonicalFolder.h"

#include "base/AsciiCase.h"

#include <algorithm>

namespace kitforge {

namespace {

constexpr char kSeparator = '/';

}  // namespace

std::string MakeCanonical(std::string folder) {
    if (!folder.empty() && folder.back() != kSeparator) {
        folder.push_back(kSeparator);
    }
    return folder;
}

bool SameFolderIgnoringCase(std::string_view first, std::string_view second) {
    return EqualsIgnoringAsciiCase(first, second);
}

}  // namespace kitforge
