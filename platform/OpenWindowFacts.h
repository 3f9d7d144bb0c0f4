#pragma once

#include "platform/Driver.h"
#include "platform/DriverFailure.h"
#include "platform/DriverScreen.h"
#include "platform/UserInterfaceThread.h"

#include <functional>
#include <optional>

namespace kitforge {

// What the two backends' drivers do alike with the one open window of a kind: Window is a
// backend's class whose static Open() gives that window or null.

// The open folder browser as the driver reports it, or nothing when none is open.
template <class Browser>
std::optional<OpenBrowser> OpenBrowserFacts() {
    return AskUserInterface<std::optional<OpenBrowser>>([]() -> std::optional<OpenBrowser> {
               const Browser* browser = Browser::Open();
               if (browser == nullptr) {
                   return std::nullopt;
               }
               return OpenBrowser{browser->Prompt(), browser->HasStatusLine(),
                                  browser->StatusText(), browser->SelectedPath()};
           })
        .value_or(std::nullopt);
}

// Acts on the copy's open progress window on the user-interface thread; without one, a
// failure that names what is on screen.
template <class Progress>
void ActOnRunningCopy(const std::function<void(Progress&)>& action) {
    ActOnUserInterface([action] {
        if (Progress* copy = Progress::Open()) {
            action(*copy);
        } else {
            ReportDriverFailure("no copy is running; on screen:\n" + DescribeScreen());
        }
    });
}

}  // namespace kitforge
