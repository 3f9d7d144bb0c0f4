#pragma once

#include "platform/Driver.h"

#include <string>

namespace kitforge::test {

// Checks that the open message box or question shows text, then answers it; a copy that the
// answer starts runs to its end or to its next message first.
void AnswerMessage(bool question, const std::string& text, Answer answer = Answer::Ok);

// The warning of page 1085 for an output folder whose options file does not open for writing.
std::string CannotOpenWarning(const std::string& outputFolder);
// The warning of the Finish save chain for a failed write.
std::string CannotWriteWarning(const std::string& optionsFile);
// The same when another program kept the options file locked for the whole wait.
std::string FileInUseWarning(const std::string& optionsFile);

}  // namespace kitforge::test
