// The combined-run setup opened from the main window: the zone diagram as it draws the zone table, the
// zone counts, the warnings, the summary panel, the file panel, the help texts and the newer window's
// result editor.
#include "app/wiring_fixture.h"

#include <iostream>

#include "app/combined_run_host.h"
#include "app/heat_pump_fixture.h"
#include "core/numbers/num_value.h"
#include "core/ui/typed_values_test_support.h"
#include "output/office/workbook.h"
#include "core/settings/adress.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "core/testing/locale_numbers.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_window_texts.h"
#include "core/numbers/number_format.h"
#include "core/ui/number_fields.h"
#include "economy/economi_class.h"
#include "results/regulation/bbr_text12.h"
#include "results/regulation/bbr_text13.h"
#include "results/regulation/regulation_windows.h"
#include "results/views/combined/res_siff.h"
#include "results/views/combined/result_co_op.h"
#include "model/climate/climate_class.h"
#include "model/project/project_model.h"
#include "model/results/resultat.h"
#include "project/file/project_file.h"
#include "project/zonelist/zone_list.h"
#include "results/figures/change_results.h"
#include "results/views/combined/batch_setup.h"
#include "results/views/balance_views.h"
#include "results/views/energy_balance_windows.h"
#include "core/ui/window_openers.h"
#include "input/geometry/graph_menu.h"
#include "engine/aggregation/balance_parts.h"
#include "model/results/regulation_rule.h"
#include "model/results/result_figures.h"
#include "results/window/res.h"
#include "results/figures/number_table_view.h"
#include "project/services/project_scale.h"
#include "app/test_function_form.h"
#include "model/heatproduction/floor_units.h"
#include "model/project/project_model.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <map>
#include <tuple>

namespace kr7 {
namespace {

zonelist::ZoneList& Zones(Application& app, int T, int A)
{
    zonelist::ZoneList& z = app.project().zones;
    z.Kr_ZonAntalTime = std::int16_t(T);
    z.Kr_ZonAntalArea = float(A);
    return z;
}

class BatchSetupWiring : public testing::WiredProgram {
protected:
    BatchSetupWiring() : WiredProgram(basicData() << QStringLiteral("HeatPlants")) {}

    // The area divided and the week in three time zones, the first zone's file "kontor.kr7", and the panel
    // of the second area zone open with its second kind of value.
    void openTheSecondAreaZonesPanel(Batch& b)
    {
        in<QPushButton>(b, QStringLiteral("AddAreaZones"))->click();
        in<QRadioButton>(b, QStringLiteral("tran_2"))->click();
        in<QPushButton>(b, QStringLiteral("a1_0"))->click();
        in<QLineEdit>(b, QStringLiteral("Filename"))->setText(QStringLiteral("kontor.kr7"));
        in<QPushButton>(b, QStringLiteral("OK_SFN"))->click();
        in<QPushButton>(b, QStringLiteral("a2_1"))->click();
        in<QRadioButton>(b, QStringLiteral("Ytsort_1"))->click();
    }

    // The first window opened from its menu entry on the project's zone list.
    Batch& open()
    {
        choose("MNUBatch");
        Batch& b = app->combinedRun().setup();
        EXPECT_TRUE(b.isVisible());
        QApplication::processEvents();
        return b;
    }
    template <typename T = QWidget>
    T* in(Batch& b, const QString& name)
    {
        T* c = b.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QString text(int n) const { return app->settings().Language().Strings(n); }
    // From the first window on one area zone: a second area zone added, the files chosen through the
    // file panel, one for each zone, each taking its file's own floor area, and OK to run.
    void runAreaZonesFromFirstWindow(const QStringList& files)
    {
        Zones(*app, 1, 1);
        Batch& b = open();
        in<QPushButton>(b, QStringLiteral("AddAreaZones"))->click();
        for (int k = 0; k < files.size(); ++k) {
            in<QPushButton>(b, QStringLiteral("a1_%1").arg(k))->click();
            in<QLineEdit>(b, QStringLiteral("Filename"))->setText(files[k]);
            in<QPushButton>(b, QStringLiteral("OK_SFN"))->click();
        }
        in<QPushButton>(b, QStringLiteral("OK_0"))->click();
    }
    // The colour the diagram shows at a point of a control's row.
    static QColor shownAt(QWidget& diagram, QPoint p) { return diagram.grab().toImage().pixelColor(p); }
};


TEST_F(BatchSetupWiring, TheDiagramDrawsOneRowAndOneBarPartPerAreaZoneByItsShare)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& z = Zones(*app, 1, 3);
    z.Kr_BatchFiler(0, 0).TotArea = 1000;
    const float share[] = {50, 30, 20};
    for (int a = 1; a <= 3; ++a) {
        z.Kr_BatchFiler(0, a).AreaSort = 0;
        z.Kr_BatchFiler(0, a).Area = share[a - 1];
    }
    const zonelist::ZoneList stored = z;
    Batch& b = open();
    // One row button and one file button per area zone, one column for the one time zone.
    for (int a = 0; a < 10; ++a) {
        EXPECT_EQ(in(b, QStringLiteral("a2_%1").arg(a))->isVisible(), a < 3) << a;
        EXPECT_EQ(in(b, QStringLiteral("a1_%1").arg(a))->isVisible(), a < 3) << a;
        EXPECT_FALSE(in(b, QStringLiteral("a1_%1").arg(10 + a))->isVisible()) << a;
    }
    EXPECT_EQ(in<QPushButton>(b, QStringLiteral("a2_0"))->text(), QStringLiteral("50%"));
    EXPECT_EQ(in<QPushButton>(b, QStringLiteral("a2_2"))->text(), QStringLiteral("20%"));
    EXPECT_FALSE(in(b, QStringLiteral("a3_0"))->isVisible());
    // The zones' areas of the given total: 500, 300 and 200 m².
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(1, 1).Area, 500);
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(1, 2).Area, 300);
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(1, 3).Area, 200);
    // The share bar: red over the first half, blue over the next 30 %, green over the last 20 %.
    auto* bar = in<PictureBox>(b, QStringLiteral("Yta"));
    ASSERT_TRUE(bar->isVisible());
    const std::uint32_t red = 0x0000FF, blue = 0xFF0000, green = 0x00FF00;
    const struct {
        double y;
        std::uint32_t colour;
    } bars[] = {{0.02, red}, {0.48, red}, {0.52, blue}, {0.78, blue}, {0.82, green}, {0.98, green}};
    for (const auto& p : bars)
        EXPECT_EQ(bar->Point(0.5, p.y), p.colour) << p.y;
    // The rows' bands in the rows' colours, left of the row buttons; none below the third row.
    QWidget* diagram = in(b, QStringLiteral("Diagram"));
    auto rowPoint = [&](int a) {
        QWidget* row = in(b, QStringLiteral("a1_%1").arg(a));
        return QPoint(3, row->geometry().center().y());
    };
    EXPECT_EQ(shownAt(*diagram, rowPoint(0)), QColor(0xFF, 0, 0));
    EXPECT_EQ(shownAt(*diagram, rowPoint(1)), QColor(0, 0, 0xFF));
    EXPECT_EQ(shownAt(*diagram, rowPoint(2)), QColor(0, 0xFF, 0));
    const QPoint below = rowPoint(2) + QPoint(0, in(b, QStringLiteral("a1_2"))->height() + 4);
    EXPECT_EQ(shownAt(*diagram, below), diagram->palette().color(QPalette::Window));
    // With one time zone each row is labelled with its share and file.
    auto* label = in<QLabel>(b, QStringLiteral("AreaLabel_0"));
    ASSERT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), text(6997) + QStringLiteral(" = 50% ") + text(6996));
    EXPECT_GT(label->x(), bar->x() + bar->width());

    // Two time zones: a second column, its column button and no row labels; the bands reach the
    // second column's right edge and the bar stands beside it.
    in<QRadioButton>(b, QStringLiteral("tran_1"))->click();
    EXPECT_EQ(b.zoneTable().Kr_ZonAntalTime, 2);
    QApplication::processEvents();
    QWidget* second = in(b, QStringLiteral("a1_10"));
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(in(b, QStringLiteral("a3_1"))->isVisible());
    EXPECT_EQ(in<QPushButton>(b, QStringLiteral("a3_0"))->text(), QStringLiteral("5") + text(290));
    EXPECT_FALSE(label->isVisible());
    const QPoint right(second->geometry().right() + 5, second->geometry().center().y());
    EXPECT_EQ(shownAt(*diagram, right), QColor(0xFF, 0, 0));
    EXPECT_GE(bar->x(), second->geometry().right());
    // Cancel stores nothing.
    in<QPushButton>(b, QStringLiteral("cancel"))->click();
    EXPECT_EQ(z, stored);
}

TEST_F(BatchSetupWiring, TheTotalAreaFollowsTheFilesAreasOrTheSquareMetresGiven)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& z = Zones(*app, 1, 2);
    for (int a = 1; a <= 2; ++a) {
        z.Kr_BatchFiler(0, a).AreaSort = 0;
        z.Kr_BatchFiler(0, a).Area = 100;
    }
    z.Kr_BatchFiler(0, 1).TotArea = 300;
    z.Kr_BatchFiler(0, 2).TotArea = 700;
    z.Kr_BatchFiler(1, 1).Filname = QStringLiteral("a.kr7");
    z.Kr_BatchFiler(1, 2).Filname = QStringLiteral("b.kr7");
    Batch& b = open();
    auto* total = in<QLineEdit>(b, QStringLiteral("SumArea"));
    EXPECT_EQ(total->text(), QStringLiteral("1000"));
    EXPECT_FALSE(total->isEnabled());
    EXPECT_EQ(in<QPushButton>(b, QStringLiteral("a2_1"))->text(), text(3893));
    auto* bar = in<PictureBox>(b, QStringLiteral("Yta"));
    EXPECT_EQ(bar->Point(0.5, 0.28), 0x0000FFu);
    EXPECT_EQ(bar->Point(0.5, 0.32), 0xFF0000u);
    b.reject();

    // A zone of the files' own area that has neither area nor file.
    z.Kr_BatchFiler(0, 2).TotArea = 0;
    z.Kr_BatchFiler(1, 2).Filname.clear();
    z.Kr_BatchFiler(0, 2).Filname.clear();
    Batch& again = open();
    auto* message = in<QLineEdit>(again, QStringLiteral("SumArea"));
    EXPECT_EQ(message->text(), text(3892) + QStringLiteral("2"));
    // The message shows whole in its box.
    again.show();
    QApplication::processEvents();
    EXPECT_LE(message->fontMetrics().horizontalAdvance(message->text()), message->width() - 6);
    EXPECT_TRUE(in(again, QStringLiteral("NotAllFile"))->isVisible());
    again.reject();

    // Square metres: the total is their sum.
    for (int a = 1; a <= 2; ++a)
        z.Kr_BatchFiler(0, a).AreaSort = 1;
    z.Kr_BatchFiler(0, 1).Area = 250;
    z.Kr_BatchFiler(0, 2).Area = 750;
    Batch& m2 = open();
    EXPECT_EQ(in<QLineEdit>(m2, QStringLiteral("SumArea"))->text(), QStringLiteral("1000"));
    EXPECT_EQ(in<QPushButton>(m2, QStringLiteral("a2_0"))->text(), QStringLiteral("250") + text(6617));
    EXPECT_EQ(in<PictureBox>(m2, QStringLiteral("Yta"))->Point(0.5, 0.24), 0x0000FFu);
    EXPECT_EQ(in<PictureBox>(m2, QStringLiteral("Yta"))->Point(0.5, 0.26), 0xFF0000u);
    m2.reject();
}

TEST_F(BatchSetupWiring, TheCountOptionsAndTheDivideButtonsSetTheZoneCounts)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& z = Zones(*app, 1, 1);
    z.Kr_BatchFiler(0, 1).AreaSort = 0;
    z.Kr_BatchFiler(0, 1).Area = 100;
    z.Kr_BatchFiler(0, 2).Area = 40;
    z.Kr_BatchFiler(0, 3).Area = 30;
    Batch& b = open();
    // Neither divided (a list file can hold that): both divide buttons, no count frames, one file
    // button, no bar, no row or column buttons.
    EXPECT_TRUE(in(b, QStringLiteral("AddAreaZones"))->isVisible());
    EXPECT_TRUE(in(b, QStringLiteral("AddTimeZones"))->isVisible());
    EXPECT_FALSE(in(b, QStringLiteral("NrOZ"))->isVisible());
    EXPECT_FALSE(in(b, QStringLiteral("NrOT"))->isVisible());
    EXPECT_TRUE(in(b, QStringLiteral("a1_0"))->isVisible());
    EXPECT_FALSE(in(b, QStringLiteral("Yta"))->isVisible());
    EXPECT_FALSE(in(b, QStringLiteral("a2_0"))->isVisible());
    EXPECT_FALSE(in(b, QStringLiteral("a3_0"))->isVisible());

    in<QPushButton>(b, QStringLiteral("AddAreaZones"))->click();
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_ZonAntalArea, 2);
    EXPECT_TRUE(in(b, QStringLiteral("NrOZ"))->isVisible());
    EXPECT_TRUE(in<QRadioButton>(b, QStringLiteral("aran_1"))->isChecked());
    // One area zone cannot be chosen while the week is not divided.
    EXPECT_FALSE(in(b, QStringLiteral("aran_0"))->isEnabled());
    // Zone 1 takes its file's area: the new zones do so too.
    in<QRadioButton>(b, QStringLiteral("aran_2"))->click();
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_ZonAntalArea, 3);
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(0, 2).Area, 100);
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(0, 3).Area, 100);
    EXPECT_TRUE(in(b, QStringLiteral("a1_2"))->isVisible());

    in<QPushButton>(b, QStringLiteral("AddTimeZones"))->click();
    EXPECT_EQ(b.zoneTable().Kr_ZonAntalTime, 2);
    EXPECT_TRUE(in(b, QStringLiteral("NrOT"))->isVisible());
    EXPECT_FALSE(in(b, QStringLiteral("AddTimeZones"))->isVisible());
    EXPECT_TRUE(in(b, QStringLiteral("aran_0"))->isEnabled());
    in<QRadioButton>(b, QStringLiteral("tran_6"))->click();
    EXPECT_EQ(b.zoneTable().Kr_ZonAntalTime, 7);
    EXPECT_TRUE(in(b, QStringLiteral("a1_62"))->isVisible());
    EXPECT_FALSE(in(b, QStringLiteral("a1_63"))->isVisible());
    // Fewer zones keep the headers of the dropped ones.
    in<QRadioButton>(b, QStringLiteral("aran_1"))->click();
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_ZonAntalArea, 2);
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(0, 3).Area, 100);
    EXPECT_FALSE(in(b, QStringLiteral("a1_2"))->isVisible());
    in<QPushButton>(b, QStringLiteral("cancel"))->click();
    EXPECT_FLOAT_EQ(z.Kr_ZonAntalArea, 1);
}

TEST_F(BatchSetupWiring, TheWarningsShowMissingFilesFirstAndThenAWeekThatIsNotWhole)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& z = Zones(*app, 2, 1);
    z.Kr_BatchFiler(1, 0).TimeSort = 0;
    z.Kr_BatchFiler(1, 0).Time = 5;
    z.Kr_BatchFiler(2, 0).TimeSort = 0;
    z.Kr_BatchFiler(2, 0).Time = 1;
    z.Kr_BatchFiler(1, 1).Filname = QStringLiteral("a.kr7");
    Batch& b = open();
    EXPECT_TRUE(in(b, QStringLiteral("NotAllFile"))->isVisible());
    EXPECT_FALSE(in(b, QStringLiteral("Timeno"))->isVisible());
    EXPECT_EQ(b.TimeSumOff, 1);
    EXPECT_NEAR(b.TimeShareSum, 6.0 / 7.0, 1e-6);
    b.reject();
    z.Kr_BatchFiler(2, 1).Filname = QStringLiteral("b.kr7");
    Batch& all = open();
    EXPECT_FALSE(in(all, QStringLiteral("NotAllFile"))->isVisible());
    EXPECT_TRUE(in(all, QStringLiteral("Timeno"))->isVisible());
    EXPECT_EQ(in<QLabel>(all, QStringLiteral("Valdtext_2"))->text(), text(285));
    // The time check proposes 6.0 and 2.0 days; keeping the times as they are silences the warning
    // and changes no time.
    in<QPushButton>(all, QStringLiteral("CheckTid"))->click();
    ASSERT_TRUE(in(all, QStringLiteral("Korrigera"))->isVisible());
    EXPECT_TRUE(in<QPushButton>(all, QStringLiteral("Korråtgärd_1"))->text().contains(kr7::testing::InLocale("6.0")));
    EXPECT_TRUE(in<QPushButton>(all, QStringLiteral("Korråtgärd_2"))->text().contains(kr7::testing::InLocale("2.0")));
    EXPECT_FALSE(in(all, QStringLiteral("Korråtgärd_3"))->isVisible());
    in<QPushButton>(all, QStringLiteral("Korråtgärd_4"))->click();
    EXPECT_FALSE(in(all, QStringLiteral("Korrigera"))->isVisible());
    EXPECT_FALSE(in(all, QStringLiteral("Timeno"))->isVisible());
    EXPECT_FLOAT_EQ(all.zoneTable().Kr_BatchFiler(2, 0).Time, 1);
    all.UpdateData();
    EXPECT_TRUE(in(all, QStringLiteral("Timeno"))->isVisible());
    // Two days for the weekend make the week whole.
    all.a3_Click(2);
    in<QLineEdit>(all, QStringLiteral("Tids"))->setText(QStringLiteral("2"));
    in<QPushButton>(all, QStringLiteral("oks"))->click();
    EXPECT_EQ(all.TimeSumOff, 0);
    EXPECT_FALSE(in(all, QStringLiteral("Timeno"))->isVisible());
    EXPECT_EQ(in<QPushButton>(all, QStringLiteral("a3_1"))->text(), QStringLiteral("2") + text(290));
    all.reject();
}

TEST_F(BatchSetupWiring, TheTimeBarDrawsTheOpenZoneRedBetweenTheOthers)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& z = Zones(*app, 3, 1);
    const float percent[] = {50, 30, 20};
    for (int t = 1; t <= 3; ++t) {
        z.Kr_BatchFiler(t, 0).TimeSort = 1;
        z.Kr_BatchFiler(t, 0).Time = percent[t - 1];
    }
    Batch& b = open();
    auto* week = in<PictureBox>(b, QStringLiteral("TSg"));
    const std::uint32_t red = 0x0000FF, white = 0xFFFFFF;
    const struct {
        int zone;
        std::uint32_t at10, at60, at90;
    } cases[] = {{1, red, white, white}, {2, white, red, white}, {3, white, white, red}};
    for (const auto& c : cases) {
        b.a3_Click(c.zone);
        ASSERT_TRUE(in(b, QStringLiteral("EditTime"))->isVisible());
        EXPECT_EQ(week->Point(10, 0.5), c.at10) << c.zone;
        EXPECT_EQ(week->Point(60, 0.5), c.at60) << c.zone;
        EXPECT_EQ(week->Point(90, 0.5), c.at90) << c.zone;
        EXPECT_EQ(in<QLineEdit>(b, QStringLiteral("Tids"))->text(), QString::number(percent[c.zone - 1]));
        EXPECT_TRUE(in<QRadioButton>(b, QStringLiteral("TidSort_1"))->isChecked());
    }
    // The bar shows the stored times, not what is typed.
    in<QLineEdit>(b, QStringLiteral("Tids"))->setText(QStringLiteral("5"));
    EXPECT_EQ(week->Point(90, 0.5), red);
    in<QPushButton>(b, QStringLiteral("cancels"))->click();
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(3, 0).Time, 20);
    b.reject();
}

TEST_F(BatchSetupWiring, TheStatusPanelListsTheZonesAndEveryCellsFile)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& z = Zones(*app, 2, 3);
    z.Kr_BatchFiler(0, 0).TotArea = 1000;
    for (int a = 1; a <= 3; ++a) {
        z.Kr_BatchFiler(0, a).AreaSort = 0;
        z.Kr_BatchFiler(0, a).Area = float(10 * a);
    }
    z.Kr_BatchFiler(1, 0).Time = 5;
    z.Kr_BatchFiler(2, 0).Time = 2;
    z.Kr_BatchFiler(1, 1).Filname = QStringLiteral("kontor.kr7");
    z.Kr_BatchFiler(2, 3).Filname = QStringLiteral("butik_helg.kr7");
    Batch& b = open();
    QWidget* panel = in(b, QStringLiteral("StatusW"));
    EXPECT_FALSE(panel->isVisible());
    in<QPushButton>(b, QStringLiteral("Status"))->click();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(in<QLabel>(b, QStringLiteral("Tidszoner"))->text(), text(3881) + QStringLiteral("2"));
    EXPECT_EQ(in<QLabel>(b, QStringLiteral("TidszonDef_0"))->text(),
              text(6610) + QStringLiteral(" 1") + text(3883) + QStringLiteral("5 ") + text(255));
    EXPECT_FALSE(in(b, QStringLiteral("TidszonDef_2"))->isVisible());
    EXPECT_EQ(in<QLabel>(b, QStringLiteral("AreaZonDef_2"))->text(),
              text(6609) + QStringLiteral(" 3") + text(3884) + QStringLiteral("30 %"));
    // Area zone by area zone, time zone by time zone within it.
    auto* list = in<QListWidget>(b, QStringLiteral("FilesList"));
    ASSERT_EQ(list->count(), 6);
    EXPECT_EQ(list->item(0)->text(), text(3885) + QStringLiteral("1") + text(3886) + QStringLiteral("1") + text(3887) +
                                         QStringLiteral("kontor.kr7"));
    EXPECT_EQ(list->item(1)->text(), text(3885) + QStringLiteral("2") + text(3886) + QStringLiteral("1") + text(3888));
    // The last line has its file: the whole list is black.
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(Qt::black));
    // A file chosen: the panel follows at once.
    b.a1_MouseDown(1, Qt::LeftButton);
    in<QLineEdit>(b, QStringLiteral("Filename"))->setText(QStringLiteral("kontor_b.kr7"));
    b.OK_SFN_Click();
    EXPECT_TRUE(list->item(2)->text().endsWith(QStringLiteral("kontor_b.kr7")));
    in<QPushButton>(b, QStringLiteral("Hide"))->click();
    EXPECT_FALSE(panel->isVisible());
    b.reject();

    // One time zone: no time zones listed, the area zones at the left; the last line lacks its file
    // and the list shows red.
    z.Kr_ZonAntalTime = 1;
    z.Kr_BatchFiler(1, 3).Filname.clear();
    Batch& one = open();
    in<QPushButton>(one, QStringLiteral("Status"))->click();
    EXPECT_FALSE(in(one, QStringLiteral("Tidszoner"))->isVisible());
    EXPECT_EQ(in(one, QStringLiteral("AreaZonDef_0"))->x(), in(one, QStringLiteral("Files"))->x());
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(Qt::red));
    one.reject();
}

// A window left open over a change of language words what it composes of texts and figures in the
// language chosen now: the column buttons' days, the file buttons, the row labels, the status panel and
// the open file panel's cell.
TEST_F(BatchSetupWiring, AnOpenWindowsComposedCaptionsFollowTheLanguage)
{
    QString swedish = QStringLiteral("Svenska.cod"), english = QStringLiteral("English.cod");
    ASSERT_EQ(app->settings().switchLanguage(swedish), 2);
    choose("MNUFile_new1");
    zonelist::ZoneList& z = Zones(*app, 2, 2);
    z.Kr_BatchFiler(0, 0).TotArea = 1000;
    for (int a = 1; a <= 2; ++a) {
        z.Kr_BatchFiler(0, a).AreaSort = 0;
        z.Kr_BatchFiler(0, a).Area = float(20 * a);
    }
    z.Kr_BatchFiler(1, 0).Time = 5;
    z.Kr_BatchFiler(2, 0).Time = 2;
    z.Kr_BatchFiler(1, 1).Filname = QStringLiteral("kontor.kr7");
    Batch& b = open();
    in<QPushButton>(b, QStringLiteral("Status"))->click();
    in<QPushButton>(b, QStringLiteral("a1_11"))->click();  // time zone 2, area zone 2
    const auto expectComposed = [&](const char* language) {
        SCOPED_TRACE(language);
        EXPECT_EQ(in<QPushButton>(b, QStringLiteral("a3_0"))->text(), QStringLiteral("5") + text(290));
        EXPECT_EQ(in<QPushButton>(b, QStringLiteral("a1_0"))->text(), text(289));
        EXPECT_EQ(in<QLabel>(b, QStringLiteral("TidszonDef_0"))->text(),
                  text(6610) + QStringLiteral(" 1") + text(3883) + QStringLiteral("5 ") + text(255));
        auto* list = in<QListWidget>(b, QStringLiteral("FilesList"));
        ASSERT_EQ(list->count(), 4);
        EXPECT_EQ(list->item(1)->text(), text(3885) + QStringLiteral("2") + text(3886) + QStringLiteral("1") + text(3888));
        EXPECT_EQ(in<QLabel>(b, QStringLiteral("FilnamnBeskrivning"))->text(),
                  text(294) + QStringLiteral("2") + text(295) + QStringLiteral("2"));
    };
    expectComposed("Svenska");
    ASSERT_EQ(app->settings().switchLanguage(english), 2);
    ASSERT_NE(text(290), QStringLiteral(" dagar"));
    expectComposed("English");
    b.reject();

    // One time zone: the row labels name each zone's share and file.
    z.Kr_ZonAntalTime = 1;
    Batch& one = open();
    const QString englishLabel = in<QLabel>(one, QStringLiteral("AreaLabel_1"))->text();
    EXPECT_TRUE(englishLabel.startsWith(text(6997) + QStringLiteral(" = "))) << englishLabel.toStdString();
    ASSERT_EQ(app->settings().switchLanguage(swedish), 2);
    const QString swedishLabel = in<QLabel>(one, QStringLiteral("AreaLabel_1"))->text();
    EXPECT_TRUE(swedishLabel.startsWith(text(6997) + QStringLiteral(" = "))) << swedishLabel.toStdString();
    EXPECT_TRUE(swedishLabel.endsWith(text(6996))) << swedishLabel.toStdString();
    one.reject();
}

TEST_F(BatchSetupWiring, TheFilePanelNamesItsCellAndTheHelpButtonsTheirTexts)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& z = Zones(*app, 7, 10);
    z.Kr_BatchFiler(7, 10).Filname = QStringLiteral("sista.kr7");
    Batch& b = open();
    in<QPushButton>(b, QStringLiteral("a1_69"))->click();
    ASSERT_TRUE(in(b, QStringLiteral("Select_File_Box"))->isVisible());
    EXPECT_EQ(in<QLabel>(b, QStringLiteral("FilnamnBeskrivning"))->text(),
              text(294) + QStringLiteral("10") + text(295) + QStringLiteral("7"));
    EXPECT_EQ(in<QLineEdit>(b, QStringLiteral("Filename"))->text(), QStringLiteral("sista.kr7"));
    EXPECT_EQ(in<QPushButton>(b, QStringLiteral("a1_69"))->text(), text(289));
    // An empty path clears the cell: its button loses its caption and the files are incomplete.
    in<QLineEdit>(b, QStringLiteral("Filename"))->clear();
    in<QPushButton>(b, QStringLiteral("OK_SFN"))->click();
    EXPECT_TRUE(b.zoneTable().Kr_BatchFiler(7, 10).Filname.isEmpty());
    EXPECT_TRUE(in<QPushButton>(b, QStringLiteral("a1_69"))->text().isEmpty());
    EXPECT_TRUE(in(b, QStringLiteral("NotAllFile"))->isVisible());
    // The cancel of the panel keeps the cell.
    in<QPushButton>(b, QStringLiteral("a1_0"))->click();
    in<QLineEdit>(b, QStringLiteral("Filename"))->setText(QStringLiteral("x.kr7"));
    in<QPushButton>(b, QStringLiteral("Cancel_SFN"))->click();
    EXPECT_TRUE(b.zoneTable().Kr_BatchFiler(1, 1).Filname.isEmpty());

    const int expected[] = {296, 297, 298, 299, 300, 301, 302};
    for (int i = 0; i <= 6; ++i) {
        b.ask_Click(i);
        ASSERT_FALSE(prompt.messages().isEmpty());
        EXPECT_EQ(prompt.messages().last(), text(expected[i])) << i;
    }
    // The buttons in the window do the same.
    in<QPushButton>(b, QStringLiteral("ask_4"))->click();
    EXPECT_EQ(prompt.messages().last(), text(300));
    b.reject();

    // One zone of each: the panel speaks of the building; one area zone: of the time zone.
    Zones(*app, 1, 1);
    Batch& one = open();
    in<QPushButton>(one, QStringLiteral("a1_0"))->click();
    EXPECT_EQ(in<QLabel>(one, QStringLiteral("FilnamnBeskrivning"))->text(), text(291));
    one.reject();
    Zones(*app, 3, 1);
    Batch& time = open();
    in<QPushButton>(time, QStringLiteral("a1_20"))->click();
    EXPECT_EQ(in<QLabel>(time, QStringLiteral("FilnamnBeskrivning"))->text(), text(292) + QStringLiteral("3"));
    time.reject();
}

TEST_F(BatchSetupWiring, TheFirstWindowReadsAChosenFilesAreaAndAFileThatFailsGivesNone)
{
    choose("MNUFile_new1");
    const QString good = QDir(root.path()).filePath(QStringLiteral("kontor.kr7"));
    app->project().building.Kr_Totalyta = 1234;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), good));
    app->project().building.Kr_Totalyta = 999;
    const QString broken = QDir(root.path()).filePath(QStringLiteral("trasig.kr7"));
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kort");
    }
    Zones(*app, 1, 2);
    Batch& b = open();
    auto pick = [&](int k, const QString& path) {
        b.a1_MouseDown(k, Qt::LeftButton);
        in<QLineEdit>(b, QStringLiteral("Filename"))->setText(path);
        b.OK_SFN_Click();
    };
    pick(0, good);
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(1, 1).TotArea, 1234);
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(0, 1).TotArea, 1234);
    // Neither a missing nor a damaged file lends the open project's area to its cell; each is named once,
    // a missing one by the words "No File: " and its path.
    const QString missing = QDir(root.path()).filePath(QStringLiteral("borta.kr7"));
    for (const QString& bad : {missing, broken}) {
        const qsizetype before = prompt.messages().size();
        pick(1, bad);
        ASSERT_EQ(prompt.messages().size(), before + 1);
        EXPECT_TRUE(prompt.messages().last().contains(QFileInfo(bad).fileName())) << prompt.messages().last().toStdString();
        EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(1, 2).TotArea, 0);
        EXPECT_EQ(b.zoneTable().Kr_BatchFiler(1, 2).Filname, bad);
        if (bad == missing)
            EXPECT_EQ(prompt.messages().last(), text(152).arg(QDir::toNativeSeparators(missing)));
        else
            EXPECT_TRUE(prompt.messages().last().startsWith(text(6600)));
    }
    b.reject();
}

TEST_F(BatchSetupWiring, TheCloseBoxLeavesTheEditsInTheZoneTableAndCancelPutsBackTheOpenedOne)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& z = Zones(*app, 1, 1);
    Batch& b = open();
    in<QPushButton>(b, QStringLiteral("AddAreaZones"))->click();
    in<QPushButton>(b, QStringLiteral("a1_0"))->click();
    in<QLineEdit>(b, QStringLiteral("Filename"))->setText(QStringLiteral("kontor.kr7"));
    in<QPushButton>(b, QStringLiteral("OK_SFN"))->click();
    b.close();
    EXPECT_FALSE(b.isVisible());
    // The edits are the zone table's: for the next opening and for the main window's list commands.
    EXPECT_FLOAT_EQ(z.Kr_ZonAntalArea, 2);
    EXPECT_EQ(z.Kr_BatchFiler(1, 1).Filname, QStringLiteral("kontor.kr7"));
    Batch& again = open();
    EXPECT_FLOAT_EQ(again.zoneTable().Kr_ZonAntalArea, 2);
    EXPECT_EQ(again.zoneTable().Kr_BatchFiler(1, 1).Filname, QStringLiteral("kontor.kr7"));
    // Cancel goes back to the table of this opening, not of the first.
    in<QRadioButton>(again, QStringLiteral("aran_2"))->click();
    in<QPushButton>(again, QStringLiteral("cancel"))->click();
    EXPECT_FLOAT_EQ(z.Kr_ZonAntalArea, 2);
    EXPECT_EQ(z.Kr_BatchFiler(1, 1).Filname, QStringLiteral("kontor.kr7"));
}

// The window edits the project's zone table itself: the main window's list save, used while the window
// is open, writes every edit made so far; cancel then puts back the table the window opened on.
// A zone's value is stored as typed, a negative one or one above the whole too: no range test is made.
TEST_F(BatchSetupWiring, AZonesValueIsTakenAsTyped)
{
    choose("MNUFile_new1");
    Batch& b = open();
    openTheSecondAreaZonesPanel(b);
    testing::ExpectTypedValues(b, prompt, {{"Ytas", -250, true}, {"Ytas", 2e7, true}});
    b.reject();
}

// A zone's value, a time zone's share or the total area that is no number (beyond a Single, not a number,
// a letter) is refused with a message when its panel is confirmed or the run started: the zone table
// keeps its number and the box shows it again.
TEST_F(BatchSetupWiring, AValueThatIsNoNumberIsRefusedAndTheTableKeepsItsOwn)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& z = Zones(*app, 2, 2);
    z.Kr_BatchFiler(0, 0).TotArea = 800;
    for (int a = 1; a <= 2; ++a) {
        z.Kr_BatchFiler(0, a).AreaSort = 0;
        z.Kr_BatchFiler(0, a).Area = 40;
    }
    z.Kr_BatchFiler(1, 0).Time = 5;
    for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
        SCOPED_TRACE(typed);
        Batch& b = open();
        in<QPushButton>(b, QStringLiteral("a2_1"))->click();
        in<QLineEdit>(b, QStringLiteral("Ytas"))->setText(QString::fromLatin1(typed));
        prompt.clear();
        in<QPushButton>(b, QStringLiteral("OK_EditArea"))->click();
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(0, 2).Area, 40);
        EXPECT_EQ(in<QLineEdit>(b, QStringLiteral("Ytas"))->text(), NumberFieldText(40));
        in<QPushButton>(b, QStringLiteral("a3_0"))->click();
        in<QLineEdit>(b, QStringLiteral("Tids"))->setText(QString::fromLatin1(typed));
        prompt.clear();
        in<QPushButton>(b, QStringLiteral("oks"))->click();
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(1, 0).Time, 5);
        EXPECT_EQ(in<QLineEdit>(b, QStringLiteral("Tids"))->text(), NumberFieldText(5));
        in<QPushButton>(b, QStringLiteral("cancels"))->click();
        auto* total = in<QLineEdit>(b, QStringLiteral("SumArea"));
        total->setText(QString::fromLatin1(typed));
        prompt.clear();
        in<QPushButton>(b, QStringLiteral("OK_0"))->click();
        EXPECT_EQ(prompt.messages().size(), 1);
        EXPECT_TRUE(b.isVisible());
        EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(0, 0).TotArea, 800);
        EXPECT_EQ(total->text(), NumberFieldText(800));
        in<QPushButton>(b, QStringLiteral("cancel"))->click();
    }
}

TEST_F(BatchSetupWiring, TheMainWindowsListSaveWritesTheEditsOfTheOpenWindow)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& z = Zones(*app, 1, 1);
    const zonelist::ZoneList opened = z;
    Batch& b = open();
    openTheSecondAreaZonesPanel(b);
    in<QLineEdit>(b, QStringLiteral("Ytas"))->setText(QStringLiteral("250"));
    in<QPushButton>(b, QStringLiteral("OK_EditArea"))->click();
    ASSERT_TRUE(b.isVisible());

    const QString list = QDir(root.path()).filePath(QStringLiteral("medan.krs"));
    prompt.file(list);
    choose("MNUBatchSave");
    ASSERT_TRUE(QFileInfo::exists(list));
    zonelist::ZoneList read;
    ASSERT_TRUE(zonelist::ReadBatchList(read, list, prompt, app->settings().Language(),
                                        app->settings().Language().startupTexts()));
    EXPECT_FLOAT_EQ(read.Kr_ZonAntalArea, 2);
    EXPECT_EQ(read.Kr_ZonAntalTime, 3);
    EXPECT_EQ(read.Kr_BatchFiler(1, 1).Filname, QStringLiteral("kontor.kr7"));
    EXPECT_EQ(read.Kr_BatchFiler(0, 2).AreaSort, 1);
    EXPECT_FLOAT_EQ(read.Kr_BatchFiler(0, 2).Area, 250);

    in<QPushButton>(b, QStringLiteral("cancel"))->click();
    EXPECT_EQ(z, opened);
}

// A list file holds the file-area kind as 2 as well: the area panel opens on that option and keeps it.
TEST_F(BatchSetupWiring, AStoredFileAreaKindOpensTheAreaPanelOnTheFilesArea)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& z = Zones(*app, 1, 2);
    for (int a = 1; a <= 2; ++a) {
        z.Kr_BatchFiler(0, a).AreaSort = 2;
        z.Kr_BatchFiler(0, a).Area = 40;
    }
    Batch& b = open();
    in<QPushButton>(b, QStringLiteral("a2_0"))->click();
    EXPECT_TRUE(in<QRadioButton>(b, QStringLiteral("Ytsort_2"))->isChecked());
    EXPECT_FALSE(in(b, QStringLiteral("Ytas"))->isVisible());
    in<QPushButton>(b, QStringLiteral("OK_EditArea"))->click();
    EXPECT_EQ(b.zoneTable().Kr_BatchFiler(0, 1).AreaSort, 0);
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(0, 1).Area, 100);
    in<QPushButton>(b, QStringLiteral("cancel"))->click();
}

TEST_F(BatchSetupWiring, TheListMenuSavesTheZoneTableAndReadsItBackIntoTheDiagram)
{
    choose("MNUFile_new1");
    zonelist::ZoneList& z = Zones(*app, 2, 3);
    z.Kr_BatchFiler(0, 0).TotArea = 800;
    for (int a = 1; a <= 3; ++a) {
        z.Kr_BatchFiler(0, a).AreaSort = 0;
        z.Kr_BatchFiler(0, a).Area = 30;
    }
    z.Kr_BatchFiler(2, 3).Filname = QStringLiteral("butik.kr7");
    const zonelist::ZoneList stored = z;
    Batch& b = open();
    const QString list = QDir(root.path()).filePath(QStringLiteral("zoner.krs"));
    prompt.file(list);
    b.findChild<QAction*>(QStringLiteral("MNU_Save"))->trigger();
    ASSERT_TRUE(QFileInfo::exists(list));
    // A name typed without its extension is the list file of that name with "krs".
    prompt.file(QDir(root.path()).filePath(QStringLiteral("zoner2")));
    in<QPushButton>(b, QStringLiteral("Menuk_0"))->click();
    EXPECT_TRUE(QFileInfo::exists(QDir(root.path()).filePath(QStringLiteral("zoner2.krs"))));
    in<QRadioButton>(b, QStringLiteral("aran_1"))->click();
    in<QRadioButton>(b, QStringLiteral("tran_3"))->click();
    in<QLineEdit>(b, QStringLiteral("SumArea"))->setText(QStringLiteral("900"));
    EXPECT_FALSE(in(b, QStringLiteral("a1_12"))->isVisible());
    prompt.file(list);
    b.findChild<QAction*>(QStringLiteral("MNU_Load"))->trigger();
    // The counts and files of the list at once; the total area is no part of the list.
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_ZonAntalArea, 3);
    EXPECT_EQ(b.zoneTable().Kr_ZonAntalTime, 2);
    EXPECT_TRUE(in<QRadioButton>(b, QStringLiteral("aran_2"))->isChecked());
    EXPECT_TRUE(in(b, QStringLiteral("a1_12"))->isVisible());
    EXPECT_EQ(in<QPushButton>(b, QStringLiteral("a1_12"))->text(), text(289));
    EXPECT_FALSE(in(b, QStringLiteral("a1_30"))->isVisible());
    EXPECT_EQ(in<QLineEdit>(b, QStringLiteral("SumArea"))->text(), QStringLiteral("900"));
    b.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    EXPECT_EQ(z, stored);

    // The main window's load entry while the window is open: the window shows the list read into the
    // project at once and keeps its total area.
    Zones(*app, 2, 2);
    Batch& again = open();
    in<QLineEdit>(again, QStringLiteral("SumArea"))->setText(QStringLiteral("777"));
    prompt.file(list);
    choose("MNUBatchLoad");
    EXPECT_FLOAT_EQ(z.Kr_ZonAntalArea, 3);
    EXPECT_FLOAT_EQ(again.zoneTable().Kr_ZonAntalArea, 3);
    EXPECT_TRUE(in(again, QStringLiteral("a1_12"))->isVisible());
    EXPECT_EQ(in<QLineEdit>(again, QStringLiteral("SumArea"))->text(), QStringLiteral("777"));
    again.reject();
}

TEST_F(BatchSetupWiring, TheFirstWindowsWarningShowsAtEveryOpeningUntilHidden)
{
    choose("MNUFile_new1");
    Batch& b = open();
    QWidget* warning = in(b, QStringLiteral("Warning"));
    ASSERT_TRUE(warning->isVisible());
    EXPECT_EQ(in<QLabel>(b, QStringLiteral("Label1"))->text(), text(7474));
    in<QPushButton>(b, QStringLiteral("WarningHide"))->click();
    EXPECT_FALSE(warning->isVisible());
    b.reject();
    EXPECT_TRUE(open().findChild<QWidget*>(QStringLiteral("Warning"))->isVisible());
    app->combinedRun().setup().reject();
    app->combinedRun().openSetupNew();
    EXPECT_EQ(app->combinedRun().setupNew().findChild<QWidget*>(QStringLiteral("Warning")), nullptr);
    app->combinedRun().setupNew().reject();
}

// The newer window calculates a cell's file once, in objects of its own; the file loaded as the open
// project and calculated three times in a row gives the same figures. The cell keeps the year result:
// every quantity's energy and power of the day parts, the heat production's among them, is the same;
// the runs' memory curves go with the runs and are no part of what the cell keeps, while the open
// project keeps its own. At 600 and 2400 m².
TEST_F(BatchSetupWiring, ACellsFileCalculatedOnceGivesTheFiguresOfThreeRunsAsTheOpenProject)
{
    for (const float area : {600.0f, 2400.0f}) {
        SCOPED_TRACE(area);
        choose("MNUFile_new1");
        ASSERT_TRUE(ScaleProject(app->project(), area / double(app->project().building.Kr_Totalyta)));
        const QString file = QDir(root.path()).filePath(QStringLiteral("zon%1.kr7").arg(int(area)));
        ASSERT_TRUE(WriteProjectFile(app->projectFile(), file));
        app->settings().Pl_BalMem = 1;
        choose("MNU_recalc");
        const auto ownCurves = app->runKeep().Lv_DiagBalansTemp;
        Zones(*app, 1, 1);
        app->combinedRun().openSetupNew();
        Batch& w = app->combinedRun().setupNew();
        ASSERT_TRUE(w.isVisible());
        w.findChild<QLineEdit*>(QStringLiteral("Filename"))->setText(file);
        w.findChild<QPushButton*>(QStringLiteral("OK_SFN"))->click();
        const ResultatClass* cell = w.Result(1, 1);
        ASSERT_NE(cell, nullptr) << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(app->runKeep().Lv_DiagBalansTemp, ownCurves);
        // The figures the cell keeps, by quantity and day part.
        std::vector<float> once;
        for (int q = 0; q < ResultatClass::SingleCount; ++q)
            for (int d = 0; d <= 2; ++d) {
                once.push_back(cell->quantity(ResultatClass::Quantity(q))->Ene(d));
                once.push_back(cell->quantity(ResultatClass::Quantity(q))->Eff(d));
            }
        w.reject();
        // The file as the open project, calculated three times.
        prompt.file(file);
        choose("MNUFile_load");
        for (int run = 0; run < 3; ++run)
            choose("MNU_recalc");
        const ResultatClass& thrice = app->resultSets().CalcResult;
        std::size_t i = 0;
        for (int q = 0; q < ResultatClass::SingleCount; ++q)
            for (int d = 0; d <= 2; ++d) {
                EXPECT_EQ(once[i++], thrice.quantity(ResultatClass::Quantity(q))->Ene(d)) << q << " " << d;
                EXPECT_EQ(once[i++], thrice.quantity(ResultatClass::Quantity(q))->Eff(d)) << q << " " << d;
            }
        std::cerr << area << " m2: bought heat " << thrice.TotalHeat()->Ene(0) << " Wh/m2 after three runs, "
                  << once[6 * int(ResultatClass::Quantity::TotalHeat)] << " once\n";
    }
}

TEST_F(BatchSetupWiring, TheNewerWindowsOtherMouseButtonEditsACalculatedCellsResult)
{
    choose("MNUFile_new1");
    const QString file = QDir(root.path()).filePath(QStringLiteral("zon.kr7"));
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), file));
    Zones(*app, 1, 2);
    app->combinedRun().openSetupNew();
    Batch& w = app->combinedRun().setupNew();
    ASSERT_TRUE(w.isVisible());
    auto press = [&w](int k, Qt::MouseButton button) {
        QPushButton* b = w.findChild<QPushButton*>(QStringLiteral("a1_%1").arg(k));
        const QPointF at(b->rect().center());
        QMouseEvent e(QEvent::MouseButtonPress, at, b->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(b, &e);
    };
    // A cell without a result opens the file panel whatever the button.
    press(0, Qt::RightButton);
    ASSERT_TRUE(w.findChild<QWidget*>(QStringLiteral("Select_File_Box"))->isVisible());
    app->settings().Adress().Project()->Dir = QDir(root.path()).filePath(QStringLiteral("elsewhere"));
    prompt.file(file);
    w.findChild<QPushButton*>(QStringLiteral("SelectFilename"))->click();
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Filename"))->text(), file);
    // The dialog offers the project files by the program's project filter, the name field on "*.kr7".
    ASSERT_FALSE(prompt.shown().empty());
    const auto& dialog = prompt.shown().back();
    EXPECT_EQ(dialog.kind, testing::ScriptedPrompt::Kind::Open);
    EXPECT_EQ(dialog.choices, (QStringList{QStringLiteral("*.kr7"), app->settings().Language().Strings(214)}));
    // The project folder follows the file chosen.
    EXPECT_EQ(QDir(app->settings().Adress().Project()->Dir), QDir(root.path()));
    w.findChild<QPushButton*>(QStringLiteral("OK_SFN"))->click();
    ASSERT_NE(w.Result(1, 1), nullptr) << prompt.messages().join(u'|').toStdString();
    const float area = w.zoneTable().Kr_BatchFiler(1, 1).TotArea;
    ASSERT_GT(area, 0.0f);

    // The right button on a calculated cell: the result editor on its figures and area; its cancel
    // changes nothing, its OK writes the area back into the cell.
    int shown = 0;
    auto answer = [&](const char* button, const QString& newArea) {
        QTimer::singleShot(0, [&, button, newArea] {
            auto* editor = dynamic_cast<ChangeResults*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            ++shown;
            EXPECT_EQ(editor->ForceT, 1);
            EXPECT_EQ(editor->ForceA, 1);
            // The project can be saved with the corrected figures from here as from the main menu.
            EXPECT_TRUE(editor->findChild<QPushButton*>(QStringLiteral("SaveAs"))->isEnabled());
            editor->findChild<QLineEdit*>(QStringLiteral("totyta"))->setText(newArea);
            editor->findChild<QPushButton*>(QString::fromLatin1(button))->click();
        });
    };
    answer("Cancel", QStringLiteral("123"));
    press(0, Qt::RightButton);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(w.zoneTable().Kr_BatchFiler(1, 1).TotArea, area);
    answer("OK", QStringLiteral("123"));
    press(0, Qt::RightButton);
    EXPECT_EQ(shown, 2);
    EXPECT_FLOAT_EQ(w.zoneTable().Kr_BatchFiler(1, 1).TotArea, 123);
    // The left button opens the file panel again.
    w.findChild<QWidget*>(QStringLiteral("Select_File_Box"))->hide();
    press(0, Qt::LeftButton);
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("Select_File_Box"))->isVisible());
    w.reject();
}

TEST_F(BatchSetupWiring, TheFullWindowInBothLanguagesFitsTheScreen)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        QString name = QString::fromLatin1(file);
        ASSERT_EQ(app->settings().Language().SetLanguage(name), 2) << file;
        zonelist::ZoneList& z = Zones(*app, 7, 10);
        for (int a = 1; a <= 10; ++a) {
            z.Kr_BatchFiler(0, a).AreaSort = 0;
            z.Kr_BatchFiler(0, a).Area = 10;
        }
        z.Kr_BatchFiler(0, 0).TotArea = 1000;
        z.Kr_BatchFiler(3, 4).Filname = QStringLiteral("kontor.kr7");
        Batch& b = open();
        SetFormLanguageTexts(b, app->settings().Language());
        b.UpdateData();
        in<QPushButton>(b, QStringLiteral("Status"))->click();
        QApplication::processEvents();
        const QStringList unbound = testing::UnboundTexts(b, app->settings().Language());
        EXPECT_TRUE(unbound.isEmpty()) << file << unbound.join(u'\n').toStdString();
        EXPECT_LE(b.width(), 1366);
        EXPECT_LE(b.height(), 768);
        testing::SaveScreenshot(b, QStringLiteral("batch_full_%1").arg(name.left(2)));
        in<QPushButton>(b, QStringLiteral("Hide"))->click();
        in<QPushButton>(b, QStringLiteral("WarningHide"))->click();
        b.a1_MouseDown(23, Qt::LeftButton);
        testing::SaveScreenshot(b, QStringLiteral("batch_file_%1").arg(name.left(2)));
        b.reject();
        Zones(*app, 1, 3);
        app->combinedRun().openSetupNew();
        Batch& w = app->combinedRun().setupNew();
        SetFormLanguageTexts(w, app->settings().Language());
        w.UpdateData();
        const QStringList unboundNew = testing::UnboundTexts(w, app->settings().Language());
        EXPECT_TRUE(unboundNew.isEmpty()) << file << unboundNew.join(u'\n').toStdString();
        testing::SaveScreenshot(w, QStringLiteral("batch_new_rows_%1").arg(name.left(2)));
        w.reject();
    }
}

// Zones of 600 and 2400 m² of floor, each taking its own file's floor area, over a week of 5 and 2
// days: the combined figure per m² is the floor-weighted mean of the zones' per-m² figures, the energy
// of the whole building the sum of the zones' building energies, and the open project stays as it was.
TEST_F(BatchSetupWiring, TheNewerWindowCombinesZonesByTheirFloorAreasAndLeavesTheOpenProjectAsItWas)
{
    choose("MNUFile_new1");
    ProjectModel& p = app->project();
    const QString small = QDir(root.path()).filePath(QStringLiteral("liten.kr7"));
    const QString large = QDir(root.path()).filePath(QStringLiteral("stor.kr7"));
    const QString weekend = QDir(root.path()).filePath(QStringLiteral("helg.kr7"));
    const float area = p.building.Kr_Totalyta;
    const float setPoint = p.hvac.Lv_BörTemp(1, 1);
    p.building.Kr_Totalyta = 600;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), small));
    p.building.Kr_Totalyta = 2400;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), large));
    p.hvac.Lv_BörTemp(1, 1) = setPoint - 3;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), weekend));
    p.hvac.Lv_BörTemp(1, 1) = setPoint;
    p.building.Kr_Totalyta = area;
    app->calculate();
    const QString openFile = app->activeProject().Ps_AktuelProjectFile;
    const double stamp = app->activeProject().ChangeStamp;
    const float shownHeat = app->resultSets().CalcResult.TotalHeat()->Ene(0);

    // Each file on its own: its heat in Wh per m² of its own floor.
    QString error;
    std::map<QString, double> peak;  // the largest heat power of each file, W per m² of its floor
    auto heatOf = [&](const QString& file) {
        auto z = app->combinedRun().calculateZoneFile(file, error);
        EXPECT_TRUE(z) << error.toStdString();
        peak[file] = z ? double(z->results->CalcResult.TotalHeat()->Maxeff(0)) : 0.0;
        return z ? double(z->results->CalcResult.TotalHeat()->Ene(0)) : 0.0;
    };
    const double smallHeat = heatOf(small), largeHeat = heatOf(large), weekendHeat = heatOf(weekend);
    ASSERT_GT(smallHeat, 0.0);
    EXPECT_NE(smallHeat, largeHeat);

    // The zone list names the files before the window opens: RUN calculates them and must weigh them
    // by the floor areas they give, not by the areas the list held.
    zonelist::ZoneList& z = Zones(*app, 2, 2);
    z.Kr_BatchFiler(1, 0).TimeSort = 0;
    z.Kr_BatchFiler(1, 0).Time = 5;
    z.Kr_BatchFiler(2, 0).TimeSort = 0;
    z.Kr_BatchFiler(2, 0).Time = 2;
    for (int a = 1; a <= 2; ++a) {
        z.Kr_BatchFiler(0, a).AreaSort = 0;
        z.Kr_BatchFiler(0, a).Area = 100;
        z.Kr_BatchFiler(0, a).TotArea = 0;
    }
    z.Kr_BatchFiler(1, 1).Filname = small;
    z.Kr_BatchFiler(2, 1).Filname = small;
    z.Kr_BatchFiler(1, 2).Filname = large;
    z.Kr_BatchFiler(2, 2).Filname = weekend;
    TestFunctionForm& launcher = app->testFunctionForm();
    ASSERT_TRUE(launcher.actions.count(QStringLiteral("Control batch")));
    launcher.actions[QStringLiteral("Control batch")]();
    Batch& w = app->combinedRun().setupNew();
    ASSERT_TRUE(w.isVisible());
    in<QPushButton>(w, QStringLiteral("RUN_0"))->click();
    ASSERT_NE(w.combined(), nullptr) << prompt.messages().join(u'|').toStdString();

    // By hand: a working day is 600/3000 of the small zone and 2400/3000 of the large one, a weekend
    // day the same shares with the weekend file in the large zone; the week is 5/7 and 2/7 of them.
    const double workday = (600 * smallHeat + 2400 * largeHeat) / 3000;
    const double weekendDay = (600 * smallHeat + 2400 * weekendHeat) / 3000;
    const double hand = 5.0 / 7 * workday + 2.0 / 7 * weekendDay;
    const double program = w.combined()->TotalHeat()->Ene(0);
    EXPECT_NEAR(program / hand, 1.0, 1e-5) << program << " Wh/m² against " << hand;
    // The building's heat in kWh is the sum of the zones' building heat.
    const double buildingHand = 5.0 / 7 * (600 * smallHeat + 2400 * largeHeat) / 1000 +
                                2.0 / 7 * (600 * smallHeat + 2400 * weekendHeat) / 1000;
    EXPECT_NEAR(floor_units::buildingKWh(program, 3000) / buildingHand, 1.0, 1e-5);
    // The largest power is that of the heavier of the two kinds of day, each the zones' powers weighted
    // by their floors: W per m² of the 3000 m², and kW for the building.
    const double peakHand = std::max((600 * peak[small] + 2400 * peak[large]) / 3000,
                                     (600 * peak[small] + 2400 * peak[weekend]) / 3000);
    ASSERT_GT(peakHand, 0.0);
    const double peakProgram = w.combined()->TotalHeat()->Maxeff(0);
    EXPECT_NEAR(peakProgram / peakHand, 1.0, 1e-5) << peakProgram << " W/m² against " << peakHand;
    EXPECT_NEAR(floor_units::buildingKW(peakProgram, 3000) / (peakHand * 3000 / 1000), 1.0, 1e-5);
    ChangeResults* shown = app->combinedRun().combinedResultsWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_DOUBLE_EQ(QLocale().toDouble(shown->findChild<QLineEdit*>(QStringLiteral("totyta"))->text()), 3000.0);
    EXPECT_FLOAT_EQ(app->combinedRun().ZoneAreas(1), 600);
    EXPECT_FLOAT_EQ(app->combinedRun().ZoneAreas(2), 2400);

    // The run worked on copies: the open project, its floor area and its shown figures are as before.
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, openFile);
    EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Totalyta, area);
    EXPECT_FLOAT_EQ(app->project().hvac.Lv_BörTemp(1, 1), setPoint);
    EXPECT_FLOAT_EQ(app->resultSets().CalcResult.TotalHeat()->Ene(0), shownHeat);
    // Its Save as saves the project under the name chosen, as the window opened from the main menu does.
    const QString savedAs = QDir(root.path()).filePath(QStringLiteral("combined copy.kr7"));
    prompt.file(savedAs);
    QPushButton* saveAs = shown->findChild<QPushButton*>(QStringLiteral("SaveAs"));
    ASSERT_TRUE(saveAs->isEnabled());
    saveAs->click();
    EXPECT_TRUE(QFileInfo::exists(savedAs));
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, openFile);
    shown->close();
    // RUN stored the table with the files' areas; cancel puts back the table the window opened on.
    EXPECT_FLOAT_EQ(app->project().zones.Kr_BatchFiler(0, 1).TotArea, 600);
    in<QPushButton>(w, QStringLiteral("cancel"))->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FLOAT_EQ(app->project().zones.Kr_BatchFiler(0, 1).TotArea, 0);
    EXPECT_FLOAT_EQ(app->project().zones.Kr_BatchFiler(0, 2).TotArea, 0);
}

// The first window from its menu entry: zones of 600 and 2400 m² taking their files' own floor areas,
// the files chosen through the file panel, OK runs the combined calculation. A zone list that still
// holds the areas the files had when it was saved weighs the zones by the areas the files have now.
TEST_F(BatchSetupWiring, TheFirstWindowCombinesZonesByTheFloorAreasTheirFilesHave)
{
    choose("MNUFile_new1");
    ProjectModel& p = app->project();
    const QString small = QDir(root.path()).filePath(QStringLiteral("liten.kr7"));
    const QString large = QDir(root.path()).filePath(QStringLiteral("stor.kr7"));
    const float area = p.building.Kr_Totalyta;
    p.building.Kr_Totalyta = 600;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), small));
    p.building.Kr_Totalyta = 2400;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), large));
    p.building.Kr_Totalyta = area;
    QString error;
    auto heatOf = [&](const QString& file) {
        auto z = app->combinedRun().calculateZoneFile(file, error);
        EXPECT_TRUE(z) << error.toStdString();
        return z ? double(z->results->CalcResult.TotalHeat()->Ene(0)) : 0.0;
    };
    const double smallHeat = heatOf(small), largeHeat = heatOf(large);
    const double hand = (600 * smallHeat + 2400 * largeHeat) / 3000;  // Wh per m² of the 3000 m²

    Zones(*app, 1, 1);
    Batch& b = open();
    in<QPushButton>(b, QStringLiteral("AddAreaZones"))->click();
    ASSERT_EQ(in<QPushButton>(b, QStringLiteral("a2_0"))->text(), text(3893));
    for (const auto& [k, file] : {std::pair{0, small}, std::pair{1, large}}) {
        in<QPushButton>(b, QStringLiteral("a1_%1").arg(k))->click();
        in<QLineEdit>(b, QStringLiteral("Filename"))->setText(file);
        in<QPushButton>(b, QStringLiteral("OK_SFN"))->click();
    }
    EXPECT_EQ(in<QLineEdit>(b, QStringLiteral("SumArea"))->text(), QStringLiteral("3000"));
    in<QPushButton>(b, QStringLiteral("OK_0"))->click();
    ASSERT_TRUE(app->combinedRun().CombinedRunShown) << prompt.messages().join(u'|').toStdString();
    EXPECT_NEAR(app->resultSets().CalcResult.TotalHeat()->Ene(0) / hand, 1.0, 1e-5);
    EXPECT_FLOAT_EQ(app->combinedRun().ZoneAreas(0), 3000);
    EXPECT_FLOAT_EQ(app->combinedRun().window().totalArea(), 3000);

    // The large file shrinks to 1200 m² after the list was stored: the run weighs 600 and 1200 m².
    const zonelist::ZoneList stored = p.zones;
    EXPECT_FLOAT_EQ(stored.Kr_BatchFiler(0, 2).TotArea, 2400);
    prompt.answer(Answer::No);
    app->combinedRun().window().close();
    app->project().zones = stored;
    app->project().building.Kr_Totalyta = 1200;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), large));
    const double shrunk = heatOf(large);
    const double handAfter = (600 * smallHeat + 1200 * shrunk) / 1800;
    ASSERT_TRUE(app->combinedRun().verställ_Click()) << prompt.messages().join(u'|').toStdString();
    EXPECT_NEAR(app->resultSets().CalcResult.TotalHeat()->Ene(0) / handAfter, 1.0, 1e-5);
    EXPECT_FLOAT_EQ(app->combinedRun().ZoneAreas(0), 1800);
    EXPECT_FLOAT_EQ(app->combinedRun().window().totalArea(), 1800);
    prompt.answer(Answer::No);
    app->combinedRun().window().close();
}

// The building editor's command shows the combined-run window again as it is, modeless over the editor:
// the empty table before any run, and after a run of zones of 600 and 2400 m² left through OK (which opens
// the first zone and calculates it) the combined figures of 3000 m², not those of the open zone.
TEST_F(BatchSetupWiring, TheBuildingEditorShowsTheLastCombinedRunsWindowAgainUnchanged)
{
    choose("MNUFile_new1");
    ResultCoOp& w = app->combinedRun().window();
    const QRegularExpression figureLabels(QStringLiteral("^(besk|Resdag|Resnatt|Restot)_\\d+$"));
    auto shown = [&] {
        QStringList texts;
        for (QLabel* l : w.findChildren<QLabel*>(figureLabels))
            texts << l->objectName() + u'=' + l->text();
        return texts.join(u'|').toStdString();
    };
    auto showFromTheEditor = [&] {
        choose("MNUBuilding_kon_sel_graf");
        GraphMenu& editor = app->geometryEditor();
        EXPECT_TRUE(editor.isVisible());
        auto* command = editor.findChild<QAction*>(QStringLiteral("ShowResult"));
        EXPECT_NE(command, nullptr);
        if (!command)
            return;
        EXPECT_EQ(command->text(), text(4212));
        EXPECT_TRUE(command->isVisible() && command->isEnabled());
        command->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(w.isModal());
        EXPECT_EQ(w.windowModality(), Qt::NonModal);
        EXPECT_TRUE(editor.isVisible());
        EXPECT_TRUE(app->mainWindow().isVisible());
    };

    // No run yet: the table as the window was made, no figure in it.
    ASSERT_FALSE(w.isVisible());
    const std::string unfilled = shown();
    ASSERT_FALSE(unfilled.empty());
    for (QLabel* l : w.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Restot_\\d+$"))))
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();
    showFromTheEditor();
    EXPECT_EQ(shown(), unfilled);
    EXPECT_FALSE(app->combinedRun().CombinedRunShown);
    w.hide();
    app->geometryEditor().hide();

    ProjectModel& p = app->project();
    const QString small = QDir(root.path()).filePath(QStringLiteral("liten.kr7"));
    const QString large = QDir(root.path()).filePath(QStringLiteral("stor.kr7"));
    p.building.Kr_Totalyta = 600;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), small));
    p.building.Kr_Totalyta = 2400;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), large));
    runAreaZonesFromFirstWindow({small, large});
    ASSERT_TRUE(app->combinedRun().CombinedRunShown) << prompt.messages().join(u'|').toStdString();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FLOAT_EQ(w.totalArea(), 3000);
    const std::string combined = shown();
    ASSERT_NE(combined, unfilled);
    const double combinedHeat = app->resultSets().CalcResult.TotalHeat()->Ene(0);

    // OK gives the main window back with the first zone open and calculated: its own figures now.
    prompt.answer(Answer::No);
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    ASSERT_FALSE(w.isVisible());
    ASSERT_TRUE(app->mainWindow().isVisible());
    ASSERT_FALSE(app->combinedRun().CombinedRunShown);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Totalyta, 600);
    EXPECT_NE(app->resultSets().CalcResult.TotalHeat()->Ene(0), combinedHeat);

    showFromTheEditor();
    EXPECT_EQ(shown(), combined);
    EXPECT_FLOAT_EQ(w.totalArea(), 3000);
    EXPECT_FLOAT_EQ(app->project().building.Kr_Totalyta, 600);
    w.hide();
}

// A combined run of zones of 600 and 2400 m² with different air flows, from the first window: every
// window reached from the combined run (the area box, the regulation check's window, the economy) works
// on the combined building, 3000 m² with the area-weighted flows, and the open project keeps its own
// floor area and flows. With one area zone the area box shows the floor area of the zone's file.
TEST_F(BatchSetupWiring, TheWindowsOfACombinedRunWorkOnTheCombinedBuilding)
{
    choose("MNUFile_new1");
    ProjectModel& p = app->project();
    const QString small = QDir(root.path()).filePath(QStringLiteral("liten.kr7"));
    const QString large = QDir(root.path()).filePath(QStringLiteral("stor.kr7"));
    // Each file's own hygiene flow, day and night, in l/s m² as the unit window gives it.
    auto flowOf = [&](float flow) {
        for (int d = 1; d <= 2; ++d)
            for (int part = 1; part <= 2; ++part) {
                p.hvac.Kr_HygienFlow(d, part) = flow;
                p.hvac.Kr_FlowExcData(d, 2 + part) = QString::number(flow);
            }
    };
    p.building.Kr_Totalyta = 600;
    flowOf(1.0f);
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), small));
    p.building.Kr_Totalyta = 2400;
    flowOf(2.0f);
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), large));
    // The open project: 1000 m², another flow.
    p.building.Kr_Totalyta = 1000;
    flowOf(3.0f);
    app->calculate();
    const std::array<float, 4> openFlows = app->resultAverageFlows();
    QString error;
    const auto smallZone = app->combinedRun().calculateZoneFile(small, error);
    const auto largeZone = app->combinedRun().calculateZoneFile(large, error);
    ASSERT_TRUE(smallZone && largeZone) << error.toStdString();
    // By hand: the flows weighted by the zones' floor areas, the energies of the two buildings together.
    std::array<double, 4> hand{};
    for (std::size_t k = 0; k < 4; ++k)
        hand[k] = (600.0 * smallZone->airFlows[k] + 2400.0 * largeZone->airFlows[k]) / 3000;
    EXPECT_GT(std::abs(smallZone->airFlows[1] - largeZone->airFlows[1]), 0.5);
    EXPECT_GT(std::abs(hand[1] - openFlows[1]), 0.5);
    const double handHeat = EconomyYearOf(smallZone->results->CalcResult, 600).heat +
                            EconomyYearOf(largeZone->results->CalcResult, 2400).heat;

    runAreaZonesFromFirstWindow({small, large});
    ASSERT_TRUE(app->combinedRun().CombinedRunShown) << prompt.messages().join(u'|').toStdString();
    ResultCoOp& w = app->combinedRun().window();
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("TArea"))->text(), NumberFieldText(3000));
    EXPECT_FLOAT_EQ(app->resultFloorArea(), 3000);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(app->resultAverageFlows()[k] / hand[k], 1.0, 1e-5) << k;
    EXPECT_NEAR(app->economyYear().heat / handHeat, 1.0, 1e-4);
    EXPECT_NEAR(app->economy().EconomiCurrent.HeatEnergy / handHeat, 1.0, 1e-4);

    // The regulation check's window from the combined run's menu: the area and the three mean flows.
    QAction* specific = w.findChild<QAction*>(QStringLiteral("MNUSpecEnergy"));
    ASSERT_TRUE(specific && specific->isEnabled());
    specific->trigger();
    BBRText12& check = app->regulationWindows().specificEnergy();
    ASSERT_TRUE(check.isVisible());
    EXPECT_EQ(check.findChild<QLineEdit*>(QStringLiteral("Atemp"))->text(), NumberFieldText(3000));
    for (int kind = 0; kind < 3; ++kind) {
        check.findChild<QRadioButton*>(QStringLiteral("FlowSel_%1").arg(kind))->click();
        EXPECT_EQ(check.findChild<QLineEdit*>(QStringLiteral("AvFlow"))->text(),
                  Format(hand[std::size_t(kind + 1)], QStringLiteral("0.00")))
            << kind;
    }
    check.reject();

    // A new area in the area box is the combined building's, never the open project's.
    w.findChild<QLineEdit*>(QStringLiteral("TArea"))->setText(QStringLiteral("6000"));
    EXPECT_FLOAT_EQ(app->resultFloorArea(), 6000);
    EXPECT_NEAR(app->economyYear().heat / (2 * handHeat), 1.0, 1e-4);
    EXPECT_FLOAT_EQ(p.building.Kr_Totalyta, 1000);

    // One area zone in two time zones: the building has the floor area of its file.
    prompt.answer(Answer::No);
    w.close();
    EXPECT_FLOAT_EQ(app->resultFloorArea(), app->project().building.Kr_Totalyta);
    zonelist::ZoneList& z = Zones(*app, 2, 1);
    z.Kr_BatchFiler(1, 1).Filname = small;
    z.Kr_BatchFiler(2, 1).Filname = small;
    z.Kr_BatchFiler(1, 0).TimeSort = 0;
    z.Kr_BatchFiler(1, 0).Time = 5;
    z.Kr_BatchFiler(2, 0).TimeSort = 0;
    z.Kr_BatchFiler(2, 0).Time = 2;
    ASSERT_TRUE(app->combinedRun().verställ_Click()) << prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("TArea"))->text(), NumberFieldText(600));
    EXPECT_FLOAT_EQ(app->resultFloorArea(), 600);
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(app->resultAverageFlows()[k] / smallZone->airFlows[k], 1.0, 1e-5) << k;
    prompt.answer(Answer::No);
    w.close();
}

// Two offices with solar cells, 600 m² with 200 m² of cells and 2400 m² with 800 m², run together as two
// area zones: the combined run's figure table shows the cells'
// electricity of both, taken off, in the electricity band, whose rows then add up to the electricity
// total (MWh of the combined building), and its copy and its export hold that row too.
TEST_F(BatchSetupWiring, TheCombinedRunsTableTakesTheSolarCellsOffAndItsElectricityAddsUp)
{
    choose("MNUFile_new1");
    ProjectModel& p = app->project();
    const int cells = kr7::testing::PutSolarCellsLast(*app, 200.0f);
    ASSERT_GT(cells, 1);
    QStringList files;
    for (int area : {600, 2400}) {
        ASSERT_TRUE(ScaleProject(p, area / double(p.building.Kr_Totalyta)));
        p.heatProduction.Unit(cells)->SolarArea = 200.0f * float(area) / 600.0f;
        files << QDir(root.path()).filePath(QStringLiteral("kontor %1.kr7").arg(area));
        ASSERT_TRUE(WriteProjectFile(app->projectFile(), files.last()));
    }
    // By hand: each zone calculated alone, MWh of its floor a year.
    double made = 0, total = 0;
    for (int k = 0; k < 2; ++k) {
        QString error;
        const auto zone = app->combinedRun().calculateZoneFile(files[k], error);
        ASSERT_TRUE(zone) << error.toStdString();
        const double area = k == 0 ? 600 : 2400;
        made += zone->results->CalcResult.SolCellPart()->Ene(0) * area / 1e6;
        total += zone->results->CalcResult.ElTotal()->Ene(0) * area / 1e6;
    }
    ASSERT_GT(made, 0.0);
    app->settings().ResPer_m2Co = 1;  // MWh of the building
    app->settings().ResDecimals = 3;
    runAreaZonesFromFirstWindow(files);
    ASSERT_TRUE(app->combinedRun().CombinedRunShown) << prompt.messages().join(u'|').toStdString();
    ResultCoOp& w = app->combinedRun().window();
    // The figures as the table writes them, in the user's decimal sign.
    const auto shown = [&](const QString& name) { return double(NumValueSimple(w.findChild<QLabel*>(name)->text())); };
    // The electricity band: chillers (water and air), lighting, equipment, fans, extra users, the cells.
    const int band[] = {15, 25, 29, 24, 30, 34, 37};
    ASSERT_NE(w.findChild<QLabel*>(QStringLiteral("besk_37")), nullptr);
    ASSERT_TRUE(w.findChild<QLabel*>(QStringLiteral("besk_37"))->isVisible());
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("besk_36"))->isVisible());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("besk_37"))->text(), app->settings().Language().Strings(2538));
    EXPECT_NEAR(-shown(QStringLiteral("Restot_37")) / made, 1.0, 1e-3);
    for (const char* column : {"Resdag_%1", "Resnatt_%1", "Restot_%1"}) {
        SCOPED_TRACE(column);
        double sum = 0;
        for (int row : band)
            sum += shown(QString::fromLatin1(column).arg(row));
        EXPECT_NEAR(sum, shown(QString::fromLatin1(column).arg(22)), 0.01 + 1e-3 * made);
    }
    EXPECT_NEAR(shown(QStringLiteral("Restot_22")) / total, 1.0, 1e-3);
    std::printf("combined 3000 m2: cells %.3f MWh (the zones' by hand %.3f, ratio %.4f), electricity total %.3f MWh "
                "(by hand %.3f)\n",
                -shown(QStringLiteral("Restot_37")), made, -shown(QStringLiteral("Restot_37")) / made,
                shown(QStringLiteral("Restot_22")), total);
    // The copy and the export: the cells' line before the total's, as the table shows it.
    QApplication::clipboard()->clear();
    w.findChild<QAction*>(QStringLiteral("MNUCopy"))->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    const QString cellsLine = w.findChild<QLabel*>(QStringLiteral("besk_37"))->text() + u'\t' +
                              w.findChild<QLabel*>(QStringLiteral("Resdag_37"))->text() + u'\t' +
                              w.findChild<QLabel*>(QStringLiteral("Resnatt_37"))->text() + u'\t' +
                              w.findChild<QLabel*>(QStringLiteral("Restot_37"))->text();
    const qsizetype at = lines.indexOf(cellsLine);
    ASSERT_GE(at, 0) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[at + 1].endsWith(w.findChild<QLabel*>(QStringLiteral("Restot_22"))->text()));
    EXPECT_EQ(lines.count(cellsLine), 1);
    const QString path = QDir(root.path()).filePath(QStringLiteral("samkörning.xlsx"));
    prompt.file(path);
    w.findChild<QAction*>(QStringLiteral("MNUExport"))->trigger();
    const std::optional<office::Workbook> book = office::ReadXlsx(path);
    ASSERT_TRUE(book) << prompt.messages().join(u'|').toStdString();
    const office::Sheet& sheet = book->sheets().front();
    int cellsRow = 0;
    for (int r = 1; r <= 40; ++r)
        if (sheet.text(r, 1) == w.findChild<QLabel*>(QStringLiteral("besk_37"))->text())
            cellsRow = cellsRow == 0 ? r : -1;
    ASSERT_GT(cellsRow, 0);
    EXPECT_EQ(sheet.text(cellsRow, 4), w.findChild<QLabel*>(QStringLiteral("Restot_37"))->text());
    EXPECT_EQ(sheet.text(cellsRow + 1, 4), w.findChild<QLabel*>(QStringLiteral("Restot_22"))->text());
    prompt.answer(Answer::No);
    w.close();
}

// The regulation check of a combined run judges the combined building with the regulation choices and
// the climate of its zone files (two offices here), whatever project is open: with a dwelling open, the
// specific-energy window from the combined-run window names the offices' category, building type and
// climate, as it does with a zone file open.
TEST_F(BatchSetupWiring, ACombinedRunsRegulationCheckUsesTheZonesSettingsNotTheOpenProjects)
{
    choose("MNUFile_new1");
    ProjectModel& p = app->project();
    const QString first = QDir(root.path()).filePath(QStringLiteral("Zon A.kr7"));
    const QString second = QDir(root.path()).filePath(QStringLiteral("Zon B.kr7"));
    p.building.Kr_Totalyta = 600;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), first));
    p.building.Kr_Totalyta = 2400;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), second));
    const QStringList lines = {QStringLiteral("Dayc_3"), QStringLiteral("BuildingTypesLa"), QStringLiteral("ZonSelLa")};
    auto shown = [&](BBRText12& check) {
        QStringList out;
        for (const QString& name : lines)
            out << check.findChild<QLabel*>(name)->text();
        return out;
    };
    // The window on a zone file opened as the project.
    prompt.file(second);
    choose("MNUFile_load");
    choose("MNU_recalc");
    app->regulationWindows().specificEnergy().Form_Load();
    const QStringList zone = shown(app->regulationWindows().specificEnergy());
    const double zoneU = app->regulationWindows().specificEnergy().AverageU();  // W/m²K
    const QString zoneClimate = app->climate().Name;
    app->regulationWindows().specificEnergy().reject();

    // A dwelling open, of another climate name.
    choose("MNUFile_new2");
    choose("MNU_recalc");
    app->climate().Name = QStringLiteral("Annanstans");
    app->regulationWindows().specificEnergy().Form_Load();
    const QStringList open = shown(app->regulationWindows().specificEnergy());
    const double openU = app->regulationWindows().specificEnergy().AverageU();
    app->regulationWindows().specificEnergy().reject();
    ASSERT_NE(open[0], zone[0]);
    ASSERT_NE(open[2], zone[2]);
    ASSERT_GT(std::abs(openU - zoneU), 0.01) << openU << " W/m²K open, " << zoneU << " the zone";

    runAreaZonesFromFirstWindow({first, second});
    ASSERT_TRUE(app->combinedRun().CombinedRunShown) << prompt.messages().join(u'|').toStdString();
    ResultCoOp& w = app->combinedRun().window();
    QAction* specific = w.findChild<QAction*>(QStringLiteral("MNUSpecEnergy"));
    ASSERT_TRUE(specific && specific->isEnabled());
    specific->trigger();
    BBRText12& check = app->regulationWindows().specificEnergy();
    ASSERT_TRUE(check.isVisible());
    const QStringList combined = shown(check);
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(combined[i].toStdString(), zone[i].toStdString()) << lines[i].toStdString() << " (open project: " << open[i].toStdString() << ')';
    // Its average U-value is the zone file's envelope, not the open dwelling's.
    EXPECT_DOUBLE_EQ(check.AverageU(), zoneU) << "open project: " << openU;
    // The compact report names the zone's climate; the combined building is judged by no check of its
    // own, so it shows no checked figures.
    {
        BBRText13& report = app->regulationWindows().compactReport();
        report.Show();
        const QString header = report.findChild<QLabel*>(QStringLiteral("SEC_HEADER"))->text();
        EXPECT_TRUE(header.endsWith(zoneClimate)) << header.toStdString();
        EXPECT_FALSE(header.contains(QStringLiteral("Annanstans"))) << header.toStdString();
        EXPECT_FALSE(RegulationChecked(app->resultSets().CalcResult.BBR()->Ene(1)));
        report.reject();
    }
    // The zone's choices are no input of the open project: OK, with a choice changed, leaves its own,
    // and the combined figures stay.
    const auto ownValues = app->project().kr.BBRMinne;
    const auto ownChoices = app->project().kr.BBR_Text;
    check.findChild<QCheckBox*>(QStringLiteral("ElectricHeat"))->click();
    check.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    EXPECT_FALSE(check.isVisible());
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(app->project().kr.BBRMinne(i), ownValues(i)) << i;
    for (int i = 0; i <= 2; ++i)
        EXPECT_EQ(app->project().kr.BBR_Text(i), ownChoices(i)) << i;
    EXPECT_FLOAT_EQ(app->resultFloorArea(), 3000);
    // The open project unchanged, leaving the combined run asks nothing.
    w.close();
}

// An office of 600 m² and a school of 2400 m² run together from the first window, an office of 600 m²
// open: the results window's primary-energy and specific-energy rows and the yearly energy balance's
// transmission and ventilation are those of the combined building, each zone's figure per m² of its own
// floor weighted by its share of the 3000 m², not the open office's.
TEST_F(BatchSetupWiring, ACombinedRunShowsTheCombinedBuildingsPrimaryEnergyTransmissionAndVentilation)
{
    const QString office = QDir(root.path()).filePath(QStringLiteral("kontor.kr7"));
    const QString school = QDir(root.path()).filePath(QStringLiteral("skola.kr7"));
    for (const auto& [entry, area, file] : {std::tuple{"MNUFile_new1", 600.0f, office}, std::tuple{"MNUFile_new3", 2400.0f, school}}) {
        choose(entry);
        ProjectModel& p = app->project();
        ASSERT_TRUE(ScaleProject(p, area / p.building.Kr_Totalyta));
        ASSERT_TRUE(WriteProjectFile(app->projectFile(), file));
    }
    choose("MNUFile_new1");
    ASSERT_TRUE(ScaleProject(app->project(), 600.0 / app->project().building.Kr_Totalyta));
    app->calculate();
    QString error;
    const auto small = app->combinedRun().calculateZoneFile(office, error);
    const auto large = app->combinedRun().calculateZoneFile(school, error);
    ASSERT_TRUE(small && large) << error.toStdString();
    using Figure = std::function<double(const ResultatClass&)>;  // Wh/m² of the set's floor, a year
    const std::pair<const char*, Figure> figures[] = {
        {"PrimEnergy_Radiator", [](const ResultatClass& r) { return r.PrimEnergy_Radiator()->Ene(0); }},
        {"PrimEnergy_Ventilation", [](const ResultatClass& r) { return r.PrimEnergy_Ventilation()->Ene(0); }},
        {"PrimEnergy_Hotwater", [](const ResultatClass& r) { return r.PrimEnergy_Hotwater()->Ene(0); }},
        {"PrimEnergy_Total", [](const ResultatClass& r) { return r.PrimEnergy_Total()->Ene(0); }},
        {"Vent", [](const ResultatClass& r) { return r.Vent(1)->Ene(0); }},
        {"OfriVent", [](const ResultatClass& r) { return r.OfriVent(1)->Ene(0); }},
        {"Transmission walls", [](const ResultatClass& r) { return r.Transmission(1, 1)->Ene(0); }},
    };
    ResultatClass openOffice;
    openOffice.CopyOf(app->resultSets().CalcResult);
    auto hand = [&](const Figure& f) {
        return (600.0 * f(small->results->CalcResult) + 2400.0 * f(large->results->CalcResult)) / 3000.0;
    };

    runAreaZonesFromFirstWindow({office, school});
    ASSERT_TRUE(app->combinedRun().CombinedRunShown) << prompt.messages().join(u'|').toStdString();
    const ResultatClass& shown = app->resultSets().CalcResult;
    for (const auto& [name, f] : figures) {
        EXPECT_NEAR(f(shown), hand(f), 1e-5 * std::max(1.0, std::abs(hand(f)))) << name;
        if (f(small->results->CalcResult) != f(large->results->CalcResult)) {
            EXPECT_GT(std::abs(hand(f) - f(openOffice)), 0.01 * std::abs(hand(f))) << name;
        }
    }
    // The results window's table, kWh/m² a year with two decimals.
    Res& res = app->resultsWindow();
    res.resize(1300, 700);
    app->settings().StaplesPropESort = 1;
    app->settings().ResDecimals = 2;
    res.ViewEnergyStapleSelect_Click();
    ASSERT_NE(res.numberTable(), nullptr);
    auto number = [](QString text) { return kr7::testing::ShownNumber(text.remove(u' ')); };
    for (int row = 16; row <= 19; ++row)
        EXPECT_NEAR(number(res.numberTable()->cell("Restot_E", row)->text()), hand(figures[row - 16].second) / 1000,
                    0.0051)
            << row;
    // The open office was checked against the regulation, the zones' files are calculated without that
    // check: the combined building's row says it is unchecked, with none of the open office's figures.
    EXPECT_TRUE(RegulationChecked(openOffice.BBR()->Ene(1)));
    EXPECT_FALSE(RegulationChecked(shown.BBR()->Ene(1)));
    for (const char* cell : {"Resdag_E", "Resnatt_E", "Restot_E"})
        EXPECT_EQ(res.numberTable()->cell(cell, 21)->text(), figures::NoFigure)
            << cell;
    // The yearly energy balance: every part of the whole year, kWh/m², among them the five transmission
    // parts, the ventilation and the leakage.
    app->openers().open(QStringLiteral("MNUEnergyBalance"));
    EnergyBalance& balance = app->energyBalanceWindows().year();
    ASSERT_TRUE(balance.isVisible());
    const int partRows[17] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (std::int16_t n = 1; n <= 17; ++n) {
        const Figure part = [n](const ResultatClass& r) { return GetBalancePartIndex(r, n)->Ene(0); };
        const double expected = GetBalancePartSign(n) * hand(part) / 1000;
        EXPECT_NEAR(number(balance.SelectText(partRows[n - 1], 3)->text()), expected, 0.0051) << n;
    }
    balance.hide();
    prompt.answer(Answer::No);
    app->combinedRun().window().close();
}

// While a combined run calculates its zones the windows go on repainting: what waits in the event queue
// when the run starts has run when it ends. The copied figures carry the change stamp of the zone file
// calculated last, not the open project's.
TEST_F(BatchSetupWiring, ACombinedRunLetsTheWindowsRepaintWhileItCalculates)
{
    choose("MNUFile_new1");
    const QString file = QDir(root.path()).filePath(QStringLiteral("zon.kr7"));
    app->project().building.Kr_Totalyta = 600;
    const double openStamp = app->project().bs.ChangeStamp;
    app->project().bs.ChangeStamp = 202612300101.0;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), file));
    app->project().bs.ChangeStamp = openStamp;
    zonelist::ZoneList& z = Zones(*app, 2, 1);
    for (int t = 1; t <= 2; ++t) {
        z.Kr_BatchFiler(t, 1).Filname = file;
        z.Kr_BatchFiler(t, 0).TimeSort = 0;
        z.Kr_BatchFiler(t, 0).Time = t == 1 ? 5 : 2;
    }
    bool ran = false;
    QMetaObject::invokeMethod(qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(app->combinedRun().verställ_Click()) << prompt.messages().join(u'|').toStdString();
    EXPECT_TRUE(ran);
    EXPECT_FLOAT_EQ(app->resultFloorArea(), 600);
    QAction* copy = app->combinedRun().window().findChild<QAction*>(QStringLiteral("MNUCopy"));
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    const QString first = QApplication::clipboard()->text().section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_TRUE(first.endsWith(QStringLiteral(" 202612300101"))) << first.toStdString();
    ResSiff& figures = app->combinedRun().netDemand();
    figures.Form_Load();
    EXPECT_EQ(figures.findChild<QLabel*>(QStringLiteral("Text2"))->text(), QStringLiteral("202612300101"));
    figures.close();
    prompt.answer(Answer::No);
    app->combinedRun().window().close();
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// A combined run reads its zone files and writes none of them: after the run from the first window and
// from the newer one, and after the combined window is closed without saving, every zone file has its
// bytes and its time stamp as before.
TEST_F(BatchSetupWiring, ACombinedRunWritesNoZoneFile)
{
    choose("MNUFile_new1");
    ProjectModel& p = app->project();
    const QString a = QDir(root.path()).filePath(QStringLiteral("Zon A.kr7"));
    const QString b = QDir(root.path()).filePath(QStringLiteral("Zon B.kr7"));
    const float area = p.building.Kr_Totalyta;
    p.building.Kr_Totalyta = 600;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), a));
    p.building.Kr_Totalyta = 2400;
    ASSERT_TRUE(WriteProjectFile(app->projectFile(), b));
    p.building.Kr_Totalyta = area;
    const QDateTime old(QDate(2020, 1, 2), QTime(3, 4, 5));
    std::map<QString, QByteArray> bytes;
    for (const QString& f : {a, b}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        bytes[f] = file.readAll();
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const auto unchanged = [&](const char* after) {
        for (const QString& f : {a, b}) {
            QFile file(f);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << after;
            EXPECT_EQ(file.readAll(), bytes[f]) << after << " " << f.toStdString();
            EXPECT_EQ(QFileInfo(f).lastModified(), old) << after << " " << f.toStdString();
        }
    };

    runAreaZonesFromFirstWindow({a, b});
    ASSERT_TRUE(app->combinedRun().CombinedRunShown) << prompt.messages().join(u'|').toStdString();
    unchanged("the first window's run");
    prompt.answer(Answer::No);
    app->combinedRun().window().close();
    unchanged("the combined window closed");

    zonelist::ZoneList& z = Zones(*app, 1, 2);
    for (int k = 1; k <= 2; ++k) {
        z.Kr_BatchFiler(0, k).AreaSort = 0;
        z.Kr_BatchFiler(0, k).Area = 50;
        z.Kr_BatchFiler(0, k).TotArea = 0;
    }
    z.Kr_BatchFiler(1, 1).Filname = a;
    z.Kr_BatchFiler(1, 2).Filname = b;
    TestFunctionForm& launcher = app->testFunctionForm();
    ASSERT_TRUE(launcher.actions.count(QStringLiteral("Control batch")));
    launcher.actions[QStringLiteral("Control batch")]();
    Batch& w = app->combinedRun().setupNew();
    ASSERT_TRUE(w.isVisible());
    // The files chosen again through the file panel, which loads and calculates each at once.
    for (const auto& [k, file] : {std::pair{0, a}, std::pair{1, b}}) {
        QPushButton* button = w.findChild<QPushButton*>(QStringLiteral("a1_%1").arg(k));
        if (!button)
            continue;
        button->click();
        in<QLineEdit>(w, QStringLiteral("Filename"))->setText(file);
        in<QPushButton>(w, QStringLiteral("OK_SFN"))->click();
    }
    unchanged("the newer window's file panel");
    in<QPushButton>(w, QStringLiteral("RUN_0"))->click();
    ASSERT_NE(w.combined(), nullptr) << prompt.messages().join(u'|').toStdString();
    unchanged("the newer window's run");
    if (ChangeResults* shown = app->combinedRun().combinedResultsWindow())
        shown->close();
    in<QPushButton>(w, QStringLiteral("cancel"))->click();
    unchanged("the newer window cancelled");
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The visible top-level window of that name.
QWidget* ShownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// After a combined run of two saved zone files, one of them the open project, the windows the combined
// results window opens are looked at and closed with their OK, changing nothing: the open project stays
// as its file holds it, so the combined window's OK opens the first zone without a save question, and
// no zone file is written.
TEST_F(BatchSetupWiring, WindowsOpenedFromTheCombinedResultsAndClosedWithOkLeaveTheOpenZoneUnchanged)
{
    struct Case {
        const char* entry;   // of the combined results window's menu
        const char* window;  // the window it opens
        const char* ok;      // that window's OK button
    };
    for (const Case c : {Case{"MNUSpecEnergy", "BBRText12", "ok"}, Case{"MNUEkonomiF", "Ekonomi", "Ok"},
                         Case{"MNUOptions", "OptionForm", "Ok"}}) {
        SCOPED_TRACE(c.entry);
        prompt.clear();
        if (app->activeProject().hasUnsavedChanges())
            prompt.answer(Answer::No);
        choose("MNUFile_new1");
        ProjectModel& p = app->project();
        const QString a = QDir(root.path()).filePath(QStringLiteral("Zon A.kr7"));
        const QString b = QDir(root.path()).filePath(QStringLiteral("Zon B.kr7"));
        prompt.file(a);
        choose("MNUFile_save_as");
        p.kr.Lv_PersonVärmeValue = 71.0f;
        app->mainModule().StampProjectChange();
        prompt.file(b);
        choose("MNUFile_save_as");
        ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, b);
        ASSERT_FALSE(app->activeProject().hasUnsavedChanges());
        const QDateTime old(QDate(2020, 1, 2), QTime(3, 4, 5));
        std::map<QString, QByteArray> bytes;
        for (const QString& f : {a, b}) {
            QFile file(f);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            bytes[f] = file.readAll();
            ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        runAreaZonesFromFirstWindow({a, b});
        ASSERT_TRUE(app->combinedRun().CombinedRunShown) << prompt.messages().join(u'|').toStdString();
        const double stamp = app->activeProject().ChangeStamp;
        QAction* entry = app->combinedRun().window().findChild<QAction*>(QString::fromLatin1(c.entry));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        // A modal window is answered from the event loop it waits in.
        bool pressed = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* w = ShownWindow(QString::fromLatin1(c.window))) {
                w->findChild<QPushButton*>(QString::fromLatin1(c.ok))->click();
                pressed = true;
            }
        });
        entry->trigger();
        QApplication::processEvents();
        if (!pressed)
            if (QWidget* w = ShownWindow(QString::fromLatin1(c.window))) {
                w->findChild<QPushButton*>(QString::fromLatin1(c.ok))->click();
                pressed = true;
            }
        ASSERT_TRUE(pressed) << c.window;
        EXPECT_EQ(app->activeProject().ChangeStamp, stamp);
        EXPECT_FALSE(app->activeProject().hasUnsavedChanges()) << "the window made the open zone changed";
        // The combined window's OK: the first zone is opened, no question asked. A user who is asked
        // whether to save answers Yes, as the question says the project was changed.
        prompt.clear();
        prompt.answer(Answer::Yes);
        app->combinedRun().window().findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        EXPECT_EQ(prompt.unused(), 1u) << "asked: " << prompt.messages().join(u'|').toStdString();
        EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, a);
        for (const QString& f : {a, b}) {
            QFile file(f);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), bytes[f]) << f.toStdString();
            EXPECT_EQ(QFileInfo(f).lastModified(), old) << f.toStdString();
        }
        QFile::remove(a);
        QFile::remove(b);
    }
}

}  // namespace
}  // namespace kr7

namespace kr7 {
namespace {

// The combined results window's other commands, each used and its window closed, the area box typed
// into, the window's OK and File > Exit with every question answered Yes: the zone files keep their
// bytes and time stamps, and nothing asks to save the open zone.
TEST_F(BatchSetupWiring, EveryCommandOfTheCombinedResultsLeavesTheZoneFilesAlone)
{
    choose("MNUFile_new1");
    ProjectModel& p = app->project();
    const QString a = QDir(root.path()).filePath(QStringLiteral("Zon A.kr7"));
    const QString b = QDir(root.path()).filePath(QStringLiteral("Zon B.kr7"));
    prompt.file(a);
    choose("MNUFile_save_as");
    p.kr.Lv_PersonVärmeValue = 71.0f;
    app->mainModule().StampProjectChange();
    prompt.file(b);
    choose("MNUFile_save_as");
    ASSERT_EQ(app->activeProject().Ps_AktuelProjectFile, b);
    const QDateTime old(QDate(2020, 1, 2), QTime(3, 4, 5));
    std::map<QString, QByteArray> bytes;
    for (const QString& f : {a, b}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        bytes[f] = file.readAll();
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const auto unchanged = [&](const char* after) {
        EXPECT_FALSE(prompt.showed(text(1742))) << after;
        for (const QString& f : {a, b}) {
            QFile file(f);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << after;
            EXPECT_EQ(file.readAll(), bytes[f]) << after << " " << f.toStdString();
            EXPECT_EQ(QFileInfo(f).lastModified(), old) << after << " " << f.toStdString();
        }
    };
    runAreaZonesFromFirstWindow({a, b});
    ASSERT_TRUE(app->combinedRun().CombinedRunShown) << prompt.messages().join(u'|').toStdString();
    unchanged("the run");
    ResultCoOp& w = app->combinedRun().window();
    for (const char* name : {"MNUCopy", "MNUResultCoEnergy", "MNUAbout", "MNUSpecEnergy", "MNUEkonomiF",
                             "MNUOptions", "MNUPrintResPerM2", "MNUExport"}) {
        SCOPED_TRACE(name);
        QAction* entry = w.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->isEnabled());
        std::vector<QWidget*> shownBefore;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible())
                shownBefore.push_back(t);
        // A modal window is closed from the event loop it waits in; the export's file window is cancelled.
        QTimer::singleShot(0, [] {
            if (QWidget* m = QApplication::activeModalWidget())
                m->close();
        });
        prompt.clear();
        prompt.file(std::nullopt);
        entry->trigger();
        QApplication::processEvents();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && std::find(shownBefore.begin(), shownBefore.end(), t) == shownBefore.end())
                t->close();
        EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
        unchanged(name);
    }
    prompt.clear();
    w.findChild<QLineEdit*>(QStringLiteral("TArea"))->setText(QStringLiteral("3000"));
    EXPECT_FALSE(app->activeProject().hasUnsavedChanges());
    unchanged("the area typed");
    prompt.answer(Answer::Yes);
    w.findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    EXPECT_EQ(app->activeProject().Ps_AktuelProjectFile, a);
    unchanged("the combined window's OK");
    prompt.clear();
    prompt.answer(Answer::Yes).answer(Answer::Yes);
    choose("MNUEdit_exit");
    unchanged("File > Exit");
}

}  // namespace
}  // namespace kr7
