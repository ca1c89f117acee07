// The taller input windows under a window manager on a screen of 1366 x 768, opened from the entries a
// user takes: each frame, title bar and bottom edge included, lies wholly in the screen's work area.
#include "app/wiring_fixture.h"
#include "app/xcb_test_support.h"
#include "input/construction/bygg_kon.h"
#include "input/thermal_bridges/um_itegated.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace kr7 {
namespace {

struct WindowsFitOnX : testing::WiredProgram {
    void useLanguage(const char* language)
    {
        ASSERT_TRUE(testing::ShowInLanguage(*app, language));
        choose("MNUFile_new2");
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

}  // namespace
}  // namespace kr7
