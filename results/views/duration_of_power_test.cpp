/*
 * Drives the power duration window through its real controls, found by object name, over a small
 * set of figures with known sums. DurationRig owns the result tables, the settings, a scripted
 * prompt and the window, and answers for the colour dialog and the language tool. A test opens the
 * window with Form_Load(), works its controls, and then reads the drawn curve, the settings, the
 * exported workbook or the printed pages. Several tests open the same window again to see which
 * choices the shared settings kept.
 */
#include "results/views/duration_of_power.h"

#include "core/settings/program_settings.h"
#include "core/numbers/number_format.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "model/project/project_model.h"
#include "output/print/print_engine.h"
#include "output/reports/sheet_header.h"
#include "core/ui/picture_box.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "output/office/workbook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// The window over results of its own: heating in three classes, cooling in none.
struct DurationRig {
    explicit DurationRig(const Texts& texts)
    {
        // Class numbers are half degrees: -20 appears as -10 °C in the exported table. The day and
        // night hours add up to 250, 700 and 1100, together 2050, and the heating powers to 35, 22
        // and 4 W/m²; the tests below build their expected numbers on these sums.
        const struct {
            int t;
            float radiators, air, dayHours, nightHours;
        } classes[] = {{-20, 30, 5, 100, 150}, {0, 20, 2, 300, 400}, {20, 4, 0, 500, 600}};
        for (const auto& c : classes) {
            // Both values of dp get the same powers, so an average over them stays 30 and 5 in the
            // coldest class however the hours weigh the two.
            for (int dp = 1; dp <= 2; ++dp) {
                heat(1, 3, dp, c.t) = c.radiators;
                heat(1, 1, dp, c.t) = c.air;
            }
            hours(1, c.t) = c.dayHours;
            hours(2, c.t) = c.nightHours;
            // Index 0 is a stored total, not one the table works out, so it must be set together
            // with the day and the night: 100 + 150 = 250 in the coldest class.
            hours(0, c.t) = c.dayHours + c.nightHours;
            share(0, 1, c.t) = 0.5f;
        }
        PowerDurationWindowContext c{prompt, texts, settings, {}, nullptr, {}, {}, {}, {}};
        // The inputs are pointers into this rig, so the rig must stay where it is and outlive the
        // window's use of them.
        c.results = [this] { return PowerDurationInputs{&heat, &cool, &hours, &share, false, 600.0f}; };
        // An empty colour plays the user who cancels the colour dialog; a test sets it to play a
        // choice.
        c.chooseColor = [this](std::uint32_t) -> std::optional<std::uint32_t> { return colour; };
        c.languageTool = [this](const QMouseEvent& event, QWidget& client) {
            if (event.button() != Qt::RightButton)
                return false;
            toolClients.push_back(&client);
            return true;
        };
        window = std::make_unique<DurationOfPower>(std::move(c));
    }
    template <typename T>
    T* control(const char* name) const
    {
        // A name that is not found fails the test with that name in the message, but the call
        // still returns null, so look here first when a test stops right after a renamed control.
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    // The window is declared last and so destroyed first, while the prompt, the settings and the
    // tables it refers to still exist.
    testing::ScriptedPrompt prompt;
    DurationOfPower_Class settings;
    Array<float, 4> heat{{1, 2}, {0, 3}, {1, 2}, {-100, 100}};
    Array<float, 4> cool{{1, 2}, {0, 1}, {1, 2}, {-100, 100}};
    Array<float, 2> hours{{0, 2}, {-100, 100}};
    Array<float, 3> share{{0, 2}, {0, 12}, {-100, 101}};
    std::optional<std::uint32_t> colour;
    std::vector<QWidget*> toolClients;
    std::unique_ptr<DurationOfPower> window;
};

TEST(DurationOfPowerWindow, ARightClickOnTheWindowOpensTheLanguageToolOnIt)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    DurationRig rig(language.texts());
    rig.window->Form_Load();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        // The press is sent straight to the window, so no child control can take it. Both buttons
        // are tried, and the single entry expected below must come from the right one.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), rig.window->mapToGlobal(QPointF(2, 2)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(rig.window.get(), &press);
    }
    ASSERT_EQ(rig.toolClients.size(), 1u);
    EXPECT_EQ(rig.toolClients.front(), rig.window.get());
    rig.window->Cancel_Click();
}

TEST(DurationOfPowerWindow, ShowsEveryTextFromTheLanguageFilesInBothLanguages)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        SCOPED_TRACE(file);
        testing::ShippedLanguage language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        DurationRig rig(language.texts());
        rig.window->Form_Load();
        rig.control<QComboBox>("TypeOfPower")->setCurrentIndex(1);
        QStringList unbound = testing::UnboundTexts(*rig.window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        // The window with its longest texts must fit a screen of 1366 × 768 pixels, in either
        // language.
        EXPECT_LE(rig.window->width(), 1366);
        EXPECT_LE(rig.window->height(), 768);
        const QString base = QString::fromLatin1(file).section(u'.', 0, 0);
        testing::SaveScreenshot(*rig.window, QStringLiteral("DurationOfPower_") + base);
        // The template button works only for the own part of the year, and click() on a disabled
        // button does nothing. The texts are then checked a second time, because the panel brings
        // controls of its own.
        rig.control<QComboBox>("YearPeriod")->setCurrentIndex(PowerDurationOwnPartOfYear);
        rig.control<QPushButton>("Template")->click();
        unbound = testing::UnboundTexts(*rig.window, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(*rig.window, QStringLiteral("DurationOfPower_Template_") + base);
        rig.window->Cancel_Click();
    }
}

TEST(DurationOfPowerWindow, DrawsTheCurveOfTheSelectionAndSaysWhenThereIsNothing)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    DurationRig rig(language.texts());
    rig.window->Form_Load();
    EXPECT_EQ(rig.window->PointCount, 3);
    EXPECT_FALSE(rig.control<QWidget>("NoValuPic")->isVisible());
    // The automatic scales: 2050 hours give 5000, a largest power of 35 W/m² gives 50.
    EXPECT_EQ(rig.control<QLineEdit>("Timescale")->text(), QStringLiteral("5000"));
    EXPECT_EQ(rig.control<QLineEdit>("Valuescale")->text(), QStringLiteral("50"));
    EXPECT_FALSE(rig.control<QLineEdit>("Timescale")->isEnabled());
    // The curve starts at the left with the largest power: black at 35 W/m² just right of the axis.
    PictureBox* curve = rig.control<PictureBox>("MyCurve");
    // Point() takes the curve's own units, hours across and power upwards. The line lands on whole
    // pixels, so the scan covers one unit to each side, in steps finer than a pixel row.
    auto blackNear = [curve](double x, double y) {
        for (double d = -1; d <= 1; d += 0.05)
            if (curve->Point(x, y + d) == 0u)
                return true;
        return false;
    };
    // The first step is 250 hours wide, so 100 hours lies well inside it. The missing line at 30,
    // the radiators' part alone, shows that the curve is drawn from the total of 35.
    EXPECT_TRUE(blackNear(100, 35));
    EXPECT_FALSE(blackNear(100, 30));
    // In kW for 600 m², 35 W/m² is 21 kW and the value scale follows.
    rig.control<QComboBox>("SortToShow")->setCurrentIndex(1);
    // The scale reads 50 in both units, so this text alone would not show that the unit changed;
    // the unit label and the total of 35 × 600 / 1000 = 21 do.
    EXPECT_EQ(rig.control<QLineEdit>("Valuescale")->text(), QStringLiteral("50"));
    EXPECT_EQ(rig.control<QLabel>("Valuesort")->text(), language.texts().Strings(3932));
    EXPECT_FLOAT_EQ(rig.window->data().TotalPower(-20), 21);
    // Cooling: nothing to show.
    rig.control<QComboBox>("TypeOfPower")->setCurrentIndex(2);
    EXPECT_EQ(rig.window->PointCount, 0);
    EXPECT_TRUE(rig.control<QWidget>("NoValuPic")->isVisible());
    EXPECT_EQ(rig.control<QLabel>("Label_7")->text(), language.texts().Strings(4923));
    rig.window->Cancel_Click();
}

// The size the window had at its Ok is the size of the next opening, whatever it is.
TEST(DurationOfPowerWindow, ReopensAtTheSizeItHadAtOk)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    DurationRig rig(language.texts());
    rig.window->Form_Load();
    // The first opening: 12195 × 8325 twips.
    EXPECT_EQ(rig.window->size(), QSize(813, 555));
    // A large size comes first and a smaller one after it, so a window that only ever grew, or
    // that was held to its first size, would fail.
    for (const QSize size : {QSize(1500, 800), QSize(900, 600)}) {
        rig.window->resize(size);
        rig.control<QPushButton>("Ok")->click();
        // Settings hold twips, 15 to the pixel: a width of 1500 pixels is kept as 22500.
        EXPECT_EQ(rig.settings.Width, size.width() * 15);
        rig.window->Form_Load();
        EXPECT_EQ(rig.window->size(), size);
    }
    rig.window->Cancel_Click();
}

TEST(DurationOfPowerWindow, OkKeepsTheSettingsForTheRunAndCancelDoesNot)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    DurationRig rig(language.texts());
    rig.window->Form_Load();
    // The first opening: the first entry of every list and the largest power to the left.
    EXPECT_EQ(rig.control<QComboBox>("TypeOfPower")->currentIndex(), 0);
    EXPECT_TRUE(rig.control<QCheckBox>("ShowEndPart")->isChecked());
    EXPECT_FALSE(rig.control<QComboBox>("WeekPeriod")->isEnabled());
    // A full copy, compared member by member after "Cancel", so a change that leaks out of the
    // window through any setting is caught, not just the ones touched below.
    const DurationOfPower_Class first = rig.settings;
    rig.control<QComboBox>("DayPeriod")->setCurrentIndex(2);
    rig.control<QCheckBox>("FixTimescale")->click();
    testing::TypeInto(rig.control<QLineEdit>("Timescale"), QStringLiteral("1000"));
    // The colour dialog now answers with this number. Color_1 is the button of color[1], counted
    // from 0.
    rig.colour = 0xFF;
    rig.control<QPushButton>("Color_1")->click();
    rig.control<QPushButton>("Cancel")->click();
    EXPECT_FALSE(rig.window->isVisible());
    EXPECT_EQ(rig.settings, first);
    rig.window->Form_Load();
    // Reopening loads the run's settings again, so the choice dropped by "Cancel" must be gone
    // from the list as well as from the settings.
    EXPECT_EQ(rig.control<QComboBox>("DayPeriod")->currentIndex(), 0);
    rig.control<QComboBox>("DayPeriod")->setCurrentIndex(2);
    rig.control<QCheckBox>("FixTimescale")->click();
    // Typed with a decimal comma under the Swedish texts; it has to arrive as 1000.5 and not be
    // cut at the comma.
    testing::TypeInto(rig.control<QLineEdit>("Timescale"), QStringLiteral("1000,5"));
    rig.control<QPushButton>("Color_1")->click();
    rig.control<QPushButton>("Ok")->click();
    EXPECT_FALSE(rig.window->isVisible());
    EXPECT_EQ(rig.settings.part_of_day, 2);
    EXPECT_EQ(rig.settings.fix_timescale, 1);
    EXPECT_FLOAT_EQ(rig.settings.Timescale, 1000.5f);
    EXPECT_EQ(rig.settings.color[1], 0xFFu);
    rig.window->Form_Load();
    EXPECT_EQ(rig.control<QComboBox>("DayPeriod")->currentIndex(), 2);
    EXPECT_TRUE(rig.control<QLineEdit>("Timescale")->isEnabled());
    rig.window->Cancel_Click();
}

TEST(DurationOfPowerWindow, ABadScaleOrPercentageIsRefused)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    DurationRig rig(language.texts());
    rig.window->Form_Load();
    const DurationOfPower_Class before = rig.settings;
    // Ticking the box comes first, because the scale field is closed to typing while the scale is
    // automatic.
    rig.control<QCheckBox>("FixValuescale")->click();
    // Each text is refused for a reason of its own: no number at all, too large for a float (about
    // 3.4e38), too large even for a double, not a number, and negative.
    for (const char* bad : {"abc", "1e40", "1e400", "NaN", "-5"}) {
        SCOPED_TRACE(bad);
        // Clearing the messages each time makes every bad value earn its own refusal; otherwise
        // the first message would satisfy all the later rounds.
        rig.prompt.clear();
        testing::TypeInto(rig.control<QLineEdit>("Valuescale"), QString::fromLatin1(bad));
        rig.control<QPushButton>("Ok")->click();
        EXPECT_FALSE(rig.prompt.messages().isEmpty());
        EXPECT_TRUE(rig.window->isVisible());
        EXPECT_EQ(rig.settings, before);
    }
    // A scale far beyond any year or power is still a length of its axis, and is kept.
    rig.prompt.clear();
    testing::TypeInto(rig.control<QLineEdit>("Valuescale"), QStringLiteral("2000000000"));
    rig.control<QPushButton>("Ok")->click();
    EXPECT_TRUE(rig.prompt.messages().isEmpty()) << rig.prompt.messages().join(u'|').toStdString();
    EXPECT_FLOAT_EQ(rig.settings.Valuescale, 2e9f);
    EXPECT_EQ(rig.settings.fix_valuescale, 1);
    rig.window->Form_Load();
    // The template panel of the own part of the year refuses a percentage above 100 and keeps the old.
    rig.control<QComboBox>("YearPeriod")->setCurrentIndex(PowerDurationOwnPartOfYear);
    ASSERT_TRUE(rig.control<QPushButton>("Template")->isEnabled());
    rig.control<QPushButton>("Template")->click();
    rig.prompt.clear();
    // The fields count the months from 0 and the stored percentages from 1, so PercentDay_0 is
    // January and its value is found under month 1.
    testing::TypeInto(rig.control<QLineEdit>("PercentDay_0"), QStringLiteral("150"));
    rig.control<QPushButton>("Ok_Template")->click();
    EXPECT_FALSE(rig.prompt.messages().isEmpty());
    EXPECT_FLOAT_EQ(rig.window->data().MonthPercent[1][0], 100);
    rig.window->Cancel_Click();
}

TEST(DurationOfPowerWindow, TheTemplateWeighsTheMonths)
{
    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    DurationRig rig(language.texts());
    rig.window->Form_Load();
    EXPECT_FALSE(rig.control<QPushButton>("Template")->isEnabled());
    rig.control<QComboBox>("YearPeriod")->setCurrentIndex(PowerDurationOwnPartOfYear);
    rig.control<QPushButton>("Template")->click();
    // All 24 fields are set to 0 first, so that January's day is the only thing left to give
    // hours: the 400 night hours of class 0 must add nothing to the 75.
    for (int i = 0; i < 12; ++i) {
        testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("PercentDay_%1").arg(i).toLatin1().constData()),
                          QStringLiteral("0"));
        testing::TypeInto(rig.control<QLineEdit>(QStringLiteral("PercentNight_%1").arg(i).toLatin1().constData()),
                          QStringLiteral("0"));
    }
    testing::TypeInto(rig.control<QLineEdit>("PercentDay_0"), QStringLiteral("50"));
    rig.control<QPushButton>("Ok_Template")->click();
    EXPECT_EQ(rig.control<QStackedWidget>("Pages")->currentIndex(), 0);
    // Half of January's day hours: 0.5 × 300 / 2 in class 0.
    EXPECT_FLOAT_EQ(rig.window->PeriodHours(0), 75);
    rig.control<QPushButton>("Ok")->click();
    // The percentages pass two steps: "Ok" in the panel hands them to the window, and only the
    // window's own "Ok" files them in the run's settings, where January is index 1.
    EXPECT_FLOAT_EQ(rig.settings.PercentDay[1], 50);
    EXPECT_FLOAT_EQ(rig.settings.PercentNight[1], 0);
}

TEST(DurationOfPowerWindow, TheExportWritesTheTableAsAWorkbook)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    DurationRig rig(language.texts());
    rig.window->Form_Load();
    rig.control<QComboBox>("TypeOfPower")->setCurrentIndex(1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("duration.xlsx"));
    // Queues the file name that the export's file question will get as its answer.
    rig.prompt.file(path);
    rig.control<QPushButton>("Export")->click();
    QString error;
    const std::optional<office::Workbook> book = office::ReadXlsx(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    const office::Sheet& sheet = book->sheets().front();
    EXPECT_EQ(sheet.text(1, 1), language.texts().Strings(4918));
    EXPECT_EQ(sheet.text(5, 3), language.texts().Strings(1531));
    EXPECT_EQ(sheet.text(6, 7), QStringLiteral("°C"));
    // Rows from the largest power down: -10 °C with 35 W/m² over 250 h, then 0 °C with 22 W/m².
    const double expected[][7] = {{250, 250, 30, 5, 0, 35, -10}, {950, 700, 20, 2, 0, 22, 0}, {2050, 1100, 4, 0, 0, 4, 10}};
    // Six rows of headings and units stand above the three classes, so the last row is 9. The
    // first column adds up the hours of the second: 250, 250 + 700 = 950, 950 + 1100 = 2050.
    ASSERT_EQ(sheet.lastRow(), 9);
    // An empty cell reads as -1 here, so it fails even where the expected value is 0, as in the
    // fifth column.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_DOUBLE_EQ(sheet.number(7 + r, 1 + c).value_or(-1), expected[r][c]) << r << " " << c;
    rig.window->Cancel_Click();
}

TEST(DurationOfPowerWindow, ALongTableGoesOnOnTheNextPage)
{
    testing::ShippedLanguage language{QStringLiteral("English.cod")};
    QTemporaryDir folder;
    SettingsEnvironment env = testing::environmentIn(folder.path());
    ProgramSettings programSettings{env};
    // Without the preview the job goes straight to the printer object, whose last document is read
    // below.
    programSettings.prints().preview = false;
    testing::ScriptedPrompt prompt;
    PrintEngine engine{programSettings, prompt};
    ProjectModel project;
    // Every class heats: 201 rows, four pages of at most 59.
    DurationRig rig(language.texts());
    // The power falls from 210 in the coldest class to 10 in the warmest, so no class drops out
    // for want of power and the warmest comes last. Each class lasts 2 hours, one by day and one
    // by night.
    for (int t = -100; t <= 100; ++t) {
        rig.heat(1, 3, 1, t) = float(110 - t);
        rig.hours(0, t) = 2;
        rig.hours(1, t) = 1;
        rig.hours(2, t) = 1;
    }
    // The rig's own window has no print engine, so a second one is built over the same tables and
    // settings, with an engine and a page header. The rig's window is never opened here.
    PowerDurationWindowContext c{rig.prompt, language.texts(), rig.settings, {}, &engine, {}, {}, {}, {}};
    c.results = [&rig] { return PowerDurationInputs{&rig.heat, &rig.cool, &rig.hours, &rig.share, false, 600.0f}; };
    c.header = [&project] {
        SheetHeaderSource source;
        source.project = &project;
        return source;
    };
    DurationOfPower window(std::move(c));
    window.Form_Load();
    EXPECT_EQ(window.PointCount, 201);
    window.PrintTable_Click();
    ASSERT_TRUE(engine.printer().lastDocument());
    const PrintDocument& doc = *engine.printer().lastDocument();
    ASSERT_EQ(doc.pageCount(), 4);
    // The last row: 201 classes of 2 hours, the warmest class with the smallest power last.
    const QString lastRow = Format(402, QStringLiteral("0.0")) + QStringLiteral(" (") + Format(2, QStringLiteral("0.0")) + u')';
    bool last = false;
    for (const PageOp& op : doc.pages[3].ops)
        last |= op.kind == PageOp::Kind::Text && op.text == lastRow;
    EXPECT_TRUE(last);
    window.Cancel_Click();
}

}  // namespace
}  // namespace kr7
