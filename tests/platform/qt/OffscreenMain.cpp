#include <QApplication>

#include <gtest/gtest.h>

// The backend's tests make real widgets, so the toolkit runs for the whole test program.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
