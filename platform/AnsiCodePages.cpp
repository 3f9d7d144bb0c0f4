/*
 * Chooses an ANSI code page in two independent ways: from a locale name, or from a code page
 * number given as text. The first cuts the locale into parts, looks them up in kLocales and always
 * yields a number. The second yields nothing unless the number is in kCodePages, which also has
 * 65001, a value that no locale leads to.
 */
#include "platform/AnsiCodePages.h"

#include "base/AsciiCase.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace kitforge {

namespace {

// The fallback for a locale with no match in kLocales, such as "en_US" or an empty one.
constexpr int kWestern = 1252;

struct LocaleCodePage {
    std::string_view locale;  // a language, a language_TERRITORY or a language@modifier
    int codePage;
};

// The code pages that Windows gives these languages as their ANSI code page. A territory or
// a modifier is listed only where it changes the code page of its language.
// clang-format off
constexpr LocaleCodePage kLocales[] = {
    // locale           code page
    {"ar",              1256},
    {"az",              1254},
    {"az@cyrillic",     1251},
    {"ba",              1251},
    {"be",              1251},
    {"bg",              1251},
    {"bs",              1250},
    {"cs",              1250},
    {"el",              1253},
    {"et",              1257},
    {"fa",              1256},
    {"he",              1255},
    {"hr",              1250},
    {"hu",              1250},
    {"iw",              1255},
    {"ja",               932},
    {"kk",              1251},
    {"ko",               949},
    {"ky",              1251},
    {"lt",              1257},
    {"lv",              1257},
    {"mk",              1251},
    {"mn",              1251},
    {"pl",              1250},
    {"ro",              1250},
    {"ru",              1251},
    {"sk",              1250},
    {"sl",              1250},
    {"sq",              1250},
    {"sr",              1251},
    {"sr@latin",        1250},
    {"tg",              1251},
    {"th",               874},
    {"tk",              1250},
    {"tr",              1254},
    {"tt",              1251},
    {"uk",              1251},
    {"ur",              1256},
    {"uz",              1254},
    {"uz@cyrillic",     1251},
    {"vi",              1258},
    {"yi",              1255},
    {"zh",               936},
    {"zh_HK",            950},
    {"zh_MO",            950},
    {"zh_TW",            950},
};
// clang-format on

constexpr int kCodePages[] = {874,  932,  936,  949,  950,  1250, 1251, 1252,
                              1253, 1254, 1255, 1256, 1257, 1258, 65001};

// The comparison is exact and case-sensitive, so "RU" does not find "ru".
std::optional<int> Listed(std::string_view locale) {
    for (const LocaleCodePage& entry : kLocales) {
        if (entry.locale == locale) {
            return entry.codePage;
        }
    }
    return std::nullopt;
}

// Without end in the text, find gives npos and substr returns the whole text.
std::string_view Before(std::string_view text, char end) {
    return text.substr(0, text.find(end));
}

}  // namespace

int CodePageOfLocale(std::string_view locale) {
    const std::size_t at = locale.find('@');
    // The modifier keeps its '@', so that appending it to the language gives the form that
    // kLocales uses.
    const std::string_view modifier = at == std::string_view::npos ? "" : locale.substr(at);
    const std::string_view territory = Before(Before(locale, '@'), '.');
    const std::string_view language = Before(territory, '_');
    const std::string withModifier = std::string(language) + std::string(modifier);
    // The territory is tried before the bare language: "zh_TW.UTF-8" is cut to "zh_TW" and gives
    // 950, not the 936 of "zh", while "ru_RU" is not listed and gives the 1251 of "ru".
    return Listed(territory).value_or(
        Listed(withModifier).value_or(Listed(language).value_or(kWestern)));
}

std::optional<int> ParseCodePage(std::string_view setting) {
    // A bare "cp" keeps its letters and then fails to parse as a number.
    if (setting.size() > 2 && EqualsIgnoringAsciiCase(setting.substr(0, 2), "cp")) {
        setting.remove_prefix(2);
    }
    int codePage = 0;
    const char* end = setting.data() + setting.size();
    const auto [stop, error] = std::from_chars(setting.data(), end, codePage);
    // The digits must reach the end of the text, so "1252x" is refused, and so is a number that is
    // not listed, such as 1259.
    if (setting.empty() || error != std::errc() || stop != end ||
        std::find(std::begin(kCodePages), std::end(kCodePages), codePage) == std::end(kCodePages)) {
        return std::nullopt;
    }
    return codePage;
}

}  // namespace kitforge
