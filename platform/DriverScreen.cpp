/*
 * Carries the test thread's questions about the screen to the user-interface thread, where the
 * backend's functions answer them.
 */
#include "platform/DriverScreen.h"

#include "platform/DriverFailure.h"
#include "platform/UserInterfaceThread.h"

namespace kitforge {

std::optional<OpenMessage> Driver::Message() {
    // No answer from the thread and no open message both come out as an empty optional.
    return AskUserInterface<std::optional<OpenMessage>>(
               []() -> std::optional<OpenMessage> { return DescribeOpenMessage(); })
        .value_or(std::nullopt);
}

void Driver::AnswerMessage(Answer answer) {
    ActOnUserInterface([answer] {
        if (!AnswerOpenMessage(answer)) {
            ReportDriverFailure("no message to answer; on screen:\n" + DescribeScreen());
        }
    });
}

std::string Driver::Screen() {
    return AskUserInterface<std::string>([] { return DescribeScreen(); })
        .value_or("(the user interface does not answer)");
}

}  // namespace kitforge
