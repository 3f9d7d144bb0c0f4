#include "platform/Driver.h"
#include "res/DialogIds.h"
#include "res/MessageTemplate.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as the build does to register them, needs no user interface.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    kitforge::Driver::SetFailureReporter(
        [](const std::string& message) { ADD_FAILURE() << message; });
    kitforge::Driver::SetQuestionDialog(
        {kitforge::IDD_MESSAGE, kitforge::IDC_MESSAGE_TEXT, kitforge::IDC_MESSAGE_ICON});
    return kitforge::Driver::RunWithUserInterface(argc, argv, [] { return RUN_ALL_TESTS(); });
}
