#pragma once

#include <string_view>

namespace kitforge {

// A warning that needs no answer: exclamation icon, one OK button, captioned with the
// application's title, modal over the dialog the user is working in. Returns when closed.
void ShowWarning(std::string_view text);

}  // namespace kitforge
