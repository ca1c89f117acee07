#include "results/window/results_export.h"

#include "results/window/res.h"

#include "core/settings/program_settings.h"
#include "core/testing/scripted_prompt.h"
#include "core/testing/settings_environment.h"
#include "core/ui/test_texts.h"
#include "core/ui/test_window_texts.h"
#include "output/office/workbook.h"

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>

#include <set>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

struct ExportFixture : ::testing::Test {
    QTemporaryDir dir;
    ProgramSettings settings{kr7::testing::environmentIn(dir.path())};
    UiState state;
    ActiveProject project;
    kr7::testing::ScriptedPrompt prompt;
    kr7::testing::MapTexts texts{{2913, QStringLiteral("Projekt: ")}, {2893, QStringLiteral("(ej sparat)")},
                                 {2914, QStringLiteral("Ändrad: ")},  {2875, QStringLiteral("Effekt")},
                                 {2871, QStringLiteral("Energi")},    {481, QStringLiteral("Dag")},
                                 {480, QStringLiteral("Natt")},       {2876, QStringLiteral("Totalt")},
                                 {2917, QStringLiteral("Nettobehov effekt")}, {2918, QStringLiteral("Nettobehov energi")},
                                 {5107, QStringLiteral("Blad1")}};
    MainModule module{state, project, texts, prompt};
    Res res;
    ResultSetStore store;

    ExportFixture()
    {
        module.settings = &settings;
        res.setMainModule(&module);
        ResultsSources src;
        src.store = &store;
        src.totalArea = [] { return 600.0f; };
        src.changeStamp = [] { return 999999999999.0; };
        res.setSources(std::move(src));
        settings.StaplesPropPSortText = QStringLiteral("W/m²");
        settings.StaplesPropESortText = QStringLiteral("kWh/m²");
        // Set i has 10 * i W/m² and 1000 * i Wh/m² in every figure of every row.
        for (int i = 1; i <= 3; ++i) {
            store.SetStaplename(i, QStringLiteral("Simulering %1").arg(i));
            for (int row = 0; row <= 17; ++row)
                for (int kind = 1; kind <= 6; ++kind)
                    store.SetStoredDataMem(row, i, kind, kind <= 3 ? 10.0f * float(i) : 1000.0f * float(i));
        }
    }
};

}  // namespace

TEST_F(ExportFixture, TheWorkbookHoldsTheFiguresOfEveryShownSetAndReadsBack)
{
    settings.StaplesPropNrOfCol = 3;
    settings.StaplesPropESort = 1;  // kWh/m²
    const QString path = dir.filePath(QStringLiteral("resultat.xlsx"));
    prompt.file(path);
    res.CopyToExcel_Click();
    QString error;
    const std::optional<office::Workbook> book = office::ReadXlsx(path, &error);
    ASSERT_TRUE(book) << error.toStdString();
    const office::Sheet& s = book->sheets().first();
    // The sheet is named as the spreadsheet program of the language names a new one.
    EXPECT_EQ(s.name(), QStringLiteral("Blad1"));
    EXPECT_EQ(s.text(1, 1), QStringLiteral("Projekt: (ej sparat)"));
    EXPECT_EQ(s.text(1, 2), QStringLiteral("Ändrad: 999999999999"));
    EXPECT_EQ(s.text(2, 1), QStringLiteral("Effekt [W/m²]"));
    // The names over the middle column of each block: C, G, K; E and I stay empty.
    EXPECT_EQ(s.text(2, 3), QStringLiteral("Simulering 1"));
    EXPECT_EQ(s.text(2, 7), QStringLiteral("Simulering 2"));
    EXPECT_EQ(s.text(2, 11), QStringLiteral("Simulering 3"));
    EXPECT_EQ(s.text(3, 2), QStringLiteral("Dag"));
    EXPECT_EQ(s.text(3, 4), QStringLiteral("Totalt"));
    EXPECT_EQ(s.number(4, 2), 10.0);
    EXPECT_EQ(s.number(19, 12), 30.0);
    EXPECT_FALSE(s.value(4, 5).isValid());
    EXPECT_EQ(s.text(21, 1), QStringLiteral("Energi [kWh/m²]"));
    EXPECT_EQ(s.number(23, 6), 2.0);
    EXPECT_EQ(s.number(38, 10), 3.0);
    EXPECT_EQ(s.lastRow(), 38);  // no net-need block
    EXPECT_EQ(s.columnWidth(1), 15.0);
}

TEST_F(ExportFixture, OneSetWholeBuildingUnitsTheNetNeedAndTheClipboard)
{
    settings.StaplesPropNrOfCol = 1;
    settings.StaplesPropPSort = 3;  // kW for the building: 10 W/m² x 600 m²
    settings.ShowBuildingNetNeed = 1;
    office::Workbook book;
    office::Sheet& s = book.addSheet(QStringLiteral("Sheet1"));
    FillResultsSheet(res, s);
    EXPECT_FALSE(s.value(2, 3).isValid());  // one set: no name
    EXPECT_EQ(s.number(4, 2), 6.0);
    EXPECT_EQ(s.number(41, 2), 6.0);
    EXPECT_EQ(s.text(44, 1), QStringLiteral("Nettobehov energi [kWh/m²]"));
    EXPECT_FALSE(s.value(41, 1).isValid());

    // Cancelling the file choice writes nothing; the clipboard setting copies instead of asking.
    prompt.file(std::nullopt);
    res.CopyToExcel_Click();
    EXPECT_EQ(prompt.unused(), 0u);
    settings.ExcelExportToClipboard = 1;
    res.CopyToExcel_Click();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Projekt: (ej sparat)\t")));
    EXPECT_EQ(copied.count(QStringLiteral("\r\n")), 38);
}

TEST(ResultsWorkbook, TheRowsAreNamedAsTheWindowNamesThem)
{
    for (const char* file : {"Svenska.cod", "English.cod"}) {
        kr7::testing::ShippedLanguage language(QString::fromLatin1(file));
        ASSERT_TRUE(language.loaded()) << file;
        QTemporaryDir dir;
        ProgramSettings settings{kr7::testing::environmentIn(dir.path())};
        UiState state;
        ActiveProject project;
        kr7::testing::ScriptedPrompt prompt;
        MainModule module{state, project, language.texts(), prompt};
        module.settings = &settings;
        Res res;
        res.setMainModule(&module);
        ResultSetStore store;
        ResultatClass result(&language.texts());
        Array<float, 2> keys{{0, 40}, {0, 5}};
        ResultsSources src;
        src.store = &store;
        src.latest = [&]() -> std::optional<LatestResult> { return LatestResult{result, keys}; };
        src.totalArea = [] { return 600.0f; };
        res.setSources(std::move(src));
        // A kept result set carries the captions of its rows, both chillers among them.
        store.StoreData(1, LatestResult{result, keys}, language.texts());
        res.Redisplay();
        office::Workbook book;
        office::Sheet& s = book.addSheet(QStringLiteral("Sheet1"));
        FillResultsSheet(res, s);
        // Each caption is the short name of the row's quantity, as the window's table shows it: the three
        // totals and the two recoveries can be told apart.
        const Texts& t = language.texts();
        std::set<QString> captions;
        for (int row = 0; row <= 15; ++row) {
            EXPECT_EQ(s.text(4 + row, 1), res.Desc_E(row)) << file << " row " << row;
            EXPECT_EQ(s.text(23 + row, 1), res.Desc_E(row)) << file << " row " << row;
            captions.insert(s.text(4 + row, 1));
        }
        EXPECT_EQ(captions.size(), 16u) << file;
        // The water-circuit chillers' electricity is row 5 and the air-cooling chillers' row 6, in the
        // sheet as on the screen.
        EXPECT_EQ(s.text(9, 1), t.Strings(1521)) << file;
        EXPECT_EQ(s.text(10, 1), t.Strings(1513)) << file;
        EXPECT_EQ(s.text(7, 1), t.Strings(1487)) << file;
    }
}

TEST_F(ExportFixture, TitlesAndHeadingsAreBoldAndFiguresKeepTheirDigitsShownWithTwoDecimals)
{
    settings.StaplesPropNrOfCol = 1;
    settings.ShowBuildingNetNeed = 1;
    store.SetStoredDataMem(0, 1, 6, 1234.5678f);  // Wh/m²
    settings.StaplesPropESort = 1;                 // kWh/m²
    office::Workbook book;
    office::Sheet& s = book.addSheet(QStringLiteral("Sheet1"));
    FillResultsSheet(res, s);
    for (const auto& [row, column] : {std::pair{2, 1}, {3, 2}, {3, 4}, {21, 1}, {22, 3}, {39, 1}, {44, 1}})
        EXPECT_TRUE(s.style(row, column).bold) << row << "," << column;
    for (const auto& [row, column] : {std::pair{40, 2}, {45, 4}, {4, 1}, {4, 2}})
        EXPECT_FALSE(s.style(row, column).bold) << row << "," << column;
    EXPECT_FLOAT_EQ(float(s.number(23, 4).value_or(0)), 1.2345678f);
    for (const auto& [row, column] : {std::pair{4, 2}, {23, 4}, {41, 3}, {47, 4}})
        EXPECT_EQ(s.style(row, column).numberFormat, QStringLiteral("0.00")) << row << "," << column;
    // The window is back at its own colours once the export is done.
    const QColor before = res.palette().color(QPalette::Window);
    prompt.file(std::nullopt);
    res.CopyToExcel_Click();
    EXPECT_EQ(res.palette().color(QPalette::Window), before);
}

// Whole-building units follow the floor area: 10 W/m² and 1000 Wh/m² per set at 600 and 2400 m².
TEST_F(ExportFixture, WholeBuildingFiguresAtTwoFloorAreas)
{
    settings.StaplesPropNrOfCol = 1;
    settings.StaplesPropPSort = 3;  // kW
    settings.StaplesPropESort = 5;  // kWh
    for (const float area : {600.0f, 2400.0f}) {
        res.sources().totalArea = [area] { return area; };
        office::Workbook book;
        office::Sheet& s = book.addSheet(QStringLiteral("Sheet1"));
        FillResultsSheet(res, s);
        EXPECT_DOUBLE_EQ(s.number(4, 4).value_or(0), 10.0 * area / 1000.0) << area;    // kW of the building
        EXPECT_DOUBLE_EQ(s.number(23, 4).value_or(0), 1000.0 * area / 1000.0) << area; // kWh of the building
    }
}
