// The reference for the copy through the program: the files of a folder copied into a new one
// with CopyFileW, one call per file, timed inside main from the listing to the last file.
// Usage: copy_file_w SOURCE OUTPUT; prints "copied N files in T ms".

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

double Milliseconds() {
    LARGE_INTEGER frequency{};
    LARGE_INTEGER count{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&count);
    return static_cast<double>(count.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("usage: copy_file_w SOURCE OUTPUT\n", stderr);
        return 2;
    }
    const std::wstring source = argv[1];
    const std::wstring output = argv[2];
    const double started = Milliseconds();
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry{};
    const HANDLE listing = FindFirstFileW((source + L"\\*").c_str(), &entry);
    if (listing == INVALID_HANDLE_VALUE) {
        return 1;
    }
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            names.emplace_back(entry.cFileName);
        }
    } while (FindNextFileW(listing, &entry) != 0);
    FindClose(listing);
    CreateDirectoryW(output.c_str(), nullptr);
    for (const std::wstring& name : names) {
        if (CopyFileW((source + L"\\" + name).c_str(), (output + L"\\" + name).c_str(), FALSE) ==
            0) {
            return 1;
        }
    }
    std::printf("copied %zu files in %.2f ms\n", names.size(), Milliseconds() - started);
    return 0;
}
