#pragma once

#include <string>
#include <string_view>

namespace kitforge {

// Comparison without regard to case, as the wizard compares names of settings, sections, keys,
// files and folders: ASCII letters match in either case, every other byte only itself, so
// multi-byte characters compare as units whatever the locale says.
char FoldAscii(char c);
// The text with every ASCII letter folded: a key under which names that match share one entry.
std::string FoldedAscii(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view left, std::string_view right);
bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix);

}  // namespace kitforge
