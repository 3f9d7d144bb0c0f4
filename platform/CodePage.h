#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kitforge {

// Text in one of the ANSI code pages of Windows (see AnsiCodePages.h), through the system's own
// converter. The program's texts are UTF-8; a byte that does not decode in the code page is
// kept as it stands in the text, as a byte that is no part of well-formed UTF-8 (the escape
// that the framework's UTF-16 conversions carry as the lone surrogate U+DC00 + byte), and is
// encoded back as itself.

// The code page in which the installer's profile functions read a file without a byte-order
// mark. On Windows, the system's ANSI code page. Elsewhere, the code page named by the
// environment variable kCodePageVariable when it names one, else the one that Windows gives
// the user's locale (LC_ALL, LC_CTYPE or LANG, the first that is set; see CodePageOfLocale).
int AnsiCodePage();

// The text that bytes in the code page hold. An escaped byte may meet the bytes beside it in
// a well-formed UTF-8 sequence: callers that must give the bytes back check that
// CodePageFromText of the text does.
std::string TextFromCodePage(std::string_view bytes, int codePage);

// The bytes in the code page that hold text, each escaped byte as itself. Nothing when a
// character of the text has no form in the code page: no replacement and no look-alike is put
// in its place.
std::optional<std::string> CodePageFromText(std::string_view text, int codePage);

}  // namespace kitforge
