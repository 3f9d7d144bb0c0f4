#include "installer_files/CanonicalFolder.h"

#include <algorithm>

namespace kitforge {

namespace {

constexpr char kSeparator = '/';

// Only ASCII letters fold: bytes of other characters are left alone, whatever the locale says.
char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string MakeCanonical(std::string folder) {
    if (!folder.empty() && folder.back() != kSeparator) {
        folder.push_back(kSeparator);
    }
    return folder;
}

bool SameFolderIgnoringCase(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second,
                              [](char a, char b) { return FoldAscii(a) == FoldAscii(b); });
}

}  // namespace kitforge
