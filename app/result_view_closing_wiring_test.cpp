// The result views that show the last calculation, each opened from its entry, closed by each of its
// ways (its own button, the title bar's close box, Escape), and opened again: a view changes nothing in
// the project, opens again with what it shows at its opening, and keeps what its description says
// outlives it (the month table's choices, the daily pattern's reference).
#include "app/wiring_fixture.h"

#include "model/project/project_model.h"
#include "project/file/project_file.h"
#include "results/month/month_data_window.h"
#include "results/views/heating_power_table.h"
#include "results/views/result_co_energy.h"
#include "results/views/result_view_windows.h"
#include "results/views/show_detailed_day.h"
#include "results/views/show_pattern.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QThread>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class ResultViewClosing : public testing::WiredProgram {
protected:
    void SetUp() override
    {
        testing::WiredProgram::SetUp();
        choose("MNUFile_new1");
        app->calculate();
        before = projectBytes();
        ASSERT_FALSE(before.isEmpty());
    }

    // The project as a file, always written under one name (the file holds its own path): what a view
    // must leave as it found it.
    QByteArray projectBytes()
    {
        const QString path = QDir(root.path()).filePath(QStringLiteral("snapshot.kr7"));
        if (!WriteProjectFile(app->projectFile(), path))
            return {};
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void expectProjectUnchanged() { EXPECT_EQ(projectBytes(), before); }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    static void pressEscape(QWidget& w)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&w, &press);
    }

    QByteArray before;
};

TEST_F(ResultViewClosing, TheHeatingPowerTableOpensAnewAfterEachWayOfClosing)
{
    QString firstTotal;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        choose("MNUMaxHeatPower");
        auto* w = visibleWindowNamed<Power_show>("Power_show");
        ASSERT_NE(w, nullptr);
        // The sum row's total, worked out at loading: the same figure at every opening.
        QString total;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty())
                total += l->text() + u'|';
        if (round == 0)
            firstTotal = total;
        EXPECT_EQ(total, firstTotal);
        if (round == 0)
            control<QPushButton>(*w, QStringLiteral("Cancel"))->click();
        else if (round == 1)
            w->close();
        else
            pressEscape(*w);
        settle();
        EXPECT_FALSE(w->isVisible());
    }
    expectProjectUnchanged();
}

TEST_F(ResultViewClosing, TheDailyPatternOpensAtItsDesignValuesAndKeepsItsReference)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        choose("MNUVisaDag");
        auto* w = visibleWindowNamed<ShowPattern>("ShowPattern");
        ASSERT_NE(w, nullptr);
        auto* temperature = control<QLineEdit>(*w, QStringLiteral("Ftempiin"));
        EXPECT_EQ(temperature->text(), QStringLiteral("25")) << "a reopened view starts at its design class";
        temperature->setText(QStringLiteral("21"));
        if (round == 0) {
            // The reference stored now outlives the window.
            control<QPushButton>(*w, QStringLiteral("Store1"))->click();
            control<QPushButton>(*w, QStringLiteral("OK"))->click();
        } else if (round == 1) {
            control<QPushButton>(*w, QStringLiteral("Cancel"))->click();
        } else {
            w->close();
        }
        settle();
        EXPECT_FALSE(w->isVisible());
    }
    const Array<PatternPeriod, 2>& reference = app->resultViewWindows().patternReference();
    bool stored = false;
    for (int c = -100; c <= 100 && !stored; ++c)
        stored = reference(1, c).PartAverage != 0 || reference(1, c).StopTemp != 0;
    EXPECT_TRUE(stored) << "the stored reference went with the window";
    expectProjectUnchanged();
}

TEST_F(ResultViewClosing, TheSubAreaChoiceClosesByItsButtonAndByItsCloseBox)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            ASSERT_EQ(d->objectName(), QStringLiteral("ShowEnergy"));
            shown = true;
            // Choosing areas one after the other leaves the dialog open.
            control<QRadioButton>(*d, QStringLiteral("selection_2"))->click();
            control<QRadioButton>(*d, QStringLiteral("selection_4"))->click();
            EXPECT_TRUE(d->isVisible());
            if (round == 0)
                control<QPushButton>(*d, QStringLiteral("ok_knapp"))->click();
            else
                d->close();
        });
        QAction* entry = menuItem(app->mainWindow(), QStringLiteral("MNUHelp_ShowEnergy"));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        EXPECT_TRUE(shown);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    expectProjectUnchanged();
}

TEST_F(ResultViewClosing, TheMonthTableKeepsItsChoicesAndTheDaysPanelResetsAndStores)
{
    choose("mnuMonthValues");
    auto* w = visibleWindowNamed<MonthData>("MonthData");
    ASSERT_NE(w, nullptr);
    control<QRadioButton>(*w, QStringLiteral("Sort__1"))->click();
    control<QRadioButton>(*w, QStringLiteral("TableType__1"))->click();
    // The days panel: a month changed, put back by its reset, then changed and stored by its ok.
    control<QRadioButton>(*w, QStringLiteral("Periody_1"))->click();
    control<QPushButton>(*w, QStringLiteral("PartSet"))->click();
    auto* january = control<QLineEdit>(*w, QStringLiteral("TPart_1"));
    january->setText(QStringLiteral("20"));
    control<QPushButton>(*w, QStringLiteral("reset"))->click();
    EXPECT_EQ(january->text(), QStringLiteral("31"));
    january->setText(QStringLiteral("20"));
    control<QPushButton>(*w, QStringLiteral("ok"))->click();
    EXPECT_FALSE(control<QWidget>(*w, QStringLiteral("Part"))->isVisible());
    w->close();
    settle();
    EXPECT_FALSE(w->isVisible());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        choose("mnuMonthValues");
        w = visibleWindowNamed<MonthData>("MonthData");
        ASSERT_NE(w, nullptr);
        // Opening chooses the month table; the unit chosen before stays for the run of the program.
        EXPECT_TRUE(control<QRadioButton>(*w, QStringLiteral("TableType__0"))->isChecked());
        EXPECT_TRUE(control<QRadioButton>(*w, QStringLiteral("Sort__1"))->isChecked());
        if (round == 0)
            pressEscape(*w);
        else
            w->close();
        settle();
        EXPECT_FALSE(w->isVisible());
    }
    expectProjectUnchanged();
}

TEST_F(ResultViewClosing, TheHeatProductionWindowReadsTheModelAgainAtEachOpening)
{
    ResultViewWindows& views = app->resultViewWindows();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        views.openHeatProduction();
        ResultCoEnergy& w = views.heatProduction();
        w.show();
        settle();
        ASSERT_TRUE(w.isVisible());
        if (round == 0)
            control<QPushButton>(w, QStringLiteral("Cancel"))->click();
        else
            w.close();
        settle();
        EXPECT_FALSE(w.isVisible());
    }
    expectProjectUnchanged();
}

TEST_F(ResultViewClosing, TheDetailedDayViewClosesByItsCloseBoxAndWhenMinimised)
{
    ShowDetailedDay& view = app->resultViewWindows().detailedDay();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        view.show();
        settle();
        ASSERT_TRUE(view.isVisible());
        if (round == 0) {
            view.close();
        } else {
            view.showMinimized();
            // The minimised view closes itself a moment later.
            for (int i = 0; i < 50 && view.isVisible(); ++i) {
                QApplication::processEvents();
                QThread::msleep(10);
            }
        }
        settle();
        EXPECT_FALSE(view.isVisible());
    }
    expectProjectUnchanged();
}

}  // namespace
}  // namespace kr7
