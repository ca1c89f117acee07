#include "input/climate_data/climate_data.h"
#include "input/climate_data/climate_data_menu.h"
#include "input/climate_data/climate_data_sveby.h"
#include "input/climate_data/curve_picture.h"
#include "input/climate_data/own_climate_editor.h"
#include "input/climate_data/user_climate.h"

#include "core/numbers/number_format.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_statistics.h"
#include "model/climate/climate_tables.h"
#include "model/climate/own_climate.h"
#include "model/project/project_model.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

template <typename T>
T* find(QWidget& w, const QString& name)
{
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// A climate as read: day and night hours of a whole year spread around 6 °C in every series.
struct Rig {
    testing::ShippedLanguage swedish{QStringLiteral("Svenska.cod")};
    testing::ShippedLanguage english{QStringLiteral("English.cod")};
    ClimateClass climate;
    ClimateTables tables;
    ProjectModel project;
    OwnClimateState own;
    testing::ScriptedPrompt prompt;
    QStringList changes;

    Rig()
    {
        climate.Name = QStringLiteral("Stockholm");
        double weights[2][201] = {};
        double sums[2] = {};
        for (int c = -40; c <= 60; ++c)
            for (int d = 0; d < 2; ++d) {
                weights[d][c + 100] = std::exp(-std::pow((c - 12 + 4 * d) / 25.0, 2));
                sums[d] += weights[d][c + 100];
            }
        for (int d = 1; d <= 2; ++d) {
            const double H = d == 1 ? 3650 : 5110;
            int given = 0;
            for (int c = -40; c <= 60; ++c) {
                const auto h = std::int16_t(std::floor(weights[d - 1][c + 100] / sums[d - 1] * H));
                given += h;
                for (int s = 1; s <= 5; ++s)
                    tables.Kv_ClassHoursCopy(d, s, c) = h;
            }
            for (int s = 1; s <= 5; ++s)
                tables.Kv_ClassHoursCopy(d, s, 12) = std::int16_t(tables.Kv_ClassHoursCopy(d, s, 12) + int(H) - given);
        }
        tables.Kv_ClassHours = tables.Kv_ClassHoursCopy;
        for (int v = 0; v <= 3; ++v)
            for (int r = 0; r <= 40; ++r)
                tables.Kv_DurationCurvesCopy(v, r) = v < 2 ? 30.0f : -20.0f;
        tables.Kv_DurationCurves = tables.Kv_DurationCurvesCopy;
        climate.MaxTempDygn = 30;
        climate.MinTempDygn = -20;
        climate.AverageTempDygn = 6;
    }
    ClimateDataContext context(const Texts& texts)
    {
        ClimateDataContext c{climate, tables, project, own, prompt, texts, nullptr, QLocale::c(), {}, {}};
        c.applyClimateChange = [this](const QString& text) { changes << text; };
        return c;
    }
};

// Runs `check` on the modal window that opens next, then closes it.
void onModal(const std::function<void(QWidget&)>& check)
{
    QTimer::singleShot(0, [check] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        check(*w);
        if (w->isVisible())
            w->close();
    });
}

TEST(ClimateDataMenu, EntriesOpenTheirWindows)
{
    Rig rig;
    QMainWindow main;
    ClimateDataWindows windows([&] { return rig.context(rig.swedish.texts()); }, &main);
    const ClimateDataMenuEntries e = installClimateDataMenus(main, windows);
    ASSERT_TRUE(e.data && e.change && e.own);
    EXPECT_TRUE(e.data->isEnabled());
    QStringList opened;
    auto record = [&](QWidget& w) { opened << w.objectName(); };
    onModal(record);
    e.data->trigger();
    rig.project.kv.SVEBY16 = 1;
    onModal(record);
    e.data->trigger();
    onModal(record);
    e.change->trigger();
    EXPECT_EQ(opened, (QStringList{"ClimateData", "ClimateData_Sveby", "ClimateData2"}));
    e.own->trigger();
    ASSERT_NE(windows.userClimate(), nullptr);
    EXPECT_TRUE(windows.userClimate()->isVisible());
    UserClimate* first = windows.userClimate();
    e.own->trigger();  // open: to the front, the same window
    EXPECT_EQ(windows.userClimate(), first);
    windows.userClimate()->close();
    EXPECT_TRUE(rig.changes.isEmpty());
}

TEST(ClimateData, DegreeHoursFollowTheBoxesAndABadValueIsRefused)
{
    Rig rig;
    const ClimateTables before = rig.tables;
    ClimateData window(rig.context(rig.swedish.texts()));
    window.show();
    auto* sum = find<QLabel>(window, QStringLiteral("GrTs_0"));
    const QString heating = sum->text();
    EXPECT_FALSE(heating.isEmpty());
    const auto expected = YearDegreeHours(rig.tables.Kv_ClassHours, 20, 11, DegreeKind::Heating);
    EXPECT_EQ(heating, QString::number(std::lround(expected->sum())));
    find<QRadioButton>(window, QStringLiteral("Typ_1"))->setChecked(true);
    EXPECT_NE(sum->text(), heating);
    EXPECT_EQ(find<QLabel>(window, QStringLiteral("Label30"))->text(), rig.swedish.texts().Strings(541));
    // Letters in the base temperature: a message names the field, the figures stay.
    const QString cooling = sum->text();
    auto* base = find<QLineEdit>(window, QStringLiteral("UppT"));
    QApplication::setActiveWindow(&window);
    base->setFocus();
    base->setText(QStringLiteral("tjugo"));
    EXPECT_EQ(sum->text(), cooling);
    find<QLineEdit>(window, QStringLiteral("UppTs"))->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(rig.prompt.showed(rig.swedish.texts().Strings(478)));
    // A view shows; it changes nothing.
    window.Mode_Click(2);
    EXPECT_TRUE(find<QWidget>(window, QStringLiteral("Energidata"))->isVisible());
    window.Mode_Click(0);
    EXPECT_TRUE(find<QWidget>(window, QStringLiteral("RefBox"))->isVisible());
    EXPECT_EQ(window.SattVarde(-999.0f), rig.swedish.texts().Strings(512));
    EXPECT_EQ(window.SattVarde(6.25f), "6.3");
    EXPECT_EQ(rig.tables.Kv_ClassHours, before.Kv_ClassHours);
}

TEST(ClimateData, EveryTextComesFromTheLanguageFiles)
{
    Rig rig;
    for (testing::ShippedLanguage* lang : {&rig.swedish, &rig.english}) {
        ClimateData window(rig.context(lang->texts()));
        for (int view : {1, 2, 0}) {
            window.Mode_Click(view);
            window.show();
            QApplication::processEvents();
            const QStringList unbound = testing::UnboundTexts(window, lang->texts());
            EXPECT_TRUE(unbound.isEmpty()) << view << unbound.join(u'\n').toStdString();
        }
        window.Mode_Click(1);
        testing::SaveScreenshot(window, QStringLiteral("ClimateData"));
    }
}

TEST(ClimateData_Sveby, TableOfTheYearAndTheInputsKeptForTheNextOpening)
{
    Rig rig;
    rig.project.kv.SVEBY16 = 1;
    const float defaults[18] = {0.4f, 1, 2, 98, 99, 99.6f, 0, 20, 17, -99, 25, 20, 15, 0, -10, -20, 0, 0};
    for (int i = 0; i < 18; ++i)
        rig.project.kv.Kv_SvebyViewSet(i) = defaults[i];
    {
        ClimateData_Sveby window(rig.context(rig.swedish.texts()));
        window.show();
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("Info_1_Label"))->text(),
                  rig.swedish.texts().Strings(8403) + QStringLiteral("8760"));
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("Proc_Label_2"))->text(), "7 dagar (175 timmar)");
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("Proc_Label_0"))->text(), "1 dagar (35 timmar)");
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("GrTd_0"))->text() == "-", false);
        // Cooling, base 24 between 10 and 30, then the temperature mode; closing keeps them.
        find<QRadioButton>(window, QStringLiteral("Typ_1"))->setChecked(true);
        find<QLineEdit>(window, QStringLiteral("UppT"))->setText(QStringLiteral("24"));
        find<QLineEdit>(window, QStringLiteral("UppTs1"))->setText(QStringLiteral("30"));
        find<QLineEdit>(window, QStringLiteral("UppTs2"))->setText(QStringLiteral("10"));
        find<QRadioButton>(window, QStringLiteral("GiveTime_Option_1"))->setChecked(true);
        EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("Proc_0"))->text(), "25");
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("Sort_1"))->text(), rig.swedish.texts().Strings(1056));
        // A band with its lower limit above the upper one shows "-".
        find<QLineEdit>(window, QStringLiteral("UppTs2"))->setText(QStringLiteral("40"));
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("GrTs_1"))->text(), "-");
        find<QLineEdit>(window, QStringLiteral("UppTs2"))->setText(QStringLiteral("10"));
        EXPECT_TRUE(testing::UnboundTexts(window, rig.swedish.texts()).isEmpty())
            << testing::UnboundTexts(window, rig.swedish.texts()).join(u'\n').toStdString();
        EXPECT_EQ(rig.project.kv.Kv_SvebyViewSet(6), 0.0f);  // nothing stored before the window closes
        testing::SaveScreenshot(window, QStringLiteral("ClimateData_Sveby"));
        find<QPushButton>(window, QStringLiteral("Cancel"))->click();
    }
    EXPECT_EQ(rig.project.kv.Kv_SvebyViewSet(6), 1.0f);
    EXPECT_EQ(rig.project.kv.Kv_SvebyViewSet(7), 24.0f);
    EXPECT_EQ(rig.project.kv.Kv_SvebyViewSet(8), 30.0f);
    EXPECT_EQ(rig.project.kv.Kv_SvebyViewSet(9), 10.0f);
    EXPECT_EQ(rig.project.kv.Kv_SvebyViewSet(16), 1.0f);
    ClimateData_Sveby again(rig.context(rig.english.texts()));
    again.show();
    EXPECT_TRUE(find<QRadioButton>(again, QStringLiteral("Typ_1"))->isChecked());
    EXPECT_EQ(find<QLineEdit>(again, QStringLiteral("UppT"))->text(), "24");
    EXPECT_EQ(find<QComboBox>(again, QStringLiteral("ParOfDay_Combo"))->currentIndex(), 0);
    EXPECT_TRUE(testing::UnboundTexts(again, rig.english.texts()).isEmpty())
        << testing::UnboundTexts(again, rig.english.texts()).join(u'\n').toStdString();
}

TEST(ClimateData2, ChangedMeanIsStoredAndCalculatedOnce)
{
    Rig rig;
    const float mean = MeanOfHours(rig.tables.Kv_ClassHoursCopy);
    ClimateData2 window(rig.context(rig.swedish.texts()));
    window.show();
    auto* diff = find<QLineEdit>(window, QStringLiteral("AverageTempDiff"));
    auto* newMean = find<QLineEdit>(window, QStringLiteral("AverageTemp"));
    EXPECT_EQ(diff->text(), "0.0");
    diff->setText(QStringLiteral("2"));
    EXPECT_EQ(newMean->text(), Format(double(mean + 2), QStringLiteral("0.0"), QLocale::c()));
    EXPECT_TRUE(rig.changes.isEmpty());
    find<QPushButton>(window, QStringLiteral("CreateOK"))->click();
    EXPECT_EQ(rig.changes, QStringList{"Klimatdata 2"});
    EXPECT_NEAR(MeanOfHours(rig.tables.Kv_ClassHours), mean + 2, 0.03);
    EXPECT_EQ(rig.tables.Kv_ClimateAdjust(0), 2.0f);
    EXPECT_EQ(rig.tables.Kv_DurationCurves(0, 0), 32.0f);
    EXPECT_EQ(rig.climate.SiteNr, -99);
    EXPECT_EQ(rig.own.Kv_OwnClimateMode, 1);
    EXPECT_FALSE(window.isVisible());

    // The next opening shows the change in force, not a half of it turned round.
    ClimateData2 again(rig.context(rig.swedish.texts()));
    EXPECT_EQ(find<QLineEdit>(again, QStringLiteral("AverageTempDiff"))->text(), "2.0");
}

TEST(ClimateData2, RefusedAndCancelledChangesLeaveTheClimate)
{
    Rig rig;
    const ClimateTables before = rig.tables;
    {
        ClimateData2 window(rig.context(rig.swedish.texts()));
        window.show();
        auto* diff = find<QLineEdit>(window, QStringLiteral("AverageTempDiff"));
        diff->setText(QStringLiteral("40"));
        find<QPushButton>(window, QStringLiteral("CreateOK"))->click();
        EXPECT_TRUE(rig.prompt.showed(rig.swedish.texts().Strings(8443)));
        EXPECT_TRUE(window.isVisible());
        diff->setText(QStringLiteral("1e40"));
        find<QPushButton>(window, QStringLiteral("CreateOK"))->click();
        EXPECT_TRUE(rig.prompt.showed(rig.swedish.texts().Strings(8440)));
        // Monthly values typed and then cancelled.
        window.MNUMonth_Click();
        find<QPushButton>(window, QStringLiteral("Standard_1"))->click();
        find<QPushButton>(window, QStringLiteral("Cancel"))->click();
    }
    EXPECT_EQ(rig.tables.Kv_ClassHours, before.Kv_ClassHours);
    EXPECT_EQ(rig.tables.Kv_DurationCurves, before.Kv_DurationCurves);
    EXPECT_EQ(rig.climate.SiteNr, -1);
    EXPECT_EQ(rig.own.Kv_OwnClimateMode, 0);
    EXPECT_TRUE(rig.changes.isEmpty());
}

TEST(ClimateData2, MonthlyValuesMakeTheClimateAndTheNextOpeningShowsThem)
{
    Rig rig;
    {
        ClimateData2 window(rig.context(rig.swedish.texts()));
        window.show();
        window.MNUMonth_Click();
        EXPECT_TRUE(find<QRadioButton>(window, QStringLiteral("Mode1_1"))->isChecked());
        EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("MonthData_1"))->text(), "0");
        find<QPushButton>(window, QStringLiteral("Standard_2"))->click();
        EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("BiPart1_5"))->text(), "-10");
        // The January day hours of the standard climate: 45 hours at -10 °C.
        EXPECT_GE(window.workingTables().Kv_ClassHours(1, 1, -20), 45);
        EXPECT_EQ(rig.tables.Kv_ClassHours, rig.tables.Kv_ClassHoursCopy);  // nothing stored yet
        // A bad box stops "Skapa" with a message naming the month.
        auto* box = find<QLineEdit>(window, QStringLiteral("BiPart2_3"));
        box->setText(QStringLiteral("x"));
        find<QPushButton>(window, QStringLiteral("MontInputGenerate"))->click();
        EXPECT_TRUE(rig.prompt.showed(rig.swedish.texts().Strings(3823)));
        EXPECT_TRUE(rig.changes.isEmpty());
        box->setText(QStringLiteral("4"));
        find<QRadioButton>(window, QStringLiteral("Mode1_2"))->setChecked(true);
        EXPECT_TRUE(find<QLineEdit>(window, QStringLiteral("BiPart3_1"))->isVisible());
        EXPECT_TRUE(testing::UnboundTexts(window, rig.swedish.texts()).isEmpty())
            << testing::UnboundTexts(window, rig.swedish.texts()).join(u'\n').toStdString();
        testing::SaveScreenshot(window, QStringLiteral("ClimateData2_months"));
        find<QPushButton>(window, QStringLiteral("MontInputGenerate"))->click();
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(rig.changes, QStringList{"Klimatdata 21"});
    EXPECT_EQ(rig.own.Kv_OwnClimateMode, 12);
    EXPECT_EQ(rig.climate.SiteNr, -912);
    EXPECT_EQ(rig.climate.Name, QStringLiteral("Eget klimat månadsvärden(3)"));
    EXPECT_EQ(rig.own.Kv_OwnMonthValues(1, 7), 18.0f);
    EXPECT_NE(rig.tables.Kv_ClassHours, rig.tables.Kv_ClassHoursCopy);
    for (int s = 1; s <= 5; ++s) {
        int year = 0;
        for (int c = -100; c <= 100; ++c)
            year += rig.tables.Kv_ClassHours(1, s, c);
        EXPECT_NEAR(year, 3650, 40);
    }

    ClimateData2 again(rig.context(rig.english.texts()));
    again.show();
    EXPECT_TRUE(find<QWidget>(again, QStringLiteral("MontInput"))->isVisible());
    EXPECT_TRUE(find<QRadioButton>(again, QStringLiteral("Mode1_2"))->isChecked());
    EXPECT_EQ(find<QLineEdit>(again, QStringLiteral("MonthData_7"))->text(), "18");
    EXPECT_TRUE(testing::UnboundTexts(again, rig.english.texts()).isEmpty())
        << testing::UnboundTexts(again, rig.english.texts()).join(u'\n').toStdString();
    again.MNUSimmple_Click();
    again.MNUCreate_Click();
    EXPECT_TRUE(testing::UnboundTexts(again, rig.english.texts()).isEmpty())
        << testing::UnboundTexts(again, rig.english.texts()).join(u'\n').toStdString();
}

TEST(ClimateData2, SimpleDescriptionDerivesTheOtherPairAndStores)
{
    Rig rig;
    ClimateData2 window(rig.context(rig.swedish.texts()));
    window.show();
    window.MNUSimmple_Click();
    find<QRadioButton>(window, QStringLiteral("ModeOption_1"))->setChecked(true);
    find<QLineEdit>(window, QStringLiteral("SData_4"))->setText(QStringLiteral("5"));
    find<QLineEdit>(window, QStringLiteral("SData_6"))->setText(QStringLiteral("15"));
    EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("SData_0"))->text(), "10.0");
    EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("SData_2"))->text(), "5.00");
    EXPECT_TRUE(testing::UnboundTexts(window, rig.swedish.texts()).isEmpty())
        << testing::UnboundTexts(window, rig.swedish.texts()).join(u'\n').toStdString();
    testing::SaveScreenshot(window, QStringLiteral("ClimateData2_simple"));
    find<QPushButton>(window, QStringLiteral("SimpleGenerate"))->click();
    EXPECT_EQ(rig.changes, QStringList{"Klimatdata 21"});
    for (int c = -100; c <= 100; ++c)
        if (rig.tables.Kv_ClassHours(1, 1, c) > 0) {
            EXPECT_TRUE(c >= 10 && c <= 30) << c;
        }
}

TEST(UserClimate, LevelsAreStoredOnlyByVerkstall)
{
    Rig rig;
    const ClimateTables before = rig.tables;
    {
        UserClimate window(rig.context(rig.swedish.texts()));
        window.show();
        find<QPushButton>(window, QStringLiteral("DoOneLevel"))->click();
        EXPECT_EQ(window.workingTables().Kv_ClassHours(1, 3, 20), 3650);
        EXPECT_EQ(window.workingTables().Kv_ClassHours(2, 1, 20), 5110);
        // The diagram: one horizontal line at class 20 per curve.
        const auto& items = find<CurvePicture>(window, QStringLiteral("Kurva"))->items();
        const auto lines = std::count_if(items.begin(), items.end(), [](const CurvePicture::Item& i) {
            return i.kind == CurvePicture::Item::Polyline && i.points.front().y() == 20 && i.points.back().y() == 20;
        });
        EXPECT_EQ(lines, 4);
        find<QPushButton>(window, QStringLiteral("Cancel"))->click();
    }
    EXPECT_EQ(rig.tables.Kv_ClassHours, before.Kv_ClassHours);

    UserClimate window(rig.context(rig.english.texts()));
    window.show();
    EXPECT_TRUE(testing::UnboundTexts(window, rig.english.texts()).isEmpty())
        << testing::UnboundTexts(window, rig.english.texts()).join(u'\n').toStdString();
    // A level beyond the table is refused with a message naming the field.
    auto* level = find<QLineEdit>(window, QStringLiteral("OneLevelColdTemp"));
    level->setText(QStringLiteral("80"));
    find<QPushButton>(window, QStringLiteral("DoOneLevelCold"))->click();
    EXPECT_TRUE(rig.prompt.showed(rig.english.texts().Strings(3087)));
    EXPECT_EQ(window.workingTables().Kv_ClassHours, before.Kv_ClassHours);
    // Day period, outdoor temperature only: a lower limit of -5 °C.
    find<QRadioButton>(window, QStringLiteral("Period_1"))->setChecked(true);
    find<QRadioButton>(window, QStringLiteral("Diagram_2"))->setChecked(true);
    find<QRadioButton>(window, QStringLiteral("Mode_2"))->setChecked(true);
    level->setText(QStringLiteral("-5"));
    find<QPushButton>(window, QStringLiteral("DoOneLevelCold"))->click();
    testing::SaveScreenshot(window, QStringLiteral("UserClimate"));
    find<QPushButton>(window, QStringLiteral("Aktivate"))->click();
    EXPECT_FALSE(window.isVisible());
    for (int c = -100; c < -10; ++c)
        EXPECT_EQ(rig.tables.Kv_ClassHours(1, 1, c), 0) << c;
    EXPECT_EQ(rig.tables.Kv_ClassHours(2, 1, -30), before.Kv_ClassHours(2, 1, -30));
    EXPECT_EQ(rig.tables.Kv_ClassHours(1, 2, -30), before.Kv_ClassHours(1, 2, -30));
    EXPECT_EQ(rig.tables.Kv_DurationCurves, before.Kv_DurationCurves);
    EXPECT_TRUE(rig.changes.isEmpty());
}

TEST(UserClimate, LevelCountList)
{
    Rig rig;
    UserClimate window(rig.context(rig.swedish.texts()));
    find<QRadioButton>(window, QStringLiteral("Mode_1"))->setChecked(true);
    window.show();
    auto* count = find<QLineEdit>(window, QStringLiteral("Text3"));
    auto* list = find<QComboBox>(window, QStringLiteral("nivånr"));
    auto* hint = find<QWidget>(window, QStringLiteral("DontshowSelect2"));
    struct Case {
        const char* text;
        int entries;
        bool hint;
    } cases[] = {{"2", 2, false}, {"999", 999, false}, {"3.6", 4, false}, {"1", 4, true}, {"0", 4, true},
                 {"1000", 4, true}, {"abc", 4, true}, {"99999999999", 4, true}};
    for (const Case& c : cases) {
        count->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(list->count(), c.entries) << c.text;
        EXPECT_EQ(hint->isVisible(), c.hint) << c.text;
    }
}

}  // namespace
}  // namespace kr7
