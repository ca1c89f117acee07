// The help boxes and information boxes under a window manager, as a user meets them: each comes in front
// of the window it belongs to, over that window (not at the screen's corner), takes the keyboard, and
// Return or Escape closes it without reaching the window behind.
#include "app/qt_prompt.h"
#include "app/wiring_fixture.h"
#include "app/xcb_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>

namespace kr7 {
namespace {

// The program's own boxes; only the file dialog is answered by the test, with the file it names.
class BoxesChoosingFiles : public QtPrompt {
public:
    QString next;

protected:
    std::optional<QString> chooseFile(bool, const FileChoice&) override { return next; }
};

struct HelpBoxesOnX : testing::WiredProgram {
    HelpBoxesOnX() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}
    Prompt& programPrompt() override { return boxes; }
    void SetUp() override
    {
        WiredProgram::SetUp();
        boxes.setParent(&app->mainWindow());
    }

    void useLanguage(const char* language)
    {
        QString file = QString::fromLatin1(language) + QStringLiteral(".cod");
        ASSERT_EQ(app->settings().Language().SetLanguage(file), 2);
        app->mainWindow().showMaximized();
        app->mainWindow().activateWindow();
        ASSERT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == &app->mainWindow(); }));
        choose("MNUFile_new1");
        testing::Settle();
    }

    // The visible box of that name, wherever it belongs.
    static QWidget* visibleBox(const char* name)
    {
        for (QWidget* w : QApplication::allWidgets())
            if (w->isWindow() && w->objectName() == QLatin1String(name) && w->isVisible())
                return w;
        return nullptr;
    }

    // The box has the keyboard, stands over the window it belongs to and is seen in front of it: the
    // screen shows the box itself where it stands.
    static void expectInFrontOverWithTheKeyboard(QWidget& box, const QWidget& window)
    {
        ASSERT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == &box; }))
            << "the keyboard is with " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "nobody");
        EXPECT_EQ(QGuiApplication::focusWindow(), box.windowHandle());
        testing::Settle(200);
        const QRect over = window.frameGeometry();
        const QRect at = box.frameGeometry();
        EXPECT_TRUE(over.contains(at.topLeft())) << at.x() << "," << at.y() << " outside " << over.x() << "," << over.y();
        EXPECT_NE(at.topLeft(), box.screen()->geometry().topLeft());
        EXPECT_TRUE(box.screen()->availableGeometry().contains(at));
        const QImage seen = box.screen()->grabWindow(0, box.geometry().x(), box.geometry().y(), box.width(), box.height()).toImage();
        const QImage own = box.grab().toImage().convertToFormat(seen.format()).scaled(seen.size());
        int same = 0, all = 0;
        for (int y = 0; y < seen.height(); y += 4)
            for (int x = 0; x < seen.width(); x += 4, ++all)
                same += seen.pixel(x, y) == own.pixel(x, y);
        EXPECT_GT(same, all * 9 / 10) << "the screen shows something else over the box";
    }

    // Presses the key as the user does: into the window that has the keyboard.
    static void press(Qt::Key key)
    {
        QWindow* focus = QGuiApplication::focusWindow();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key);
        testing::Settle(200);
    }

    BoxesChoosingFiles boxes;
};

// The climate-control window's "?": the information box beside it takes the keyboard; Return and Escape
// close the box, and the climate-control window stays open with the keyboard again.
TEST_F(HelpBoxesOnX, TheClimateControlWindowsHelpTakesTheKeyboardAndReturnOrEscapeClosesIt)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        choose("MNUVkv");
        QWidget* system = visibleWindowNamed("V_VAL");
        ASSERT_NE(system, nullptr);
        ASSERT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == system; }));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            auto* help = system->findChild<QPushButton*>(QStringLiteral("hlp_0"));
            ASSERT_NE(help, nullptr);
            QTest::mouseClick(help, Qt::LeftButton);
            QWidget* box = visibleBox("Infobox");
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->isModal());
            expectInFrontOverWithTheKeyboard(*box, *system);
            if (HasFatalFailure())
                return;
            testing::SaveScreen(QStringLiteral("help_climate_control_%1").arg(QString::fromLatin1(language).left(2)));
            press(key);
            EXPECT_EQ(visibleBox("Infobox"), nullptr) << key;
            EXPECT_TRUE(system->isVisible()) << "the key reached the window behind";
            EXPECT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == system; }));
        }
        control<QPushButton>(*system, QStringLiteral("Cancel"))->click();
    }
}

// A "?" of a window that the climate-control window opens (the airing window, a window of its own): the
// information box comes in front of that window with the keyboard, and Return or Escape closes it while
// the airing window stays open.
TEST_F(HelpBoxesOnX, TheAiringWindowsHelpTakesTheKeyboardAndReturnOrEscapeClosesIt)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        choose("MNUVkv");
        QWidget* system = visibleWindowNamed("V_VAL");
        ASSERT_NE(system, nullptr);
        QTest::mouseClick(control<QPushButton>(*system, QStringLiteral("extrem_knapp")), Qt::LeftButton);
        QWidget* airing = nullptr;
        ASSERT_TRUE(testing::WaitFor([&] { return (airing = visibleWindowNamed("FönsteröppningarForm")) != nullptr; }));
        ASSERT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == airing; }));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QTest::mouseClick(control<QPushButton>(*airing, QStringLiteral("ask_0")), Qt::LeftButton);
            QWidget* box = visibleBox("Infobox");
            ASSERT_NE(box, nullptr);
            expectInFrontOverWithTheKeyboard(*box, *airing);
            if (HasFatalFailure())
                return;
            testing::SaveScreen(QStringLiteral("help_airing_%1").arg(QString::fromLatin1(language).left(2)));
            press(key);
            EXPECT_EQ(visibleBox("Infobox"), nullptr) << key;
            EXPECT_TRUE(airing->isVisible()) << "the key reached the window behind";
            EXPECT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == airing; }));
        }
        control<QPushButton>(*airing, QStringLiteral("cancel"))->click();
        EXPECT_TRUE(testing::WaitFor([&] { return system->isEnabled(); }));
        control<QPushButton>(*system, QStringLiteral("Cancel"))->click();
    }
}

// The hot-water window's "?": the modal help box over it takes the keyboard; Return and Escape close it,
// and the hot-water window stays open.
TEST_F(HelpBoxesOnX, TheHotWaterWindowsModalHelpTakesTheKeyboardAndReturnOrEscapeClosesIt)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        QWidget* hotWater = nullptr;
        bool done = false;
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(testing::WaitFor([&] { return (hotWater = visibleWindowNamed("HotWater")) != nullptr; }));
            if (hotWater) {
                for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
                    EXPECT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == hotWater; }));
                    bool checked = false;
                    QTimer::singleShot(0, [&] {
                        QWidget* box = nullptr;
                        EXPECT_TRUE(testing::WaitFor([&] { return (box = visibleBox("nci_box")) != nullptr; }));
                        if (box) {
                            EXPECT_EQ(QApplication::activeModalWidget(), box);
                            expectInFrontOverWithTheKeyboard(*box, *hotWater);
                            testing::SaveScreen(QStringLiteral("help_hot_water_%1").arg(QString::fromLatin1(language).left(2)));
                            press(key);
                            checked = true;
                            // A box the key did not close would hold the test up: closed from here.
                            if (box->isVisible()) {
                                ADD_FAILURE() << "the key did not close the box: " << key;
                                static_cast<QDialog*>(box)->reject();
                            }
                        }
                    });
                    auto* help = hotWater->findChild<QPushButton*>(QStringLiteral("hlp_0"));
                    ASSERT_NE(help, nullptr);
                    QTest::mouseClick(help, Qt::LeftButton);
                    EXPECT_TRUE(checked);
                    EXPECT_TRUE(hotWater->isVisible());
                }
                if (auto* cancel = hotWater->findChild<QPushButton*>(QStringLiteral("cancel")))
                    cancel->click();
                else if (auto* dialog = qobject_cast<QDialog*>(hotWater))
                    dialog->reject();
                else
                    hotWater->close();
            }
            done = true;
        });
        choose("MNUQtvv");
        EXPECT_TRUE(testing::WaitFor([&] { return done; }));
        ASSERT_NE(hotWater, nullptr);
    }
}

// An information box of the main window (Location > Temperature): in front of the main window, over
// it, with the keyboard; Escape and Return close it.
TEST_F(HelpBoxesOnX, AnInformationBoxOfTheMainWindowTakesTheKeyboardAndReturnOrEscapeClosesIt)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            bool checked = false;
            QTimer::singleShot(0, [&] {
                QWidget* box = nullptr;
                EXPECT_TRUE(testing::WaitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; }));
                if (box) {
                    expectInFrontOverWithTheKeyboard(*box, app->mainWindow());
                    testing::SaveScreen(QStringLiteral("info_main_%1").arg(QString::fromLatin1(language).left(2)));
                    press(key);
                    checked = true;
                    if (box->isVisible()) {
                        ADD_FAILURE() << "the key did not close the box: " << key;
                        static_cast<QDialog*>(box)->reject();
                    }
                }
            });
            choose("Climate_1");
            EXPECT_TRUE(checked);
        }
    }
}

// The notice of a project file older than 2002 (File > Open): in front of the main window, over it, with
// the keyboard; Return and Escape close it at once and the file is read on, without the 20 s wait.
TEST_F(HelpBoxesOnX, TheNoticeOfAnOldFileTakesTheKeyboardAndReturnOrEscapeClosesIt)
{
    const QString old = QDir(root.path()).filePath(QStringLiteral("Gammal.kr7"));
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QDataStream out(&f);
        out.setByteOrder(QDataStream::LittleEndian);
        out.setFloatingPointPrecision(QDataStream::SinglePrecision);
        out << 200101.0f;
    }
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            bool checked = false;
            QPointer<QWidget> notice;
            // The boxes the read shows after the notice are answered from here.
            QTimer others;
            others.setInterval(50);
            QObject::connect(&others, &QTimer::timeout, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->reject();
            });
            QTimer::singleShot(0, [&] {
                QWidget* box = nullptr;
                EXPECT_TRUE(testing::WaitFor([&] { return (box = visibleBox("Message_ok")) != nullptr; }));
                if (box) {
                    notice = box;
                    expectInFrontOverWithTheKeyboard(*box, app->mainWindow());
                    testing::SaveScreen(QStringLiteral("notice_old_file_%1").arg(QString::fromLatin1(language).left(2)));
                    press(key);
                    checked = true;
                    EXPECT_TRUE(!notice || !notice->isVisible()) << "the key did not close the notice: " << key;
                    if (notice && notice->isVisible())
                        notice->close();
                }
                others.start();
            });
            boxes.next = old;
            choose("MNUFile_load");
            others.stop();
            EXPECT_TRUE(checked);
            EXPECT_FALSE(app->mainWindow().TimerShutdown()->isActive());
            EXPECT_EQ(app->mainWindow().Go, 1);
        }
    }
}

}  // namespace
}  // namespace kr7

