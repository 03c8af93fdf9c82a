// Test entry for suites that need a QApplication (widgets, fonts, clipboard).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The build lists the tests by running the executable, outside ctest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
