/*
 * Polls the file system until a path exists, and cuts CRLF text into lines; the two functions
 * share no state.
 */
#include "tests/faults/support/FaultFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

namespace kitforge::test {

bool WaitForFile(const std::string& path, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::error_code error;
    // With an error_code a failed lookup reads as false instead of throwing, so the path is tried
    // again until the deadline.
    while (!std::filesystem::exists(path, error)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // "a\r\n\r\nb" gives "a", "" and "b"; a CRLF at the very end adds no empty line.
        start = end + 2;
    }
    return lines;
}

}  // namespace kitforge::test
