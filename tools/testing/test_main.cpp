// Entry of every test executable: a QApplication when the tests use windows (offscreen), else a
// QCoreApplication, so that code using events and timers works as in the program.
#include <gtest/gtest.h>

#include <QCoreApplication>

#ifdef KR7_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Window tests run without a display, also when the build lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
