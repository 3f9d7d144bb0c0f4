#pragma once

#include <optional>
#include <string_view>

namespace kitforge {

// The ANSI code pages of Windows: the single-byte 874 and 1250-1258, the double-byte 932, 936,
// 949 and 950, and 65001, UTF-8, which a Windows system may be set to use in their place.
// A system without such a setting takes the one that Windows gives the user's locale.

inline constexpr int kUtf8CodePage = 65001;

// The environment variable that names the code page on a system without an ANSI code page of
// its own, for an administrator who prepares a set for another region.
inline constexpr const char* kCodePageVariable = "KITFORGE_CODE_PAGE";

// The ANSI code page that Windows uses for a POSIX locale name (language[_territory][.codeset]
// [@modifier], as in LANG): "de_DE.UTF-8" gives 1252, "ru_RU" 1251, "ja_JP" 932. The codeset
// is ignored: Windows knows the language and region only. C, POSIX, an empty name and every
// locale without a code page of its own give 1252.
int CodePageOfLocale(std::string_view locale);

// The code page that a setting names: its number, alone or after "cp" (in any case), such as
// "1251" or "CP1251". Nothing for any other text and for a number that is no ANSI code page.
std::optional<int> ParseCodePage(std::string_view setting);

}  // namespace kitforge
