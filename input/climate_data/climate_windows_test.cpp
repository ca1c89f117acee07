#include "input/climate/climate_sketch.h"
#include "core/testing/locale_numbers.h"
#include "input/climate_data/climate_data.h"
#include "input/climate_data/climate_data_panels.h"
#include "input/climate_data/climate_data_menu.h"
#include "core/ui/typed_values_test_support.h"
#include "core/ui/typing_test_support.h"
#include "core/ui/window_openers.h"
#include "input/climate_data/climate_data_sveby.h"
#include "input/climate_data/curve_picture.h"
#include "input/climate_data/own_climate_editor.h"
#include "input/climate_data/user_climate.h"

#include "core/numbers/number_format.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/settings/adress.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_lib.h"
#include "model/climate/climate_pattern_file.h"
#include "model/climate/climate_statistics.h"
#include "model/climate/climate_tables.h"
#include "model/climate/own_climate.h"
#include "model/project/project_model.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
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

// The user clicks into a box before typing in it.
void focusIn(QWidget* box)
{
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &in);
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
    // A power library of one station (entry 0 is the country line) and an energy library of two sites,
    // the second without its lowest temperature of the period.
    void loadLibrary()
    {
        auto write = [&](const char* name, const QByteArray& text) {
            QFile f(libraryFolder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        write("Ashrae_SW.KRI", "1\tSverige\t\r\n2\tArlanda\t2460\t17.95\t59.65\t61\t-1\t8110\t-19.6\t-16.7\r\n");
        write("Energy_SW.KRI", "Lund\t8.1\t9.5\t6.2\t0\t0\t33.1\t-25.4\r\nKiruna\t-1.2\t0.4\t-3.5\t0\t0\t28.4\t\t0\r\n");
        for (bool power : {true, false}) {
            AdressSpec file;
            file.Dir = libraryFolder.path();
            file.FileName = QString::fromLatin1(power ? "Ashrae_SW.KRI" : "Energy_SW.KRI");
            ASSERT_EQ(power ? library.LoadAshraeFromFile(file) : library.LoadEnergyFromFile(file), 1);
        }
    }
    QTemporaryDir libraryFolder;
    ClimateLibClass library;

    ClimateDataContext context(const Texts& texts)
    {
        ClimateDataContext c{climate, tables, project, own, prompt, texts, &library, QLocale::c(), {}};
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
    WindowOpeners openers;
    registerClimateDataWindows(openers, windows);
    openers.connectMenus(main);
    const struct {
        QAction* data;
        QAction* change;
        QAction* own;
    } e{main.findChild<QAction*>(QStringLiteral("MNULoc_selinfo")), main.findChild<QAction*>(QStringLiteral("MNUClimateChange")),
        main.findChild<QAction*>(QStringLiteral("MNUKlimatOwn"))};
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
    EXPECT_EQ(SättVärde(-999.0f, rig.swedish.texts(), QLocale::c()), rig.swedish.texts().Strings(512));
    EXPECT_EQ(SättVärde(6.25f, rig.swedish.texts(), QLocale::c()), "6.3");
    EXPECT_EQ(rig.tables.Kv_ClassHours, before.Kv_ClassHours);
}

// Any temperature counts: a base or a limit beyond the class table is worked out with the classes the table
// holds; only a text that is no number is refused.
TEST(ClimateData, TheDegreeHoursTakeAnyTemperature)
{
    Rig rig;
    ClimateData window(rig.context(rig.swedish.texts()));
    window.show();
    auto* sum = find<QLabel>(window, QStringLiteral("GrTs_0"));
    find<QLineEdit>(window, QStringLiteral("UppTs"))->setText(QStringLiteral("60"));
    find<QLineEdit>(window, QStringLiteral("UppT"))->setText(QStringLiteral("60"));
    const auto expected = YearDegreeHours(rig.tables.Kv_ClassHours, 60, 60, DegreeKind::Heating);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(sum->text(), QString::number(std::lround(expected->sum())));
    // Every hour of the year counts with 60 °C less its own temperature: the year's 8760 hours at a mean
    // below 60 °C give more than 8760 × (60 - 30) degree hours.
    EXPECT_GT(expected->sum(), 8760.0f * 30);
    // A base so far away that its degree hours are beyond a Single leaves the figures as they were.
    const QString shown = sum->text();
    find<QLineEdit>(window, QStringLiteral("UppT"))->setText(QStringLiteral("1e37"));
    EXPECT_EQ(sum->text(), shown);
    EXPECT_TRUE(rig.prompt.shown().empty());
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
        // The window is "Data för klimat"; its place stands in the window, not in its title.
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Data för klimat"));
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
    EXPECT_EQ(again.windowTitle(), rig.english.texts().Strings(3865));
    EXPECT_TRUE(find<QRadioButton>(again, QStringLiteral("Typ_1"))->isChecked());
    EXPECT_EQ(find<QLineEdit>(again, QStringLiteral("UppT"))->text(), "24");
    EXPECT_EQ(find<QComboBox>(again, QStringLiteral("ParOfDay_Combo"))->currentIndex(), 0);
    EXPECT_TRUE(testing::UnboundTexts(again, rig.english.texts()).isEmpty())
        << testing::UnboundTexts(again, rig.english.texts()).join(u'\n').toStdString();
}

// Types text into a box of the window key by key and leaves it: a refusal is one message that names the
// box (its caption's text), and the box shows what it showed before; `figures` then checks that the
// window's figures stand as before.
void ExpectRefused(QWidget& window, testing::ScriptedPrompt& prompt, const char* name, const QString& caption,
                   const std::function<QString()>& figures)
{
    auto* box = find<QLineEdit>(window, QString::fromLatin1(name));
    ASSERT_NE(box, nullptr);
    for (const char* typed : {"1e40", "1e400", "NaN", "x"}) {
        SCOPED_TRACE(std::string(name) + " " + typed);
        const QString before = box->text();
        const QString shown = figures();
        prompt.clear();
        testing::TypeInto(box, QString::fromLatin1(typed));
        emit box->editingFinished();
        ASSERT_EQ(prompt.messages().size(), 1) << prompt.messages().join(u'|').toStdString();
        EXPECT_TRUE(prompt.messages().front().contains(NumberFields::withoutAccelerators(caption)))
            << prompt.messages().front().toStdString();
        EXPECT_EQ(box->text(), before);
        EXPECT_EQ(figures(), shown);
    }
    prompt.clear();
}

// Every number box of the two climate data views refuses a number beyond a Single (1e40), one beyond a
// double (1e400), "NaN" and a letter with a message that names it, never with the unexpected-error
// message; the box shows its value again and the figures and the view's stored inputs stay as they were.
TEST(ClimateData, EveryNumberBoxRefusesWhatNoSingleHolds)
{
    Rig rig;
    const Texts& t = rig.swedish.texts();
    {
        ClimateData window(rig.context(t));
        window.show();
        QApplication::setActiveWindow(&window);
        auto* sum = find<QLabel>(window, QStringLiteral("GrTs_0"));
        const auto figures = [sum] { return sum->text(); };
        ExpectRefused(window, rig.prompt, "UppT", t.Strings(478), figures);
        ExpectRefused(window, rig.prompt, "UppTs", t.Strings(477), figures);
    }
    rig.project.kv.SVEBY16 = 1;
    const float defaults[18] = {0.4f, 1, 2, 98, 99, 99.6f, 0, 20, 17, -99, 25, 20, 15, 0, -10, -20, 0, 0};
    for (int i = 0; i < 18; ++i)
        rig.project.kv.Kv_SvebyViewSet(i) = defaults[i];
    {
        ClimateData_Sveby window(rig.context(t));
        window.show();
        QApplication::setActiveWindow(&window);
        const auto figures = [&window] {
            QString all;
            for (const char* name : {"TempVal1_%1", "Proc_Label_%1"})
                for (int r = 0; r <= 8; ++r)
                    if (auto* l = window.findChild<QLabel*>(QString::fromLatin1(name).arg(r)))
                        all += l->text() + u'|';
            for (const char* name : {"GrTd_0", "GrTn_0", "GrTs_1"})
                all += window.findChild<QLabel*>(QString::fromLatin1(name))->text() + u'|';
            return all;
        };
        for (int mode : {1, 0}) {
            find<QRadioButton>(window, QStringLiteral("GiveTime_Option_%1").arg(mode))->setChecked(true);
            for (int i = 0; i < 6; ++i)
                ExpectRefused(window, rig.prompt, QStringLiteral("Proc_%1").arg(i).toLatin1().constData(),
                              t.Strings(mode == 0 ? 8407 : 8408), figures);
        }
        ExpectRefused(window, rig.prompt, "UppT", t.Strings(478), figures);
        ExpectRefused(window, rig.prompt, "UppTs1", t.Strings(477), figures);
        ExpectRefused(window, rig.prompt, "UppTs2", t.Strings(542), figures);
        find<QPushButton>(window, QStringLiteral("Cancel"))->click();
    }
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(rig.project.kv.Kv_SvebyViewSet(i), defaults[i]) << i;
}

// The statistics take a share of the time from 0 to 100 % and any temperature; a temperature beyond the
// class table counts the classes it holds. The limits of the degree hours may lie beyond the table too.
// Until the statistics have filled the table, each row shows the placeholder 9999.
TEST(ClimateData_Sveby, SharesFrom0To100AndAnyTemperatureCount)
{
    Rig rig;
    rig.project.kv.SVEBY16 = 1;
    const float defaults[18] = {0.4f, 1, 2, 98, 99, 150, 0, 20, 17, -99, 25, 20, 15, 0, -10, -20, 0, 0};
    for (int i = 0; i < 18; ++i)
        rig.project.kv.Kv_SvebyViewSet(i) = defaults[i];
    ClimateData_Sveby window(rig.context(rig.swedish.texts()));
    window.show();
    // A share of 150 % stored from before: the statistics wait, the rows keep their placeholder.
    for (int r = 0; r <= 8; ++r)
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("TempVal1_%1").arg(r))->text(), "9999") << r;
    find<QLineEdit>(window, QStringLiteral("Proc_5"))->setText(kr7::testing::InLocale("99.6"));
    EXPECT_NE(find<QLabel>(window, QStringLiteral("TempVal1_7"))->text(), "9999");
    find<QRadioButton>(window, QStringLiteral("GiveTime_Option_1"))->setChecked(true);
    // 60 °C on the warm side is above every hour, -120 °C on the cold side below every hour.
    find<QLineEdit>(window, QStringLiteral("Proc_0"))->setText(QStringLiteral("60"));
    find<QLineEdit>(window, QStringLiteral("Proc_3"))->setText(QStringLiteral("-120"));
    EXPECT_EQ(find<QLabel>(window, QStringLiteral("TempVal1_1"))->text(), "0");
    EXPECT_EQ(find<QLabel>(window, QStringLiteral("TempVal1_5"))->text(), "0");
    EXPECT_EQ(find<QLabel>(window, QStringLiteral("Descr_val_1"))->text(),
              rig.swedish.texts().Strings(8405) + QStringLiteral("60") + rig.swedish.texts().Strings(1067));
    // An upper limit of 200 °C counts the whole table, as 50 °C does.
    auto* sum = find<QLabel>(window, QStringLiteral("GrTs_0"));
    find<QLineEdit>(window, QStringLiteral("UppTs1"))->setText(QStringLiteral("50"));
    const QString atTheEnd = sum->text();
    find<QLineEdit>(window, QStringLiteral("UppTs1"))->setText(QStringLiteral("10"));
    EXPECT_NE(sum->text(), atTheEnd);
    find<QLineEdit>(window, QStringLiteral("UppTs1"))->setText(QStringLiteral("200"));
    EXPECT_EQ(sum->text(), atTheEnd);
    EXPECT_NE(atTheEnd, "-");
    EXPECT_TRUE(rig.prompt.shown().empty());
}

TEST(ClimateData2, ChangedMeanIsStoredAndCalculatedOnce)
{
    Rig rig;
    const float mean = MeanOfHours(rig.tables.Kv_ClassHoursCopy);
    ClimateData2 window(rig.context(rig.swedish.texts()));
    window.show();
    window.findChild<QAction*>(QStringLiteral("MNUCreate"))->trigger();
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
    again.MNUCreate_Click();
    EXPECT_EQ(find<QLineEdit>(again, QStringLiteral("AverageTempDiff"))->text(), "2.0");
}

// The new mean typed into its box, reached from the keyboard without a click in it, gives the change it
// stands for: with the climate's mean m, typing m + 3 shows 3.0 as the change and "Skapa ett nytt klimat"
// makes the climate 3 °C warmer (a change box left as it was would have restored the climate as read).
TEST(ClimateData2, ANewMeanTypedInItsBoxIsTheChangeMade)
{
    Rig rig;
    const float mean = MeanOfHours(rig.tables.Kv_ClassHoursCopy);
    ClimateData2 window(rig.context(rig.swedish.texts()));
    window.show();
    window.MNUCreate_Click();
    auto* newMean = find<QLineEdit>(window, QStringLiteral("AverageTemp"));
    const double target = std::round((mean + 3.0) * 10) / 10;
    testing::TypeInto(newMean, QLocale().toString(target, 'f', 1));
    EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("AverageTempDiff"))->text(),
              Format(target - double(mean), QStringLiteral("0.0"), QLocale::c()));
    find<QPushButton>(window, QStringLiteral("CreateOK"))->click();
    EXPECT_EQ(rig.changes, QStringList{"Klimatdata 2"});
    EXPECT_NEAR(MeanOfHours(rig.tables.Kv_ClassHours), mean + 3.0f, 0.1);
}

// A built-in climate of the older files has no head that gives its mean: the climate keeps the mean of
// the file read before it. The mean change starts from the mean of the hours as read, so the new mean is
// this climate's own plus the change, not the earlier file's.
TEST(ClimateData2, TheMeanChangeOfABuiltInClimateStartsFromItsOwnHours)
{
    Rig rig;
    rig.climate.SiteNr = 5;
    rig.climate.AverageTemperature = 7.875f;  // the Göteborg file's head, read before
    const float mean = MeanOfHours(rig.tables.Kv_ClassHoursCopy);
    ASSERT_GT(std::abs(mean - rig.climate.AverageTemperature), 1.0f);
    ClimateData2 window(rig.context(rig.swedish.texts()));
    window.show();
    window.MNUCreate_Click();
    find<QLineEdit>(window, QStringLiteral("AverageTempDiff"))->setText(QStringLiteral("2"));
    EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("AverageTemp"))->text(), Format(double(mean + 2), QStringLiteral("0.0"), QLocale::c()));
    find<QPushButton>(window, QStringLiteral("CreateOK"))->click();
    EXPECT_NEAR(MeanOfHours(rig.tables.Kv_ClassHours), mean + 2, 0.03);
}

TEST(ClimateData2, RefusedAndCancelledChangesLeaveTheClimate)
{
    Rig rig;
    const ClimateTables before = rig.tables;
    {
        ClimateData2 window(rig.context(rig.swedish.texts()));
        window.show();
        window.MNUCreate_Click();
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

// A change of the mean of any size is taken by its box; the change itself says when it takes the climate
// beyond the table ("För högt medelvärde!"). A monthly temperature is any temperature.
TEST(ClimateData2, AnyChangeOfTheMeanIsTakenAndTheChangeItselfRefusesOneTooLarge)
{
    Rig rig;
    ClimateData2 window(rig.context(rig.swedish.texts()));
    window.show();
    window.MNUCreate_Click();
    kr7::testing::ExpectTypedValues(window, rig.prompt, {{"AverageTempDiff", 60, true}});
    find<QPushButton>(window, QStringLiteral("CreateOK"))->click();
    EXPECT_EQ(rig.prompt.messages(), QStringList{rig.swedish.texts().Strings(8443)});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(rig.changes.isEmpty());
    window.MNUMonth_Click();
    kr7::testing::ExpectTypedValues(window, rig.prompt, {{"MonthData_1", -60, true}, {"MonthData_7", 120, true}});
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
        // Either display option draws the last generation again.
        auto* picture = dynamic_cast<CurvePicture*>(find<QWidget>(window, QStringLiteral("Kurva")));
        const std::size_t drawn = picture->items().size();
        ASSERT_GT(drawn, 0u);
        picture->Cls();
        auto* allMonths = find<QRadioButton>(window, QStringLiteral("GrOption_1"));
        ASSERT_TRUE(allMonths->isVisible());
        allMonths->click();
        EXPECT_EQ(picture->items().size(), drawn);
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

TEST(ClimateData2, TheMonthlyColumnsShowTheirUnitsAndTheCopyButtonsCopyTheNumbers)
{
    Rig rig;
    ClimateData2 window(rig.context(rig.swedish.texts()));
    window.show();
    window.MNUMonth_Click();
    struct Case { const char* method; bool third, fourth; };
    for (const Case& c : {Case{"Mode1_0", false, false}, Case{"Mode1_1", true, false}, Case{"Mode1_2", true, true},
                          Case{"Mode1_3", true, true}}) {
        find<QRadioButton>(window, QString::fromLatin1(c.method))->click();
        for (int m : {1, 12}) {
            for (const char* column : {"MonthDataSort", "BiPart1Sort"}) {
                auto* unit = find<QLabel>(window, QStringLiteral("%1_%2").arg(QLatin1String(column)).arg(m));
                EXPECT_TRUE(unit->isVisible()) << c.method;
                EXPECT_EQ(unit->text(), QString::fromUtf8("[°C]"));
            }
            EXPECT_EQ(find<QLabel>(window, QStringLiteral("BiPart2Sort_%1").arg(m))->isVisible(), c.third) << c.method;
            EXPECT_EQ(find<QLabel>(window, QStringLiteral("BiPart3Sort_%1").arg(m))->isVisible(), c.fourth) << c.method;
        }
        // The third colour marker stands over its column in every layout, grey where the column is not used.
        EXPECT_TRUE(find<QFrame>(window, QStringLiteral("Shape2_2"))->isVisible()) << c.method;
    }
    // "som dag" writes the number the day box reads as: an empty box gives 0, only the leading number counts.
    find<QRadioButton>(window, QStringLiteral("Mode1_1"))->click();
    find<QLineEdit>(window, QStringLiteral("MonthData_3"))->setText(QStringLiteral("7 grader"));
    find<QLineEdit>(window, QStringLiteral("MonthData_4"))->setText(QString());
    find<QPushButton>(window, QStringLiteral("asDay_0"))->click();
    EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("BiPart1_3"))->text(), QStringLiteral("7"));
    EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("BiPart1_4"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(rig.changes.isEmpty());
}

TEST(ClimateData2, ACopyButtonKeepsTheCaptionOfTheLastLayoutThatGaveItOne)
{
    Rig rig;
    ClimateData2 window(rig.context(rig.swedish.texts()));
    window.show();
    window.MNUMonth_Click();
    const Texts& t = rig.swedish.texts();
    auto* first = find<QPushButton>(window, QStringLiteral("asDay_0"));
    EXPECT_EQ(first->text(), t.Strings(9498));  // "som dag" as designed
    // Method 2 names the first button "som max"; methods 0 and 1 give it no caption of their own.
    struct Step { const char* method; int caption; };
    for (const Step& s : {Step{"Mode1_1", 9498}, Step{"Mode1_2", 9499}, Step{"Mode1_0", 9499}, Step{"Mode1_1", 9499},
                          Step{"Mode1_3", 9499}}) {
        find<QRadioButton>(window, QString::fromLatin1(s.method))->click();
        EXPECT_EQ(first->text(), t.Strings(s.caption)) << s.method;
    }
}

TEST(ClimateData2, TheQuestionButtonsShowTheEnergyPanelOverTheViewInPlace)
{
    Rig rig;
    rig.loadLibrary();
    ClimateData2 window(rig.context(rig.english.texts()));
    window.show();
    auto* dataView = find<QWidget>(window, QStringLiteral("DataView"));
    find<QPushButton>(window, QStringLiteral("hlp_0"))->click();
    EXPECT_TRUE(find<QWidget>(window, QStringLiteral("Info"))->isVisible());
    EXPECT_TRUE(dataView->isVisible());  // nothing else is hidden
    EXPECT_EQ(window.windowTitle(), rig.english.texts().Strings(8105).arg(rig.climate.Name));
}

TEST(ClimateData2, SimpleDescriptionDerivesTheOtherPairAndStores)
{
    Rig rig;
    ClimateData2 window(rig.context(rig.swedish.texts()));
    window.show();
    window.MNUSimmple_Click();
    find<QRadioButton>(window, QStringLiteral("ModeOption_1"))->setChecked(true);
    focusIn(find<QLineEdit>(window, QStringLiteral("SData_4")));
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

// The boxes take any temperature a Single holds and the climate is generated at once: a month far beyond
// the table gives its hours to the table's end on its side, and a spread wider than the table spreads the
// part over the whole table.
TEST(ClimateData2, ATemperatureFarBeyondTheTableIsGeneratedAtOnce)
{
    Rig rig;
    ClimateData2 window(rig.context(rig.swedish.texts()));
    window.show();
    window.MNUMonth_Click();
    find<QPushButton>(window, QStringLiteral("Standard_0"))->click();
    kr7::testing::ExpectTypedValues(window, rig.prompt, {{"MonthData_1", 1e15, true}, {"BiPart1_1", -1e15, true}});
    // January's 310 day hours at the warm end, its 434 night hours at the cold end.
    EXPECT_EQ(window.workingTables().Kv_ClassHours(1, 1, 100), 310);
    EXPECT_EQ(window.workingTables().Kv_ClassHours(2, 1, -100), 434);
    find<QPushButton>(window, QStringLiteral("MontInputGenerate"))->click();
    EXPECT_EQ(rig.changes, QStringList{"Klimatdata 21"});

    ClimateData2 simple(rig.context(rig.swedish.texts()));
    simple.show();
    simple.MNUSimmple_Click();
    focusIn(find<QLineEdit>(simple, QStringLiteral("SData_2")));
    kr7::testing::ExpectTypedValues(simple, rig.prompt, {{"SData_2", 1e9, true}});
    for (int c : {-100, 0, 100})
        EXPECT_GT(simple.workingTables().Kv_ClassHours(1, 1, c), 0) << c;
}

// The three standard buttons write one and the same table into the day mean, night mean and spread
// columns and leave the fourth column alone; the curve picture's frame runs from -60 to 40 °C: top 44,
// bottom -69, temperature labels every 20 °C 2.5 units above their lines, 0 printed by both series.
TEST(ClimateData2, TheStandardButtonsWriteOneTableAndTheFrameSpansMinus60To40)
{
    Rig rig;
    ClimateData2 window(rig.context(rig.swedish.texts()));
    window.show();
    window.MNUMonth_Click();
    find<QRadioButton>(window, QStringLiteral("Mode1_2"))->setChecked(true);
    find<QLineEdit>(window, QStringLiteral("BiPart3_1"))->setText(QStringLiteral("7"));
    auto column = [&](const char* name) {
        QStringList texts;
        for (int m = 1; m <= 12; ++m)
            texts << find<QLineEdit>(window, QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(m))->text();
        return texts;
    };
    const QStringList dayMeans{"-10", "-5", "1", "3", "5", "12", "18", "5", "2", "0", "-2", "-5"};
    const QStringList nightMeans{"-14", "-8", "0", "2", "-10", "10", "17", "1", "0", "-1", "-3", "-6"};
    const QStringList spreads{"4", "4", "4", "4", "4", "4", "8", "4", "4", "4", "4", "4"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        find<QPushButton>(window, QStringLiteral("Standard_%1").arg(k))->click();
        EXPECT_EQ(column("MonthData"), dayMeans);
        EXPECT_EQ(column("BiPart1"), nightMeans);
        EXPECT_EQ(column("BiPart2"), spreads);
        EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("BiPart3_1"))->text(), QStringLiteral("7"));
    }
    EXPECT_EQ(find<QPushButton>(window, QStringLiteral("Standard_1"))->text(), QStringLiteral("Standard värden 2"));

    window.Kurva_Axlar(-60, 40);
    auto* picture = dynamic_cast<CurvePicture*>(find<QWidget>(window, QStringLiteral("Kurva")));
    EXPECT_FLOAT_EQ(float(picture->scaleTop()), 44.0f);
    EXPECT_FLOAT_EQ(float(picture->scaleBottom()), -69.0f);
    QStringList labels;
    for (const CurvePicture::Item& i : picture->items())
        if (i.kind == CurvePicture::Item::Text && i.points.front().x() == 102) {
            labels << i.text;
            EXPECT_DOUBLE_EQ(i.points.front().y(), i.text.toDouble() + 2.5) << i.text.toStdString();
        }
    EXPECT_EQ(labels, (QStringList{"0", "20", "40", "0", "-20", "-40", "-60"}));
}

// Each year button puts back its own part's hours of a year, and the part is generated again with them.
TEST(ClimateData2, TheYearButtonsPutBackTheirOwnPartsHours)
{
    Rig rig;
    ClimateData2 window(rig.context(rig.english.texts()));
    window.show();
    window.MNUSimmple_Click();
    auto dayHours = [&] {
        int h = 0;
        for (int c = -100; c <= 100; ++c)
            h += window.workingTables().Kv_ClassHours(1, 1, c);
        return h;
    };
    QLineEdit* day = find<QLineEdit>(window, QStringLiteral("SData_8"));
    QLineEdit* night = find<QLineEdit>(window, QStringLiteral("SData_9"));
    focusIn(find<QLineEdit>(window, QStringLiteral("SData_0")));
    find<QLineEdit>(window, QStringLiteral("SData_0"))->setText(QStringLiteral("5"));
    day->setText(QStringLiteral("4000"));
    night->setText(QStringLiteral("6000"));
    EXPECT_EQ(dayHours(), 4000);
    QPushButton* dayYear = find<QPushButton>(window, QStringLiteral("SetYear_0"));
    QPushButton* nightYear = find<QPushButton>(window, QStringLiteral("SetYear_1"));
    ASSERT_TRUE(dayYear->isVisible());
    ASSERT_TRUE(nightYear->isVisible());
    dayYear->click();
    EXPECT_EQ(day->text(), QStringLiteral("3650"));
    EXPECT_EQ(night->text(), QStringLiteral("6000"));
    EXPECT_EQ(dayHours(), 3650);
    nightYear->click();
    EXPECT_EQ(night->text(), QStringLiteral("5110"));
    // The max/min form shows the night spread with one decimal, the day spread with two.
    find<QRadioButton>(window, QStringLiteral("ModeOption_1"))->setChecked(true);
    find<QLineEdit>(window, QStringLiteral("SData_5"))->setText(QStringLiteral("2"));
    find<QLineEdit>(window, QStringLiteral("SData_7"))->setText(QStringLiteral("7"));
    EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("SData_3"))->text(), QStringLiteral("2.5"));
    EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("SData_1"))->text(), QStringLiteral("4.5"));
}

// The temperatures of the simple description start as "-", nothing given: "Skapa" takes them as 0 °C and
// puts every hour of each part into the class of 0 °C, without a word.
TEST(ClimateData2, TheSimpleDescriptionAsDesignedGivesAClimateAtZeroDegrees)
{
    Rig rig;
    ClimateData2 window(rig.context(rig.swedish.texts()));
    window.show();
    window.MNUSimmple_Click();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("SData_%1").arg(i))->text(), QStringLiteral("-")) << i;
    EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("SData_8"))->text(), QStringLiteral("3650"));
    EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("SData_9"))->text(), QStringLiteral("5110"));
    find<QPushButton>(window, QStringLiteral("SimpleGenerate"))->click();
    EXPECT_TRUE(rig.prompt.messages().isEmpty()) << rig.prompt.messages().join(u'|').toStdString();
    EXPECT_EQ(rig.changes, QStringList{"Klimatdata 21"});
    for (int c = -100; c <= 100; ++c) {
        EXPECT_EQ(rig.tables.Kv_ClassHours(1, 1, c), c == 0 ? 3650 : 0) << c;
        EXPECT_EQ(rig.tables.Kv_ClassHours(2, 1, c), c == 0 ? 5110 : 0) << c;
    }
    // The pair not given is shown as the generation derived it.
    EXPECT_EQ(find<QLineEdit>(window, QStringLiteral("SData_4"))->text(), QStringLiteral("0.00"));
}

// The simple description follows a change only after the user has been in one of its boxes since the
// view was shown; a box typed in switches the description to the pair it belongs to.
TEST(ClimateData2, TheSimpleBoxesActOnlyAfterTheUserWasInOne)
{
    Rig rig;
    ClimateData2 window(rig.context(rig.english.texts()));
    window.show();
    auto dayHours = [&] {
        int h = 0;
        for (int c = -100; c <= 100; ++c)
            h += window.workingTables().Kv_ClassHours(1, 1, c);
        return h;
    };
    QLineEdit* day = find<QLineEdit>(window, QStringLiteral("SData_8"));
    QRadioButton* variation = find<QRadioButton>(window, QStringLiteral("ModeOption_0"));
    QRadioButton* maxMin = find<QRadioButton>(window, QStringLiteral("ModeOption_1"));

    auto dayClasses = [&] {
        std::vector<int> h;
        for (int c = -100; c <= 100; ++c)
            h.push_back(window.workingTables().Kv_ClassHours(1, 1, c));
        return h;
    };
    window.MNUSimmple_Click();
    const std::vector<int> before = dayClasses();
    day->setText(QStringLiteral("4000"));
    find<QPushButton>(window, QStringLiteral("SetYear_0"))->click();
    EXPECT_EQ(day->text(), QStringLiteral("3650"));
    EXPECT_EQ(dayClasses(), before) << "a year button before any box had the focus starts nothing";
    find<QLineEdit>(window, QStringLiteral("SData_6"))->setText(QStringLiteral("16"));
    EXPECT_TRUE(variation->isChecked()) << "a change before the focus selects no pair";

    struct Case { int box; const char* text; QRadioButton* selected; };
    for (const Case& c : {Case{6, "15", maxMin}, Case{2, "3", variation}, Case{4, "-2", maxMin}, Case{1, "1", variation}}) {
        QLineEdit* box = find<QLineEdit>(window, QStringLiteral("SData_%1").arg(c.box));
        focusIn(box);
        box->setText(QString::fromLatin1(c.text));
        EXPECT_TRUE(c.selected->isChecked()) << c.box;
    }
    focusIn(day);
    day->setText(QStringLiteral("4000"));
    EXPECT_NEAR(dayHours(), 4000, 2);  // the spread's shares are rounded to whole hours
    find<QPushButton>(window, QStringLiteral("SetYear_0"))->click();
    const int year = dayHours();
    EXPECT_NEAR(year, 3650, 2);

    // Another view and back: the boxes wait for the focus again.
    window.MNUMonth_Click();
    window.MNUSimmple_Click();
    const std::vector<int> generated = dayClasses();
    day->setText(QStringLiteral("4000"));
    EXPECT_EQ(dayClasses(), generated);
}

// The energy reference view leaves the degree hours as the view it was chosen from had them: shown
// after the current climate file, hidden after the power reference data.
TEST(ClimateData, TheEnergyViewLeavesTheDegreeHoursAsTheyWere)
{
    Rig rig;
    rig.loadLibrary();
    ClimateData window(rig.context(rig.swedish.texts()));
    window.show();
    auto* degrees = find<QWidget>(window, QStringLiteral("GradDag"));
    ASSERT_TRUE(degrees->isVisible());
    find<QPushButton>(window, QStringLiteral("Mode_2"))->click();
    EXPECT_TRUE(find<QWidget>(window, QStringLiteral("Energidata"))->isVisible());
    EXPECT_TRUE(degrees->isVisible());
    find<QPushButton>(window, QStringLiteral("Mode_5"))->click();
    EXPECT_FALSE(degrees->isVisible());
    find<QPushButton>(window, QStringLiteral("Mode_3"))->click();
    EXPECT_TRUE(find<QWidget>(window, QStringLiteral("Energidata"))->isVisible());
    EXPECT_FALSE(degrees->isVisible());
    find<QPushButton>(window, QStringLiteral("Mode_1"))->click();
    EXPECT_TRUE(degrees->isVisible());
    // The heading above the degree hours is no part of them: it stands in every view.
    auto* heading = find<QWidget>(window, QStringLiteral("Label26"));
    for (int view : {0, 2, 1, 5, 3, 4}) {
        window.Mode_Click(view);
        EXPECT_TRUE(heading->isVisible()) << view;
    }
}

// Without sites in the power reference library the power view is still reached from the energy view;
// it shows the library's empty entry, no figure of the climate file the view before showed.
TEST(ClimateData, WithoutPowerReferenceSitesThePowerViewShowsNoFigures)
{
    Rig rig;
    ClimateData window(rig.context(rig.swedish.texts()));
    window.show();
    EXPECT_FALSE(find<QWidget>(window, QStringLiteral("Mode_0"))->isVisible());
    auto* cold = find<QLabel>(window, QStringLiteral("TemperaturTimma_1"));
    const QString ofTheFile = cold->text();
    ASSERT_NE(ofTheFile, QString());
    find<QPushButton>(window, QStringLiteral("Mode_2"))->click();
    find<QPushButton>(window, QStringLiteral("Mode_5"))->click();
    EXPECT_TRUE(find<QWidget>(window, QStringLiteral("RefBox"))->isVisible());
    for (int n : {1, 2, 5, 7, 9})
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("TemperaturTimma_%1").arg(n))->text(), QString()) << n;
    EXPECT_EQ(find<QLabel>(window, QStringLiteral("WMO"))->text(), rig.swedish.texts().Strings(538));
    EXPECT_EQ(find<QLabel>(window, QStringLiteral("Longitud"))->text(), QString());
    EXPECT_EQ(find<QLabel>(window, QStringLiteral("Dates"))->text(), QStringLiteral("00 - 00"));
    EXPECT_FALSE(find<QWidget>(window, QStringLiteral("TemperaturTimma_10"))->isVisible());
    EXPECT_FALSE(find<QWidget>(window, QStringLiteral("TemperaturTimma_0"))->isVisible());
    find<QPushButton>(window, QStringLiteral("Mode_1"))->click();
    EXPECT_EQ(cold->text(), ofTheFile);
}

// The view buttons of both windows that show the climate data: the current climate file, the power and
// the energy reference data, each filled from what it names.
TEST(ClimateDataViews, EveryViewButtonShowsItsViewAndItsData)
{
    Rig rig;
    rig.loadLibrary();
    const QString mean = kr7::testing::InLocale(Format(double(MeanOfHours(rig.tables.Kv_ClassHours)), QStringLiteral("0.0"), QLocale::c()));
    auto check = [&](QDialog& window, const std::function<void(int)>& mode) {
        auto* refBox = find<QWidget>(window, QStringLiteral("RefBox"));
        auto* relbox2 = find<QWidget>(window, QStringLiteral("Relbox2"));
        auto* mydataBox = find<QWidget>(window, QStringLiteral("MydataBox"));
        auto* meanLabel = find<QLabel>(window, QStringLiteral("TemperaturTimma_3"));
        auto* cold = find<QLabel>(window, QStringLiteral("TemperaturTimma_1"));
        auto* years = find<QLabel>(window, QStringLiteral("Dates"));
        auto* sketch = dynamic_cast<ClimateSketch*>(find<QWidget>(window, QStringLiteral("ClimateSketch")));
        // With power reference data the WMO number says what it is.
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("WMO"))->toolTip(), rig.swedish.texts().Strings(514));
        EXPECT_TRUE(mydataBox->isVisible());
        EXPECT_TRUE(sketch->isVisible() && sketch->meanShown());
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("OrtNamn"))->text(), "Stockholm");
        EXPECT_EQ(meanLabel->text(), mean);
        for (int k : {0, 5}) {
            mode(k);
            EXPECT_TRUE(refBox->isVisible() && !relbox2->isVisible() && !mydataBox->isVisible()) << k;
            EXPECT_EQ(cold->text(), kr7::testing::InLocale("-19.6")) << k;  // the 99.6 % temperature of the chosen station
            EXPECT_FALSE(meanLabel->isVisible()) << k;
            EXPECT_FALSE(sketch->meanShown()) << k;  // the sketch's mean goes with the mean row
            EXPECT_TRUE(years->isVisible()) << k;
        }
        for (int k : {1, 4}) {
            mode(k);
            EXPECT_TRUE(!refBox->isVisible() && !relbox2->isVisible() && mydataBox->isVisible()) << k;
            EXPECT_EQ(meanLabel->text(), mean) << k;
            EXPECT_TRUE(meanLabel->isVisible()) << k;
            EXPECT_TRUE(sketch->meanShown()) << k;
            EXPECT_FALSE(years->isVisible()) << k;
        }
        for (int k : {2, 3}) {
            mode(k);
            EXPECT_TRUE(!refBox->isVisible() && relbox2->isVisible() && !mydataBox->isVisible()) << k;
        }
        const QString title = window.windowTitle();
        mode(6);  // no such view: nothing changes
        EXPECT_TRUE(relbox2->isVisible());
        EXPECT_EQ(window.windowTitle(), title);
    };
    {
        ClimateData window(rig.context(rig.swedish.texts()));
        window.show();
        check(window, [&](int k) {
            if (k <= 5)
                find<QPushButton>(window, QStringLiteral("Mode_%1").arg(k))->click();
            else
                window.Mode_Click(k);
        });
        // The energy panel of the chosen site; a value the library lacks shows as missing.
        auto* list = find<QListWidget>(window, QStringLiteral("EnergyList"));
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("EData_0"))->text(), "8.1");
        list->setCurrentRow(1);
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("EData_0"))->text(), "-1.2");
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("EData_5"))->text(), "28.4");
        EXPECT_EQ(find<QLabel>(window, QStringLiteral("EData_6"))->text(), rig.swedish.texts().Strings(512));
        testing::SaveScreenshot(window, QStringLiteral("ClimateData_energy"));
        window.Mode_Click(0);
        testing::SaveScreenshot(window, QStringLiteral("ClimateData_power"));
    }
    {
        ClimateData2 window(rig.context(rig.swedish.texts()));
        window.show();
        EXPECT_EQ(window.windowTitle(), rig.swedish.texts().Strings(8105).arg(QStringLiteral("Stockholm")));
        check(window, [&](int k) {
            if (k <= 5)
                find<QPushButton>(window, QStringLiteral("Mode_%1").arg(k))->click();
            else
                window.Mode_Click(k);
        });
        EXPECT_EQ(window.windowTitle(), rig.swedish.texts().Strings(8105).arg(QStringLiteral("Stockholm")));
        EXPECT_TRUE(testing::UnboundTexts(window, rig.swedish.texts()).isEmpty())
            << testing::UnboundTexts(window, rig.swedish.texts()).join(u'\n').toStdString();
        testing::SaveScreenshot(window, QStringLiteral("ClimateData2_views"));
    }
}

TEST(ClimateData2, InfoAndDegreeHoursShowTheClimateInForce)
{
    Rig rig;
    rig.loadLibrary();
    const ClimateTables before = rig.tables;
    ClimateData2 window(rig.context(rig.english.texts()));
    window.show();
    auto* dataView = find<QWidget>(window, QStringLiteral("DataView"));
    auto* info = find<QWidget>(window, QStringLiteral("Info"));
    EXPECT_TRUE(dataView->isVisible());
    EXPECT_FALSE(info->isVisible());
    // "?" shows the energy reference panel of the first site.
    find<QPushButton>(window, QStringLiteral("hlp_1"))->click();
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(find<QLabel>(*info, QStringLiteral("EData_2"))->text(), "6.2");
    window.findChild<QAction*>(QStringLiteral("MNUDegreeHour"))->trigger();
    EXPECT_FALSE(info->isVisible());
    EXPECT_FALSE(dataView->isVisible());
    auto* heat = find<QWidget>(window, QStringLiteral("DregreeHourHeat"));
    auto* cool = find<QWidget>(window, QStringLiteral("DregreeHourCool"));
    ASSERT_TRUE(heat->isVisible() && cool->isVisible());
    const auto heating = YearDegreeHours(rig.tables.Kv_ClassHours, 20, 11, DegreeKind::Heating);
    EXPECT_EQ(find<QLabel>(*heat, QStringLiteral("GrTs_0"))->text(), QString::number(std::lround(heating->sum())));
    find<QLineEdit>(window, QStringLiteral("UppTs_1"))->setText(QStringLiteral("22"));
    const auto cooling = YearDegreeHours(rig.tables.Kv_ClassHours, 20, 22, DegreeKind::Cooling);
    EXPECT_EQ(find<QLabel>(*cool, QStringLiteral("GrTd_1"))->text(), QString::number(std::lround(cooling->day / 24)));
    EXPECT_TRUE(testing::UnboundTexts(window, rig.english.texts()).isEmpty())
        << testing::UnboundTexts(window, rig.english.texts()).join(u'\n').toStdString();
    testing::SaveScreenshot(window, QStringLiteral("ClimateData2_degreehours"));
    // A bad limit is refused with a message naming it.
    auto* limit = find<QLineEdit>(window, QStringLiteral("UppT_0"));
    QApplication::setActiveWindow(&window);
    limit->setFocus();
    limit->setText(QStringLiteral("1e40"));
    find<QLineEdit>(window, QStringLiteral("UppTs_0"))->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(rig.prompt.showed(rig.english.texts().Strings(478)));
    window.findChild<QAction*>(QStringLiteral("MNUInfo"))->trigger();
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(heat->isVisible());
    testing::SaveScreenshot(window, QStringLiteral("ClimateData2_info"));
    // Its "Avbryt" closes the window; nothing changed.
    find<QPushButton>(*info, QStringLiteral("cancel2"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(rig.tables.Kv_ClassHours, before.Kv_ClassHours);
    EXPECT_TRUE(rig.changes.isEmpty());
}

TEST(UserClimate, CurvesGoToAPatternFileAndComeBackIntoTheWindow)
{
    Rig rig;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("levels.kmf"));
    const ClimateTables before = rig.tables;
    {
        UserClimate window(rig.context(rig.swedish.texts()));
        window.show();
        find<QPushButton>(window, QStringLiteral("DoOneLevel"))->click();
        rig.prompt.file(path);
        find<QPushButton>(window, QStringLiteral("store"))->click();
        find<QPushButton>(window, QStringLiteral("Cancel"))->click();
    }
    // The level is in force; the climate is set back so that the file brings it again.
    EXPECT_EQ(rig.tables.Kv_ClassHours(1, 1, 20), 3650);
    rig.tables = before;
    UserClimate window(rig.context(rig.swedish.texts()));
    window.show();
    // A damaged file: a message, the curves as they were.
    QFile damaged(QDir(dir.path()).filePath(QStringLiteral("damaged.kmf")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("<ClimatePattern>1</>\r\n<Hours_1_1>1;2</>\r\n");
    damaged.close();
    rig.prompt.file(damaged.fileName());
    find<QPushButton>(window, QStringLiteral("load"))->click();
    EXPECT_TRUE(rig.prompt.showed(rig.swedish.texts().Strings(8102).arg(damaged.fileName())));
    EXPECT_EQ(window.workingTables().Kv_ClassHours, before.Kv_ClassHours);
    // The stored levels: in the window at once, in the climate with "Verkställ".
    rig.prompt.file(path);
    find<QPushButton>(window, QStringLiteral("load"))->click();
    EXPECT_EQ(window.workingTables().Kv_ClassHours(1, 1, 20), 3650);
    EXPECT_EQ(rig.tables.Kv_ClassHours, before.Kv_ClassHours);
    find<QPushButton>(window, QStringLiteral("Aktivate"))->click();
    EXPECT_EQ(rig.tables.Kv_ClassHours(1, 1, 20), 3650);
    EXPECT_EQ(rig.tables.Kv_ClassHours(2, 5, 20), 5110);
    EXPECT_EQ(rig.tables.Kv_DurationCurves(0, 0), 10.0f);  // the level in °C, not its class
}

TEST(UserClimate, TheImportPanelTakesOneCurveAndTheExportWritesThemAll)
{
    Rig rig;
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("curves.kmf"));
    const ClimateTables before = rig.tables;
    UserClimate window(rig.context(rig.swedish.texts()));
    window.show();
    auto* panel = find<QWidget>(window, QStringLiteral("ImpExpPic"));
    auto* period = find<QWidget>(window, QStringLiteral("PeriodF"));
    // Export: every curve at one level into the file; the frames wait while the panel shows.
    find<QPushButton>(window, QStringLiteral("DoOneLevel"))->click();
    find<QPushButton>(window, QStringLiteral("ExpK"))->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(period->isEnabled());
    rig.prompt.file(path);
    find<QPushButton>(window, QStringLiteral("ImpExportOk"))->click();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(period->isEnabled());
    // Cancel gives the frames back and reads nothing.
    find<QPushButton>(window, QStringLiteral("ImpK"))->click();
    EXPECT_FALSE(find<QWidget>(window, QStringLiteral("Modescreen_0"))->isVisible());
    find<QPushButton>(window, QStringLiteral("ImpExportCancel"))->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(find<QWidget>(window, QStringLiteral("Modescreen_0"))->isVisible());
    EXPECT_TRUE(find<QWidget>(window, QStringLiteral("LockTemp"))->isEnabled());

    // The level is in force; the climate is set back for the import.
    EXPECT_EQ(rig.tables.Kv_ClassHours(1, 1, 20), 3650);
    rig.tables = before;
    // Import into a fresh window: the night's real outdoor temperature only.
    UserClimate other(rig.context(rig.swedish.texts()));
    other.show();
    find<QPushButton>(other, QStringLiteral("ImpK"))->click();
    EXPECT_TRUE(testing::UnboundTexts(other, rig.swedish.texts()).isEmpty())
        << testing::UnboundTexts(other, rig.swedish.texts()).join(u'\n').toStdString();
    testing::SaveScreenshot(other, QStringLiteral("UserClimate_import"));
    EXPECT_LE(other.frameGeometry().height(), 768);
    find<QRadioButton>(other, QStringLiteral("ImpExportChois_3"))->setChecked(true);
    rig.prompt.file(path);
    find<QPushButton>(other, QStringLiteral("ImpExportOk"))->click();
    EXPECT_EQ(other.workingTables().Kv_ClassHours(2, 1, 20), 5110);
    EXPECT_EQ(other.workingTables().Kv_ClassHours(1, 1, 20), before.Kv_ClassHours(1, 1, 20));
    EXPECT_EQ(other.workingTables().Kv_ClassHours(2, 2, 20), before.Kv_ClassHours(2, 2, 20));
    EXPECT_EQ(rig.tables.Kv_ClassHours, before.Kv_ClassHours);
    EXPECT_TRUE(rig.changes.isEmpty());
}

// A pattern file saved under a name typed without the extension gets that of its kind, ".kmf", so the
// load, whose filter lists climate pattern files, finds it again; a name with its extension is kept.
TEST(UserClimate, APatternSavedWithoutItsExtensionGetsIt)
{
    Rig rig;
    QTemporaryDir dir;
    UserClimate window(rig.context(rig.swedish.texts()));
    window.show();
    find<QPushButton>(window, QStringLiteral("DoOneLevel"))->click();
    rig.prompt.file(QDir(dir.path()).filePath(QStringLiteral("levels")));
    find<QPushButton>(window, QStringLiteral("store"))->click();
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("levels.kmf"))));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("levels"))));
    find<QPushButton>(window, QStringLiteral("ExpK"))->click();
    rig.prompt.file(QDir(dir.path()).filePath(QStringLiteral("all")));
    find<QPushButton>(window, QStringLiteral("ImpExportOk"))->click();
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("all.kmf"))));
    rig.prompt.file(QDir(dir.path()).filePath(QStringLiteral("named.kmf")));
    find<QPushButton>(window, QStringLiteral("store"))->click();
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("named.kmf"))));
    EXPECT_TRUE(rig.prompt.messages().isEmpty()) << rig.prompt.messages().join(u'|').toStdString();
    // Saving again over the name typed without its extension asks first; No writes nothing.
    const QString levels = QDir(dir.path()).filePath(QStringLiteral("levels.kmf"));
    QFile::remove(levels);
    QFile(levels).open(QIODevice::WriteOnly);
    rig.prompt.file(QDir(dir.path()).filePath(QStringLiteral("levels")));
    rig.prompt.answer(Answer::No);
    find<QPushButton>(window, QStringLiteral("store"))->click();
    EXPECT_TRUE(rig.prompt.showed(rig.swedish.texts().Strings(2359)));
    EXPECT_EQ(QFileInfo(levels).size(), 0);
}

// The diagram as opened: the manual scale of "20" and "-30" spans the classes -60 to 40 (top 44, bottom
// -69), labelled every 10 °C 2.5 units above the class, 0 by both series. The automatic scale with both
// kinds, the fictitious temperature from -20 to 30 °C and the real one from -25 to 25 °C, spans the classes
// -50 to 60.
TEST(UserClimate, TheScaleAsOpenedAndTheAutomaticScaleOfBothKinds)
{
    Rig rig;
    for (int d = 1; d <= 2; ++d)
        for (int c = -100; c <= 100; ++c)
            rig.tables.Kv_ClassHours(d, 1, c) = std::int16_t(c >= -50 && c <= 50 ? 30 : 0);
    UserClimate window(rig.context(rig.swedish.texts()));
    window.show();
    auto* picture = dynamic_cast<CurvePicture*>(find<QWidget>(window, QStringLiteral("Kurva")));
    EXPECT_DOUBLE_EQ(picture->scaleTop(), 44);
    EXPECT_DOUBLE_EQ(picture->scaleBottom(), -69);
    QStringList labels;
    for (const CurvePicture::Item& i : picture->items())
        if (i.kind == CurvePicture::Item::Text && i.points.front().x() == 102) {
            labels << i.text;
            EXPECT_DOUBLE_EQ(i.points.front().y(), 2 * i.text.toDouble() + 2.5) << i.text.toStdString();
        }
    EXPECT_EQ(labels, (QStringList{"0", "10", "20", "0", "-10", "-20", "-30"}));
    find<QRadioButton>(window, QStringLiteral("Autoscale_0"))->setChecked(true);
    EXPECT_DOUBLE_EQ(picture->scaleTop(), 1.1 * 60);
    EXPECT_DOUBLE_EQ(picture->scaleBottom(), 1.15 * -50);
}

// The manual scale takes any temperature: 60 °C puts the top of the diagram above the table's 50 °C; a top
// far beyond any climate draws its grid thinned out instead of a line per half degree.
TEST(UserClimate, TheManualScaleTakesAnyTemperature)
{
    Rig rig;
    UserClimate window(rig.context(rig.swedish.texts()));
    window.show();
    auto* picture = dynamic_cast<CurvePicture*>(find<QWidget>(window, QStringLiteral("Kurva")));
    find<QLineEdit>(window, QStringLiteral("maxv"))->setText(QStringLiteral("60"));
    EXPECT_DOUBLE_EQ(picture->scaleTop(), 1.1 * 120);
    find<QLineEdit>(window, QStringLiteral("maxv"))->setText(QStringLiteral("1e9"));
    EXPECT_DOUBLE_EQ(picture->scaleTop(), 1.1 * 2e9);
    EXPECT_LT(picture->items().size(), 10000u);
    EXPECT_TRUE(rig.prompt.shown().empty());
}

// Every level button changes the climate in force at once; Lämna menyn keeps the change.
TEST(UserClimate, LevelsChangeTheSharedTablesAtOnce)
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
        const auto& items = dynamic_cast<CurvePicture*>(find<QWidget>(window, QStringLiteral("Kurva")))->items();
        const auto lines = std::count_if(items.begin(), items.end(), [](const CurvePicture::Item& i) {
            return i.kind == CurvePicture::Item::Polyline && i.points.front().y() == 20 && i.points.back().y() == 20;
        });
        EXPECT_EQ(lines, 4);
        EXPECT_EQ(rig.tables.Kv_ClassHours(1, 3, 20), 3650);
        find<QPushButton>(window, QStringLiteral("Cancel"))->click();
    }
    EXPECT_EQ(rig.tables.Kv_ClassHours(1, 3, 20), 3650);
    EXPECT_EQ(rig.tables.Kv_ClassHours(2, 1, 20), 5110);
    rig.tables = before;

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

// A lower limit below the coldest hour of the part moves no hours, yet the part's lowest temperature is
// the limit's: the curve runs down the left edge (share 0) from the limit's class to the class below the
// coldest hour, and the automatic scale reaches down to the limit. The climate's day part reaches down to
// class -40 (-20 °C); a limit of -30 °C is class -60.
TEST(UserClimate, ALowerLimitBelowTheColdestHourStartsTheCurveAtTheLimit)
{
    Rig rig;
    UserClimate window(rig.context(rig.swedish.texts()));
    window.show();
    find<QRadioButton>(window, QStringLiteral("Period_1"))->setChecked(true);
    find<QRadioButton>(window, QStringLiteral("Diagram_2"))->setChecked(true);
    find<QRadioButton>(window, QStringLiteral("Autoscale_0"))->setChecked(true);
    find<QRadioButton>(window, QStringLiteral("Mode_2"))->setChecked(true);
    auto* picture = dynamic_cast<CurvePicture*>(find<QWidget>(window, QStringLiteral("Kurva")));
    auto curve = [&] {
        std::vector<QPointF> points;
        for (const CurvePicture::Item& i : picture->items())
            if (i.kind == CurvePicture::Item::Polyline)
                points = i.points;
        return points;
    };
    // Before: the curve starts at the coldest hour, at its share of the part's hours.
    ASSERT_EQ(curve().front().y(), -40);
    ASSERT_NEAR(curve().front().x(), rig.tables.Kv_ClassHours(1, 1, -40) * 100.0 / 3650, 1e-4);
    const ClimateTables before = window.workingTables();
    find<QLineEdit>(window, QStringLiteral("OneLevelColdTemp"))->setText(QStringLiteral("-30"));
    find<QPushButton>(window, QStringLiteral("DoOneLevelCold"))->click();
    EXPECT_EQ(window.workingTables().Kv_ClassHours, before.Kv_ClassHours);
    const std::vector<QPointF> points = curve();
    ASSERT_GT(points.size(), 21u);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(points[std::size_t(k)], QPointF(0, -60 + k)) << k;
    EXPECT_EQ(points[20].y(), -40);
    EXPECT_GT(points[20].x(), 0);
    EXPECT_DOUBLE_EQ(picture->scaleBottom(), 1.15 * -60);
    // A level over the whole part gives it its own lowest class again.
    find<QRadioButton>(window, QStringLiteral("Mode_0"))->setChecked(true);
    find<QPushButton>(window, QStringLiteral("DoOneLevel"))->click();
    EXPECT_EQ(curve(), (std::vector<QPointF>{{0, 20}, {100, 20}}));
}

// The window stays open beside the main window, where another climate may be read meanwhile: a level then
// works on that climate, "Verkställ" keeps it (the window's copy of the earlier climate is not written
// over it), and the window shows it when it is active again.
TEST(UserClimate, AClimateReadWhileTheWindowIsOpenIsTheOneItWorksOnAndKeeps)
{
    Rig rig;
    UserClimate window(rig.context(rig.swedish.texts()));
    window.show();
    // Another place's climate, 5 °C warmer in every hour, comes into force.
    ClimateTables other = rig.tables;
    for (int d = 1; d <= 2; ++d)
        for (int s = 1; s <= 5; ++s)
            for (int c = -100; c <= 100; ++c) {
                const std::int16_t h = c - 10 >= -100 ? rig.tables.Kv_ClassHoursCopy(d, s, c - 10) : std::int16_t(0);
                other.Kv_ClassHours(d, s, c) = h;
                other.Kv_ClassHoursCopy(d, s, c) = h;
            }
    for (int v = 0; v <= 3; ++v)
        for (int r = 0; r <= 40; ++r)
            other.Kv_DurationCurves(v, r) = other.Kv_DurationCurvesCopy(v, r) = rig.tables.Kv_DurationCurves(v, r) + 5;
    rig.tables = other;
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(window.workingTables().Kv_ClassHours, other.Kv_ClassHours);
    // A level on the day part's outdoor temperature: the rest is the climate in force.
    find<QRadioButton>(window, QStringLiteral("Period_1"))->setChecked(true);
    find<QRadioButton>(window, QStringLiteral("Diagram_2"))->setChecked(true);
    find<QPushButton>(window, QStringLiteral("DoOneLevel"))->click();
    EXPECT_EQ(rig.tables.Kv_ClassHours(1, 1, 20), 3650);
    find<QPushButton>(window, QStringLiteral("Aktivate"))->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(rig.tables.Kv_ClassHours(1, 1, 20), 3650);
    for (int c = -100; c <= 100; ++c) {
        EXPECT_EQ(rig.tables.Kv_ClassHours(2, 1, c), other.Kv_ClassHours(2, 1, c)) << c;
        EXPECT_EQ(rig.tables.Kv_ClassHours(1, 2, c), other.Kv_ClassHours(1, 2, c)) << c;
    }
    EXPECT_EQ(rig.tables.Kv_DurationCurves, other.Kv_DurationCurves);

    // Without showing itself again in between, the window still does not write its copy over a climate
    // read meanwhile.
    UserClimate again(rig.context(rig.swedish.texts()));
    again.show();
    const ClimateTables third = [&] {
        ClimateTables t = rig.tables;
        for (int c = -100; c <= 100; ++c)
            t.Kv_ClassHours(2, 1, c) = t.Kv_ClassHoursCopy(2, 1, c) = c == 0 ? 5110 : 0;
        return t;
    }();
    rig.tables = third;
    find<QPushButton>(again, QStringLiteral("Aktivate"))->click();
    EXPECT_EQ(rig.tables.Kv_ClassHours, third.Kv_ClassHours);
}

// Every number box of the own-climate editor and of the own climate curves refuses a number beyond a
// Single, one beyond a double, "NaN" and a letter with a message, and keeps what it held.
TEST(OwnClimateWindows, EveryNumberBoxRefusesWhatIsNoNumberAndKeepsItsValue)
{
    Rig rig;
    auto tryBoxes = [&](QWidget& window, std::initializer_list<const char*> boxes) {
        for (const char* name : boxes) {
            auto* box = find<QLineEdit>(window, QString::fromLatin1(name));
            ASSERT_TRUE(box->isVisible()) << name;
            if (box->text() == QStringLiteral("-")) {
                // "-", not given, stands for 0; a refused text in such a box shows 0. A number typed first.
                testing::TypeInto(box, QStringLiteral("2"));
                emit box->editingFinished();
            }
            const QString held = box->text();
            for (const char* text : {"1e40", "1e400", "NaN", "x"}) {
                SCOPED_TRACE(std::string(name) + " " + text);
                rig.prompt.clear();
                testing::TypeInto(box, QString::fromLatin1(text));
                emit box->editingFinished();
                EXPECT_EQ(rig.prompt.messages().size(), 1) << rig.prompt.messages().join(u'|').toStdString();
                EXPECT_EQ(box->text(), held);
            }
        }
    };
    ClimateData2 editor(rig.context(rig.swedish.texts()));
    editor.show();
    editor.MNUCreate_Click();
    tryBoxes(editor, {"AverageTempDiff", "AverageTemp"});
    editor.MNUMonth_Click();
    find<QPushButton>(editor, QStringLiteral("Standard_0"))->click();
    tryBoxes(editor, {"MonthData_1", "BiPart1_6", "BiPart2_12"});
    editor.MNUSimmple_Click();
    tryBoxes(editor, {"SData_0", "SData_3", "SData_8", "SData_9"});
    EXPECT_TRUE(rig.changes.isEmpty());

    UserClimate curves(rig.context(rig.swedish.texts()));
    curves.show();
    tryBoxes(curves, {"OneLevelTemp", "maxv", "minv"});
    find<QRadioButton>(curves, QStringLiteral("Mode_2"))->setChecked(true);
    tryBoxes(curves, {"OneLevelColdTemp"});
    EXPECT_EQ(curves.workingTables().Kv_ClassHours, rig.tables.Kv_ClassHours);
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
                 {"1000", 4, true}, {"abc", 4, true}, {"99999999999", 4, true}, {"1e400", 4, true},
                 {"-1e400", 4, true}};
    for (const Case& c : cases) {
        count->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(list->count(), c.entries) << c.text;
        EXPECT_EQ(hint->isVisible(), c.hint) << c.text;
    }
}

}  // namespace
}  // namespace kr7
