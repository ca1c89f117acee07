// The taller input windows under a window manager on a screen of 1366 x 768, opened from the entries a
// user takes: each frame, title bar and bottom edge included, lies wholly in the screen's work area.
#include "app/language_choice_fixture.h"
#include "app/wiring_fixture.h"
#include "app/xcb_test_support.h"
#include "input/construction/bygg_kon.h"
#include "input/thermal_bridges/um_itegated.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <string>

namespace kr7 {
namespace {

struct WindowsFitOnX : testing::LanguageChoosingProgram {
    // The heat-plant library a user's installation has: the heat-supply window shows its unit kinds.
    WindowsFitOnX() : LanguageChoosingProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // The language chosen as a user chooses it, in the options window, over the maximised main window.
    void useLanguage(const char* language)
    {
        app->mainWindow().showMaximized();
        app->mainWindow().activateWindow();
        ASSERT_TRUE(testing::WaitFor([&] { return QApplication::activeWindow() == &app->mainWindow(); }));
        newProjectIn(QString::fromLatin1(language), "MNUFile_new2");
        testing::Settle();
    }

    // The window manager has placed the frame: all of it is in the work area.
    static void expectWhole(QWidget& window, const QString& what)
    {
        testing::Settle(500);
        const QScreen* screen = window.screen();
        ASSERT_NE(screen, nullptr);
        const QRect area = screen->availableGeometry();
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << what.toStdString() << ": frame " << frame.x() << "," << frame.y() << " "
                                          << frame.width() << "x" << frame.height() << " (bottom " << frame.bottom()
                                          << ") in " << area.width() << "x" << area.height();
        testing::SaveScreen(what);
    }
};

// Building > Building envelope › Thermal bridges, unticked ("thermal bridges are included elsewhere"
// no more), each of its tabs shown: the window grows by its tabs and stays on the screen.
TEST_F(WindowsFitOnX, TheThermalBridgeWindowStaysWholeOnTheScreen)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        choose("MNUBuilding_kon");
        Bygg_kon& construction = app->buildingConstruction();
        ASSERT_TRUE(testing::WaitFor([&] { return construction.isVisible(); }));
        testing::Settle();
        construction.findChild<QPushButton*>(QStringLiteral("BRIGES"))->click();
        auto* bridges = construction.findChild<UmItegated*>(QStringLiteral("UmItegated"));
        ASSERT_NE(bridges, nullptr);
        ASSERT_TRUE(testing::WaitFor([&] { return bridges->isVisible(); }));
        const QString name = QStringLiteral("thermal_bridges_%1").arg(QString::fromLatin1(language).left(2));
        expectWhole(*bridges, name + QStringLiteral("_ticked"));
        auto* exist = bridges->findChild<QCheckBox*>(QStringLiteral("Exist"));
        if (exist->isChecked())
            exist->click();
        auto* tabs = bridges->findChild<QTabWidget*>(QStringLiteral("VISNINGSDATA"));
        for (int tab = tabs->count() - 1; tab >= 0; --tab) {
            tabs->setCurrentIndex(tab);
            expectWhole(*bridges, name + QStringLiteral("_tab%1").arg(tab));
        }
        // The typical values opened over the summary, their levels under their common header: the window
        // grows by the table and stays on the screen.
        bridges->findChild<QPushButton*>(QStringLiteral("Hints1"))->click();
        expectWhole(*bridges, name + QStringLiteral("_typical"));
        bridges->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        // A linear bridge added: its entry panel opens below the tabs.
        tabs->setCurrentIndex(1);
        bridges->findChild<QPushButton*>(QStringLiteral("LK_NrAdd"))->click();
        expectWhole(*bridges, name + QStringLiteral("_linear_added"));
        tabs->setCurrentIndex(tabs->count() - 1);
        expectWhole(*bridges, name + QStringLiteral("_linear_added_summary"));
        bridges->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        construction.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        prompt.clear();
    }
}

// Building > Domestic hot water, a modal window of its own.
TEST_F(WindowsFitOnX, TheHotWaterWindowStaysWholeOnTheScreen)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        QWidget* hotWater = nullptr;
        bool done = false;
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(testing::WaitFor([&] { return (hotWater = visibleWindowNamed("HotWater")) != nullptr; }));
            if (hotWater) {
                expectWhole(*hotWater, QStringLiteral("hot_water_%1").arg(QString::fromLatin1(language).left(2)));
                // And all of it shows: nothing waits behind a scroll bar.
                auto* scroll = hotWater->findChild<QScrollArea*>(QStringLiteral("ContentScroll"));
                EXPECT_TRUE(scroll && scroll->verticalScrollBar()->maximum() == 0 && scroll->horizontalScrollBar()->maximum() == 0)
                    << (scroll ? scroll->widget()->minimumSizeHint().height() : -1) << " in "
                    << (scroll ? scroll->viewport()->height() : -1);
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
        prompt.clear();
    }
}

// Building > Internal gains and Building > Building envelope, opened again and again under the window
// manager, in between a schedule confirmed, a second room type shown and the window cancelled: each
// opening puts the window where and as large as the first one did (its place over the middle of the main
// window, its own size), wholly on the screen.
TEST_F(WindowsFitOnX, AWindowPlacedOverTheMainWindowOpensAtTheSamePlaceAndSizeEveryTime)
{
    struct Case {
        const char* entry;
        const char* window;
        const char* cancel;
        std::function<void(QWidget&)> between;
    };
    const Case cases[] = {
        {"MNUBuilding_user", "user", "cancel_knapp",
         [&](QWidget& w) {
             // The persons' winter schedule, confirmed: its picture takes the place of the row's boxes.
             w.findChild<QPushButton*>(QStringLiteral("tid_3"))->click();
             QWidget* editor = nullptr;
             ASSERT_TRUE(testing::WaitFor([&] { return (editor = visibleWindowNamed("PowerSche")) != nullptr; }));
             testing::Settle();
             editor->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
             testing::Settle();
             w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
         }},
        {"MNUBuilding_kon", "Bygg_kon", "cancel", [](QWidget&) {}},
    };
    for (const char* language : {"Svenska", "English"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.entry);
            useLanguage(language);
            QRect first;
            for (int opening = 0; opening < 3; ++opening) {
                choose(c.entry);
                QWidget* w = nullptr;
                ASSERT_TRUE(testing::WaitFor([&] { return (w = visibleWindowNamed(c.window)) != nullptr; }));
                expectWhole(*w, QStringLiteral("%1_%2_%3").arg(QString::fromLatin1(c.window),
                                                                 QString::fromLatin1(language).left(2)).arg(opening));
                const QRect now = w->geometry();
                if (opening == 0)
                    first = now;
                EXPECT_EQ(now, first) << "opening " << opening << ": " << now.x() << "," << now.y() << " "
                                      << now.width() << "x" << now.height() << " against " << first.x() << ","
                                      << first.y() << " " << first.width() << "x" << first.height();
                if (opening == 1)
                    c.between(*w);
                testing::Settle();
                w->findChild<QPushButton*>(QString::fromLatin1(c.cancel))->click();
                testing::Settle();
                prompt.clear();
            }
        }
    }
}

// Data > Specific energy use: the report opens below the main window's menu bar, which it leaves in
// reach (none of the menus' titles lies under it), wholly on the screen, in both languages.
TEST_F(WindowsFitOnX, TheSpecificEnergyReportLeavesTheMainMenusInReach)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        app->calculate();
        choose("MNUSpecEnergy");
        QWidget* report = nullptr;
        ASSERT_TRUE(testing::WaitFor([&] { return (report = visibleWindowNamed("BBRText13")) != nullptr; }));
        expectWhole(*report, QStringLiteral("specific_energy_report_%1").arg(QString::fromLatin1(language).left(2)));
        const QWidget* bar = app->mainWindow().menuWidget();
        ASSERT_NE(bar, nullptr);
        const QRect menus(bar->mapToGlobal(QPoint(0, 0)), bar->size());
        EXPECT_FALSE(report->frameGeometry().intersects(menus))
            << "report frame at y " << report->frameGeometry().y() << ", menus end at " << menus.bottom();
        report->close();
        testing::Settle();
    }
}

// Building > Heat production with a solar-cell unit added (the widest and tallest of its pages) and the
// report generator from the test launcher with a new definition and a variable being added: each window
// stays wholly on the screen under the window manager, in both languages.
TEST_F(WindowsFitOnX, TheHeatSupplyAndTheReportGeneratorStayWholeOnTheScreen)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        const QString tag = QString::fromLatin1(language).left(2);
        choose("MNU_HeatGeneration");
        QWidget* supply = nullptr;
        ASSERT_TRUE(testing::WaitFor([&] { return (supply = visibleWindowNamed("EnergiTillforsel")) != nullptr; }));
        expectWhole(*supply, QStringLiteral("heat_supply_%1").arg(tag));
        supply->findChild<QPushButton*>(QStringLiteral("AddUnit"))->click();
        testing::Settle();
        auto* types = supply->findChild<QListWidget*>(QStringLiteral("SelectANewUnitTypelist"));
        ASSERT_NE(types, nullptr);
        int cells = -1;
        for (int i = 0; i < types->count(); ++i)
            if (types->item(i)->text().contains(QStringLiteral("Solceller")) ||
                types->item(i)->text().contains(QStringLiteral("Solar cells"), Qt::CaseInsensitive))
                cells = i;
        ASSERT_GE(cells, 0);
        types->setCurrentRow(cells);
        supply->findChild<QPushButton*>(QStringLiteral("SelectANewUnitPicOk"))->click();
        testing::Settle();
        expectWhole(*supply, QStringLiteral("heat_supply_solar_cells_%1").arg(tag));
        if (auto* tabs = supply->findChild<QTabWidget*>(QStringLiteral("SSTab2")))
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                expectWhole(*supply, QStringLiteral("heat_supply_solar_cells_%1_page%2").arg(tag).arg(page));
            }
        supply->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        testing::Settle();
        prompt.clear();

        choose("MNU_TESTNEW");
        QWidget* launcher = nullptr;
        ASSERT_TRUE(testing::WaitFor([&] { return (launcher = visibleWindowNamed("TestFunctionForm")) != nullptr; }));
        launcher->findChild<QPushButton*>(QStringLiteral("Meny_5"))->click();
        QWidget* report = nullptr;
        ASSERT_TRUE(testing::WaitFor([&] { return (report = visibleWindowNamed("ReportGenerate")) != nullptr; }));
        expectWhole(*report, QStringLiteral("report_generator_%1").arg(tag));
        for (const char* button : {"InstrucFileNew", "VariableListAdd"}) {
            if (auto* b = report->findChild<QPushButton*>(QString::fromLatin1(button)); b && b->isVisible())
                b->click();
            testing::Settle();
            expectWhole(*report, QStringLiteral("report_generator_%1_%2").arg(tag, QString::fromLatin1(button)));
        }
        report->close();
        testing::Settle();
        prompt.clear();
    }
}

// Location > Horizon > the detailed horizon, as a user works it under the window manager: a part
// changed, an angle typed and Enter pressed (the part is committed and calculated), Calculate, the "?"
// help and the angle help, each done three times. The window stays as large as it opened, wholly on the
// screen, with OK and Cancel in reach.
TEST_F(WindowsFitOnX, TheDetailedHorizonWindowDoesNotGrowWithItsChangesAndCalculations)
{
    for (const char* language : {"Svenska", "English"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        const QString name = QStringLiteral("detailed_horizon_%1").arg(QString::fromLatin1(language).left(2));
        QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUEdit_sun"));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        bool done = false;
        const auto work = [&](QDialog& w) {
            testing::Settle(500);
            const QSize opened = w.size();
            expectWhole(w, name + QStringLiteral("_opened"));
            auto* list = w.findChild<QListWidget*>(QStringLiteral("PointList"));
            ASSERT_NE(list, nullptr);
            auto click = [&](const char* button) {
                auto* b = w.findChild<QPushButton*>(QString::fromLatin1(button));
                ASSERT_NE(b, nullptr) << button;
                b->click();
                testing::Settle();
            };
            const std::function<void()> steps[] = {
                [&] {
                    list->setCurrentRow(0);
                    emit list->itemClicked(list->item(0));
                    click("Change");
                    expectWhole(w, name + QStringLiteral("_change"));
                    EXPECT_EQ(w.size(), opened) << "after Change";
                    // The upper angle at the start typed and Enter pressed: the part is committed.
                    auto* angle = w.findChild<QLineEdit*>(QStringLiteral("PunktEditor_Value_2"));
                    ASSERT_NE(angle, nullptr);
                    angle->setFocus();
                    angle->selectAll();
                    for (const QChar c : QStringLiteral("20")) {
                        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - u'0'), Qt::NoModifier, QString(c));
                        QApplication::sendEvent(angle, &key);
                    }
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(angle, &enter);
                    testing::Settle();
                },
                [&] { click("Simulate"); },
                [&] {
                    click("Questionmark_0");
                    expectWhole(w, name + QStringLiteral("_help"));
                    click("QuestionAnserCancel");
                },
                [&] {
                    click("Command1");
                    expectWhole(w, name + QStringLiteral("_angle_help"));
                    if (auto* close = w.findChild<QPushButton*>(QStringLiteral("Command2")))
                        close->click();
                },
            };
            for (int round = 0; round < 3; ++round)
                for (const auto& step : steps) {
                    step();
                    testing::Settle(300);
                    EXPECT_EQ(w.size(), opened) << "round " << round << ": " << w.width() << "x" << w.height()
                                                << " against " << opened.width() << "x" << opened.height();
                    const QRect area = w.screen()->availableGeometry();
                    EXPECT_TRUE(area.contains(w.frameGeometry())) << "round " << round;
                }
            expectWhole(w, name + QStringLiteral("_after"));
            for (const char* button : {"ok", "cancel"}) {
                auto* b = w.findChild<QPushButton*>(QString::fromLatin1(button));
                ASSERT_NE(b, nullptr);
                const QRect at(b->mapToGlobal(QPoint(0, 0)), b->size());
                EXPECT_TRUE(w.screen()->availableGeometry().contains(at)) << button;
            }
            w.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
            done = true;
        };
        // The simplified window first, and from it "Use a detailed horizon", answered Yes; once chosen, the
        // detailed window opens from the entry itself.
        QWidget* simple = nullptr;
        QWidget* detailed = nullptr;
        ASSERT_TRUE(testing::WaitFor([&] {
            simple = visibleWindowNamed("HorizontalShadingW1");
            detailed = visibleWindowNamed("HorizontalShading");
            return simple || detailed;
        }));
        if (detailed) {
            work(*qobject_cast<QDialog*>(detailed));
        } else {
            testing::WhenModalShown(QStringLiteral("HorizontalShading"), work);
            prompt.answer(Answer::Yes);
            simple->findChild<QPushButton*>(QStringLiteral("Detalj"))->click();
            EXPECT_TRUE(testing::WaitFor([&] { return done; }));
        }
        EXPECT_TRUE(done);
        if (simple && simple->isVisible())
            if (auto* cancel = simple->findChild<QPushButton*>(QStringLiteral("Cancel")))
                cancel->click();
        prompt.clear();
    }
}

// Project id > Notes, plain and formatted: the window opens with the shown notes box some twenty lines high and
// wholly on the screen, and made as small as it goes it still shows the whole of OK and Cancel.
TEST_F(WindowsFitOnX, TheNotesWindowOpensWholeOnTheScreenAndMayBeMadeSmall)
{
    for (const char* language : {"Svenska", "English"}) {
        for (const int mode : {0, 1}) {
            SCOPED_TRACE(std::string(language) + (mode ? " formatted" : " plain"));
            useLanguage(language);
            app->project().bs.Kr_NoteMode = mode;
            choose("MNUNotes");
            QWidget* notes = nullptr;
            ASSERT_TRUE(testing::WaitFor([&] { return (notes = visibleWindowNamed("Notes")) != nullptr; }));
            const QString name = QStringLiteral("notes_%1_%2").arg(QString::fromLatin1(language).left(2)).arg(mode);
            expectWhole(*notes, name + QStringLiteral("_opened"));
            auto* box = notes->findChild<QWidget*>(QString::fromLatin1(mode ? "TextBox" : "TextBlock"));
            ASSERT_NE(box, nullptr);
            EXPECT_GE(box->width(), 560);
            EXPECT_GE(box->height(), 360);
            notes->resize(50, 20);
            expectWhole(*notes, name + QStringLiteral("_small"));
            EXPECT_LT(notes->width(), 300);
            for (const char* button : {"Ok", "Cancel"}) {
                auto* b = notes->findChild<QPushButton*>(QString::fromLatin1(button));
                ASSERT_NE(b, nullptr);
                EXPECT_TRUE(notes->rect().contains(QRect(b->mapTo(notes, QPoint(0, 0)), b->size()))) << button;
                EXPECT_GE(b->width(), b->minimumSizeHint().width()) << button;
            }
            notes->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
            testing::Settle();
            app->project().bs.Kr_NoteMode = 0;
            prompt.clear();
        }
    }
}

}  // namespace
}  // namespace kr7
