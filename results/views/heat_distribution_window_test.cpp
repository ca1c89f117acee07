#include "results/views/heat_distribution_window.h"

#include "core/testing/locale_numbers.h"
#include "core/testing/scripted_prompt.h"
#include "core/ui/picture_box.h"
#include "core/numbers/number_format.h"
#include "core/ui/test_window_texts.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "output/office/workbook.h"
#include "results/views/heat_distribution_export.h"
#include "results/views/heat_production_values.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

// Two units; unit u of day type y delivers u W/m² to every consumer and buys u/2 for it in every case;
// classes -2..2 have 10 day and 20 night hours, all in January; 1000 m² of floor.
struct HeatRunData {
    Array<Array<float, 4>, 1> gen{{1, 2}};
    Array<float, 2> hours{{0, 2}, {-100, 100}};
    Array<float, 3> monthPart{{0, 2}, {0, 12}, {-100, 101}};
    Array<float, 1> monthFactor{{0, 13}};
    Primärenergi heat;
    float area = 1000;
    HeatRunData()
    {
        for (int y = 1; y <= 2; ++y) {
            gen(y).redim({1, 26}, {1, 6}, {1, 2}, {-100, 100});
            for (int u = 1; u <= 2; ++u)
                for (int s = 1; s <= 6; ++s)
                    for (int d = 1; d <= 2; ++d)
                        for (int t = -100; t <= 100; ++t)
                            gen(y)(u, s, d, t) = s <= 3 ? float(u) : float(u) / 2;
        }
        for (int t = -2; t <= 2; ++t) {
            hours(1, t) = 10;
            hours(2, t) = 20;
            monthPart(0, 1, t) = 1;
        }
        monthFactor.fill(1);
        heat.CheckAndSetDim_Units(2);
        heat.UnitNr = 2;
        for (int u = 1; u <= 2; ++u) {
            auto unit = std::make_shared<PrimärEnergiUnits>();
            unit->Name = u == 1 ? QStringLiteral("Panna") : QStringLiteral("Pump");
            heat.setUnit(u, unit);
            // The model's year as the cases give it: u W/m² delivered and u/2 bought for each consumer
            // over January's 150 hours, Wh per m² of floor.
            for (int c = 1; c <= 3; ++c) {
                heat.setEnergy(0, c, 2, u, 150.0f * float(u));
                heat.setEnergy(0, c, 3, u, 75.0f * float(u));
            }
            heat.setEnergy(0, 0, 2, u, 450.0f * float(u));
            heat.setEnergy(0, 0, 3, u, 225.0f * float(u));
        }
    }
    HeatDistributionRun run() const
    {
        HeatDistributionRun r;
        r.inputs = {&gen, &hours, &monthPart, 0, 0, &monthFactor, -2, 2};
        r.heat = std::shared_ptr<const Primärenergi>(&heat, [](const Primärenergi*) {});
        r.Kr_Totalyta = area;
        return r;
    }
};

class HeatDistributionWindow : public ::testing::Test {
protected:
    std::unique_ptr<Heatdiffracton> make(bool calculated = true, const Texts* texts = nullptr)
    {
        HeatDistributionWindowContext c{prompt, texts ? *texts : language.texts(), {}, {}, {}};
        c.results = [this, calculated] {
            return calculated ? std::optional<HeatDistributionRun>(data.run()) : std::nullopt;
        };
        auto w = std::make_unique<Heatdiffracton>(std::move(c));
        w->Form_Load();
        return w;
    }
    template <typename T>
    static T* control(QWidget& w, const QString& name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QString cell(QWidget& w, int g, int c, int row)
    {
        return control<QLabel>(w, QStringLiteral("TableValue_%1_%2_%3").arg(g).arg(c).arg(row))->text();
    }

    testing::ShippedLanguage language{QStringLiteral("Svenska.cod")};
    ScriptedPrompt prompt;
    HeatRunData data;
};

TEST_F(HeatDistributionWindow, OpensOnAllUnitsAndConsumersWithTheYearInKwh)
{
    auto w = make();
    EXPECT_EQ(control<QComboBox>(*w, "SelectUnit")->count(), 3);
    EXPECT_EQ(control<QComboBox>(*w, "SelectUnit")->itemText(1), "Panna 1");
    EXPECT_FALSE(control<QComboBox>(*w, "SelectUnit")->isHidden());
    EXPECT_EQ(control<QComboBox>(*w, "SelectConsumer")->count(), 4);
    // January: (1 + 2) W/m² for three consumers, 5 classes of 30 hours, 1000 m²: 3 * 3 * 150 Wh/m² = 1350 kWh.
    EXPECT_NEAR(w->HeatValues()(0, 0, 0, 0, 1), 1350, 1e-6);
    EXPECT_EQ(cell(*w, 1, 1, 1), kr7::testing::InLocale("1350"));
    EXPECT_EQ(cell(*w, 1, 1, 0), kr7::testing::InLocale("1350"));  // the sum row: only January has hours
    EXPECT_EQ(cell(*w, 1, 1, 2), "0");
    // Only the first column and its header show.
    EXPECT_FALSE(control<QLabel>(*w, "TableValue_1_2_1")->isVisibleTo(w.get()));
    EXPECT_EQ(control<QLabel>(*w, "TableHead_21_0")->text(), language.texts().Strings(4349));
    EXPECT_TRUE(control<QPushButton>(*w, "EXCEL_Command")->isEnabled());
}

// A calculation made while the window stands open counts at the next choice: a project now of 2000 m²
// doubles January's 1350 kWh of the building.
TEST_F(HeatDistributionWindow, ACalculationMadeWhileItStandsOpenCountsAtTheNextChoice)
{
    auto w = make();
    EXPECT_EQ(cell(*w, 1, 1, 1), kr7::testing::InLocale("1350"));
    data.area = 2000;
    control<QComboBox>(*w, "SelectConsumer")->setCurrentIndex(1);
    control<QComboBox>(*w, "SelectConsumer")->setCurrentIndex(0);
    EXPECT_EQ(cell(*w, 1, 1, 1), kr7::testing::InLocale("2700"));
    EXPECT_NEAR(w->HeatValues()(0, 0, 0, 0, 1), 2700, 1e-6);
}

TEST_F(HeatDistributionWindow, SplitsShowWorkdaysWeekendsDayAndNight)
{
    auto w = make();
    control<QCheckBox>(*w, "WeekDaySplit")->setChecked(true);
    // Without day types of their own the weekdays take 5/7 and the weekends 2/7.
    EXPECT_EQ(cell(*w, 1, 3, 1), kr7::testing::InLocale("1350"));
    EXPECT_EQ(cell(*w, 1, 1, 1), kr7::testing::InLocale("964"));
    EXPECT_EQ(cell(*w, 1, 2, 1), kr7::testing::InLocale("386"));
    EXPECT_TRUE(control<QLabel>(*w, "TableHead_1_0")->isVisibleTo(w.get()));
    control<QCheckBox>(*w, "DayAndNightSplit")->setChecked(true);
    EXPECT_TRUE(control<QLabel>(*w, "TableValue_3_3_1")->isVisibleTo(w.get()));
    // Whole week: day 450, night 900, whole day 1350.
    EXPECT_EQ(cell(*w, 3, 1, 1), kr7::testing::InLocale("450"));
    EXPECT_EQ(cell(*w, 3, 2, 1), kr7::testing::InLocale("900"));
    EXPECT_EQ(cell(*w, 3, 3, 0), kr7::testing::InLocale("1350"));
    control<QCheckBox>(*w, "WeekDaySplit")->setChecked(false);
    EXPECT_FALSE(control<QLabel>(*w, "TableValue_3_3_1")->isVisibleTo(w.get()));
    EXPECT_EQ(cell(*w, 1, 1, 1), kr7::testing::InLocale("450"));
}

TEST_F(HeatDistributionWindow, AUnitAConsumerAndTheEnergyBought)
{
    auto w = make();
    control<QComboBox>(*w, "SelectUnit")->setCurrentIndex(2);
    control<QComboBox>(*w, "SelectConsumer")->setCurrentIndex(3);
    // Unit 2, hot water: 2 W/m² * 150 h * 1000 m² = 300 kWh.
    EXPECT_EQ(cell(*w, 1, 1, 1), kr7::testing::InLocale("300"));
    control<QComboBox>(*w, "EnergyType")->setCurrentIndex(1);
    EXPECT_EQ(cell(*w, 1, 1, 1), kr7::testing::InLocale("150"));
    // Every unit's cells hold its own figures.
    EXPECT_NEAR(w->HeatValues()(0, 1, 0, 0, 1), 75, 1e-6);
    EXPECT_NEAR(w->HeatValues()(0, 2, 0, 0, 1), 150, 1e-6);
}

TEST_F(HeatDistributionWindow, ThePictureAndItsLegend)
{
    auto w = make();
    w->show();
    EXPECT_TRUE(control<PictureBox>(*w, "Curve")->isVisible());
    EXPECT_TRUE(control<QLabel>(*w, "UnitShape_1")->isVisible());
    EXPECT_EQ(control<QLabel>(*w, "NameOfUnit_1")->text(), "Pump");
    EXPECT_FALSE(control<QLabel>(*w, "UnitShape_2")->isVisible());
    control<QComboBox>(*w, "SelectUnit")->setCurrentIndex(1);
    EXPECT_FALSE(control<QLabel>(*w, "UnitShape_0")->isVisible());
    EXPECT_EQ(control<QLabel>(*w, "NameOfUnit_0")->text(), "Panna");
}

TEST_F(HeatDistributionWindow, CellValuesForTheExport)
{
    QWidget table;
    auto* shown = new QLabel(QStringLiteral("1 350,5"), &table);
    EXPECT_EQ(Heatdiffracton::CellValue(shown), kr7::testing::InLocale("1350.5"));
    auto* dash = new QLabel(QStringLiteral("-"), &table);
    EXPECT_EQ(Heatdiffracton::CellValue(dash), "");
    auto* head = new QLabel(QStringLiteral("Dag"), &table);
    EXPECT_EQ(Heatdiffracton::CellValue(head), "Dag");
    auto w = make();
    EXPECT_EQ(Heatdiffracton::CellValue(control<QLabel>(*w, "TableValue_2_2_3")), "");  // hidden
}

TEST_F(HeatDistributionWindow, TheCheckLineComparesTheTablesYearWithTheModelsInOneUnit)
{
    // The model's year: 450 and 900 Wh/m² delivered by the two units, the 1350 Wh/m² of January's
    // table. Calc and Facit are both the building's kWh at any floor area, and agree.
    for (float area : {600.0f, 1000.0f, 2400.0f}) {
        data.area = area;
        auto w = make();
        const QString kWh = Format(1.35 * area, QStringLiteral("0"));
        EXPECT_EQ(control<QLabel>(*w, "Slach")->text(),
                  QStringLiteral("Calc:") + kWh + QStringLiteral(" Facit:") + kWh + QStringLiteral(" Factor") +
                      Format(1.0, QStringLiteral("0.000000")))
            << area;
    }
}

TEST_F(HeatDistributionWindow, WithoutACalculationItSaysSo)
{
    auto w = make(false);
    EXPECT_TRUE(control<QLabel>(*w, "NoResult")->isVisibleTo(w.get()));
    EXPECT_FALSE(control<QComboBox>(*w, "SelectConsumer")->isEnabled());
}

TEST_F(HeatDistributionWindow, EveryTextComesFromTheLanguageFile)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguage lang{QString::fromLatin1(file)};
        ASSERT_TRUE(lang.loaded());
        auto w = make(true, &lang.texts());
        control<QCheckBox>(*w, "WeekDaySplit")->setChecked(true);
        control<QCheckBox>(*w, "DayAndNightSplit")->setChecked(true);
        w->show();
        const QStringList unbound = testing::UnboundTexts(*w, lang.texts());
        EXPECT_TRUE(unbound.isEmpty()) << file << ": " << unbound.join(u'\n').toStdString();
        testing::SaveScreenshot(*w, QStringLiteral("heat_distribution_%1").arg(QString::fromLatin1(file).section(u'.', 0, 0)));
        EXPECT_LE(w->sizeHint().width(), 1366);
        EXPECT_LE(w->sizeHint().height(), 740);
    }
}

// A workbook named without an extension is an ".xlsx" file; one of that name that exists already is
// replaced only when the user says so, since the dialog asked only about the name as typed.
TEST_F(HeatDistributionWindow, AWorkbookNamedWithoutExtensionIsReplacedOnlyWhenTheUserSaysSo)
{
    auto w = make();
    QTemporaryDir dir;
    const QString typed = dir.filePath("export");
    const QString saved = typed + QStringLiteral(".xlsx");
    const auto contents = [&] {
        QFile f(saved);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    prompt.file(typed);
    control<QPushButton>(*w, "EXCEL_Command")->click();
    EXPECT_TRUE(office::ReadXlsx(saved));
    EXPECT_FALSE(QFileInfo::exists(typed));
    {
        QFile f(saved);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kept");
    }
    prompt.file(typed);
    prompt.answer(Answer::No);
    control<QPushButton>(*w, "EXCEL_Command")->click();
    EXPECT_TRUE(prompt.showed(language.texts().Strings(2359)));
    EXPECT_EQ(contents(), QByteArray("kept"));
    prompt.file(typed);
    prompt.answer(Answer::Yes);
    control<QPushButton>(*w, "EXCEL_Command")->click();
    EXPECT_TRUE(office::ReadXlsx(saved));
    EXPECT_EQ(prompt.unused(), 0u);
}

TEST_F(HeatDistributionWindow, TheExportWritesTheTableTheSummaryAndTheValues)
{
    auto w = make();
    QTemporaryDir dir;
    const QString path = dir.filePath("heat.xlsx");
    prompt.file(path);
    control<QPushButton>(*w, "EXCEL_Command")->click();
    QString error;
    const auto book = office::ReadXlsx(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    const office::Sheet& sheet = book->sheets().first();
    // A project never saved.
    EXPECT_EQ(sheet.text(1, 1), language.texts().Strings(2913) + language.texts().Strings(2893));
    // No split: January's value in B4, the unit in C, the year in row 17, the head with "Totalt" in B3.
    EXPECT_EQ(sheet.text(3, 1), QString::fromUtf8("Månad"));
    EXPECT_EQ(sheet.text(3, 2), language.texts().Strings(4349));
    EXPECT_EQ(sheet.text(4, 1), "Januari");
    EXPECT_NEAR(*sheet.number(4, 2), 1350, 1e-6);
    EXPECT_EQ(sheet.text(4, 3), language.texts().Strings(4875));
    EXPECT_EQ(sheet.text(17, 1), QString::fromUtf8("Året"));
    EXPECT_NEAR(*sheet.number(17, 2), 1350, 1e-6);
    // The summary of two units: blocks at B and F, "kWh" after the last one only.
    EXPECT_EQ(sheet.text(19, 2), "Panna");
    EXPECT_EQ(sheet.text(19, 6), "Pump");
    EXPECT_EQ(sheet.text(20, 2), QString::fromUtf8("All värme"));
    EXPECT_EQ(sheet.text(20, 9), "Varmvatten");
    EXPECT_EQ(sheet.text(21, 10), "kWh");
    EXPECT_TRUE(sheet.text(21, 6).isEmpty() || sheet.number(21, 6).has_value());
    // Unit 1 delivers a third of January's heat, the year is January.
    EXPECT_NEAR(*sheet.number(21, 2), 450, 1e-6);
    EXPECT_NEAR(*sheet.number(22, 2), 450, 1e-6);
    EXPECT_NEAR(*sheet.number(22, 6), 900, 1e-6);
    // The list from row 37: all consumers, unit Panna, whole week, whole day, the year first.
    EXPECT_EQ(sheet.text(37, 1), "Alla brukare");
    EXPECT_EQ(sheet.text(37, 2), "Panna");
    EXPECT_EQ(sheet.text(37, 5), QString::fromUtf8("Året"));
    EXPECT_NEAR(*sheet.number(37, 6), 450, 1e-6);
    // The export left the units' sums in the store; a second export gives the same sheet.
    const QString again = dir.filePath("again.xlsx");
    prompt.file(again);
    control<QPushButton>(*w, "EXCEL_Command")->click();
    const auto second = office::ReadXlsx(again);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->sheets().first().cells(), sheet.cells());
}

TEST_F(HeatDistributionWindow, TheExportOfOneConsumerListsEachUnitsShare)
{
    auto w = make();
    control<QComboBox>(*w, "SelectConsumer")->setCurrentIndex(2);
    QTemporaryDir dir;
    prompt.file(dir.filePath("vent.xlsx"));
    control<QPushButton>(*w, "EXCEL_Command")->click();
    const auto book = office::ReadXlsx(dir.filePath("vent.xlsx"));
    ASSERT_TRUE(book);
    const office::Sheet& sheet = book->sheets().first();
    // Every unit's own ventilation heat, named in B19 and C19, "kWh" in D.
    EXPECT_EQ(sheet.text(19, 2), "Panna");
    EXPECT_EQ(sheet.text(19, 3), "Pump");
    EXPECT_EQ(sheet.text(20, 2), "Ventilation");
    EXPECT_NEAR(*sheet.number(22, 2), 150, 1e-6);
    EXPECT_NEAR(*sheet.number(22, 3), 300, 1e-6);
    EXPECT_EQ(sheet.text(22, 4), "kWh");
}

TEST(HeatDistributionSheet, TheTablesNumbersStayNumbersWhateverTheDecimalSign)
{
    // The window shows its figures with the locale's decimal sign: a Swedish run's "12,3" and an English
    // run's "12.3" are both the number 12.3 in the sheet; the headers stay texts.
    for (const QString& decimal : {QStringLiteral(","), QStringLiteral(".")}) {
        HeatDistributionTable t;
        t.dayHeads[0][0] = QStringLiteral("Totalt");
        t.values[1][0] = QStringLiteral("12") + decimal + QStringLiteral("3");
        t.values[2][0] = QStringLiteral("0") + decimal + QStringLiteral("0050");
        t.values[0][0] = QStringLiteral("150");
        t.unit[1] = QStringLiteral("kWh");
        HeatValueStore values;
        HeatDistributionExportChoice choice;
        choice.unitNames << QStringLiteral("Panna");
        office::Workbook book;
        office::Sheet& sheet = book.addSheet(QStringLiteral("Blad1"));
        FillHeatDistributionSheet(sheet, t, values, choice, QStringLiteral("P"), QStringLiteral("S"));
        // Number cells, not texts that read as numbers: a spreadsheet sums them.
        for (const auto& [row, expected] : {std::pair{4, 12.3}, std::pair{5, 0.005}, std::pair{17, 150.0}}) {
            const QVariant cell = sheet.value(row, 2);
            EXPECT_EQ(cell.typeId(), QMetaType::Double) << decimal.toStdString() << " row " << row;
            EXPECT_NEAR(cell.toDouble(), expected, 1e-12) << decimal.toStdString() << " row " << row;
        }
        EXPECT_EQ(sheet.text(3, 2), QStringLiteral("Totalt"));
        EXPECT_EQ(sheet.text(4, 3), QStringLiteral("kWh"));
    }
}

}  // namespace
}  // namespace kr7
