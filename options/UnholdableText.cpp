/*
 * Fills a fixed English warning with the path first and the setting or field second.
 */
#include "options/UnholdableText.h"

#include "base/TextFormat.h"

namespace kitforge {

std::string UnholdableTextMessage(std::string_view path, std::string_view what) {
    return FormatText(
        "Cannot write settings to \"%s\" because its code page cannot hold every character of "
        "%s.",
        {path, what});
}

}  // namespace kitforge
