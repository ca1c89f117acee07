// Entry of every test executable: a QApplication when the tests use windows (offscreen), else a
// QCoreApplication, so that code using events and timers works as in the program.
#include "core/testing/paths.h"
#include "tools/testing/user_home.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef KR7_TEST_WIDGETS
#include "core/ui/layout_fonts.h"

#include <QApplication>
using TestApplication = QApplication;
#else
using TestApplication = QCoreApplication;
#endif

namespace {

using kr7::testing::useHome;

// Every test starts as in a process of its own, also when one process runs them all: in a fresh, empty
// home, so no settings file, registry copy or user data of an earlier test (whose installation folders
// are gone) reaches it; with the standard folders out of test mode and in the working folder the
// executable started in. The home goes with the test.
class FreshUserFolders : public ::testing::EmptyTestEventListener {
public:
    explicit FreshUserFolders(QString base) : base_(std::move(base)), workingFolder_(QDir::currentPath()) {}

    void OnTestStart(const ::testing::TestInfo&) override
    {
        home_ = std::make_unique<QTemporaryDir>(QDir(base_).filePath(QStringLiteral("home-XXXXXX")));
        if (!home_->isValid()) {
            std::fprintf(stderr, "No temporary home folder for the test: %s\n", qPrintable(home_->errorString()));
            std::abort();
        }
        useHome(home_->path());
        QStandardPaths::setTestModeEnabled(false);
        QDir::setCurrent(workingFolder_);
    }

    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        // The shipped data files a test gets are links to one copy that the later tests of the process
        // get too (kr7::testing::copyShippedData): a test that wrote into one fails here, by its name.
        if (const QStringList changed = kr7::testing::shippedDataChanges(); !changed.isEmpty())
            ADD_FAILURE() << test.test_suite_name() << "." << test.name()
                          << " changed shipped data files it was given as links (ask for ShippedFiles::Copied): "
                          << changed.join(QStringLiteral(", ")).toStdString();
        QDir::setCurrent(workingFolder_);
        QStandardPaths::setTestModeEnabled(false);
        useHome(base_);
        home_.reset();
    }

private:
    QString base_;
    QString workingFolder_;
    std::unique_ptr<QTemporaryDir> home_;
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Window tests run without a display, also when the build lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests of a real X display run on the virtual one that ctest started for them
    // (tools/testing/xcb_display.sh), never on the developer's own.
    if (const QByteArray file = qgetenv("KR7_XCB_DISPLAY_FILE"); !file.isEmpty() && !::testing::GTEST_FLAG(list_tests)) {
        QFile f(QString::fromLocal8Bit(file));
        const QByteArray display = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
        if (display.isEmpty()) {
            std::fprintf(stderr, "No virtual display: %s is missing (ctest starts it with kr7_xcb_display_start)\n",
                         file.constData());
            return 1;
        }
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
        qunsetenv("WAYLAND_DISPLAY");
    }
    // A run under a locale the machine lacks would be a run under C by another name: the C library would
    // write and read numbers as C does while Qt followed the name. tools/dev.sh generates the locales.
    if (const QByteArray locale = qgetenv("KR7_TEST_LOCALE"); !locale.isEmpty() && !std::setlocale(LC_ALL, "")) {
        std::fprintf(stderr, "The locale %s is not on this machine: generate it (tools/dev.sh does, with locale-gen)\n",
                     locale.constData());
        return 1;
    }
    // The user's folders of a test lie in a home of its own that goes with the test: no test reads or
    // writes the real user's files. The application object starts in a home of the run.
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "No temporary home folder for the tests: %s\n", qPrintable(home.errorString()));
        return 1;
    }
    useHome(home.path());
    TestApplication app(argc, argv);
#ifdef KR7_TEST_WIDGETS
    // The same fonts as the program, so that the pages and pictures tested are laid out as a user sees them.
    kr7::useLayoutFonts();
#endif
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshUserFolders(home.path()));
    return RUN_ALL_TESTS();
}
