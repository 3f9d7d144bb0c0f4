/*
 * Maps the program's icon number to its PNG bytes, and others to an empty span.
 */
#include "platform/DialogTemplate.h"
#include "res/DialogIds.h"
#include "res/ProgramIcon.h"

namespace kitforge {

std::span<const unsigned char> FindIconResource(int iconId) {
    return iconId == IDI_PROGRAM ? ProgramIconPng() : std::span<const unsigned char>();
}

}  // namespace kitforge
