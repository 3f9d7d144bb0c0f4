#pragma once

#include "options/IniText.h"
#include "platform/CodePage.h"
#include "platform/LockedFile.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kitforge {

// One write of OptionsFile::WriteAll: the key set to value, or removed when value is nothing.
struct OptionsWrite {
    std::string_view section;
    std::string_view key;
    std::optional<std::string_view> value;
};

// One step of OptionsFile::WriteSteps: a run of writes, in their order.
struct OptionsWriteStep {
    std::span<const OptionsWrite> writes;
    // The steps after this one go in only when every write of this one does.
    bool laterNeedAll = false;
};

// How one step of OptionsFile::WriteSteps ended.
enum class StepResult {
    Written,     // every write of the step is in the file
    LeftOut,     // a write that WriteAll would leave out was left out; the others are in
    Failed,      // the update failed, and the file is as it was
    Busy,        // the same, because another program kept the file locked for the whole wait
    NotReached,  // a step before it that it needs did not go in whole: it added nothing
};

// The access layer over one options file, the file at the path it is made with: every read and
// write of the wizard goes through one. It consults the file on disk in each operation, keeping
// neither its contents nor an open file in between. The file's layout and how it is found are
// those of IniText and ProfileFile; values are returned as the installer reads them: without
// the quotes around a quoted value, otherwise exactly as stored, untrimmed (see ProfileValue).
// The wizard's names and values are UTF-8. A file without a byte-order mark holds its text in
// the code page the access layer is made with, the system's ANSI code page unless a caller
// names another, and a file in UTF-16 keeps its byte order and mark; either is read and written
// through its text decoded to UTF-8 (see IniEncoding), and a file with the UTF-8 mark is its
// text as it stands. A file whose text does not decode exactly is read as far as it decodes but
// never written, so that no write loses what it could not read.
// The file is the caller's: whoever works on the wizard's options file is handed one.
class OptionsFile {
public:
    // Writes wait for another program's lock on the file as wait says. A file without a
    // byte-order mark holds text in codePage.
    explicit OptionsFile(std::string path, LockWait wait = {}, int codePage = AnsiCodePage());

    const std::string& Path() const { return path_; }

    // The key's value, or defaultValue when the file, its section or the key is missing or the
    // path is empty. A present key with an empty value reads empty.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue = {}) const;
    // The key's value read as ParseIniInteger does, or defaultValue where ReadString would give
    // its default or the value is empty or only blanks.
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;
    // The values of keys of one section, in the keys' order, each as ReadString with an empty
    // default gives it, from a single read of the file.
    std::vector<std::string> ReadStrings(std::string_view section,
                                         std::span<const std::string_view> keys) const;

    // Sets the key to value exactly as given, or removes the key when value is nothing
    // (removing a missing key succeeds without touching the file). Returns false, changing
    // nothing, when the path is empty, the section, key or value cannot be stored in the
    // layout (see IniText's IsStorable functions), the file is in UTF-16 and either does not
    // decode exactly or would have to hold a section, key or value that is not valid UTF-8, the
    // file is in a code page that lacks a character of the section, key or value (see
    // FirstUnholdable), the file's text does not decode exactly, or ProfileFile::Update fails
    // (read-only file, missing folder, file that cannot be replaced).
    bool WriteString(std::string_view section, std::string_view key,
                     std::optional<std::string_view> value);
    // The writes, in their order, as one update of the file: one lock and one replacement, so
    // that the file holds all of them or, where the update fails, none; the bytes are those
    // that WriteString for each in turn would leave. A write that WriteString would refuse for
    // its names or value (or text that the file's encoding cannot hold) is left out and the
    // others go in. Returns false when any write was left out or the update failed.
    bool WriteAll(std::span<const OptionsWrite> writes);
    // The first of the writes whose section, key or value the file cannot hold in its encoding:
    // a character that the file's code page lacks (a UTF-16 file holds every character), so
    // that the caller can name it before it writes anything. Nothing when the file can hold
    // them all, and when it cannot be read (the write then fails for that).
    std::optional<std::size_t> FirstUnholdable(std::span<const OptionsWrite> writes) const;
    // The steps' writes, in their order, as one update of the file, each write as WriteAll
    // takes it; a step after one with laterNeedAll whose writes did not all go in adds none of
    // its own. Where the update fails the file keeps none of them, and each step ends as an
    // update of its own would have, one after the other: Written if its writes would all go in
    // and change nothing in the file, else Failed (Busy for another program's lock); the
    // steps after a failed one with laterNeedAll are NotReached. Returns one result per step,
    // in the steps' order.
    std::vector<StepResult> WriteSteps(std::span<const OptionsWriteStep> steps);
    // WriteString with value as decimal text (a minus sign if negative, then the digits).
    bool WriteInt(std::string_view section, std::string_view key, int value);

private:
    std::optional<std::string> StoredValue(std::string_view section, std::string_view key) const;
    std::optional<IniText> StoredText() const;

    std::string path_;
    LockWait wait_;
    int codePage_;
};

}  // namespace kitforge
