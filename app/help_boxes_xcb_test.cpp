// The help boxes and information boxes under a window manager, as a user meets them: each comes in front
// at its place (the input windows' help box at the top left of the main window's client area, the modal
// windows' at the top left of the screen, a message over the window it belongs to), takes the keyboard,
// and Return or Escape closes it without reaching the window behind.
#include "app/qt_prompt.h"
#include "app/wiring_fixture.h"
#include "app/xcb_test_support.h"
#include "input/construction/bygg_kon.h"
#include "input/ground/ground_window.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>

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
        ASSERT_TRUE(testing::ShowInLanguage(*app, language));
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

    // The box has the keyboard, stands whole on the screen and is seen in front: the screen shows the box
    // itself where it stands.
    static void expectInFrontWithTheKeyboard(QWidget& box)
    {
        ASSERT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == &box; }))
            << "the keyboard is with " << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "nobody");
        EXPECT_EQ(QGuiApplication::focusWindow(), box.windowHandle());
        testing::Settle(200);
        EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()));
        const QImage seen = box.screen()->grabWindow(0, box.geometry().x(), box.geometry().y(), box.width(), box.height()).toImage();
        const QImage own = box.grab().toImage().convertToFormat(seen.format()).scaled(seen.size());
        int same = 0, all = 0;
        for (int y = 0; y < seen.height(); y += 4)
            for (int x = 0; x < seen.width(); x += 4, ++all)
                same += seen.pixel(x, y) == own.pixel(x, y);
        EXPECT_GT(same, all * 9 / 10) << "the screen shows something else over the box";
    }

    // ... and stands over the window it belongs to (a message box).
    static void expectInFrontOverWithTheKeyboard(QWidget& box, const QWidget& window)
    {
        expectInFrontWithTheKeyboard(box);
        const QRect over = window.frameGeometry();
        const QRect at = box.frameGeometry();
        EXPECT_TRUE(over.contains(at.topLeft())) << at.x() << "," << at.y() << " outside " << over.x() << "," << over.y();
    }

    // ... and stands at that place: its frame's top left there, or its inside's (on a first showing the
    // window manager may take the place for the inside's, and shifts the frame by a few pixels).
    static void expectInFrontAtWithTheKeyboard(QWidget& box, QPoint place)
    {
        expectInFrontWithTheKeyboard(box);
        const QPoint frame = box.frameGeometry().topLeft();
        const QPoint inside = box.geometry().topLeft();
        EXPECT_LE(std::min((frame - place).manhattanLength(), (inside - place).manhattanLength()), 16)
            << "frame at " << frame.x() << "," << frame.y() << ", inside at " << inside.x() << "," << inside.y()
            << " instead of " << place.x() << "," << place.y();
    }

    // The top left of the main window's client area, where the input windows' help box stands.
    QPoint clientAreaTopLeft() const
    {
        const auto* area = app->mainWindow().findChild<QMdiArea*>();
        return area ? area->mapToGlobal(QPoint(0, 0)) : app->mainWindow().mapToGlobal(QPoint(0, 0));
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

// The input-mode question (File > Settings > Numerical or graphic input, all menus shown) is modal: it
// takes the keyboard, stays in front of the design-power window that was open before it also when that
// window is clicked, the main window's menus do not open while it asks, and Escape closes it with the
// input mode as it was.
TEST_F(HelpBoxesOnX, TheInputModeQuestionIsModalAndStaysInFront)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        choose("MNU_DimEff");
        QWidget* designPower = nullptr;
        ASSERT_TRUE(testing::WaitFor([&] { return (designPower = visibleBox("DimEffekt")) != nullptr; }));
        testing::Settle();
        choose("MNU_ShowAllMenu");
        choose("MNUOptionB");
        QWidget* question = nullptr;
        ASSERT_TRUE(testing::WaitFor([&] { return (question = visibleBox("SelectNumOrGraph")) != nullptr; }));
        EXPECT_EQ(QApplication::activeModalWidget(), question);
        expectInFrontWithTheKeyboard(*question);
        // A click on the design-power window leaves the question in front with the keyboard.
        QTest::mouseClick(designPower->windowHandle(), Qt::LeftButton, {}, QPoint(designPower->width() / 2, 10));
        testing::Settle(300);
        expectInFrontWithTheKeyboard(*question);
        // The main window's menus do not open.
        QMenuBar* bar = app->mainWindow().menuBar();
        QAction* file = menuItem(app->mainWindow(), QStringLiteral("mnuFile"));
        const QRect at = bar->actionGeometry(file);
        QTest::mouseClick(bar->window()->windowHandle(), Qt::LeftButton, {}, bar->mapTo(bar->window(), at.center()));
        testing::Settle(300);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        expectInFrontWithTheKeyboard(*question);
        press(Qt::Key_Escape);
        EXPECT_FALSE(question->isVisible());
        EXPECT_EQ(app->uiState().GraphicInputMode, 0);
        choose("MNU_ShowAllMenu");
        designPower->close();
        testing::Settle();
    }
}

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
            expectInFrontAtWithTheKeyboard(*box, clientAreaTopLeft());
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
            expectInFrontAtWithTheKeyboard(*box, clientAreaTopLeft());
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

// A "?" of a modal window (the ground window over the construction window): the information box
// belongs to the modal window, so that it can be reached, comes in front with the keyboard, and Return or
// Escape closes it while the ground window stays open.
TEST_F(HelpBoxesOnX, TheGroundWindowsHelpOverItsModalWindowTakesTheKeyboardAndReturnOrEscapeClosesIt)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        choose("MNUBuilding_kon");
        Bygg_kon& construction = app->buildingConstruction();
        ASSERT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == &construction; }));
        QTest::mouseClick(control<QPushButton>(construction, QStringLiteral("BFLOOR")), Qt::LeftButton);
        QWidget* ground = construction.groundWindow();
        ASSERT_NE(ground, nullptr);
        ASSERT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == ground; }));
        EXPECT_EQ(QApplication::activeModalWidget(), ground);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QTest::mouseClick(control<QPushButton>(*ground, QStringLiteral("ask_0")), Qt::LeftButton);
            QWidget* box = visibleBox("Infobox");
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->parentWidget(), ground);
            expectInFrontAtWithTheKeyboard(*box, clientAreaTopLeft());
            if (HasFatalFailure())
                return;
            testing::SaveScreen(QStringLiteral("help_ground_%1").arg(QString::fromLatin1(language).left(2)));
            press(key);
            EXPECT_EQ(visibleBox("Infobox"), nullptr) << key;
            EXPECT_TRUE(ground->isVisible()) << "the key reached the window behind";
            EXPECT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == ground; }));
        }
        control<QPushButton>(*ground, QStringLiteral("cancel_0"))->click();
        control<QPushButton>(construction, QStringLiteral("cancel"))->click();
    }
}

// The wall window, moved aside by the user, refuses a letter in a box on OK: the message stands in front
// with the keyboard, Return closes it, and the wall window has the keyboard again, back over the middle of
// the main window where it stays (once there, no further move), and a number typed goes into the box.
TEST_F(HelpBoxesOnX, AMessageClosingOverTheWallWindowLeavesItUsableOverTheMiddleOfTheMainWindow)
{
    useLanguage("Svenska");
    choose("MNUBuilding_kon");
    Bygg_kon& construction = app->buildingConstruction();
    ASSERT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == &construction; }));
    QTest::mouseClick(control<QPushButton>(construction, QStringLiteral("FASADER")), Qt::LeftButton);
    QPointer<QDialog> walls;
    ASSERT_TRUE(testing::WaitFor([&] {
        for (QDialog* d : construction.findChildren<QDialog*>())
            if (d->isVisible() && d->isWindow())
                walls = d;
        return walls && QApplication::activeWindow() == walls;
    }));
    testing::Settle(300);
    const QPoint centred = walls->pos(), moved = centred + QPoint(60, 40);
    walls->move(moved);
    testing::Settle(300);
    ASSERT_EQ(walls->pos(), moved);

    auto* box = control<QLineEdit>(*walls, QStringLiteral("v0_0"));
    QTest::mouseDClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("x"));
    bool answered = false;
    QTimer::singleShot(0, [&] {
        QWidget* message = nullptr;
        EXPECT_TRUE(testing::WaitFor([&] { return (message = QApplication::activeModalWidget()) != nullptr; }));
        if (message) {
            expectInFrontWithTheKeyboard(*message);
            press(Qt::Key_Return);
            answered = !message->isVisible();
            if (message->isVisible())
                static_cast<QDialog*>(message)->reject();
        }
    });
    QTest::mouseClick(control<QPushButton>(*walls, QStringLiteral("Ok")), Qt::LeftButton);
    testing::Settle(300);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(walls && walls->isVisible());
    ASSERT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == walls; }));
    testing::Settle(300);
    EXPECT_LE((walls->pos() - centred).manhattanLength(), 4);
    const QPoint settled = walls->pos();
    testing::Settle(500);
    EXPECT_EQ(walls->pos(), settled);

    QTest::mouseDClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, kr7::testing::InLocale("0.3"));
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), kr7::testing::InLocale("0.3"));
    walls->reject();
    control<QPushButton>(construction, QStringLiteral("cancel"))->click();
    testing::Settle();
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
                            expectInFrontAtWithTheKeyboard(*box, box->screen()->availableGeometry().topLeft());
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

