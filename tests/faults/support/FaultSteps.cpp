/*
 * Shared steps for the fault tests: one checks and answers the message on screen, the others build
 * the exact warning texts to compare it with.
 */
#include "tests/faults/support/FaultSteps.h"

#include "platform/ProgramPaths.h"

#include <gtest/gtest.h>

namespace kitforge::test {

void AnswerMessage(bool question, const std::string& text, Answer answer) {
    const auto shown = Driver::Message();
    // A fatal failure returns from this function only, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(shown.has_value()) << "expected \"" << text << "\"; on screen:\n"
                                   << Driver::Screen();
    EXPECT_EQ(shown->question, question);
    EXPECT_EQ(shown->text, text);
    Driver::AnswerMessage(answer);
}

std::string CannotOpenWarning(const std::string& outputFolder) {
    return "Cannot open Instopt.ini for writing in the folder you specified,\r\n\"" + outputFolder +
           kFolderSeparator + "\"";
}

std::string CannotWriteWarning(const std::string& optionsFile) {
    return "Cannot write settings to \"" + optionsFile + "\".";
}

std::string FileInUseWarning(const std::string& optionsFile) {
    return CannotWriteWarning(optionsFile) +
           "\r\nAnother program is using the file. Close it, then press Finish again.";
}

}  // namespace kitforge::test
