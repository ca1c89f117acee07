// Entry of every test executable: a QApplication when the tests use windows (offscreen), else a
// QCoreApplication, so that code using events and timers works as in the program.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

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
    // The user's folders (settings, registry copy, data, documents, cache) of a test lie in a home of its
    // own that goes with the test: no test reads or writes the real user's files.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "No temporary home folder for the tests: %s\n", qPrintable(home.errorString()));
        return 1;
    }
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_STATE_HOME", root + "/.local/state");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
