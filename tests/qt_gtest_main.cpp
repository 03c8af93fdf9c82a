// Test entry for suites that need a QApplication (widgets, fonts, clipboard).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Test discovery runs the suite without ctest's environment; GUI suites always run offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Where the build lays out the program folder (the resource module, the programs).
    if (qEnvironmentVariableIsEmpty("SPIREX_BIN_DIR"))
        qputenv("SPIREX_BIN_DIR", SPIREX_BIN_DIR);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
