#include "runs/multirun/multirun_sheet.h"

#include "core/base/texts.h"
#include "core/testing/shipped_language.h"
#include "model/heatproduction/primar_energi.h"
#include "model/heatproduction/production_unit.h"
#include "model/project/project_model.h"
#include "model/results/result_set_store.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace kr7::multirun {
namespace {

class SheetTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("<%1>").arg(n); }
};

// The cells written, by (row, column).
std::map<std::pair<int, int>, QVariant> ByCell(const Cells& cells)
{
    std::map<std::pair<int, int>, QVariant> m;
    for (const Cell& c : cells)
        m[{c.row, c.column}] = c.value;
    return m;
}

// Only the description heading speaks the language of the program; the value and unit headings are
// "värde" and "sort" in every language.
TEST(MultiRunSheet, OnlyTheDescriptionHeadingIsInTheProgramsLanguage)
{
    struct Case {
        const char* file;
        const char* description;
        const char* value;
        const char* unit;
    };
    for (const Case& c : {Case{"Svenska.cod", "Beskrivning", "värde", "sort"},
                          Case{"English.cod", "Description", "värde", "sort"}}) {
        kr7::testing::ShippedLanguageTable language{QString::fromLatin1(c.file)};
        ASSERT_TRUE(language.loaded()) << c.file;
        const auto cells = ByCell(HeaderCells(language.texts()));
        EXPECT_EQ(cells.at({2, 1}).toString(), QString::fromUtf8(c.description)) << c.file;
        EXPECT_EQ(cells.at({2, 2}).toString(), QString::fromUtf8(c.value)) << c.file;
        EXPECT_EQ(cells.at({2, 3}).toString(), QString::fromUtf8(c.unit)) << c.file;
    }
}

// The labels are the captions of the input windows, which mark an access key with "&"; a cell shows the
// caption without it.
TEST(MultiRunSheet, TheLabelsShowNoAccessKeyMarks)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguageTable language{QString::fromLatin1(file)};
        ASSERT_TRUE(language.loaded()) << file;
        ProjectModel p(&language.texts());
        p.lv.Ll_Max_rumstyper = 1;
        for (const Cell& c : InputSheetCells(p, 1, language.texts()))
            if (c.column == 1) {
                EXPECT_FALSE(c.value.toString().contains(u'&')) << file << " row " << c.row << ": " << c.value.toString().toStdString();
            }
        const auto cells = ByCell(InputSheetCells(p, 1, language.texts()));
        EXPECT_EQ(cells.at({61, 1}).toString(), language.texts().Strings(373).remove(u'&')) << file;
    }
}

TEST(MultiRunSheet, ColumnLettersAndNumbers)
{
    const struct {
        const char* letters;
        int number;
    } cases[] = {{"A", 1}, {"b", 2}, {"Z", 26}, {"AA", 27}, {"AZ", 52}, {"BA", 53}, {"ZZ", 702}, {"ABZ", 52}, {"", 0}, {"1", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ColNr(QString::fromLatin1(c.letters)), c.number) << c.letters;
    for (int n : {1, 26, 27, 52, 53, 702})
        EXPECT_EQ(ColNr(ColText(n)), n);
    EXPECT_EQ(ColText(27), QStringLiteral("AA"));
    EXPECT_EQ(ColText(702), QStringLiteral("ZZ"));
}

TEST(MultiRunSheet, TheInputSheetHoldsTheCurrentDayTypeAndTheLastRoomType)
{
    SheetTexts texts;
    ProjectModel p(&texts);
    p.building.Kr_Wall(2, 0) = 123.5f;
    p.building.Kr_Totalyta = 950;
    p.envelope.omgivning.ByggnadsVinkel = 15;
    p.hvac.Kr_Systemval(1) = 1;
    p.hvac.Kr_Systemval(2) = 3;
    p.hvac.Kr_FlowExcData(2, 1) = QStringLiteral("x");
    p.hvac.Kr_DiffrentInAirTemp(0, 2) = -1;
    p.lv.Ll_Max_rumstyper = 3;
    p.lv.Lv_Load(2, 2, 2, 1, 3) = 7.5f;
    const auto cells = ByCell(InputSheetCells(p, 2, texts));
    EXPECT_EQ(cells.at({2, 1}).toString(), QStringLiteral("<837>"));
    EXPECT_EQ(cells.at({2, 2}).toString(), QStringLiteral("värde"));
    EXPECT_EQ(cells.at({2, 3}).toString(), QStringLiteral("sort"));
    EXPECT_EQ(cells.at({5, 1}).toString(), QStringLiteral("<1927> <1961> <338>"));
    EXPECT_DOUBLE_EQ(cells.at({5, 2}).toDouble(), 123.5);
    EXPECT_EQ(cells.at({5, 3}).toString(), QStringLiteral("m²"));
    EXPECT_DOUBLE_EQ(cells.at({60, 2}).toDouble(), 950);
    EXPECT_DOUBLE_EQ(cells.at({61, 2}).toDouble(), 15);
    EXPECT_EQ(cells.at({58, 1}).toString(), QStringLiteral("<365> 1"));
    // Placeholders stay empty.
    for (int row : {62, 68, 104})
        EXPECT_FALSE(cells.at({row, 2}).isValid()) << row;
    // Day type 2's values.
    EXPECT_DOUBLE_EQ(cells.at({63, 2}).toDouble(), 3);
    EXPECT_EQ(cells.at({70, 2}).toString(), QStringLiteral("x"));
    EXPECT_EQ(cells.at({105, 2}).toString(), QStringLiteral("x"));
    EXPECT_EQ(cells.at({96, 2}).toBool(), true);
    // The room-type block: room type 3 in values and key texts.
    EXPECT_EQ(cells.at({114, 1}).toString(), QStringLiteral("LI_Different_in_Year(USERDAY_I,2, 3)"));
    EXPECT_EQ(cells.at({116, 1}).toString(), QStringLiteral("Lv_Load(USERDAY_I,2, night, summer,3)"));
    EXPECT_DOUBLE_EQ(cells.at({116, 2}).toDouble(), 7.5);
    EXPECT_EQ(cells.at({124, 1}).toString(), QStringLiteral("<5237>FILE"));
    EXPECT_EQ(cells.at({124, 2}).toString(), QStringLiteral("FILE"));
    EXPECT_EQ(cells.at({125, 1}).toString(), QStringLiteral("END"));
    EXPECT_EQ(cells.count({125, 2}), 0u);

    // Without room types the block is left out.
    p.lv.Ll_Max_rumstyper = 0;
    const auto none = ByCell(InputSheetCells(p, 2, texts));
    EXPECT_EQ(none.count({109, 1}), 0u);
}

TEST(MultiRunSheet, AColumnReadsBackIntoTheModelAndItsRoomType)
{
    SheetTexts texts;
    ProjectModel source(&texts);
    source.building.Kr_Totalyta = 800;
    source.lv.Ll_Max_rumstyper = 2;
    source.lv.Lv_Load(1, 1, 1, 2, 2) = 4.25f;
    source.hvac.Kr_FlowExcSort(1, 5) = 2;
    const auto cells = ByCell(InputSheetCells(source, 1, texts));
    auto column = [&cells](std::map<int, QVariant> changes) {
        return [&cells, changes](int row) -> QVariant {
            if (const auto c = changes.find(row); c != changes.end())
                return c->second;
            const auto i = cells.find({row, 2});
            return i == cells.end() ? QVariant() : i->second;
        };
    };
    ProjectModel target(&texts);
    target.lv.Ll_Max_rumstyper = 5;
    const ColumnRead read = ReadColumn(target, 1, QStringLiteral("c"), column({{60, QStringLiteral("1234,5")}}));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_FLOAT_EQ(target.building.Kr_Totalyta, 1234.5f);
    // The room type the sheet holds gets its values back, and the count stays.
    EXPECT_FLOAT_EQ(target.lv.Ll_Max_rumstyper, 2);
    EXPECT_FLOAT_EQ(target.lv.Lv_Load(1, 1, 1, 2, 2), 4.25f);
    EXPECT_FLOAT_EQ(target.lv.Lv_Load(1, 1, 1, 2, 1), 0);
    EXPECT_FLOAT_EQ(target.lv.Lv_SamEne(1, 1, 1, 2, 2), 1);
    EXPECT_EQ(target.hvac.Kr_FlowExcSort(1, 5), 2);
    EXPECT_EQ(read.heatFile, QStringLiteral("FILE"));

    // A cell that does not convert names sheet and cell and changes nothing.
    ProjectModel untouched(&texts);
    untouched.building.Kr_Totalyta = 42;
    const ColumnRead bad = ReadColumn(untouched, 1, QStringLiteral("D"), column({{3, QStringLiteral("many")}, {60, 99.0}}));
    EXPECT_EQ(bad.error, QStringLiteral("Input data!D3"));
    EXPECT_FLOAT_EQ(untouched.building.Kr_Totalyta, 42);
    // Rows 62, 68 and 104 are never read.
    ProjectModel ignored(&texts);
    EXPECT_TRUE(ReadColumn(ignored, 1, QStringLiteral("B"), column({{62, QStringLiteral("x")}, {104, QStringLiteral("y")}})).ok());
}

// Row 124 names a column's heat file: the placeholder a workbook is made with, in any case, and an empty
// or blank cell name none; a relative name is the workbook's folder's file, an absolute one stands.
TEST(MultirunSheet, TheHeatFileRowNamesAFileOnlyWhenItHoldsAName)
{
    const QString book = QStringLiteral("/data/serier/serie.xlsx");
    const std::pair<const char*, const char*> cases[] = {
        {"FILE", ""},
        {" file ", ""},
        {"", ""},
        {"   ", ""},
        {"fjarrvarme.dat", "/data/serier/fjarrvarme.dat"},
        {"../varme/fjarrvarme.dat", "/data/varme/fjarrvarme.dat"},
        {"/tmp/varme.dat", "/tmp/varme.dat"},
        {"FILE2", "/data/serier/FILE2"},
    };
    for (const auto& [entry, file] : cases)
        EXPECT_EQ(NamedHeatFile(QString::fromUtf8(entry), book), QString::fromUtf8(file)) << entry;
}

// The room-type count of a column names the room type its block goes into: a whole number from 0 to
// 100 is taken (0 reads no block), anything else is refused by its cell with the project unchanged,
// never rounded to a room type the user did not name.
TEST(MultiRunSheet, ARoomTypeCountThatIsNoWholeNumberFromZeroToAHundredIsRefused)
{
    SheetTexts texts;
    ProjectModel source(&texts);
    source.lv.Ll_Max_rumstyper = 2;
    const auto cells = ByCell(InputSheetCells(source, 1, texts));
    const struct {
        QVariant count;
        bool refused;
        int roomType;  // that gets the block's day-summer load of kind 1
    } cases[] = {
        {2.0, false, 2},   {QStringLiteral("3"), false, 3}, {0.0, false, 0},  {100.0, false, 100},
        {2.5, true, 0},    {QStringLiteral("1,5"), true, 0}, {-1.0, true, 0}, {101.0, true, 0},
        {1e9, true, 0},
    };
    for (const auto& c : cases) {
        ProjectModel target(&texts);
        target.lv.Ll_Max_rumstyper = 5;
        const ColumnRead read = ReadColumn(target, 1, QStringLiteral("e"), [&](int row) -> QVariant {
            if (row == 108)
                return c.count;
            if (row == 109 + 1)
                return 7.5;
            const auto i = cells.find({row, 2});
            return i == cells.end() ? QVariant() : i->second;
        });
        const std::string what = c.count.toString().toStdString();
        EXPECT_EQ(read.badRoomCount, c.refused) << what;
        EXPECT_EQ(read.ok(), !c.refused) << what;
        if (c.refused) {
            EXPECT_EQ(read.error, QStringLiteral("Input data!E108")) << what;
            EXPECT_FLOAT_EQ(target.lv.Ll_Max_rumstyper, 5) << what;
            continue;
        }
        EXPECT_FLOAT_EQ(target.lv.Ll_Max_rumstyper, c.count.toFloat()) << what;
        for (int r = 1; r <= 100; ++r)
            EXPECT_FLOAT_EQ(target.lv.Lv_Load(1, 1, 1, 1, r), r == c.roomType ? 7.5f : 0.f) << what << " room type " << r;
    }
    // A text is refused as any cell of the wrong kind, not as a count.
    ProjectModel target(&texts);
    const ColumnRead text = ReadColumn(target, 1, QStringLiteral("E"), [](int row) -> QVariant {
        return row == 108 ? QVariant(QStringLiteral("två")) : QVariant();
    });
    EXPECT_EQ(text.error, QStringLiteral("Input data!E108"));
    EXPECT_FALSE(text.badRoomCount);
}

// A number goes into its row's type as the program converts numbers: an Integer row rounds halves to
// the even neighbour and refuses what does not fit 16 bits; a Single row refuses what a Single cannot
// hold. A refused cell names itself and leaves the project as it was.
TEST(MultiRunSheet, ANumberIsConvertedToItsRowsTypeOrRefused)
{
    SheetTexts texts;
    const struct {
        int row;
        QVariant cell;
        std::optional<double> read;  // nothing: refused
    } cases[] = {
        {63, 2.5, 2},          {63, 3.5, 4},           {63, -0.5, 0},          {63, QStringLiteral("2,5"), 2},
        {63, 32767.4, 32767},  {63, 32767.5, {}},      {63, -32768.5, -32768}, {63, -32769.0, {}},
        {60, 1234.5, 1234.5},  {60, 1e39, {}},         {60, QStringLiteral("1e39"), {}},
    };
    for (const auto& c : cases) {
        ProjectModel p(&texts);
        p.hvac.Kr_Systemval(1) = 7;
        p.building.Kr_Totalyta = 42;
        const ColumnRead read = ReadColumn(p, 1, QStringLiteral("B"), [&c](int row) { return row == c.row ? c.cell : QVariant(); });
        const std::string what = std::to_string(c.row) + " " + c.cell.toString().toStdString();
        const double got = c.row == 63 ? double(p.hvac.Kr_Systemval(1)) : double(p.building.Kr_Totalyta);
        if (!c.read) {
            EXPECT_EQ(read.error, QStringLiteral("Input data!B%1").arg(c.row)) << what;
            EXPECT_EQ(got, c.row == 63 ? 7.0 : 42.0) << what;
            continue;
        }
        EXPECT_TRUE(read.ok()) << what << " " << read.error.toStdString();
        EXPECT_FLOAT_EQ(float(got), float(*c.read)) << what;
    }
}

// With the second day type current a column changes that day type's elements only.
TEST(MultiRunSheet, AColumnChangesOnlyTheCurrentDayType)
{
    SheetTexts texts;
    ProjectModel p(&texts);
    p.hvac.Kr_Systemval(1) = 1;
    p.hvac.Kr_Systemval(2) = 1;
    p.hvac.Kr_FlowExcSort(1, 5) = 3;
    p.lv.Lv_Load(1, 1, 1, 1, 1) = 9;
    const std::map<int, QVariant> column{{63, 4.0}, {87, 2.0}, {108, 1.0}, {110, 6.5}};
    const ColumnRead read = ReadColumn(p, 2, QStringLiteral("B"), [&column](int row) {
        const auto i = column.find(row);
        return i == column.end() ? QVariant() : i->second;
    });
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(p.hvac.Kr_Systemval(2), 4);
    EXPECT_EQ(p.hvac.Kr_Systemval(1), 1);
    EXPECT_EQ(p.hvac.Kr_FlowExcSort(2, 5), 2);
    EXPECT_EQ(p.hvac.Kr_FlowExcSort(1, 5), 3);
    EXPECT_FLOAT_EQ(p.lv.Lv_Load(2, 1, 1, 1, 1), 6.5f);
    EXPECT_FLOAT_EQ(p.lv.Lv_Load(1, 1, 1, 1, 1), 9);
    EXPECT_FLOAT_EQ(p.lv.Lv_SamEne(2, 1, 1, 1, 1), 1);
}

TEST(MultiRunSheet, AnOutputColumnIsClearedAndFilledInTheChosenUnits)
{
    SheetTexts texts;
    ResultSetStore store;
    store.SetStoredDataMem(3, 1, 3, 2.5f);   // whole-day power of category 3
    store.SetStoredDataMem(0, 1, 6, 1500);   // whole-day energy of category 0
    Primärenergi heat;
    OutputUnits units;
    units.energySort = 1;  // kWh/m²
    const Cells cells = OutputColumnCells(3, 4, store, heat, units, texts);
    const auto m = ByCell(cells);
    EXPECT_DOUBLE_EQ(m.at({7, 4}).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(m.at({23, 4}).toDouble(), 1.5);
    EXPECT_EQ(m.at({21, 1}).toString(), QStringLiteral("<2871> [kWh/m²]"));
    EXPECT_DOUBLE_EQ(m.at({42, 4}).toDouble(), 0);
    EXPECT_EQ(m.at({42, 1}).toString(), QStringLiteral("<4330>  <4346> kWh"));
    EXPECT_EQ(m.at({47, 1}).toString(), QStringLiteral("<4341>  <4346> kWh"));
    // Rows 1..55 of the column are cleared first; bold marks rows 7, 8, 15 and 18.
    EXPECT_FALSE(m.at({55, 4}).isValid());
    for (const Cell& c : cells)
        if (c.column == 4 && c.value.isValid() && c.row >= 4 && c.row <= 19) {
            EXPECT_EQ(c.bold, c.row == 7 || c.row == 8 || c.row == 15 || c.row == 18) << c.row;
        }
}

TEST(MultiRunSheet, TheHeatRowsAreTheBuildingsKWhAtEveryFloorArea)
{
    SheetTexts texts;
    ResultSetStore store;
    // An oil boiler: 29 094 Wh/m² delivered to radiators, bought 3.2 thousandths of a m³ per m² at
    // 9960 kWh/m³ (31 872 Wh/m²).
    Primärenergi heat;
    heat.UnitNr = 1;
    auto unit = std::make_shared<PrimärEnergiUnits>();
    unit->SortNr = 2;
    unit->Energy = 9960;
    heat.setUnit(1, unit);
    for (int use : {1, 0}) {
        heat.setEnergy(0, use, 2, 1, 29094);
        heat.setEnergy(0, use, 3, 1, 3.2f);
    }
    for (float area : {600.0f, 1000.0f, 2400.0f}) {
        OutputUnits units;
        units.totalArea = area;
        const auto m = ByCell(OutputColumnCells(3, 4, store, heat, units, texts));
        EXPECT_NEAR(m.at({42, 4}).toDouble(), 29.094 * area, 0.01 * area) << area;
        EXPECT_NEAR(m.at({45, 4}).toDouble(), 29.094 * area, 0.01 * area) << area;
        EXPECT_NEAR(m.at({47, 4}).toDouble(), 31.872 * area, 0.01 * area) << area;
        EXPECT_DOUBLE_EQ(m.at({48, 4}).toDouble(), 0) << area;
    }
}

TEST(MultiRunSheet, DefaultSheetsTakeTheMissingNames)
{
    EXPECT_EQ(SelectSheet({QStringLiteral("Mine"), QStringLiteral("Blad1")}), QStringLiteral("Blad1"));
    EXPECT_EQ(SelectSheet({QStringLiteral("Mine")}), QStringLiteral("UF"));
    const SheetPlan plan = PlanTemplateSheets({QStringLiteral("Sheet1"), QStringLiteral("Mine")});
    ASSERT_EQ(plan.renames.size(), 1);
    EXPECT_EQ(plan.renames[0], (std::pair<QString, QString>{QStringLiteral("Sheet1"), InputSheet}));
    EXPECT_EQ(plan.added, (QStringList{OutputTotalSheet, OutputDaySheet, OutputNightSheet}));
    // The day and night sheets each add a default sheet before naming the first one found: with default
    // sheets to name, one added sheet is left over under its default name.
    const SheetPlan three = PlanTemplateSheets({QStringLiteral("Sheet1"), QStringLiteral("Sheet2"), QStringLiteral("Sheet3")});
    EXPECT_EQ(three.renames, (QList<std::pair<QString, QString>>{{QStringLiteral("Sheet1"), InputSheet},
                                                                 {QStringLiteral("Sheet2"), OutputTotalSheet},
                                                                 {QStringLiteral("Sheet3"), OutputDaySheet}}));
    EXPECT_EQ(three.added, (QStringList{OutputNightSheet, QStringLiteral("Sheet5")}));
    const SheetPlan swedish = PlanTemplateSheets({InputSheet, OutputTotalSheet, QStringLiteral("Blad1")});
    EXPECT_EQ(swedish.renames, (QList<std::pair<QString, QString>>{{QStringLiteral("Blad1"), OutputDaySheet}}));
    EXPECT_EQ(swedish.added, (QStringList{OutputNightSheet, QStringLiteral("Blad3")}));
    // The sheet added is looked for with the others: where its name comes first, it takes the name and
    // the user's default sheet keeps its own (and whatever it holds).
    const SheetPlan gap = PlanTemplateSheets({InputSheet, OutputTotalSheet, OutputNightSheet, QStringLiteral("Sheet2")});
    EXPECT_TRUE(gap.renames.isEmpty());
    EXPECT_EQ(gap.added, (QStringList{OutputDaySheet}));
    const SheetPlan later = PlanTemplateSheets({QStringLiteral("Sheet1"), QStringLiteral("Sheet2"), QStringLiteral("Blad3")});
    EXPECT_EQ(later.renames, (QList<std::pair<QString, QString>>{{QStringLiteral("Sheet1"), InputSheet},
                                                                 {QStringLiteral("Sheet2"), OutputTotalSheet}}));
    EXPECT_EQ(later.added, (QStringList{OutputDaySheet, OutputNightSheet}));
    const SheetPlan full = PlanTemplateSheets({InputSheet, OutputTotalSheet, OutputDaySheet, OutputNightSheet});
    EXPECT_TRUE(full.renames.isEmpty());
    EXPECT_TRUE(full.added.isEmpty());
}

}  // namespace
}  // namespace kr7::multirun
