// The combined-run results window filled from a result set, as the combined run fills it.
#include "results/views/combined/result_co_op.h"
#include "core/testing/locale_numbers.h"
#include "results/views/combined/batch_setup.h"
#include "results/views/combined/figure_table.h"

#include "core/numbers/number_format.h"
#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/typing_test_support.h"
#include "model/results/resultat.h"
#include "output/office/workbook.h"
#include "project/file/number_text.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;
using testing::ShippedLanguage;

struct CoOp {
    explicit CoOp(const QString& file = QStringLiteral("English.cod")) : language(file)
    {
        result.Rename(language.texts());
        result.TotalHeat()->setMaxeff(0, 50);
        result.TotalHeat()->setMaxeff(1, 50);
        result.HeatRad()->setMaxeff(1, 12.345);
        result.HeatRad()->setMaxeff(2, 1234);
        result.HeatRad()->setEne(1, 2500);
    }
    ShippedLanguage language;
    QTemporaryDir folder;
    SettingsEnvironment env = testing::environmentIn(folder.path());
    ProgramSettings settings{env};
    ScriptedPrompt prompt;
    ResultatClass result;
    int system = 1;
    QString file = QStringLiteral("zone1.kr7");
    QStringList finished;
    QString clipboard;
    std::unique_ptr<ResultCoOp> window;

    ResultCoOp& open()
    {
        ResultCoOpContext c{prompt, language.texts(), settings, [this] { return &result; }, [this] { return file; },
                            [] { return 260504100000.0; }, [this] { return system; }, [] { return false; },
                            [this] { return language.texts().Strings(735); }, {}, {}, {}, {}};
        c.finish = [this](const QString& mode) { finished << mode; };
        c.copyText = [this](const QString& t) { clipboard = t; };
        window = std::make_unique<ResultCoOp>(std::move(c));
        window->Batch_Load();
        window->setTotalArea(1000);
        window->sett();
        window->show();
        return *window;
    }
    QString text(const QString& name) { return window->findChild<QLabel*>(name)->text(); }
};

TEST(CombinedRunWindow, TheStoredNumberFormatSelectsItsOption)
{
    struct Case {
        std::int16_t decimals;
        int option;
        const char* box;
        const char* shown;
    };
    const Case cases[] = {{-3, 2, "NrOfDigit", "3"}, {2, 1, "NrOfDecimal", "2"}, {0, 0, nullptr, nullptr}};
    for (const Case& c : cases) {
        CoOp w;
        w.settings.ResDecimals = c.decimals;
        ResultCoOp& r = w.open();
        EXPECT_TRUE(r.findChild<QRadioButton*>(QStringLiteral("DigOption_%1").arg(c.option))->isChecked()) << c.decimals;
        EXPECT_EQ(r.NrOfDecimals(), c.decimals);
        if (c.box) {
            EXPECT_EQ(r.findChild<QLineEdit*>(QString::fromLatin1(c.box))->text(), QString::fromLatin1(c.shown));
        }
    }
}

// The number format holds any whole count a 16-bit number holds: more decimals or digits than a single
// carries are the user's choice, and the figures are written with them.
TEST(CombinedRunWindow, ManyDecimalsOrDigitsAreTaken)
{
    struct Case {
        const char* box;
        const char* typed;
        std::int16_t format;
        int option;
    };
    // A count typed with decimals is the nearest whole number (2.6 decimals are 3).
    const Case cases[] = {{"NrOfDecimal", "16", 16, 1}, {"NrOfDecimal", "25", 25, 1}, {"NrOfDigit", "20", -20, 2},
                          {"NrOfDecimal", "2.6", 3, 1}, {"NrOfDigit", "3.6", -4, 2}};
    for (const Case& c : cases) {
        CoOp w;
        w.settings.ResDecimals = 1;
        ResultCoOp& r = w.open();
        r.findChild<QLineEdit*>(QString::fromLatin1(c.box))->setText(testing::InLocale(c.typed));
        EXPECT_EQ(r.NrOfDecimals(), c.format) << c.typed;
        EXPECT_TRUE(r.findChild<QRadioButton*>(QStringLiteral("DigOption_%1").arg(c.option))->isChecked()) << c.typed;
        EXPECT_EQ(w.settings.ResDecimals, c.format) << c.typed;
        EXPECT_EQ(w.text(QStringLiteral("Restot_0")), NumberToText(c.format, 50.0, 0, 40)) << c.typed;
    }
}

// The AUTO prefix choice is the stored one at every combined run: the window of the last run loads again
// with it and leaves it stored.
TEST(CombinedRunWindow, EachLoadKeepsTheStoredPrefixChoice)
{
    CoOp w;
    w.settings.ResPrefixCo = 1;
    ResultCoOp& r = w.open();
    for (int run = 1; run <= 2; ++run) {
        if (run == 2) {
            r.Batch_Load();
            r.sett();
        }
        EXPECT_EQ(w.settings.ResPrefixCo, 1) << run;
        EXPECT_TRUE(r.findChild<QCheckBox*>(QStringLiteral("prefix"))->isChecked()) << run;
        EXPECT_EQ(w.text(QStringLiteral("sort_0")), QStringLiteral("[?W/m²,") + w.language.texts().Strings(735) + QLatin1Char(']'))
            << run;
    }
}

TEST(CombinedRunWindow, FiguresPerSquareMetreOrForTheWholeCombinedArea)
{
    CoOp w;
    w.settings.ResDecimals = 0;
    ResultCoOp& r = w.open();
    // The area box showed the area sum: 1000 m².
    EXPECT_FLOAT_EQ(r.totalArea(), 1000);
    EXPECT_EQ(w.text(QStringLiteral("Restot_0")), QStringLiteral("50"));
    r.findChild<QRadioButton*>(QStringLiteral("dataval_1"))->setChecked(true);
    EXPECT_EQ(w.settings.ResPer_m2Co, 1);
    EXPECT_EQ(w.text(QStringLiteral("Restot_0")), QStringLiteral("50"));  // 50 W/m² × 1000 m² = 50 kW
    EXPECT_EQ(w.text(QStringLiteral("sort_0")), QStringLiteral("[kW]"));
    // A new area refreshes at once.
    r.findChild<QLineEdit*>(QStringLiteral("TArea"))->setText(QStringLiteral("2000"));
    EXPECT_EQ(w.text(QStringLiteral("Restot_0")), QStringLiteral("100"));
    // 0.001 m² or less changes nothing.
    r.findChild<QLineEdit*>(QStringLiteral("TArea"))->setText(kr7::testing::InLocale("0.0005"));
    EXPECT_FLOAT_EQ(r.totalArea(), 2000);
    r.findChild<QRadioButton*>(QStringLiteral("dataval_0"))->setChecked(true);
    // Three significant digits.
    r.findChild<QLineEdit*>(QStringLiteral("NrOfDigit"))->setText(QStringLiteral("3"));
    EXPECT_TRUE(r.findChild<QRadioButton*>(QStringLiteral("DigOption_2"))->isChecked());
    EXPECT_EQ(w.settings.ResDecimals, -3);
    EXPECT_EQ(w.text(QStringLiteral("Resdag_12")), NumberToText(-3, 12.345, 0, 40));
    EXPECT_EQ(w.text(QStringLiteral("Resnatt_12")), NumberToText(-3, 1234, 0, 40));
    EXPECT_EQ(w.text(QStringLiteral("Resdag_12")), QLocale::system().toString(12.3, 'f', 1));
    EXPECT_EQ(w.text(QStringLiteral("Resnatt_12")), QStringLiteral("1230"));
    // Energies per m² are in kWh.
    EXPECT_EQ(w.text(QStringLiteral("Resdag_11")), NumberToText(-3, 2500, 3, 40));
}

// Each number box of the figure table refuses a number no Single holds, one too large for a Double,
// "NaN" and a letter, typed key by key as a user types: a message naming the box, the box showing its
// value again, and the figures and the stored format those of that value.
TEST(CombinedRunWindow, ANumberBoxRefusesWhatItCannotHoldAndKeepsItsValue)
{
    struct Box {
        const char* name;
        const char* shown;
    };
    for (const Box& b : {Box{"TArea", "1000"}, Box{"NrOfDecimal", "2"}, Box{"NrOfDigit", "3"}}) {
        CoOp w;
        w.settings.ResDecimals = QLatin1String(b.name) == QLatin1String("NrOfDigit") ? -3 : 2;
        ResultCoOp& r = w.open();
        r.findChild<QRadioButton*>(QStringLiteral("dataval_1"))->setChecked(true);
        const QString figure = w.text(QStringLiteral("Restot_0"));
        QLineEdit* box = r.findChild<QLineEdit*>(QString::fromLatin1(b.name));
        ASSERT_EQ(box->text(), QString::fromLatin1(b.shown)) << b.name;
        for (const char* refused : {"1E+40", "1E+400", "NaN", "x"}) {
            SCOPED_TRACE(std::string(b.name) + " " + refused);
            w.prompt.clear();
            testing::TypeInto(box, QString::fromLatin1(refused));
            emit box->editingFinished();
            ASSERT_EQ(w.prompt.messages().size(), 1);
            EXPECT_EQ(box->text(), QString::fromLatin1(b.shown));
            EXPECT_FLOAT_EQ(r.totalArea(), 1000.0f);
            EXPECT_EQ(w.settings.ResDecimals, QLatin1String(b.name) == QLatin1String("NrOfDigit") ? -3 : 2);
            EXPECT_EQ(w.text(QStringLiteral("Restot_0")), figure);
        }
    }
}

TEST(CombinedRunWindow, WholeBuildingFiguresFollowTheAreaTypedAtTwoSizes)
{
    // Stored per m²: 50 W/m² at most, 2500 Wh/m² of radiator heat in the day part.
    struct Case {
        const char* area;
        double kW;   // 50 W/m² × area / 1000
        double MWh;  // 2500 Wh/m² × area / 1e6
    };
    const Case cases[] = {{"600", 30.0, 1.5}, {"2400", 120.0, 6.0}};
    for (const Case& c : cases) {
        CoOp w;
        w.settings.ResDecimals = 1;
        ResultCoOp& r = w.open();
        r.findChild<QRadioButton*>(QStringLiteral("dataval_1"))->setChecked(true);
        r.findChild<QLineEdit*>(QStringLiteral("TArea"))->setText(QString::fromLatin1(c.area));
        EXPECT_EQ(w.text(QStringLiteral("Restot_0")), NumberToText(1, c.kW, 0, 40)) << c.area;
        EXPECT_EQ(w.text(QStringLiteral("Resdag_11")), NumberToText(1, c.MWh, 0, 40)) << c.area;
        EXPECT_EQ(w.text(QStringLiteral("sort_10")).left(5), QStringLiteral("[MWh/")) << c.area;
        // Per m² the same figures do not depend on the area.
        r.findChild<QRadioButton*>(QStringLiteral("dataval_0"))->setChecked(true);
        EXPECT_EQ(w.text(QStringLiteral("Restot_0")), NumberToText(1, 50.0, 0, 40)) << c.area;
        EXPECT_EQ(w.text(QStringLiteral("Resdag_11")), NumberToText(1, 2.5, 0, 40)) << c.area;
    }
}

// An area has no upper limit a building could not reach: the box takes any area the field takes, and the
// whole-building figures follow it (50 W/m² of 20 000 000 m² is 1 000 000 kW).
TEST(CombinedRunWindow, AnAreaAboveTenMillionSquareMetresIsTaken)
{
    CoOp w;
    w.settings.ResDecimals = 1;
    ResultCoOp& r = w.open();
    r.findChild<QRadioButton*>(QStringLiteral("dataval_1"))->setChecked(true);
    r.findChild<QLineEdit*>(QStringLiteral("TArea"))->setText(QStringLiteral("20000000"));
    EXPECT_FLOAT_EQ(r.totalArea(), 2e7f);
    EXPECT_EQ(w.text(QStringLiteral("Restot_0")), NumberToText(1, 50.0 * 2e7 / 1000.0, 0, 40));
    EXPECT_TRUE(w.prompt.messages().isEmpty()) << w.prompt.messages().join(QStringLiteral(" | ")).toStdString();
}

TEST(CombinedRunWindow, RowsOfTheAirAndWaterSystemsFollowTheSystemType)
{
    struct Case {
        int system;
        int visible;
        bool water;
    };
    for (const Case c : {Case{0, 8, false}, Case{2, 14, false}, Case{1, 16, true}, Case{3, 16, true}}) {
        CoOp w;
        w.system = c.system;
        ResultCoOp& r = w.open();
        int shown = 0;
        for (const FigureRow& row : FigureRows())
            shown += r.findChild<QLabel*>(QStringLiteral("Restot_%1").arg(row.energyRow))->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, c.visible) << c.system;
        EXPECT_EQ(r.findChild<QLabel*>(QStringLiteral("Restot_16"))->isVisible(), c.water) << c.system;
    }
}

TEST(CombinedRunWindow, TitlesHelpCopyAndClosingGoThroughTheTable)
{
    CoOp w;
    w.file.clear();
    ResultCoOp& r = w.open();
    EXPECT_EQ(w.text(QStringLiteral("Text1")), w.language.texts().Strings(2893));
    EXPECT_EQ(w.text(QStringLiteral("besk_12")), w.result.HeatRad()->sNamn());
    EXPECT_FALSE(w.result.HeatRad()->sNamn().isEmpty());
    r.findChild<QPushButton*>(QStringLiteral("ask_15"))->click();
    r.findChild<QPushButton*>(QStringLiteral("ask_16"))->click();
    r.findChild<QPushButton*>(QStringLiteral("ask_6"))->click();
    ASSERT_EQ(w.prompt.messages().size(), 3);
    EXPECT_EQ(w.prompt.messages()[0], w.language.texts().Strings(302));
    EXPECT_EQ(w.prompt.messages()[1], w.language.texts().Strings(2908));
    EXPECT_EQ(w.prompt.messages()[2], w.language.texts().Strings(2901) + QLatin1Char('\r') + w.language.texts().Strings(3230));

    r.findChild<QAction*>(QStringLiteral("MNUCopy"))->trigger();
    EXPECT_EQ(w.clipboard.count(QStringLiteral("\r\n")), 37);
    EXPECT_TRUE(w.clipboard.endsWith(QStringLiteral("\r\n")));
    EXPECT_TRUE(w.clipboard.split(QStringLiteral("\r\n"))[3].startsWith(w.result.HeatRad()->sNamn() + QLatin1Char('\t')));

    const QStringList unbound = testing::UnboundTexts(r, w.language.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(r, QStringLiteral("ResultCoOp_en"));

    // The title bar's close ends the display as Cancel does.
    r.close();
    EXPECT_EQ(w.finished, QStringList{QString()});
    EXPECT_FALSE(r.isVisible());
    // A new run finishes in the setup's mode.
    w.open();
    w.window->findChild<QAction*>(QStringLiteral("MNUNewRun"))->trigger();
    EXPECT_EQ(w.finished.last(), QStringLiteral("Batch.Show"));
}

TEST(CombinedRunWindow, TheExportWritesTheShownTextsIntoAWorkbook)
{
    CoOp w;
    ResultCoOp& r = w.open();
    const QString path = QDir(w.folder.path()).filePath(QStringLiteral("combined.xlsx"));
    w.prompt.file(path);
    r.MNUExport_Click();
    const std::optional<office::Workbook> book = office::ReadXlsx(path);
    ASSERT_TRUE(book.has_value());
    const office::Sheet& s = book->sheets().first();
    EXPECT_EQ(s.text(4, 1), w.text(QStringLiteral("besk_11")));
    EXPECT_EQ(s.text(4, 2), w.text(QStringLiteral("Resdag_11")));
    EXPECT_EQ(s.text(24, 4), w.text(QStringLiteral("Restot_12")));
    EXPECT_EQ(s.text(23, 2), w.language.texts().Strings(481));
    EXPECT_TRUE(s.text(20, 1).isEmpty());
    EXPECT_EQ(s.lastRow(), 39);
    // The column headings and the figures are bold, the headings and row titles in column A are not.
    const office::Workbook made = CombinedRunWorkbook(w.language.texts(), 0, [](int i) {
        return ShownRow{QStringLiteral("t%1").arg(i), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    });
    const office::Sheet& m = made.sheets().first();
    for (int row : {3, 4, 19, 23, 24, 39})
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(m.style(row, column).bold, column > 1) << row << "," << column;
    for (int row : {1, 2, 22})
        for (int column = 1; column <= 4; ++column)
            EXPECT_FALSE(m.style(row, column).bold) << row << "," << column;
    // A name typed without a suffix gets the workbook's ".xlsx", which the dialog's filter names.
    w.prompt.file(QDir(w.folder.path()).filePath(QStringLiteral("zones")));
    r.MNUExport_Click();
    EXPECT_TRUE(office::ReadXlsx(QDir(w.folder.path()).filePath(QStringLiteral("zones.xlsx"))).has_value());
    EXPECT_FALSE(QFileInfo::exists(QDir(w.folder.path()).filePath(QStringLiteral("zones"))));
    EXPECT_TRUE(w.language.texts().Strings(6603).contains(QStringLiteral("(*.xlsx)")));
    // The dialog asked about "zones" only: the workbook "zones.xlsx" that exists now is replaced only after
    // the program's own question is answered yes, and a no leaves it as it was.
    const QString zones = QDir(w.folder.path()).filePath(QStringLiteral("zones.xlsx"));
    const QString question = w.language.texts().Strings(FileExistsQuestionText);
    ASSERT_FALSE(question.isEmpty());
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::Yes ? "yes" : "no");
        {
            QFile f(zones);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("kept");
        }
        w.prompt.clear();
        w.prompt.file(QDir(w.folder.path()).filePath(QStringLiteral("zones")));
        w.prompt.answer(answer);
        r.MNUExport_Click();
        EXPECT_TRUE(w.prompt.showed(question));
        EXPECT_EQ(office::ReadXlsx(zones).has_value(), answer == Answer::Yes);
    }
}

TEST(CombinedRunWindow, TheSwedishWindowShowsSwedishTexts)
{
    CoOp w(QStringLiteral("Svenska.cod"));
    ResultCoOp& r = w.open();
    const QStringList unbound = testing::UnboundTexts(r, w.language.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(r, QStringLiteral("ResultCoOp_sv"));
}

// The file of cell k chosen through the file panel, as a user types it.
void ChooseFile(Batch& b, int k, const QString& path)
{
    b.findChild<QPushButton*>(QStringLiteral("a1_%1").arg(k))->click();
    ASSERT_TRUE(b.findChild<QWidget*>(QStringLiteral("Select_File_Box"))->isVisible());
    b.findChild<QLineEdit*>(QStringLiteral("Filename"))->setText(path);
    b.findChild<QPushButton*>(QStringLiteral("OK_SFN"))->click();
}

TEST(CombinedRunSetup, OkChecksTheFilesTheAreasAndTheTotalBeforeItRuns)
{
    ShippedLanguage english(QStringLiteral("English.cod"));
    const Texts& t = english.texts();
    ScriptedPrompt prompt;
    zonelist::ZoneList project;
    project.Kr_ZonAntalTime = 2;
    project.Kr_ZonAntalArea = 2;
    project.Kr_BatchFiler(0, 0).TotArea = 0.4f;
    project.Kr_BatchFiler(0, 1).Area = 50;
    project.Kr_BatchFiler(0, 2).Area = 50;
    project.Kr_BatchFiler(1, 0).Time = 5;
    project.Kr_BatchFiler(2, 0).Time = 3;
    int runs = 0;
    // Files named b... hold 700 m², the others 300 m².
    auto area = [](const QString& f) -> std::optional<float> { return f.startsWith(u'b') ? 700.0f : 300.0f; };
    Batch b{BatchContext{prompt, t, [&project]() -> zonelist::ZoneList& { return project; }, area, [&runs] { ++runs; }, QString()}};
    b.Form_Load();
    b.show();
    b.OK_Click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].startsWith(t.Strings(308) + QStringLiteral(" 1 ") + t.Strings(309) + QStringLiteral(" 1")))
        << prompt.messages()[0].toStdString();
    ChooseFile(b, 0, QStringLiteral("a1"));
    ChooseFile(b, 1, QStringLiteral("b1"));
    ChooseFile(b, 10, QStringLiteral("a2"));
    b.OK_Click();
    EXPECT_TRUE(prompt.messages().last().startsWith(t.Strings(308) + QStringLiteral(" 2 ") + t.Strings(309) + QStringLiteral(" 2")));
    ChooseFile(b, 11, QStringLiteral("b2"));
    // The file areas were read as the files were chosen.
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(2, 2).TotArea, 700);
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(0, 1).TotArea, 300);
    // A total below 0.5 m² with several area zones.
    b.OK_Click();
    EXPECT_EQ(prompt.messages().last(), t.Strings(4400) + QLocale::system().toString(0.4f, 'g', 7) + QLatin1Char(')'));
    EXPECT_EQ(runs, 0);
    // Files of one own-area zone that differ in floor area.
    b.a2_Click(1);
    b.findChild<QRadioButton*>(QStringLiteral("Ytsort_2"))->click();
    b.OK_EditArea_Click();
    EXPECT_FLOAT_EQ(b.zoneTable().Kr_BatchFiler(0, 2).Area, 100);
    ChooseFile(b, 11, QStringLiteral("a2"));
    b.OK_Click();
    EXPECT_EQ(prompt.messages().last(), t.Strings(4399) + QStringLiteral("2"));
    EXPECT_EQ(runs, 0);
    // OK takes the total area box into the zone table before its checks.
    EXPECT_FLOAT_EQ(project.Kr_BatchFiler(0, 0).TotArea,
                    float(QLocale::system().toDouble(b.findChild<QLineEdit*>(QStringLiteral("SumArea"))->text())));
    // One floor area per zone: the run starts, though 5 + 3 days miss the week (the time check only
    // reports that).
    ChooseFile(b, 11, QStringLiteral("b2"));
    b.OK_Click();
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(project.Kr_BatchFiler(0, 0).TotArea, 1000);
    EXPECT_EQ(project.Kr_BatchFiler(2, 2).Filname, QStringLiteral("b2"));
}

TEST(CombinedRunSetup, OkRunsOnTheEditedTableCancelPutsItBackAndABadNumberIsNotStored)
{
    ShippedLanguage english(QStringLiteral("English.cod"));
    ScriptedPrompt prompt;
    zonelist::ZoneList project;
    project.Kr_ZonAntalTime = 1;
    project.Kr_ZonAntalArea = 2;
    project.Kr_BatchFiler(0, 1).Area = 60;
    project.Kr_BatchFiler(0, 2).Area = 40;
    int runs = 0;
    Batch b{BatchContext{prompt, english.texts(), [&project]() -> zonelist::ZoneList& { return project; },
                         [](const QString&) { return std::optional<float>(500); }, [&runs] { ++runs; }, QString()}};
    b.Form_Load();
    b.show();
    ChooseFile(b, 0, QStringLiteral("one.kr7"));
    ChooseFile(b, 1, QStringLiteral("two.kr7"));
    b.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    EXPECT_TRUE(project.Kr_BatchFiler(1, 1).Filname.isEmpty());
    EXPECT_EQ(runs, 0);

    b.Form_Load();
    b.show();
    ChooseFile(b, 0, QStringLiteral("one.kr7"));
    ChooseFile(b, 1, QStringLiteral("two.kr7"));
    b.findChild<QLineEdit*>(QStringLiteral("SumArea"))->setText(QStringLiteral("1e40"));
    b.OK_Click();
    ASSERT_EQ(prompt.messages().size(), 1);
    EXPECT_TRUE(prompt.messages()[0].contains(english.texts().Strings(4397)));
    // The files chosen are in the zone table as they were chosen; the refused number is not.
    EXPECT_EQ(project.Kr_BatchFiler(1, 1).Filname, QStringLiteral("one.kr7"));
    EXPECT_LT(project.Kr_BatchFiler(0, 0).TotArea, 1e30f);
    EXPECT_EQ(runs, 0);

    b.findChild<QLineEdit*>(QStringLiteral("SumArea"))->setText(QStringLiteral("800"));
    b.OK_Click();
    EXPECT_EQ(project.Kr_BatchFiler(1, 1).Filname, QStringLiteral("one.kr7"));
    EXPECT_FLOAT_EQ(project.Kr_BatchFiler(0, 0).TotArea, 800);
    EXPECT_EQ(runs, 1);
    b.Form_Load();
    b.show();
    const QStringList unbound = testing::UnboundTexts(b, english.texts());
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
    testing::SaveScreenshot(b, QStringLiteral("Batch_en"));
    ShippedLanguage swedish(QStringLiteral("Svenska.cod"));
    Batch sv{BatchContext{prompt, swedish.texts(), [&project]() -> zonelist::ZoneList& { return project; }, {}, {}, QString()}};
    sv.Form_Load();
    sv.show();
    const QStringList unboundSv = testing::UnboundTexts(sv, swedish.texts());
    EXPECT_TRUE(unboundSv.isEmpty()) << unboundSv.join(u'\n').toStdString();
    testing::SaveScreenshot(sv, QStringLiteral("Batch_sv"));
}

}  // namespace
}  // namespace kr7
