/*
 * Gathers the writes of several steps in one flat list, each step marking its own range there, and
 * hands them to the options file in a single call. Steps are added first, in the order they are to
 * take; Apply then turns the ranges into spans and the results into warnings, leaving the gathered
 * steps unchanged.
 */
#include "app/FinishUpdate.h"

namespace kitforge {

void FinishUpdate::AddStep(std::span<const OptionsWrite> writes, bool laterNeedAll,
                           std::string warning) {
    // Recorded before the loop grows writes_, so that first is where this step's writes will
    // begin: after one step of 3 writes, the next gets first 3.
    steps_.push_back({writes_.size(), writes.size(), laterNeedAll, false, std::move(warning)});
    for (const OptionsWrite& write : writes) {
        std::optional<std::string_view> value;
        if (write.value) {
            value = Own(*write.value);
        }
        writes_.push_back({Own(write.section), Own(write.key), value});
    }
}

void FinishUpdate::AddRefusal(bool laterNeedAll, std::string warning) {
    steps_.push_back({writes_.size(), 0, laterNeedAll, true, std::move(warning)});
}

std::vector<std::string> FinishUpdate::Apply(OptionsFile& file) const {
    if (steps_.empty()) {
        return {};
    }
    const std::span<const OptionsWrite> all(writes_);
    std::vector<OptionsWriteStep> steps;
    steps.reserve(steps_.size());
    for (const Step& step : steps_) {
        // A refused step adds nothing; the steps that need it whole are not reached.
        steps.push_back({all.subspan(step.first, step.count), step.laterNeedAll && !step.refused});
        // Stopping early leaves steps a prefix of steps_, so results[i] below still belongs to
        // steps_[i].
        if (step.refused && step.laterNeedAll) {
            break;
        }
    }
    const std::vector<StepResult> results = file.WriteSteps(steps);
    std::vector<std::string> warnings;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (steps_[i].refused) {
            warnings.push_back(steps_[i].warning);
            continue;
        }
        if (results[i] == StepResult::Written || results[i] == StepResult::NotReached) {
            continue;
        }
        std::string warning = steps_[i].warning;
        if (results[i] == StepResult::Busy) {
            warning.append("\r\n").append(kBusyLine);
        }
        warnings.push_back(std::move(warning));
    }
    return warnings;
}

std::string_view FinishUpdate::Own(std::string_view text) {
    return texts_.emplace_back(text);
}

}  // namespace kitforge
