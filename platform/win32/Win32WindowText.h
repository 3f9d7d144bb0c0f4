#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace kitforge {

// A window's text as the window holds it, in UTF-16.
std::wstring WindowTextOf(HWND window);

// A multi-line edit field breaks lines at CR LF only; the framework's texts break them at LF.
std::string WithCrLf(std::string_view text);
std::string WithoutCrLf(std::string_view text);

}  // namespace kitforge
