#pragma once

#include "platform/Application.h"

namespace kitforge {

// The program's application object: start-up runs the first wizard page modally as the main
// window, and the whole wizard runs inside that run. Start-up then reports that the
// application did not start, so the program ends without a message loop of its own.
class CWizardApp final : public Application {
public:
    bool InitInstance() override;
    // The options file once the wizard has selected one, else the framework's default name.
    const std::string& ProfileName() const override;
};

}  // namespace kitforge
