/*
 * Copies the format in one pass from left to right, replacing markers as it meets them; surplus
 * arguments are ignored.
 */
#include "base/TextFormat.h"

namespace kitforge {

std::string FormatText(std::string_view format, std::initializer_list<std::string_view> arguments) {
    std::string result;
    const auto* argument = arguments.begin();
    std::string_view::size_type position = 0;
    while (position < format.size()) {
        const auto marker = format.find("%s", position);
        // With "%s of %s" and the single argument "3", the second round stops here and appends "
        // of %s".
        if (marker == std::string_view::npos || argument == arguments.end()) {
            result += format.substr(position);
            break;
        }
        result += format.substr(position, marker - position);
        result += *argument++;
        position = marker + 2;
    }
    return result;
}

}  // namespace kitforge
