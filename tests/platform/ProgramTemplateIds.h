#pragma once

#include "platform/DialogTemplate.h"

#include <vector>

namespace kitforge {

// The numbers of every dialog template the program has, for the backends' tests that go
// through all of them.
inline std::vector<int> ProgramTemplateIds() {
    std::vector<int> ids;
    for (int id = 1; id <= 0xFFFF; ++id) {
        if (FindDialogTemplate(id) != nullptr) {
            ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace kitforge
