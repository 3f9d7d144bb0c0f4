/*
 * Checks, through a table of inputs and expected results, which form SystemPath gives a path:
 * short ones come back character for character, even with slashes and dots in them, while long
 * ones come back absolute, resolved and prefixed.
 */
#include "platform/windows/SystemPath.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kitforge {
namespace {

TEST(SystemPath, LongPathsTakeTheLongFormAndShortOnesStayAsTheyAre) {
    const std::wstring longName(300, L'x');
    // The relative case is expected to be joined to this, the process's current folder.
    const std::wstring working = std::filesystem::current_path().native();
    // Folder calls stop 12 characters short of MAX_PATH, room for an 8.3 name below them.
    const std::wstring lastShort = L"C:\\" + std::wstring(MAX_PATH - 12 - 4, L'x');
    // With MAX_PATH at 260, lastShort has 3 + 244 = 247 characters and stays as it is; one more
    // makes 248, the first length to get the prefix.
    const std::wstring firstLong = lastShort + L'x';
    struct Case {
        const char* name;
        std::wstring path;
        std::wstring expected;
    };
    const std::vector<Case> cases = {
        {"short", L"C:\\a/b\\..\\c", L"C:\\a/b\\..\\c"},
        {"last short length", lastShort, lastShort},
        {"first long length", firstLong, L"\\\\?\\" + firstLong},
        {"long drive path", L"C:\\" + longName, L"\\\\?\\C:\\" + longName},
        // The long form takes no "/", "." or "..": those are resolved first.
        {"long with dots and slashes", L"C:/" + longName + L"/./x/../y",
         L"\\\\?\\C:\\" + longName + L"\\y"},
        {"long share", L"\\\\server\\share\\" + longName,
         L"\\\\?\\UNC\\server\\share\\" + longName},
        {"already long form", L"\\\\?\\C:\\" + longName, L"\\\\?\\C:\\" + longName},
        {"relative", longName, L"\\\\?\\" + working + L"\\" + longName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SystemPath(c.path), c.expected);
    }
}

}  // namespace
}  // namespace kitforge
