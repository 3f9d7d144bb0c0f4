#include "platform/ProgramPaths.h"

namespace kitforge {
namespace {

std::string_view::size_type NameStart(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// Where the extension starts, or the end of the path. A leading dot names a file, not an
// extension.
std::string_view::size_type ExtensionStart(std::string_view path) {
    const auto nameStart = NameStart(path);
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos || dot <= nameStart) {
        return path.size();
    }
    return dot;
}

}  // namespace

std::string FileNameOf(std::string_view path) {
    return std::string(path.substr(NameStart(path)));
}

std::string ProgramTitle(std::string_view programPath) {
    const auto start = NameStart(programPath);
    return std::string(programPath.substr(start, ExtensionStart(programPath) - start));
}

std::string ReplaceExtension(std::string_view path, std::string_view extension) {
    std::string result(path.substr(0, ExtensionStart(path)));
    result += extension;
    return result;
}

}  // namespace kitforge
