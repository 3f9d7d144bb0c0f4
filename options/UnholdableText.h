#pragma once

#include <string>
#include <string_view>

namespace kitforge {

// The warning for a write that the options file at path cannot take, since its code page lacks
// a character of what: a text that names the setting or the field, such as
// "the setting \"UserName\"". Nothing was written.
std::string UnholdableTextMessage(std::string_view path, std::string_view what);

}  // namespace kitforge
