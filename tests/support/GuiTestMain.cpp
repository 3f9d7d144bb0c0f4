#include "platform/Driver.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    kitforge::Driver::SetFailureReporter(
        [](const std::string& message) { ADD_FAILURE() << message; });
    return kitforge::Driver::RunWithUserInterface(argc, argv, [] { return RUN_ALL_TESTS(); });
}
