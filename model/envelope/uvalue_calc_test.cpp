/*
 * Checks the U-value sums against worked numbers, and the construction file through bytes written
 * and read back in memory. A small material library and two helpers build the layer constructions,
 * mostly starting from surfaces of 0.04 and 0.13 m²K/W. Many tests run a table of cases and attach
 * the case's name or input to the message, so a failure tells which row broke. The file tests
 * change bytes at fixed offsets, so they depend on the exact layout that WriteConstructionFile
 * produces.
 */
#include "model/envelope/uvalue_calc.h"

#include "core/numbers/number_format.h"
#include "model/envelope/building_values.h"
#include "model/envelope/material.h"
#include "model/envelope/test_support.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

#include <cstring>

using namespace kr7::envelope;
using kr7::BinaryFile;
using kr7::envelope::testing::readFrom;
using kr7::envelope::testing::written;

namespace {

// A fixed locale keeps the expected texts, with their decimal point, independent of the machine's
// settings.
const QLocale C(QLocale::C);

// 0 concrete, 1 insulation (λ 0.04), 2 air gap, 3 a board of 0.5 m²K/W, 4 a material without λ.
Material library()
{
    // The entry numbers are what the tests pass as nr to put, so reordering the entries changes
    // what the constructions are made of.
    Material m;
    auto set = [&](int n, std::int16_t type, float lambda) {
        m.Lists(n)->Types = type;
        m.Lists(n)->Lambda = lambda;
    };
    set(0, 0, 1.7f);
    set(1, 0, 0.04f);
    set(2, 1, 0);
    set(3, 2, 0.5f);
    set(4, 0, 0);
    m.NrOfMaterial = 5;
    return m;
}

LayerSlots surfaces(bool on = true)
{
    // The resistances are filled in even when the surfaces are off, so a sum of 0 shows that Exist
    // decides and not the value.
    LayerSlots s = MakeLayerSlots();
    s(OuterSurfaceSlot).Exist = on;
    s(OuterSurfaceSlot).Tjocklek = 0.04f;
    s(InnerSurfaceSlot).Exist = on;
    s(InnerSurfaceSlot).Tjocklek = 0.13f;
    return s;
}

void put(LayerSlots& s, int row, std::int16_t nr, float mm)
{
    // All three fields are needed: a row without Exist is skipped by the sum whatever its
    // material.
    s(row).Exist = true;
    s(row).nr = nr;
    s(row).Tjocklek = mm;
}

}  // namespace

TEST(LayerUValue, CaptionOfTheExamples)
{
    Material m = library();
    LayerSlots none = surfaces(false);
    // Nothing exists, so the sum is 0 and the caption is the placeholder.
    EXPECT_EQ(UValueCaption(LayerResistanceSum(none, m), C), "-*-");
    LayerSlots only = surfaces();
    // 0.04 + 0.13 = 0.17, and 1 / 0.17 = 5.882 is cut to two decimals.
    EXPECT_EQ(UValueCaption(LayerResistanceSum(only, m), C), "5.88");
    LayerSlots wall = surfaces();
    put(wall, 0, 1, 100);
    // 100 mm at 0.04 W/mK adds 0.1 / 0.04 = 2.5 to the surfaces' 0.17.
    EXPECT_NEAR(LayerResistanceSum(wall, m), 2.67f, 1e-6);
    EXPECT_EQ(UValueCaption(LayerResistanceSum(wall, m), C), "0.374");  // cut, not rounded to 0.375
    EXPECT_EQ(UValueCaption(LayerResistanceSum(wall, m), QLocale(QLocale::Swedish)), "0,374");
    LayerSlots fixed = surfaces();
    put(fixed, 3, 3, 12);
    // The board adds its 0.5 as it stands; the 12 mm must not enter the sum.
    EXPECT_NEAR(LayerResistanceSum(fixed, m), 0.67f, 1e-6);
    LayerSlots noLambda = surfaces();
    put(noLambda, 0, 4, 50);
    // The sum becomes 1e20, so the caption is a cut 0 and not the placeholder for an empty
    // construction.
    EXPECT_EQ(UValueCaption(LayerResistanceSum(noLambda, m), C), "0");
}

TEST(LayerUValue, CutsByMagnitude)
{
    // One value for each band: 0.3745 loses its fourth decimal, 5.882 its third and 12.484 its
    // second. Rounding would give 12.5 in the last.
    EXPECT_FLOAT_EQ(TruncatedUValue(1 / 0.3745f), 0.374f);
    EXPECT_FLOAT_EQ(TruncatedUValue(0.17f), 5.88f);
    EXPECT_FLOAT_EQ(TruncatedUValue(0.0801f), 12.4f);
    EXPECT_FLOAT_EQ(TruncatedUValue(0), 0);
}

TEST(LayerUValue, AirGapTable)
{
    struct Case {
        float d, r;
    };
    // The values sit on the limits and just beside them, because a limit belongs to the band below
    // it: 7 and 7.5 mm differ, 20 and 30 mm do not.
    for (const Case c : {Case{0.5f, 0}, Case{1, 0.11f}, Case{7, 0.11f}, Case{7.5f, 0.14f}, Case{15, 0.14f},
                         Case{20, 0.16f}, Case{30, 0.16f}, Case{100, 0.17f}, Case{101, 0.175f}})
        EXPECT_FLOAT_EQ(AirGapResistance(c.d), c.r) << c.d;
}

TEST(LayerUValue, AirGapsCountBetweenMaterialsOnly)
{
    Material m = library();
    // The surfaces and the concrete come to about 0.288, so what a case finds above that is the
    // gap's own share.
    const float base = 0.17f + 2 * 0.1f / 1.7f;  // two 100 mm concrete rows and the surfaces
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> gaps;  // row, mm
        int firstConcrete, secondConcrete;
        float added;
    };
    // The gaps that add 0 fail for different reasons: row 0 has nothing before it, row 11 and row
    // 4 have nothing behind them, and the 0.5 mm gap is closed but too thin.
    const std::vector<Case> cases = {
        {"one 20 mm gap", {{2, 20}}, 1, 3, 0.16f},
        {"two 5 mm gaps are one 10 mm gap", {{2, 5}, {3, 5}}, 1, 4, 0.14f},
        {"empty rows are skipped", {{3, 20}}, 1, 5, 0.16f},
        {"a gap in row 0", {{0, 20}}, 1, 3, 0},
        {"a gap in row 11", {{11, 20}}, 1, 3, 0},
        {"nothing on the indoor side", {{4, 20}}, 1, 3, 0},
        {"below 1 mm", {{2, 0.5f}}, 1, 3, 0},
        {"exactly 7 mm", {{2, 7}}, 1, 3, 0.11f},
        {"exactly 100 mm", {{2, 100}}, 1, 3, 0.17f},
    };
    for (const Case& c : cases) {
        LayerSlots s = surfaces();
        put(s, c.firstConcrete, 0, 100);
        put(s, c.secondConcrete, 0, 100);
        // Material 2 is the library's air gap; the row and thickness come from the case.
        for (auto [row, mm] : c.gaps)
            put(s, row, 2, mm);
        // The tolerance allows for single-precision sums added in another order than the base, and
        // is far below the smallest step of the gap table, 0.005.
        EXPECT_NEAR(LayerResistanceSum(s, m), base + c.added, 1e-5) << c.what;
    }
}

TEST(ConstructionFile, TwelveLayersSurviveTheirFile)
{
    ConstructionFileContent c;
    c.outerOn = false;
    c.outerResistance = 0.05f;
    c.innerResistance = 0.12f;
    // Names, numbers and thicknesses differ from row to row, so a slot that came back one row off
    // would be noticed.
    for (int i = 0; i < LayerRows; ++i) {
        c.rowName[i] = QStringLiteral("Lager %1 åäö").arg(i);
        c.rowThickness[i] = 10.5f + i;
        c.rows[i].nr = std::int16_t(i + 3);
        c.rows[i].Exist = true;
        c.rows[i].Editerad = i % 2 == 0;
        c.rows[i].Tjocklek = 10.5f + i;
    }
    const QByteArray bytes = written([&](BinaryFile& f) { WriteConstructionFile(f, c); });
    // Twelve records, then the first row's once more with its own slot.
    qint64 size = 14 + c.rowName[0].size() + 1 + 14;
    // Each record takes its name, one closing byte and 14 bytes of numbers and switches. With the
    // 14-byte header the names used here make 354 bytes in all.
    for (const QString& name : c.rowName)
        size += name.size() + 1 + 14;
    EXPECT_EQ(bytes.size(), size);
    // The count follows two switches of 2 bytes and two resistances of 4, which puts its low byte
    // at offset 12.
    EXPECT_EQ(bytes[12], char(13));

    ConstructionFileContent back;
    bool ok = false;
    readFrom(bytes, [&](BinaryFile& f) { ok = ReadConstructionFile(f, back); });
    // The loop below would only repeat the failure, so the test stops here when the read fails.
    ASSERT_TRUE(ok);
    EXPECT_FALSE(back.outerOn);
    EXPECT_FLOAT_EQ(back.outerResistance, 0.05f);
    EXPECT_TRUE(back.innerOn);
    EXPECT_FLOAT_EQ(back.innerResistance, 0.12f);
    for (int i = 0; i < LayerRows; ++i) {
        EXPECT_EQ(back.rowName[i], c.rowName[i]);
        EXPECT_FLOAT_EQ(back.rowThickness[i], c.rowThickness[i]);
        // Row 0 comes back through the thirteenth record and the others through the record before
        // their own.
        EXPECT_EQ(back.rows[i].nr, i + 3) << i;  // row 0 included
        EXPECT_TRUE(back.rows[i].Exist);
        EXPECT_EQ(back.rows[i].Editerad, i % 2 == 0);
        EXPECT_FLOAT_EQ(back.rows[i].Tjocklek, 10.5f + i);
    }
}

// A file of the twelve-record layout carries in record i the slot of row i + 1 and in the last record
// the inner surface: its rows come back in their places and the first row keeps its slot.
TEST(ConstructionFile, TheTwelveRecordLayoutReadsIntoTheRowsAfterTheFirst)
{
    const QByteArray bytes = written([](BinaryFile& f) {
        f.writeInteger(1);
        f.writeSingle(0.04f);
        f.writeInteger(1);
        f.writeSingle(0.13f);
        // A count of twelve tells the reader that no record with the first row's slot follows.
        f.writeInteger(LayerRows);
        for (int i = 0; i < LayerRows; ++i) {
            f.writeCodedString(QStringLiteral("Rad %1").arg(i));
            f.writeSingle(float(i));
            const bool inner = i == LayerRows - 1;
            // Material and thickness carry the number of the row they belong to, so record 0 holds
            // 21 and 101 for row 1.
            f.writeInteger(inner ? 0 : std::int16_t(20 + i + 1));  // material of row i + 1
            f.writeBoolean(true);
            f.writeBoolean(false);
            f.writeSingle(inner ? 0.13f : float(100 + i + 1));
        }
    });
    ConstructionFileContent back;
    // These values are set before the read, to show that a slot the file lacks stays as the caller
    // had it.
    back.rows[0].nr = 7;
    back.rows[0].Tjocklek = 55;
    bool ok = false;
    readFrom(bytes, [&](BinaryFile& f) { ok = ReadConstructionFile(f, back); });
    ASSERT_TRUE(ok);
    EXPECT_FALSE(back.slotRead[0]);
    EXPECT_EQ(back.rows[0].nr, 7);
    EXPECT_FLOAT_EQ(back.rows[0].Tjocklek, 55);
    for (int r = 1; r < LayerRows; ++r) {
        EXPECT_TRUE(back.slotRead[r]) << r;
        EXPECT_EQ(back.rows[r].nr, 20 + r) << r;
        EXPECT_FLOAT_EQ(back.rows[r].Tjocklek, float(100 + r)) << r;
        // Names are not shifted as the slots are: record r names row r.
        EXPECT_EQ(back.rowName[r], QStringLiteral("Rad %1").arg(r));
    }
    EXPECT_TRUE(back.innerOn);
    EXPECT_FLOAT_EQ(back.innerResistance, 0.13f);
}

TEST(ConstructionFile, DamagedFileChangesNothing)
{
    ConstructionFileContent c;
    c.rowName[0] = "Betong";
    const QByteArray good = written([&](BinaryFile& f) { WriteConstructionFile(f, c); });
    QByteArray tooMany = good;
    // One more than the highest count accepted, so the read ends before the first record.
    tooMany[12] = 14;  // record count 14
    // The cut falls inside the last Single. Everything before it has been read by then, which
    // makes this the hardest case for leaving the target unchanged.
    QByteArray cut = good.left(good.size() - 3);
    // The outer surface resistance no number, a layer's thickness infinite: before, such a file was read
    // and the construction's U-value became no number.
    QByteArray noResistance = good;
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // Offset 2 is just behind the outer surface's switch. Taking data() of the copy detaches it,
    // so the bytes in good stay as they were.
    std::memcpy(noResistance.data() + 2, &nan, 4);
    QByteArray endlessLayer = good;
    const qsizetype thickness = 14 + 7;  // after the header and the first row's name "Betong" with its 0
    std::memcpy(endlessLayer.data() + thickness, &inf, 4);
    for (const QByteArray& bytes : {tooMany, cut, noResistance, endlessLayer}) {
        ConstructionFileContent target;
        target.rowName[0] = "kvar";
        // Starts as true, so the check passes only if the read really returned false.
        bool ok = true;
        readFrom(bytes, [&](BinaryFile& f) { ok = ReadConstructionFile(f, target); });
        EXPECT_FALSE(ok);
        // The damaged files carry "Betong" as the first name, so "kvar" shows that nothing was
        // copied over.
        EXPECT_EQ(target.rowName[0], "kvar");
    }
}

TEST(SlabOnGround, ExamplesOfTheStandardRelations)
{
    struct Case {
        const char* what;
        SlabOnGroundInput in;
        const char* B;
        const char* d;
        const char* U;
    };
    SlabOnGroundInput defaults;
    // A low width and a high floor resistance make d = 1.4 * 4.03 = 5.642 larger than B = 1, which
    // leads to the relation without the logarithm.
    SlabOnGroundInput small = defaults;
    small.area = 10;
    small.perimeter = 20;
    small.rf = SlabRfOption(2);
    small.lambda = SlabLambdaOption(0);
    // B falls to 0 instead of being divided by zero, and U is then lambda / d = 2.3 / 2.599 =
    // 0.88496.
    SlabOnGroundInput noPerimeter = defaults;
    noPerimeter.perimeter = 0;
    // In input mode 1 a U-value of 0 gives d = 0, and the logarithm's share is taken as 0.
    SlabOnGroundInput noUf = defaults;
    noUf.inputMode = 1;
    noUf.uf = 0;
    // Two larger slabs worked by hand: 20 × 30 m and 40 × 60 m with the default floor and ground.
    SlabOnGroundInput slab600 = defaults;
    // B = 1200 / 100 = 12, and d stays 2.599 as it does not depend on the size. U = 4.6 / 40.298 *
    // ln(15.505) = 0.3129.
    slab600.area = 600;
    slab600.perimeter = 100;
    SlabOnGroundInput slab2400 = defaults;
    slab2400.area = 2400;
    slab2400.perimeter = 200;
    const std::vector<Case> cases = {
        {"600 m² slab", slab600, "12.00", "2.60", "0.31290"},
        {"2400 m² slab", slab2400, "24.00", "2.60", "0.20061"},
        {"defaults", defaults, "4.68", "2.60", "0.50400"},
        {"small thick slab", small, "1.00", "5.64", "0.22955"},
        {"no perimeter", noPerimeter, "0.00", "2.60", "0.88496"},
        {"given Uf of 0", noUf, "4.68", "0.00", "0.00000"},
    };
    // Comparing formatted texts fixes the number of decimals that must agree.
    for (const Case& c : cases) {
        const SlabOnGroundResult r = SlabUValue(c.in);
        EXPECT_EQ(kr7::Format(r.B, "0.00", C), c.B) << c.what;
        EXPECT_EQ(kr7::Format(r.d, "0.00", C), c.d) << c.what;
        EXPECT_EQ(kr7::Format(r.U, "0.00000", C), c.U) << c.what;
    }
    EXPECT_TRUE(SlabUValue(defaults).ufFromResistances);
    // The default resistances add up to 1.13, and 1 / 1.13 = 0.885 is cut or rounded by the
    // format, not by SlabUValue.
    EXPECT_EQ(kr7::Format(SlabUValue(defaults).uf, "0.00", C), "0.88");
}

TEST(WindowTypeValues, RangesAndSigns)
{
    // Both decimal signs are tried under both locales, so each text is once in the locale's own
    // form and once in need of replacement.
    for (const QLocale& l : {QLocale(QLocale::C), QLocale(QLocale::Swedish)}) {
        EXPECT_DOUBLE_EQ(WindowTypeValue("1,1-1,3", l), 1.2);
        EXPECT_DOUBLE_EQ(WindowTypeValue("1.1-1.3", l), 1.2);
        // The minus stands first and must not be taken for the dash of a range.
        EXPECT_DOUBLE_EQ(WindowTypeValue("-0,5", l), -0.5);
        EXPECT_DOUBLE_EQ(WindowTypeValue("0,75", l), 0.75);
        EXPECT_DOUBLE_EQ(WindowTypeValue("", l), 0);
    }
}

TEST(ApplyLayerUValue, FacadesAndTheirGrouping)
{
    // East and west vary because they are the pair that decides the grouping when south and north
    // are written.
    struct Case {
        const char* what;
        UValueParts parts;
        float east, west;
        std::int16_t groupingBefore, groupingAfter;
        std::array<float, 4> facades;  // after
    };
    const float v = 0.25f;
    const std::vector<Case> cases = {
        {"south and north, east equals west", {false, true, false, false, true, false}, 0.3f, 0.3f, 1, 2,
         {v, 0.3f, 0.3f, v}},
        {"south and north, east differs", {false, true, false, false, true, false}, 0.3f, 0.35f, 1, 4,
         {v, 0.3f, 0.35f, v}},
        {"south, north and east", {false, true, true, false, true, false}, 0.3f, 0.3f, 1, 2, {v, 0.3f, 0.3f, v}},
        {"all four keep the grouping", {false, true, true, true, true, false}, 0.3f, 0.3f, 2, 2, {v, v, v, v}},
        {"one facade", {false, false, false, true, false, false}, 0.3f, 0.3f, 1, 4, {0.5f, 0.3f, v, 0.5f}},
        {"roof only", {true, false, false, false, false, false}, 0.3f, 0.3f, 1, 1, {0.5f, 0.3f, 0.3f, 0.5f}},
    };
    for (const Case& c : cases) {
        BuildingValues b;
        // South and north start at 0.5, apart from both v and the 0.3 of the other pair, so an
        // unwritten facade can be told from a written one.
        for (int f = 0; f <= 3; ++f)
            b.Kr_Wall(f, 2) = 0.5f;
        b.Kr_Wall(1, 2) = c.east;
        b.Kr_Wall(2, 2) = c.west;
        b.Bl_Wall(2) = c.groupingBefore;
        // The store is built from references into b, so the call changes b itself, including the
        // grouping in Bl_Wall(2).
        EXPECT_TRUE(ApplyLayerUValue(v, c.parts, {b.Kr_Roof, b.Kr_Base, b.Kr_Wall, b.Bl_Wall(2)})) << c.what;
        EXPECT_EQ(b.Bl_Wall(2), c.groupingAfter) << c.what;
        for (int f = 0; f <= 3; ++f)
            EXPECT_FLOAT_EQ(b.Kr_Wall(f, 2), c.facades[f]) << c.what << " facade " << f;
        // The roof of a new b is expected to be 0 unless its part was ticked.
        EXPECT_FLOAT_EQ(b.Kr_Roof(2), c.parts[0] ? v : 0) << c.what;
    }
    BuildingValues b;
    // With no part ticked the function reports that nothing was written.
    EXPECT_FALSE(ApplyLayerUValue(v, {}, {b.Kr_Roof, b.Kr_Base, b.Kr_Wall, b.Bl_Wall(2)}));
}

// Opened over the wall window, the layer calculator ticks the facades of the U-value box that has the
// focus there, by the option the wall window shows.
TEST(WallWindowFacades, ByTheOptionAndTheBoxWithTheFocus)
{
    struct Case {
        int option;
        const char* focus;
        std::array<bool, 4> facades;  // south, east, west, north
    };
    // With option 1 the focus is ignored, even on "Ok". With 2 and 4 a box that belongs to the
    // other option ticks nothing, and the row number behind the underscore makes no difference.
    const Case cases[] = {
        {1, "v0_2", {true, true, true, true}},   {1, "Ok", {true, true, true, true}},
        {2, "vns0_2", {true, false, false, true}}, {2, "vov0_2", {false, true, true, false}},
        {2, "vns0_0", {true, false, false, true}}, {2, "vs0_2", {false, false, false, false}},
        {4, "vs0_2", {true, false, false, false}}, {4, "vo0_2", {false, true, false, false}},
        {4, "vv0_1", {false, false, true, false}}, {4, "vn0_2", {false, false, false, true}},
        {4, "vns0_2", {false, false, false, false}}, {0, "vs0_2", {false, false, false, false}},
        {4, "", {false, false, false, false}},
    };
    for (const Case& c : cases) {
        const UValueParts parts = WallWindowFacades(c.option, QString::fromLatin1(c.focus));
        // The wall window has no say over roof and slab, so their elements stay false in all
        // cases.
        EXPECT_FALSE(parts[0]) << c.option << " " << c.focus;
        EXPECT_FALSE(parts[5]) << c.option << " " << c.focus;
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(parts[std::size_t(f + 1)], c.facades[std::size_t(f)]) << c.option << " " << c.focus << " " << f;
    }
}

TEST(LayerUValue, ConductanceOfOneLayer)
{
    // 1 / (100 / 1000) = 10; the tiny addend for zero thickness must not show in three decimals.
    EXPECT_EQ(kr7::Format(LayerConductance(100, 1), "0.000", C), "10.000");
    EXPECT_GT(LayerConductance(0, 1), 1e20);
}

TEST(StandardSolarProtection, ByChoiceAndFacade)
{
    // The temperatures -2 and 12 are passed to show that the awning keeps its own limits of 15 and
    // 17.
    const auto awningNorth = StandardSolarProtection(4, 4, -2, 12);
    // The optional must hold a value before the lines below reach through it.
    ASSERT_TRUE(awningNorth);
    EXPECT_FLOAT_EQ(awningNorth->winterDirect, 1);
    EXPECT_FLOAT_EQ(awningNorth->winterDiffuse, 1);
    EXPECT_FLOAT_EQ(awningNorth->winterLimit, 15);
    EXPECT_FLOAT_EQ(awningNorth->summerLimit, 17);
    EXPECT_FLOAT_EQ(awningNorth->summerDirect, 0.5f);
    EXPECT_FLOAT_EQ(awningNorth->summerDiffuse, 0.5f);
    const auto film = StandardSolarProtection(1, 2, -2, 12);
    EXPECT_FLOAT_EQ(film->summerDirect, 0.5f);
    EXPECT_FLOAT_EQ(film->winterLimit, -2);
    EXPECT_FLOAT_EQ(film->summerLimit, 12);
    // Facade 3 reads the third table row. For the awning this row differs from the second by just
    // 0.01 in the summer direct factor, so an index off by one would still be caught.
    EXPECT_FLOAT_EQ(StandardSolarProtection(2, 3, 0, 0)->summerDirect, 0.32f);
    EXPECT_FLOAT_EQ(StandardSolarProtection(4, 3, 0, 0)->summerDirect, 0.89f);
    // Without protection the limits are the fixed 0 and 10, whatever temperatures are given.
    EXPECT_FLOAT_EQ(StandardSolarProtection(0, 1, 5, 5)->summerLimit, 10);
    // Choice 5 has no table, so the result is empty.
    EXPECT_FALSE(StandardSolarProtection(5, 1, 0, 0));
}
