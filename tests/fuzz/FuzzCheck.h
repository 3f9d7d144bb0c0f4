#pragma once

#include <string_view>

namespace kitforge::fuzz {

// Stops the process when a property a target checks does not hold: the property's name goes to
// standard error and the process aborts, which libFuzzer reports as a crash with the input
// saved, and which fails the corpus replay.
void Require(bool holds, std::string_view property);

}  // namespace kitforge::fuzz
