/*
 * Builds the shared state on the first call and returns that same object afterwards.
 */
#include "app/WizardState.h"

namespace kitforge {

WizardState& WizardState::Instance() {
    static WizardState state;
    return state;
}

}  // namespace kitforge
