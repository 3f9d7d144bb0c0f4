#pragma once

#include <span>

namespace kitforge {

// Icon 128, the program's icon, as the bytes of a PNG picture.
std::span<const unsigned char> ProgramIconPng();

}  // namespace kitforge
