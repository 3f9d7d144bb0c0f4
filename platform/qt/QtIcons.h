#pragma once

#include <QIcon>

namespace kitforge {

// The icon resource with the number, or a null icon when the program has none.
QIcon IconResource(int iconId);

}  // namespace kitforge
