// Test entry for suites that need a QApplication (widgets, fonts, clipboard).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Test discovery runs the suite without ctest's environment; GUI suites always run offscreen,
    // on a screen of the size the suite asks for (the platform's own is 800 x 800).
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
#ifdef SPIREX_TEST_SCREEN
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SPIREX_TEST_SCREEN);
#else
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    }
    // Where the build lays out the program folder (the resource module, the programs).
    if (qEnvironmentVariableIsEmpty("SPIREX_BIN_DIR"))
        qputenv("SPIREX_BIN_DIR", SPIREX_BIN_DIR);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
