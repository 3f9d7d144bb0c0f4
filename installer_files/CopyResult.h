#pragma once

#include <string>
#include <system_error>

namespace kitforge {

enum class CopyStatus { Succeeded, Cancelled, Failed };

// The outcome of reading a copy plan or running it. A failure carries one line for the
// administrator, in one of these forms, where <reason> is the system's text for the error:
//   Cannot read the folder "<source or output folder>": <reason>
//   Cannot copy "<file name>": <reason>
//   Cannot copy "<file name>": it is a link to a file outside the folder "<source folder>"
//   Cannot copy "<file name>" and "<file name>": their names differ only in case, so that one
//   would take the other's place
//   Cannot create the folder "<output folder>": <reason>
//   Cannot copy the files of "<source folder>" into "<output folder>": it is the same folder
// Folders appear as they were given to the copy; a file appears by its name alone.
class CopyResult {
public:
    static CopyResult Success();
    static CopyResult Cancelled();
    static CopyResult FolderUnreadable(const std::string& folder, std::error_code error);
    static CopyResult FileFailed(const std::string& name, std::error_code error);
    static CopyResult FileFailed(const std::string& name, const std::string& reason);
    static CopyResult LinkLeadsOutside(const std::string& name, const std::string& folder);
    static CopyResult NamesDifferInCase(const std::string& first, const std::string& second);
    static CopyResult FolderNotCreated(const std::string& folder, std::error_code error);
    static CopyResult SameFolder(const std::string& source, const std::string& output);

    CopyStatus Status() const { return status_; }
    bool Succeeded() const { return status_ == CopyStatus::Succeeded; }
    // Empty unless the status is Failed.
    const std::string& Message() const { return message_; }

private:
    CopyResult(CopyStatus status, std::string message);

    CopyStatus status_;
    std::string message_;
};

}  // namespace kitforge
