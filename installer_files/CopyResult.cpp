#include "installer_files/CopyResult.h"

#include <utility>

namespace kitforge {

namespace {

// Adds the quotes without escaping any inside the text: a"b becomes "a"b".
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

CopyResult::CopyResult(CopyStatus status, std::string message)
    : status_(status), message_(std::move(message)) {}

CopyResult CopyResult::Success() {
    return {CopyStatus::Succeeded, {}};
}

CopyResult CopyResult::Cancelled() {
    return {CopyStatus::Cancelled, {}};
}

CopyResult CopyResult::FolderUnreadable(const std::string& folder, std::error_code error) {
    return {CopyStatus::Failed,
            "Cannot read the folder " + Quoted(folder) + ": " + error.message()};
}

// Hands over to the overload below, so both kinds of file failure share one wording.
CopyResult CopyResult::FileFailed(const std::string& name, std::error_code error) {
    return FileFailed(name, error.message());
}

CopyResult CopyResult::FileFailed(const std::string& name, const std::string& reason) {
    return {CopyStatus::Failed, "Cannot copy " + Quoted(name) + ": " + reason};
}

// Counts as a file failure: the link is named first, the folder it leaves at the end.
CopyResult CopyResult::LinkLeadsOutside(const std::string& name, const std::string& folder) {
    return FileFailed(name, "it is a link to a file outside the folder " + Quoted(folder));
}

CopyResult CopyResult::NamesDifferInCase(const std::string& first, const std::string& second) {
    return {CopyStatus::Failed, "Cannot copy " + Quoted(first) + " and " + Quoted(second) +
                                    ": their names differ only in case, so that one would take "
                                    "the other's place"};
}

CopyResult CopyResult::FolderNotCreated(const std::string& folder, std::error_code error) {
    return {CopyStatus::Failed,
            "Cannot create the folder " + Quoted(folder) + ": " + error.message()};
}

CopyResult CopyResult::SameFolder(const std::string& source, const std::string& output) {
    return {CopyStatus::Failed, "Cannot copy the files of " + Quoted(source) + " into " +
                                    Quoted(output) + ": it is the same folder"};
}

}  // namespace kitforge
