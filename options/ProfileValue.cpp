/*
 * Removes one enclosing pair of quotes from a value.
 */
#include "options/ProfileValue.h"

#include "options/IniLine.h"

namespace kitforge {

std::string_view ProfileValue(std::string_view stored) {
    const std::string_view text = TrimIniBlanks(stored);
    // Two characters are required because a lone quote equals itself at both ends.
    const bool quoted = text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
                        text.back() == text.front();
    return quoted ? text.substr(1, text.size() - 2) : stored;
}

}  // namespace kitforge
