#include "options/OptionsFile.h"

#include "options/IniEncoding.h"
#include "options/IniInteger.h"
#include "options/IniText.h"
#include "options/ProfileFile.h"
#include "options/ProfileValue.h"

#include <algorithm>
#include <vector>

namespace kitforge {

namespace {

using EditOutcome = ProfileFile::EditOutcome;

// The key's value as a reader of the file sees it, or nothing when the key is missing.
std::optional<std::string> ValueIn(const IniText& text, std::string_view section,
                                   std::string_view key) {
    const std::optional<std::string_view> value = text.Find(section, key);
    if (!value) {
        return std::nullopt;
    }
    // The result is copied because the view points into text, which in StoredValue is gone once
    // the call returns.
    return std::string(ProfileValue(*value));
}

// Runs change on the text of a file's contents and puts the changed text back in the file's
// own encoding. A file whose text decodes inexactly is refused even when change would keep it:
// what change saw is not what the file holds.
template <typename Change>
EditOutcome EditText(std::string& contents, int codePage, const Change& change) {
    const IniEncoding encoding = IniEncoding::Of(contents, codePage);
    IniEncoding::Decoded decoded = encoding.Decode(std::move(contents));
    if (!decoded.exact) {
        return EditOutcome::Refuse;
    }
    IniText text(std::move(decoded.text));
    if (!change(text, encoding)) {
        return EditOutcome::Keep;
    }
    std::optional<std::string> encoded = encoding.Encode(std::move(text).Release());
    if (!encoded) {
        return EditOutcome::Refuse;
    }
    contents = std::move(*encoded);
    return EditOutcome::Replace;
}

bool IsStorable(const OptionsWrite& write) {
    return IniText::IsStorableSection(write.section) && IniText::IsStorableKey(write.key) &&
           (!write.value || IniText::IsStorableValue(*write.value));
}

// The text of a file that decodes exactly stays encodable as long as every piece put in is. A
// key that the file cannot hold is not in it, so its removal puts nothing in.
bool CanHold(const IniEncoding& encoding, const OptionsWrite& write) {
    if (!write.value) {
        return true;
    }
    const auto holds = [&encoding](std::string_view piece) {
        return encoding.Encode(std::string(piece)).has_value();
    };
    return holds(write.section) && holds(write.key) && holds(*write.value);
}

using StepEdits = std::vector<std::vector<IniText::Edit>>;

// The edits of each step that a file in encoding takes, with each step's result as far as its
// writes decide it. A step after one with laterNeedAll that left a write out is not reached.
StepEdits EditsOf(std::span<const OptionsWriteStep> steps, const IniEncoding& encoding,
                  std::vector<StepResult>& results) {
    StepEdits edits;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        results[i] = StepResult::Written;
        std::vector<IniText::Edit>& own = edits.emplace_back();
        for (const OptionsWrite& write : steps[i].writes) {
            if (IsStorable(write) && CanHold(encoding, write)) {
                own.push_back({write.section, write.key, write.value});
            } else {
                results[i] = StepResult::LeftOut;
            }
        }
        if (results[i] == StepResult::LeftOut && steps[i].laterNeedAll) {
            break;
        }
    }
    return edits;
}

bool Changes(IniText text, std::span<const IniText::Edit> edits) {
    return text.Apply(edits);
}

// A failed update leaves every step out. The steps fail as each would have failed as an update
// of its own, one after the other: a step whose edits change nothing in the file's text
// (before, where the update got as far as the change) still succeeds, and a failed step with
// laterNeedAll stops the rest.
void MarkFailed(std::span<const OptionsWriteStep> steps, const StepEdits& edits,
                const std::optional<IniText>& before, bool busy, std::vector<StepResult>& results) {
    if (!before) {
        std::ranges::fill(results, StepResult::Written);
    }
    for (std::size_t i = 0; i < steps.size() && results[i] != StepResult::NotReached; ++i) {
        if (before && results[i] == StepResult::Written && !Changes(*before, edits[i])) {
            continue;
        }
        results[i] = busy ? StepResult::Busy : StepResult::Failed;
        if (steps[i].laterNeedAll) {
            std::fill(results.begin() + static_cast<std::ptrdiff_t>(i) + 1, results.end(),
                      StepResult::NotReached);
            return;
        }
    }
}

// False means that the text did not change, not that the write failed. EditText turns it into
// Keep, so removing a missing key counts as success.
bool Apply(IniText& text, const OptionsWrite& write) {
    return write.value ? text.Set(write.section, write.key, *write.value)
                       : text.Remove(write.section, write.key);
}

}  // namespace

OptionsFile::OptionsFile(std::string path, LockWait wait, int codePage)
    : path_(std::move(path)), wait_(std::move(wait)), codePage_(codePage) {}

std::string OptionsFile::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    std::optional<std::string> value = StoredValue(section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

int OptionsFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
    const std::optional<std::string> value = StoredValue(section, key);
    if (!value) {
        return defaultValue;
    }
    // Two cases give the default: no stored value, handled above, and a blank one, handled here.
    // Text such as "abc" reads as 0 instead.
    return ParseIniInteger(*value).value_or(defaultValue);
}

bool OptionsFile::WriteString(std::string_view section, std::string_view key,
                              std::optional<std::string_view> value) {
    const OptionsWrite write{section, key, value};
    if (!IsStorable(write)) {
        return false;
    }
    bool held = true;
    const auto change = [&write, &held](IniText& text, const IniEncoding& encoding) {
        held = CanHold(encoding, write);
        return held && Apply(text, write);
    };
    const bool updated = ProfileFile(path_, wait_).Update([this, &change](std::string& contents) {
        return EditText(contents, codePage_, change);
    });
    return updated && held;
}

bool OptionsFile::WriteAll(std::span<const OptionsWrite> writes) {
    const OptionsWriteStep step{writes};
    return WriteSteps({&step, 1}).front() == StepResult::Written;
}

std::vector<StepResult> OptionsFile::WriteSteps(std::span<const OptionsWriteStep> steps) {
    std::vector<StepResult> results(steps.size(), StepResult::NotReached);
    StepEdits edits;
    bool changed = false;
    const auto change = [&](IniText& text, const IniEncoding& encoding) {
        edits = EditsOf(steps, encoding, results);
        changed = true;
        std::vector<IniText::Edit> all;
        for (const std::vector<IniText::Edit>& own : edits) {
            all.insert(all.end(), own.begin(), own.end());
        }
        return text.Apply(all);
    };
    const ProfileFile::UpdateResult updated =
        ProfileFile(path_, wait_).UpdateTelling([this, &change](std::string& contents) {
            return EditText(contents, codePage_, change);
        });
    if (updated != ProfileFile::UpdateResult::Done) {
        // A failed update left the file as it was: read again, it is what the change saw (a
        // missing file is seen as empty), without a copy of the text on every update.
        std::optional<IniText> before;
        if (changed) {
            before = StoredText().value_or(IniText(std::string()));
        }
        MarkFailed(steps, edits, before, updated == ProfileFile::UpdateResult::Busy, results);
    }
    return results;
}

bool OptionsFile::WriteInt(std::string_view section, std::string_view key, int value) {
    const std::string text = std::to_string(value);
    return WriteString(section, key, text);
}

std::optional<std::size_t> OptionsFile::FirstUnholdable(
    std::span<const OptionsWrite> writes) const {
    const std::optional<std::string> contents = ProfileFile(path_).Read();
    if (!contents) {
        return std::nullopt;
    }
    const IniEncoding encoding = IniEncoding::Of(*contents, codePage_);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (!CanHold(encoding, writes[i])) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<std::string> OptionsFile::ReadStrings(std::string_view section,
                                                  std::span<const std::string_view> keys) const {
    // Sized up front so that values[i] belongs to keys[i] even when the file cannot be read, in
    // which case all are empty.
    std::vector<std::string> values(keys.size());
    const std::optional<IniText> text = StoredText();
    if (!text) {
        return values;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        values[i] = ValueIn(*text, section, keys[i]).value_or(std::string());
    }
    return values;
}

std::optional<std::string> OptionsFile::StoredValue(std::string_view section,
                                                    std::string_view key) const {
    const std::optional<IniText> text = StoredText();
    return text ? ValueIn(*text, section, key) : std::nullopt;
}

std::optional<IniText> OptionsFile::StoredText() const {
    std::optional<std::string> contents = ProfileFile(path_).Read();
    if (!contents) {
        return std::nullopt;
    }
    const IniEncoding encoding = IniEncoding::Of(*contents, codePage_);
    return IniText(encoding.Decode(std::move(*contents)).text);
}

}  // namespace kitforge
