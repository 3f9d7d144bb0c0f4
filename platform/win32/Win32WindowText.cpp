/*
 * Reads a window's text and converts line breaks between LF and CR LF.
 */
#include "platform/win32/Win32WindowText.h"

#include <algorithm>

namespace kitforge {

std::wstring WindowTextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

std::string WithCrLf(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a bare LF gains a CR, so "a\nb" becomes "a\r\nb" and "a\r\nb" stays as it is; i ==
        // 0 guards the look back.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            result += '\r';
        }
        result += text[i];
    }
    return result;
}

std::string WithoutCrLf(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR is dropped only directly before an LF; a lone CR, even at the end, is kept.
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            result += text[i];
        }
    }
    return result;
}

}  // namespace kitforge
