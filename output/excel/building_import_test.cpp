#include "output/excel/building_import.h"

#include "core/testing/paths.h"
#include "core/ui/test_texts.h"
#include "model/climate/sveby16_places.h"
#include "model/project/project_model.h"
#include "output/office/workbook.h"

#include <QDir>
#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A complete sheet in one column: every row the import reads holds a valid value.
office::Sheet FullSheet(int column = 6)
{
    office::Sheet s(QStringLiteral("BYGGNAD"));
    auto set = [&](int row, double v) { s.setNumber(row, column, v); };
    set(4, 600);
    set(6, 1800);
    set(7, 2);
    set(8, 0.15);
    set(9, 0.2);
    for (int f = 0; f <= 3; ++f) {
        set(14 + f, 100 + f);
        set(18 + f, 0.3f + 0.01f * f);
        set(22 + f, 1 + f % 3);
        set(27 + f, 10 + f);
        set(31 + f, 70);
        set(35 + f, 1.2);
        set(39 + f, 60);
    }
    set(72, 300);
    set(73, 0.13);
    set(74, 3);
    set(75, 4);
    set(76, 80);
    set(77, 1.4);
    set(78, 60);
    set(87, 310);
    set(88, 0.15);
    set(89, 8);
    s.setText(99, column, QStringLiteral("Mora"));
    return s;
}

TEST(BuildingImport, TheLayoutOptionsPickColumnsFToI)
{
    EXPECT_EQ(ImportValueColumn(0), QLatin1Char('F'));
    EXPECT_EQ(ImportValueColumn(1), QLatin1Char('G'));  // "Tuning values"
    EXPECT_EQ(ImportValueColumn(2), QLatin1Char('H'));
    EXPECT_EQ(ImportValueColumn(3), QLatin1Char('I'));
}

TEST(BuildingImport, AFullColumnReadsWithItsConversions)
{
    const std::optional<ImportedBuilding> b = ReadImportSheet(FullSheet(), QLatin1Char('F'));
    ASSERT_TRUE(b);
    EXPECT_FLOAT_EQ(b->Kr_Totalyta, 600);
    EXPECT_FLOAT_EQ(b->floorArea, 300);  // row 4 over row 7
    EXPECT_FLOAT_EQ(b->floors, 2);
    EXPECT_FLOAT_EQ(b->wall(1, 0), 101);
    EXPECT_FLOAT_EQ(b->wall(0, 1), 0.05f);
    EXPECT_FLOAT_EQ(b->wall(1, 1), 0.02f);
    EXPECT_FLOAT_EQ(b->wall(2, 1), 0.0075f);
    EXPECT_FLOAT_EQ(b->wall(3, 2), 0.33f);
    // Facade solar factors come in per cent, the roof window's as it stands.
    EXPECT_FLOAT_EQ(b->window(2, 1), 0.6f);
    EXPECT_FLOAT_EQ(b->roof(5), 60);
    EXPECT_FLOAT_EQ(b->roof(1), 0.0075f);  // the roof's heaviness is row 74, its U-value row 73
    EXPECT_FLOAT_EQ(b->roof(2), 0.13f);
    EXPECT_FLOAT_EQ(b->roof(6), 1.4f);
    EXPECT_FLOAT_EQ(b->baseTemp, 8);
    EXPECT_EQ(b->place, QStringLiteral("Mora"));
}

TEST(BuildingImport, TuningValuesReadColumnGOnly)
{
    office::Sheet s = FullSheet(7);
    s.setNumber(4, 6, 999);  // column F differs and is not read
    const std::optional<ImportedBuilding> g = ReadImportSheet(s, ImportValueColumn(1));
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(g->Kr_Totalyta, 600);
    ImportFault fault;
    EXPECT_FALSE(ReadImportSheet(s, ImportValueColumn(0), &fault));  // F holds row 4 only
    EXPECT_EQ(fault.cell, QStringLiteral("F7"));
}

TEST(BuildingImport, HeavinessCodesRoundHalvesToEvenAndMustBeOneToThree)
{
    struct Case {
        QVariant code;
        std::optional<float> stored;
    };
    const Case cases[] = {{2.5, 0.02f}, {1.5, 0.02f}, {0.6, 0.05f}, {3.4, 0.0075f}, {3.5, std::nullopt},
                          {0.5, std::nullopt}, {QVariant(), std::nullopt}, {QStringLiteral("tung"), std::nullopt},
                          {QStringLiteral("2,5"), 0.02f}, {1e9, std::nullopt}};
    for (const Case& c : cases) {
        office::Sheet s = FullSheet();
        if (!c.code.isValid())
            s.clear(23, 6);
        else if (c.code.typeId() == QMetaType::QString)
            s.setText(23, 6, c.code.toString());
        else
            s.setNumber(23, 6, c.code.toDouble());
        ImportFault fault;
        const std::optional<ImportedBuilding> b = ReadImportSheet(s, QLatin1Char('F'), &fault);
        const std::string what = c.code.toString().toStdString();
        ASSERT_EQ(b.has_value(), c.stored.has_value()) << what;
        if (b)
            EXPECT_FLOAT_EQ(b->wall(1, 1), *c.stored) << what;
        else
            EXPECT_EQ(fault.kind, ImportFault::BadHeaviness) << what;
    }
}

TEST(BuildingImport, EmptyNumbersAreZeroAndTextsThatAreNoNumberStopTheRead)
{
    office::Sheet s = FullSheet();
    s.clear(8, 6);
    s.setText(9, 6, QStringLiteral("0,25"));
    std::optional<ImportedBuilding> b = ReadImportSheet(s, QLatin1Char('F'));
    ASSERT_TRUE(b);
    EXPECT_FLOAT_EQ(b->Kr_Leaking, 0);
    EXPECT_FLOAT_EQ(b->Kr_Leaking2, 0.25f);

    s.setText(36, 6, QStringLiteral("ett"));
    ImportFault fault;
    EXPECT_FALSE(ReadImportSheet(s, QLatin1Char('F'), &fault));
    EXPECT_EQ(fault.kind, ImportFault::NotANumber);
    EXPECT_EQ(fault.cell, QStringLiteral("F36"));
    testing::MapTexts texts({{ImportNotANumberText, QStringLiteral("cell %1 holds no number.")}});
    EXPECT_EQ(ImportFaultText(fault, texts), QStringLiteral("cell F36 holds no number."));

    // An empty row 7 would divide the area by zero.
    s = FullSheet();
    s.clear(7, 6);
    EXPECT_FALSE(ReadImportSheet(s, QLatin1Char('F'), &fault));
    EXPECT_EQ(fault.kind, ImportFault::NoFloors);
    EXPECT_EQ(fault.cell, QStringLiteral("F7"));

    // A number of floors so close to 0 that the area per floor is no number the project can hold.
    s = FullSheet();
    s.setNumber(7, 6, 1e-38);
    EXPECT_FALSE(ReadImportSheet(s, QLatin1Char('F'), &fault));
    EXPECT_EQ(fault.kind, ImportFault::NoFloorArea);
    EXPECT_EQ(fault.cell, QStringLiteral("F7"));
}

TEST(BuildingImport, AnExactPlaceNameWinsOverAnEarlierPartialOneAndAnEmptyTextFindsNone)
{
    const QStringList names{QStringLiteral("Eskilstuna"), QStringLiteral("Hedemora"), QStringLiteral("Kil"),
                            QStringLiteral("Mora"), QStringLiteral("Österåker"), QStringLiteral("Österåker")};
    EXPECT_EQ(FindImportPlace(names, QStringLiteral("Mora")), 4);
    EXPECT_EQ(FindImportPlace(names, QStringLiteral("mORA")), 4);
    EXPECT_EQ(FindImportPlace(names, QStringLiteral("kil")), 3);
    EXPECT_EQ(FindImportPlace(names, QStringLiteral("dem")), 2);   // a part: the first that holds it
    EXPECT_EQ(FindImportPlace(names, QStringLiteral("Österåker")), 5);
    EXPECT_EQ(FindImportPlace(names, QString()), 0);
    EXPECT_EQ(FindImportPlace(names, QStringLiteral("  ")), 0);
    EXPECT_EQ(FindImportPlace(names, QStringLiteral("Kiruna")), 0);
    // A blank typed before or after the name in the cell still finds the town, not the place kept from before.
    EXPECT_EQ(FindImportPlace(names, QStringLiteral("Mora ")), 4);
    EXPECT_EQ(FindImportPlace(names, QStringLiteral(" Kil")), 3);
}

// In the program's own place table a town's full name can stand inside an earlier name: Mora in
// Hedemora, Kil in Eskilstuna, Köping in Enköping. The town typed in full gets its own climate.
TEST(BuildingImport, ATownTypedInFullFindsItselfInTheProgramsPlaceTable)
{
    QStringList names;
    for (int i = 0; i < Sveby16PlaceRowCount; ++i)
        names << QString::fromUtf8(Sveby16PlaceRows[i].name);
    for (const char* town : {"Mora", "Kil", "Köping", "Hedemora", "Eskilstuna", "Enköping"}) {
        const int n = FindImportPlace(names, QString::fromUtf8(town));
        ASSERT_GT(n, 0) << town;
        EXPECT_EQ(names[n - 1], QString::fromUtf8(town));
    }
}

TEST(BuildingImport, ApplyingStoresTheBuildingAndTheFixedValuesAndLeavesTheRest)
{
    ProjectModel p;
    p.building.Kr_Wall(0, 3) = 7;
    p.building.Kr_Window(4, 1) = 8;
    p.building.Kr_Floor(4) = 9;
    p.building.Kr_Leakfakt = 3;
    p.building.Kr_Roof(7) = 1;
    p.kr.Kr_BaseFloor_AirInfluence = 0.5f;
    p.kr.AreaPerPlaneMode = 1;
    const std::optional<ImportedBuilding> b = ReadImportSheet(FullSheet(), QLatin1Char('F'));
    ASSERT_TRUE(b);
    ApplyImportedBuilding(*b, p);
    const envelope::BuildingValues& v = p.building;
    EXPECT_FLOAT_EQ(v.Kr_Floor(0), 300);
    EXPECT_FLOAT_EQ(v.Kr_Floor(1), 600);
    EXPECT_FLOAT_EQ(v.Kr_Floor(2), 600);
    EXPECT_FLOAT_EQ(v.Kr_Floor(3), 2);
    EXPECT_EQ(p.kr.Bl_VolChange, -1);
    EXPECT_EQ(p.kr.AreaPerPlaneMode, 0);
    EXPECT_FLOAT_EQ(v.Kr_Base(1), -999);
    EXPECT_FLOAT_EQ(v.Kr_Roof(7), 0);
    EXPECT_FLOAT_EQ(v.Kr_Roof(8), 0);
    EXPECT_FLOAT_EQ(p.kr.Kr_BaseFloor_AirInfluence, 0);
    for (int j = 0; j <= 2; ++j)
        EXPECT_EQ(v.Bl_Wall(j), 4);
    for (int j = 0; j <= 3; ++j)
        EXPECT_EQ(v.Bl_Window(j), 4);
    const envelope::GroundSlab_Class& slab = p.envelope.ProjectEnvelope.Base.GroundSlab;
    EXPECT_FLOAT_EQ(slab.Area, 310);
    EXPECT_FLOAT_EQ(slab.Uval, 0.15f);
    EXPECT_FLOAT_EQ(slab.GroundTemp, 8);
    EXPECT_FLOAT_EQ(v.Kr_Base(0), 310);
    // What the layout does not name stays.
    EXPECT_FLOAT_EQ(v.Kr_Wall(0, 3), 7);
    EXPECT_FLOAT_EQ(v.Kr_Window(4, 1), 8);
    EXPECT_FLOAT_EQ(v.Kr_Floor(4), 9);
    EXPECT_FLOAT_EQ(v.Kr_Leakfakt, 3);
}

// The area per storey is the total floor area (m²) over the storeys; the two other floor entries take
// the total area itself. Checked by hand at a small and a large building.
TEST(BuildingImport, TheFloorAreasAtTwoBuildingSizes)
{
    const struct {
        double total, floors, perStorey;
    } cases[] = {{600, 2, 300}, {2400, 3, 800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        office::Sheet s = FullSheet();
        s.setNumber(4, 6, c.total);
        s.setNumber(7, 6, c.floors);
        const std::optional<ImportedBuilding> b = ReadImportSheet(s, QLatin1Char('F'));
        ASSERT_TRUE(b);
        ProjectModel p;
        ApplyImportedBuilding(*b, p);
        EXPECT_FLOAT_EQ(p.building.Kr_Totalyta, float(c.total));
        EXPECT_FLOAT_EQ(p.building.Kr_Floor(0), float(c.perStorey));
        EXPECT_FLOAT_EQ(p.building.Kr_Floor(1), float(c.total));
        EXPECT_FLOAT_EQ(p.building.Kr_Floor(2), float(c.total));
        EXPECT_FLOAT_EQ(p.building.Kr_Floor(3), float(c.floors));
        // U-values (W/m²K) and areas (m²) go in as they stand; the facade's g-value from per cent.
        EXPECT_FLOAT_EQ(p.building.Kr_Wall(0, 2), 0.3f);
        EXPECT_FLOAT_EQ(p.building.Kr_Window(0, 2), 1.2f);
        EXPECT_FLOAT_EQ(p.building.Kr_Window(0, 0), 10);
        EXPECT_FLOAT_EQ(p.building.Kr_Window(0, 1), 0.6f);
    }
}

TEST(BuildingImport, TheShippedSamplesReadInEveryLayout)
{
    const QDir folder(testing::sourcePath(QStringLiteral("data/Import")));
    for (const char* name : {"BYGGNAD [Svenska].xlsx", "BYGGNAD [English].xlsx"}) {
        QString error;
        const std::optional<office::Workbook> book = office::ReadXlsx(folder.filePath(QString::fromUtf8(name)), &error);
        ASSERT_TRUE(book) << name << ": " << error.toStdString();
        const office::Sheet* sheet = book->sheet(QString::fromLatin1(BuildingSheetName));
        ASSERT_NE(sheet, nullptr) << name;
        for (int option = 0; option < 4; ++option) {
            ImportFault fault;
            const std::optional<ImportedBuilding> b = ReadImportSheet(*sheet, ImportValueColumn(option), &fault);
            ASSERT_TRUE(b) << name << " " << option << ": " << fault.cell.toStdString();
            EXPECT_FLOAT_EQ(b->Kr_Totalyta, 600);
            EXPECT_FLOAT_EQ(b->floorArea, 300);
            EXPECT_EQ(b->place, QStringLiteral("Stockholm"));
        }
    }
}

}  // namespace
}  // namespace kr7
