/*
 * Tests the window of the monthly results table from the outside: a small hand-made calculation is
 * set up, the window is opened, its controls are clicked by object name and the figures are read
 * back from its labels. The expected numbers follow from one heating coil figure and one lighting
 * figure, on 600 m² unless a test sets another area. The fixture owns the settings, results and
 * print engine the window works with, and a test changes them before the step that makes the
 * window read them. Export and print are started with the window's own buttons and then compared
 * with the table.
 */
#include "results/month/month_data_window.h"

#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/testing/shipped_language.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/calc_results.h"
#include "output/office/workbook.h"
#include "output/print/print_engine.h"
#include "output/print/print_view.h"
#include "output/reports/sheet_header.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace kr7;
using kr7::testing::ScriptedPrompt;

namespace {

using Q = ResultatClass::Quantity;

// Members are destroyed in reverse order, so `window` stands last: it goes first, while the
// settings, prompt, engine and choice it was given still exist. For the same reason `env` precedes
// `settings`, and both `settings` and `prompt` precede `engine`.
struct MonthTable : ::testing::Test {
    QTemporaryDir folder;
    SettingsEnvironment env = kr7::testing::environmentIn(folder.path());
    ProgramSettings settings{env};
    ScriptedPrompt prompt;
    kr7::testing::ShippedLanguageTable swedish{QStringLiteral("Svenska.cod")};
    CalcResultSets results;
    Primärenergi heat;
    ProjectModel project;
    PrintEngine engine{settings, prompt};
    MonthTableInputs inputs;
    // Read each time the window asks for its inputs; false makes the answer empty, as before a
    // calculation.
    bool calculated = true;
    // Shared with the window, which writes the user's choices into it. It outlives the window, so
    // a second open() in the same test starts with the options chosen last.
    MonthTableChoice choice;
    std::unique_ptr<MonthData> window;

    void SetUp() override
    {
        ASSERT_TRUE(swedish.loaded());
        settings.ResDecimals = 2;
        // Any other value would turn all figures into money and the heading into the energy cost
        // text, whatever unit is chosen.
        settings.UseEnergyCost = 0;
        // 12.5 Wh/m² of heating coil over the year, a twelfth of it each month; 8760 Wh/m² of lighting.
        results.CalcResult.quantity(Q::HeatBatt)->setEne(0, 12.5);
        // Twelve months of 730 Wh/m² make the same 8760, so the year figure and the sum of the
        // months agree. Only day part 0 is filled; the other parts stay at zero.
        results.CalcResult.quantity(Q::LightPart)->setEne(0, 8760);
        for (int m = 1; m <= 12; ++m) {
            results.MonthResults(1, m).quantity(Q::HeatBatt)->setEne(0, 12.5 / 12);
            results.MonthResults(1, m).quantity(Q::LightPart)->setEne(0, 730);
        }
        heat.Unit(1)->Name = QStringLiteral("Panna");
        // The pointers lead to the fixture's own results and units, so a later change to `heat` is
        // seen without building the inputs again.
        inputs = MonthTableInputs{&results.CalcResult, &results.MonthResults, &heat, false, 600.0f, 1, 0, 1.0f, 1.0f};
        engine.setPrinterFonts([] { return QStringList{QStringLiteral("Arial")}; });
    }

    // Builds a new window in place of any earlier one and returns it loaded and shown. The inputs
    // are fetched through a callback that copies `inputs` at the time of the call, so a test sets
    // them before open().
    MonthData& open(const Texts& texts)
    {
        window = std::make_unique<MonthData>(
            MonthDataContext{prompt, texts, settings,
                             [this]() -> std::optional<MonthTableInputs> {
                                 if (!calculated)
                                     return std::nullopt;
                                 return inputs;
                             },
                             &engine, [this] {
                                 SheetHeaderSource source;
                                 source.project = &project;
                                 return source;
                             }},
            choice);
        window->resize(1200, 740);
        window->load();
        window->show();
        return *window;
    }
    template <typename T>
    T* control(const QString& name)
    {
        // A missing name is recorded as a failure that tells the name. ASSERT_NE cannot stand
        // here, as it needs a function returning void.
        T* c = window->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // Reads the figure as the user sees it, already rounded to the shown decimals. A value such as
    // 0.625 therefore needs a tolerance of about half a hundredth (0.006), while 7.5 can be
    // compared exactly.
    double cell(int row, int column)
    {
        return MonthCaptionNumber(control<QLabel>(QStringLiteral("Res%1_%2").arg(row).arg(column))->text());
    }
};

TEST_F(MonthTable, TheTableShowsTheCalculationInTheChosenUnit)
{
    open(swedish.texts());
    // 12.5 Wh/m² on 600 m² is 7.5 kWh; January 0.63 kWh (two decimals).
    EXPECT_DOUBLE_EQ(cell(1, 0), 7.5);
    EXPECT_NEAR(cell(1, 1), 0.625, 0.006);
    EXPECT_EQ(control<QLabel>(QStringLiteral("Gruppnamn_4"))->text(), QStringLiteral("Energi [kWh]"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("MyLabel_1"))->text(), QStringLiteral("Jan"));

    struct Case {
        const char* option;
        int row;
        double year;
        const char* heading;
    };
    // The clicks add up, so the order of the cases matters: "Types__1" is read with Wh/m² still
    // chosen and gives W/m², and "Sort__0" then gives kW. The last case is 8760 Wh/m² × 600 m² =
    // 5256 kWh.
    const Case cases[] = {
        {"Sort__2", 1, 12.5, "Energi [Wh/m²]"},
        {"Types__1", 7, 1.0, "Effekt [W/m²]"},      // 8760 Wh/m² over 8760 h
        {"Sort__0", 7, 0.6, "Effekt [kW]"},         // 600 W
        {"Types__0", 7, 5256.0, "Energi [kWh]"},
    };
    for (const Case& c : cases) {
        control<QRadioButton>(QString::fromLatin1(c.option))->click();
        EXPECT_DOUBLE_EQ(cell(c.row, 0), c.year) << c.option;
        EXPECT_EQ(control<QLabel>(QStringLiteral("Gruppnamn_4"))->text(), QString::fromUtf8(c.heading));
    }
    // The window has written its buttons back to the caller's choice; both are 0 again after the
    // last two cases.
    EXPECT_EQ(choice.Types, 0);
    EXPECT_EQ(choice.Sort, 0);
    control<QRadioButton>(QStringLiteral("DayPart__2"))->click();
    EXPECT_EQ(choice.DayPart, 2);
    EXPECT_DOUBLE_EQ(cell(1, 0), 0.0);  // nothing in the night part
}

// With one unit, rows 16 to 19 carry its name, and rows 20 to 23 and the box that counts the
// second unit as electricity are hidden.
TEST_F(MonthTable, TheUnitRowsAreTitledByTheUnit)
{
    open(swedish.texts());
    EXPECT_EQ(control<QLabel>(QStringLiteral("Desc_E_16"))->text(), QStringLiteral("Panna Radiatorer"));
    EXPECT_EQ(control<QLabel>(QStringLiteral("Desc_E_19"))->text(), QStringLiteral("Panna Totalt"));
    EXPECT_FALSE(control<QLabel>(QStringLiteral("Desc_E_20"))->isVisible());
    EXPECT_FALSE(control<QLabel>(QStringLiteral("Res22_3"))->isVisible());
    EXPECT_FALSE(control<QCheckBox>(QStringLiteral("IsEl_4"))->isVisible());
    // Two units, and three, of which the first two are shown: every row under its unit's own name, also
    // when the name says another number than the unit's place.
    heat.Additem();
    heat.Additem();
    heat.NrOfUnits = 3;
    heat.Unit(1)->Name = QStringLiteral("Panna");
    heat.Unit(2)->Name = QStringLiteral("Enhet:1 Värmepump");
    // The window is not opened again: the click on a box must itself build the table anew and
    // fetch the units' number and names, since `heat` was changed behind the window's back.
    control<QCheckBox>(QStringLiteral("IsEl_0"))->click();
    const char* titles[8] = {"Panna Radiator", "Panna Värmebatt", "Panna Tappvarmvatten", "Panna Totalt",
                             "Enhet:1 Värmepump Radiator", "Enhet:1 Värmepump Värmebatt",
                             "Enhet:1 Värmepump Tappvarmvatten", "Enhet:1 Värmepump Totalt"};
    // Four rows for each unit: r 0 to 3 are rows 16 to 19 of the first, r 4 to 7 are rows 20 to 23
    // of the second.
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(control<QLabel>(QStringLiteral("Desc_E_%1").arg(16 + r))->text(), QString::fromUtf8(titles[r])) << r;
    // The last column of the second unit's total row, to show that whole rows appear and not just
    // their titles.
    EXPECT_TRUE(control<QLabel>(QStringLiteral("Res23_12"))->isVisible());
}

// The box decides where the cooling machines' electricity goes: when it is not ticked,
// MonthTableValues::Fill takes rows 5 and 6 off the electricity row 11 and sets them to zero.
TEST_F(MonthTable, TheCoolingElBoxFollowsTheCoolingFactors)
{
    struct Case {
        std::int16_t split;
        float f1, f2;
        bool ticked, visible;
    };
    // A factor other than 1 ticks the box, however small the difference: 1.0000001f is the next
    // float above 1. With HVACDAY 0 the second factor has no say, so 1 and 3 leave it unticked.
    // With HVACDAY 1 and both factors away from 1 the box is hidden but still ticked.
    const Case cases[] = {
        {1, 1.0f, 1.0f, false, true}, {1, 1.0000001f, 1.0f, true, true}, {1, 2.0f, 3.0f, true, false},
        {0, 1.0f, 3.0f, false, true}, {0, 0.5f, 1.0f, true, true},
    };
    for (const Case& c : cases) {
        inputs.HVACDAY = c.split;
        inputs.Kr_CoolFactor1 = c.f1;
        inputs.Kr_CoolFactor2 = c.f2;
        // A new window for each case, because the factors are read when the window loads.
        open(swedish.texts());
        QCheckBox* box = control<QCheckBox>(QStringLiteral("IsEl_2"));
        EXPECT_EQ(box->isChecked(), c.ticked) << c.split << " " << c.f1;
        EXPECT_EQ(box->isVisible(), c.visible) << c.split << " " << c.f1;
        // The user cannot change the box in any of the cases; its state comes from the factors
        // alone.
        EXPECT_FALSE(box->isEnabled());
    }
}

TEST_F(MonthTable, TheDaysOfOperationPanelBuildsTheTableOnOk)
{
    open(swedish.texts());
    // "Data" is shown until the first choice of a period, then only for the second period.
    QPushButton* data = control<QPushButton>(QStringLiteral("PartSet"));
    EXPECT_TRUE(data->isVisible());
    control<QRadioButton>(QStringLiteral("Periody_1"))->click();
    EXPECT_TRUE(data->isVisible());
    data->click();
    EXPECT_TRUE(control<QWidget>(QStringLiteral("Part"))->isVisible());

    QLineEdit* january = control<QLineEdit>(QStringLiteral("TPart_1"));
    january->setText(QStringLiteral("15"));
    // The year box follows the months at once: 365 − 31 + 15 = 349.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("TPart_0"))->text(), QStringLiteral("349"));
    // The days alone build no table.
    EXPECT_NEAR(cell(1, 1), 0.625, 0.006);
    control<QPushButton>(QStringLiteral("ok"))->click();
    EXPECT_FALSE(control<QWidget>(QStringLiteral("Part"))->isVisible());
    EXPECT_FLOAT_EQ(window->operatingDays()[1], 15.0f);
    EXPECT_DOUBLE_EQ(cell(1, 1), 0.30);  // 0.625 kWh × 15/31
    // Over part of the year the year column is the sum of the reduced months. Only January loses
    // days, 16 of 31, so 0.625 × 16/31 = 0.32 kWh goes and about 7.18 is shown.
    EXPECT_NEAR(cell(1, 0), 7.5 - 0.625 * 16 / 31, 0.006);

    // A bad number is refused with the month named, and nothing is stored.
    for (const char* bad : {"40", "abc", "", "1e40"}) {
        // Emptied for each case, so that the size of 1 below counts this refusal alone.
        prompt.clear();
        // The panel is closed only for the first case. A refusal leaves it open, and a further
        // click on "Data" must not close it.
        data->click();
        january->setText(QString::fromLatin1(bad));
        control<QPushButton>(QStringLiteral("ok"))->click();
        ASSERT_EQ(prompt.shown().size(), 1u) << bad;
        EXPECT_TRUE(prompt.shown()[0].text.contains(QStringLiteral("Jan"))) << bad;
        // The 15 days accepted earlier are still in force, so a refused text does not reach the
        // stored days.
        EXPECT_FLOAT_EQ(window->operatingDays()[1], 15.0f) << bad;
        EXPECT_TRUE(control<QWidget>(QStringLiteral("Part"))->isVisible());
    }
    // Reset puts the month lengths back; the whole year counts the year value again.
    control<QPushButton>(QStringLiteral("reset"))->click();
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("TPart_0"))->text(), QStringLiteral("365"));
    control<QPushButton>(QStringLiteral("ok"))->click();
    control<QRadioButton>(QStringLiteral("Periody_0"))->click();
    EXPECT_FALSE(data->isVisible());
    // The whole year is read from the year's own result and no longer summed from months scaled by
    // their days.
    EXPECT_DOUBLE_EQ(cell(1, 0), 7.5);
}

// A month's days count as they are typed: a table built by a choice before "ok" takes 15 days in January
// as the panel shows them (0.625 kWh × 15/31 = 0.30 kWh), and "Återställ orginal" gives every month its
// whole length again at once. A text that is no number of days keeps the month's last days.
TEST_F(MonthTable, TheDaysTypedCountInATableBuiltBeforeOk)
{
    open(swedish.texts());
    control<QRadioButton>(QStringLiteral("Periody_1"))->click();
    control<QPushButton>(QStringLiteral("PartSet"))->click();
    QLineEdit* january = control<QLineEdit>(QStringLiteral("TPart_1"));
    // Unlike setText in the test before, this goes through the keyboard: the box has the focus and
    // its old text is selected, so the typed digits replace it.
    january->setFocus();
    january->selectAll();
    kr7::testing::TypeInto(january, QStringLiteral("15"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("TPart_0"))->text(), QStringLiteral("349"));
    EXPECT_NEAR(cell(1, 1), 0.625, 0.006);  // the days alone build no table
    // Builds the table by going to MWh and back. Both clicks change the choice, and the table ends
    // in kWh, the unit the expected figures are in.
    auto rebuild = [this] {
        control<QRadioButton>(QStringLiteral("Sort__1"))->click();
        control<QRadioButton>(QStringLiteral("Sort__0"))->click();
    };
    rebuild();
    EXPECT_TRUE(control<QWidget>(QStringLiteral("Part"))->isVisible());
    EXPECT_FLOAT_EQ(window->operatingDays()[1], 15.0f);
    // Element 0 holds the sum of the months' days and is kept in step with them.
    EXPECT_FLOAT_EQ(window->operatingDays()[0], 349.0f);
    EXPECT_DOUBLE_EQ(cell(1, 1), 0.30);
    EXPECT_NEAR(cell(1, 0), 7.5 - 0.625 * 16 / 31, 0.006);

    // 40 days are no January's: "ok" tells it, and the box then shows the days that count, the 15 it
    // took when the user left it, not the keystroke "4" on the way.
    emit january->editingFinished();
    january->selectAll();
    kr7::testing::TypeInto(january, QStringLiteral("40"));
    // "4" is a valid number of days and counts at once; the "0" after it makes 40, which January
    // does not have, so 4 stays until "ok" is pressed.
    EXPECT_FLOAT_EQ(window->operatingDays()[1], 4.0f);
    prompt.clear();
    control<QPushButton>(QStringLiteral("ok"))->click();
    EXPECT_EQ(prompt.shown().size(), 1u);
    EXPECT_TRUE(control<QWidget>(QStringLiteral("Part"))->isVisible());
    EXPECT_EQ(january->text(), QStringLiteral("15"));
    EXPECT_FLOAT_EQ(window->operatingDays()[1], 15.0f);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("TPart_0"))->text(), QStringLiteral("349"));
    // The table is built again to show that the 15 days put back also count in the figures, not
    // only in the box.
    rebuild();
    EXPECT_DOUBLE_EQ(cell(1, 1), 0.30);

    control<QPushButton>(QStringLiteral("reset"))->click();
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("TPart_0"))->text(), QStringLiteral("365"));
    EXPECT_DOUBLE_EQ(cell(1, 1), 0.30);  // reset builds no table
    rebuild();
    EXPECT_FLOAT_EQ(window->operatingDays()[1], 31.0f);
    EXPECT_NEAR(cell(1, 1), 0.625, 0.006);
    // Each month is now scaled by its full length, a factor of 1, so the year column is the plain
    // sum of twelve months. The tolerance covers adding them as floats.
    EXPECT_NEAR(cell(1, 0), 7.5, 0.006);
}

// Opening the table again loads it afresh: the operating days are the month lengths again and the days
// panel left open at the last visit is closed.
TEST_F(MonthTable, LoadingAgainClosesTheDaysPanel)
{
    open(swedish.texts());
    control<QRadioButton>(QStringLiteral("Periody_1"))->click();
    control<QPushButton>(QStringLiteral("PartSet"))->click();
    control<QLineEdit>(QStringLiteral("TPart_1"))->setText(QStringLiteral("15"));
    // Without this, the check after load() would also pass for a panel that had never opened.
    ASSERT_TRUE(control<QWidget>(QStringLiteral("Part"))->isVisible());
    window->load();
    EXPECT_FALSE(control<QWidget>(QStringLiteral("Part"))->isVisible());
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("TPart_1"))->text(), QStringLiteral("31"));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("TPart_0"))->text(), QStringLiteral("365"));
}

TEST_F(MonthTable, TheExportWritesTheShownTable)
{
    open(swedish.texts());
    std::map<std::pair<int, int>, QString> texts;
    std::map<std::pair<int, int>, double> numbers;
    // fillSheet hands out its cells through two functions, one for texts and one for numbers.
    // Collecting them in maps lets the layout be checked before any workbook is written.
    window->fillSheet({[&](int r, int c, const QString& t) { texts[std::pair{r, c}] = t; },
                       [&](int r, int c, double v) { numbers[std::pair{r, c}] = v; }});
    // Reading a missing key through operator[] adds it to the map. The count of `numbers` further
    // down therefore holds only if the cells read before it were really written.
    auto text = [&](int r, int c) { return texts[std::pair{r, c}]; };
    auto number = [&](int r, int c) { return numbers[std::pair{r, c}]; };
    // Headings are in sheet row 1, group names in column 1, row titles in column 2 and the figures
    // in columns 3 to 15, the year first and December last.
    EXPECT_EQ(text(1, 3), QStringLiteral("Total"));
    EXPECT_EQ(text(1, 15), QStringLiteral("Dec"));
    EXPECT_EQ(text(2, 1), QStringLiteral("V Ä R M E"));
    EXPECT_EQ(text(2, 2), QStringLiteral("Radiator"));
    EXPECT_EQ(text(3, 2), QStringLiteral("Värmebatt"));
    EXPECT_DOUBLE_EQ(number(3, 3), 7.5);
    EXPECT_EQ(text(18, 2), QStringLiteral("Person"));  // free heat after cooling
    // Table row 0 is sheet row 2, yet row 16 is sheet row 20 and not 18, because the free heat
    // rows 36 and 37 are placed before it.
    EXPECT_EQ(text(20, 2), QStringLiteral("Panna Radiatorer"));
    EXPECT_EQ(text(30, 2), QStringLiteral("Total Kyla"));
    // 29 rows, sheet rows 2 to 30, with 13 figures each: the year and twelve months.
    EXPECT_EQ(numbers.size(), 29u * 13u);

    const QString path = QDir(folder.path()).filePath(QStringLiteral("table.xlsx"));
    // The answer to the file question has to be ready before the click, since the export asks for
    // the path while the click is being handled.
    prompt.file(path);
    control<QPushButton>(QStringLiteral("Export"))->click();
    EXPECT_TRUE(QFile::exists(path));
    // Reading the file back proves that the figures are stored as numbers in the right cells, not
    // merely that a file came into being.
    const std::optional<office::Workbook> book = office::ReadXlsx(path);
    ASSERT_TRUE(book.has_value());
    const office::Sheet* sheet = book->sheet(QStringLiteral("Månadsdata"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_DOUBLE_EQ(sheet->value(3, 3).toDouble(), 7.5);
    EXPECT_EQ(sheet->value(3, 2).toString(), QStringLiteral("Värmebatt"));
}

TEST_F(MonthTable, CaptionsReadAsTheExportReadsThem)
{
    // Comma and point both work as decimal sign and spaces between digits are skipped. Reading
    // stops at the first character that does not fit, so "2,5x" is 2.5, and a text with no number
    // at its start is 0.
    const std::pair<const char*, double> cases[] = {
        {"12345,6", 12345.6}, {"-1,5", -1.5}, {"", 0.0}, {"abc", 0.0}, {"1 234,5", 1234.5}, {"-0,25", -0.25},
        {"7.5", 7.5},         {"1e3", 1000.0}, {"2,5x", 2.5},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(MonthCaptionNumber(QString::fromLatin1(text)), value) << text;
}

TEST_F(MonthTable, ThePrintedSheetCarriesTheShownFigures)
{
    open(swedish.texts());
    control<QRadioButton>(QStringLiteral("Types__1"))->click();
    control<QRadioButton>(QStringLiteral("Sort__1"))->click();
    // Sends the job to the printer instead of the preview. With an empty sink the finished pages
    // are read from lastDocument().
    settings.prints().preview = false;
    engine.printer().setSink({});
    control<QPushButton>(QStringLiteral("Print"))->click();
    ASSERT_TRUE(engine.printer().lastDocument().has_value());
    QStringList texts;
    for (const PageOp& op : engine.printer().lastDocument()->pages[0].ops)
        if (op.kind == PageOp::Kind::Text)
            texts << op.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("Effekt [MW]"))) << texts.join(u'|').toStdString();
    // An option line is the frame's caption, a colon and the caption of the chosen button, as
    // drawSheet joins them.
    EXPECT_TRUE(texts.contains(QStringLiteral("Storhet: Effekt")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Belysning")));
    // Compared with the label's own text, so the check does not depend on how many decimals are
    // shown.
    EXPECT_TRUE(texts.contains(control<QLabel>(QStringLiteral("Res7_0"))->text()));
}

// The sheet's print shows its progress on the print dialog's panel as every print does: progress is
// shown, and while the job runs the dialog carries its panel and takes no input; afterwards the dialog
// is as it was.
TEST_F(MonthTable, ThePrintShowsItsProgressOnThePrintDialog)
{
    open(swedish.texts());
    settings.prints().preview = false;
    engine.ProgressShown = 0;
    PrintView& view = engine.printview();
    // The start values are the opposite of what is expected, so a sink that never runs cannot make
    // the test pass.
    bool ended = false, panelShown = false, dialogEnabled = true;
    // The sink is called while the job is still running, the only moment at which the dialog's
    // state during printing can be seen.
    engine.printer().setSink([&](const PrintDocument&) {
        ended = true;
        // isVisibleTo asks whether the panel would show if the dialog did; isVisible would be
        // false for as long as the dialog itself is not on screen.
        panelShown = view.gholder->isVisibleTo(&view);
        dialogEnabled = view.isEnabled();
    });
    control<QPushButton>(QStringLiteral("Print"))->click();
    ASSERT_TRUE(ended);
    EXPECT_TRUE(panelShown);
    EXPECT_FALSE(dialogEnabled);
    EXPECT_EQ(engine.ProgressShown, 1);
    EXPECT_FALSE(view.gholder->isVisibleTo(&view));
    EXPECT_TRUE(view.isEnabled());
    // The sink refers to local variables of this test, while the engine lives on in the fixture,
    // so it is taken away before they go.
    engine.printer().setSink({});
}

// The printed sheet carries the heating coil's year at both floor areas: 12.5 Wh/m² of floor is
// 7.5 kWh of the building on 600 m² and 30 kWh on 2400 m², and 12.5 Wh/m² at either size.
TEST_F(MonthTable, ThePrintedFiguresFollowTheFloorArea)
{
    struct Case {
        float area;
        const char* unit;
        double year;
    };
    const Case cases[] = {{600, "Sort__0", 7.5}, {2400, "Sort__0", 30.0}, {600, "Sort__2", 12.5}, {2400, "Sort__2", 12.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.area << " m² " << c.unit);
        inputs.Kr_Totalyta = c.area;
        open(swedish.texts());
        // Clicked in each case, because the unit of the case before is still in `choice` when the
        // new window opens.
        control<QRadioButton>(QString::fromLatin1(c.unit))->click();
        const QString shown = control<QLabel>(QStringLiteral("Res1_0"))->text();
        EXPECT_NEAR(MonthCaptionNumber(shown), c.year, 1e-6);
        settings.prints().preview = false;
        engine.printer().setSink({});
        control<QPushButton>(QStringLiteral("Print"))->click();
        ASSERT_TRUE(engine.printer().lastDocument().has_value());
        QStringList texts;
        for (const PageOp& op : engine.printer().lastDocument()->pages[0].ops)
            if (op.kind == PageOp::Kind::Text)
                texts << op.text;
        EXPECT_TRUE(texts.contains(shown)) << texts.join(u'|').toStdString();
    }
}

// The column headings follow the table type: the months in 8 points, or the nine day-type groups in
// 6 points with the last four columns hidden; the printed sheet's headings follow the same rule.
TEST_F(MonthTable, TheHeadingsFollowTheTableType)
{
    settings.prints().preview = false;
    engine.printer().setSink({});
    struct Case {
        const char* file;
        const char* option;
        const char* first;  // the heading of column 1
        const char* fifth;  // of column 5
        double points;
        int shown;
    };
    // In the year table column / 3 is the day group and column % 3 the day part: column 1 is group
    // 0, part 1 ("Total Dag"), and column 5 is group 1, part 2 ("Vardag Natt"). A null fifth
    // heading is not checked.
    const Case cases[] = {
        {"Svenska.cod", "TableType__1", "Total Dag", "Vardag Natt", 6, 9},
        {"Svenska.cod", "TableType__0", "Jan", "Maj", 8, 13},
        {"English.cod", "TableType__1", "Total day", nullptr, 6, 9},
        {"English.cod", "TableType__0", "Jan", "May", 8, 13},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.file) + " " + k.option);
        kr7::testing::ShippedLanguageTable language{QString::fromLatin1(k.file)};
        ASSERT_TRUE(language.loaded());
        open(language.texts());
        // Always by way of the day-type table, so that the month cases also show the four hidden
        // columns and the larger font coming back.
        control<QRadioButton>(QStringLiteral("TableType__1"))->click();
        control<QRadioButton>(QString::fromLatin1(k.option))->click();
        EXPECT_EQ(control<QLabel>(QStringLiteral("MyLabel_1"))->text(), QString::fromUtf8(k.first));
        if (k.fifth) {
            EXPECT_EQ(control<QLabel>(QStringLiteral("MyLabel_5"))->text(), QString::fromUtf8(k.fifth));
        }
        int shown = 0;
        for (int i = 0; i <= 12; ++i) {
            QLabel* head = control<QLabel>(QStringLiteral("MyLabel_%1").arg(i));
            // The hidden headings are checked too: all 13 have the font size of the table type.
            EXPECT_DOUBLE_EQ(head->font().pointSizeF(), k.points) << i;
            shown += head->isVisibleTo(window.get()) ? 1 : 0;
        }
        EXPECT_EQ(shown, k.shown);
        // The figures are hidden together with their headings; column 12 is there only when all 13
        // columns are.
        EXPECT_EQ(control<QLabel>(QStringLiteral("Res1_12"))->isVisibleTo(window.get()), k.shown == 13);

        // Otherwise a print that produced nothing would be judged by the document of the case
        // before.
        engine.printer().clearLastDocument();
        control<QPushButton>(QStringLiteral("Print"))->click();
        ASSERT_TRUE(engine.printer().lastDocument().has_value());
        int printed = 0;
        for (const PageOp& op : engine.printer().lastDocument()->pages[0].ops)
            if (op.kind == PageOp::Kind::Text && op.text == QString::fromUtf8(k.first)) {
                EXPECT_DOUBLE_EQ(op.fontSize, k.points);
                ++printed;
            }
        // Exactly once: a heading left out or printed twice fails here.
        EXPECT_EQ(printed, 1);
        // A print that breaks off reports it through the prompt, so no message means that the job
        // went through.
        EXPECT_TRUE(prompt.shown().empty());
    }
}

// With no calculation to read, the window opens quietly with zeros and asks or tells the user
// nothing.
TEST_F(MonthTable, BeforeACalculationTheTableShowsZeros)
{
    calculated = false;
    open(swedish.texts());
    EXPECT_DOUBLE_EQ(cell(1, 0), 0.0);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(MonthTable, EveryTextComesFromTheLanguageFiles)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguageTable language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded());
        MonthData& w = open(language.texts());
        // The days panel is opened first, so that its texts are in view when the window is
        // searched for texts missing from the language file.
        control<QRadioButton>(QStringLiteral("Periody_1"))->click();
        control<QPushButton>(QStringLiteral("PartSet"))->click();
        const QStringList unbound = kr7::testing::UnboundTexts(w, language.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        // The window's preferred size has to fit a screen of 1366 × 768 in both languages, as
        // longer captions widen it.
        EXPECT_LE(w.sizeHint().width(), 1366);
        EXPECT_LE(w.sizeHint().height(), 768);
        // Pictures are saved only when this variable names a folder; the first two letters of the
        // language file tell them apart, as in month_data_Sv.png.
        const QString dir = qEnvironmentVariable("KR7_SCREENSHOTS");
        if (!dir.isEmpty())
            w.grab().save(QDir(dir).filePath(QStringLiteral("month_data_%1.png").arg(QString::fromLatin1(file).left(2))));
    }
}

}  // namespace
