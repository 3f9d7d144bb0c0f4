#include "platform/CodePage.h"

#include "base/Utf16Text.h"
#include "platform/AnsiCodePages.h"
#include "platform/windows/WideText.h"

#include <windows.h>

namespace kitforge {

namespace {

int Length(std::size_t size) {
    return static_cast<int>(size);
}

// The characters of bytes that all decode, or nothing when one of them does not.
std::optional<std::wstring> WideOfWhole(std::string_view bytes, UINT codePage) {
    const int units = ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(),
                                            Length(bytes.size()), nullptr, 0);
    if (units <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    ::MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), Length(bytes.size()),
                          wide.data(), units);
    return wide;
}

// The bytes of the character at the start of bytes: two for a lead byte with a byte after it.
std::size_t CharacterBytes(std::string_view bytes, UINT codePage) {
    const auto lead = static_cast<BYTE>(bytes.front());
    return bytes.size() > 1 && ::IsDBCSLeadByteEx(codePage, lead) ? 2 : 1;
}

// Character by character, for bytes that do not all decode: each one that does not is kept.
std::string TextOfEach(std::string_view bytes, UINT codePage) {
    std::string text;
    while (!bytes.empty()) {
        const std::size_t length = CharacterBytes(bytes, codePage);
        if (const std::optional<std::wstring> wide =
                WideOfWhole(bytes.substr(0, length), codePage)) {
            text += TextFromWide(*wide);
            bytes.remove_prefix(length);
        } else {
            text.push_back(bytes.front());
            bytes.remove_prefix(1);
        }
    }
    return text;
}

// The bytes of well-formed UTF-8 text, or nothing when a character has no form of its own in
// the code page: one that would come out as the default character or as a look-alike.
std::optional<std::string> BytesOfWellFormed(std::string_view text, UINT codePage) {
    if (text.empty()) {
        return std::string();
    }
    const std::wstring wide = WideFromText(text);
    BOOL usedDefault = FALSE;
    const int size = ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(),
                                           Length(wide.size()), nullptr, 0, nullptr, &usedDefault);
    if (size <= 0 || usedDefault) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), Length(wide.size()),
                          bytes.data(), size, nullptr, &usedDefault);
    return bytes;
}

}  // namespace

int AnsiCodePage() {
    return static_cast<int>(::GetACP());
}

std::string TextFromCodePage(std::string_view bytes, int codePage) {
    const auto page = static_cast<UINT>(codePage);
    if (codePage == kUtf8CodePage || bytes.empty()) {
        return std::string(bytes);
    }
    if (const std::optional<std::wstring> wide = WideOfWhole(bytes, page)) {
        return TextFromWide(*wide);
    }
    return TextOfEach(bytes, page);
}

std::optional<std::string> CodePageFromText(std::string_view text, int codePage) {
    const auto page = static_cast<UINT>(codePage);
    if (codePage == kUtf8CodePage) {
        return std::string(text);
    }
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const std::string_view run = text.substr(0, WellFormedUtf8Length(text));
        const std::optional<std::string> converted = BytesOfWellFormed(run, page);
        if (!converted) {
            return std::nullopt;
        }
        bytes += *converted;
        text.remove_prefix(run.size());
        if (!text.empty()) {
            bytes.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    return bytes;
}

}  // namespace kitforge
