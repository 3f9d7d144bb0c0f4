#pragma once

#include "options/OptionsFile.h"

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge {

// The writes of the Finish save chain, gathered page by page and then made as one update of
// the options file (OptionsFile::WriteSteps), so that the file holds all of Finish or none of
// it. Each page that takes part adds one step, in the chain's order.
class FinishUpdate {
public:
    // The second line of a page's warning when another program kept the file locked.
    static constexpr std::string_view kBusyLine =
        "Another program is using the file. Close it, then press Finish again.";

    // Adds a page's writes, copied, as the next step. warning is what the page shows when its
    // writes do not all go in; with laterNeedAll the steps after it add nothing in that case.
    void AddStep(std::span<const OptionsWrite> writes, bool laterNeedAll, std::string warning);
    // Adds a step that writes nothing and always ends with its warning: the page refused its
    // own writes before the update (a text that the file cannot hold). With laterNeedAll the
    // steps after it add nothing.
    void AddRefusal(bool laterNeedAll, std::string warning);

    // Makes the update on file. Returns the warnings to show, in the steps' order: the own
    // warning of each step that took part and did not go in whole, with kBusyLine on a second
    // line where another program kept the file locked for the whole wait, and the warning of
    // each refused step.
    std::vector<std::string> Apply(OptionsFile& file) const;

private:
    struct Step {
        std::size_t first = 0;
        std::size_t count = 0;
        bool laterNeedAll = false;
        bool refused = false;
        std::string warning;
    };

    std::string_view Own(std::string_view text);

    std::deque<std::string> texts_;  // the writes' names and values; a deque keeps them in place
    std::vector<OptionsWrite> writes_;
    std::vector<Step> steps_;
};

}  // namespace kitforge
