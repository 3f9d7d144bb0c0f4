// Drives the released kitforge.exe from outside, as a user would: waits for its first page,
// presses the page's Help button, waits for the help window and reports its caption, then
// closes the help window and cancels the wizard. Exits with 0 when the help window showed the
// expected caption, else prints what was on the screen and exits with 1.
//   release_probe.exe "EXPECTED HELP CAPTION"
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr auto kPageWait = std::chrono::seconds(120);
constexpr auto kHelpWait = std::chrono::seconds(30);
constexpr std::wstring_view kPageCaption = L"Kitforge - ";
constexpr std::wstring_view kHelpSuffix = L" - Help";

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
    if (IsWindowVisible(window) != FALSE) {
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    }
    return TRUE;
}

std::vector<HWND> VisibleTopWindows() {
    std::vector<HWND> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// The first visible top-level window whose caption passes the test, waiting up to the limit.
template <typename Test>
HWND WaitForWindow(std::chrono::seconds limit, Test test) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        for (HWND window : VisibleTopWindows()) {
            if (test(TextOf(window))) {
                return window;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return nullptr;
}

BOOL CALLBACK FindHelpButton(HWND child, LPARAM found) {
    if (TextOf(child) == L"Help" || TextOf(child) == L"&Help") {
        *reinterpret_cast<HWND*>(found) = child;
        return FALSE;
    }
    return TRUE;
}

int Fail(const char* what) {
    std::printf("%s; visible windows:\n", what);
    for (HWND window : VisibleTopWindows()) {
        std::printf("  \"%ls\"\n", TextOf(window).c_str());
    }
    return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::printf("usage: release_probe.exe \"EXPECTED HELP CAPTION\"\n");
        return 2;
    }
    const std::wstring expected = argv[1];
    HWND page = WaitForWindow(
        kPageWait, [](const std::wstring& caption) { return caption.starts_with(kPageCaption); });
    if (page == nullptr) {
        return Fail("the wizard's first page did not show");
    }
    HWND help = nullptr;
    EnumChildWindows(page, FindHelpButton, reinterpret_cast<LPARAM>(&help));
    if (help == nullptr) {
        return Fail("the first page has no Help button");
    }
    PostMessageW(page, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(help), BN_CLICKED),
                 reinterpret_cast<LPARAM>(help));
    HWND topic = WaitForWindow(
        kHelpWait, [](const std::wstring& caption) { return caption.ends_with(kHelpSuffix); });
    if (topic == nullptr) {
        return Fail("Help showed no help window");
    }
    const std::wstring caption = TextOf(topic);
    std::printf("help window: \"%ls\"\n", caption.c_str());
    PostMessageW(topic, WM_CLOSE, 0, 0);
    PostMessageW(page, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return caption == expected ? 0 : Fail("the help window shows another topic");
}
