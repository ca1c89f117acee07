/*
 * Pins down the arithmetic and the stored form of the facade and building results with GoogleTest.
 * A result holds area-weighted sums until an averaging call turns them into averages in the same
 * fields, so the building fixture is filled with products and most figures are checked after that
 * call. The file tests write a record to bytes, read it back and compare the fields, with a
 * scripted prompt collecting the messages. Expected numbers can be worked out by hand from the
 * inputs, so a changed rule shows up as a changed figure.
 */
#include "model/envelope/graph_result.h"

#include "core/base/errors.h"
#include "core/testing/scripted_prompt.h"
#include "model/envelope/building_values.h"
#include "model/envelope/omgivning.h"
#include "model/envelope/test_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kr7::envelope;
using kr7::BinaryFile;
using kr7::envelope::testing::readFrom;
using kr7::envelope::testing::TableTexts;
using kr7::envelope::testing::written;

// With no area there is nothing to divide by, so the averages are expected to fall back on neutral
// figures: a window proportion of 100 percent, solar factor and U-values 1, shading 0 and wall
// heaviness 0.02.
TEST(SimpleFacade, AveragesWithoutWindowsOrWall)
{
    WallSimple_Class w;
    w.CalcAverageMe();
    EXPECT_FLOAT_EQ(w.WindowProp, 100);
    EXPECT_FLOAT_EQ(w.WindowSolarfactor, 1);
    EXPECT_FLOAT_EQ(w.WindowUval, 1);
    EXPECT_FLOAT_EQ(w.WindowShade, 0);
    EXPECT_FLOAT_EQ(w.WindowShadeProp(4), 0);
    EXPECT_FLOAT_EQ(w.WallHeavy, 0.02f);
    EXPECT_FLOAT_EQ(w.WallUval, 1);
}

TEST(SimpleFacade, SummingAgainAfterClearGivesTheSameAverages)
{
    WallSimple_Class level1, level2, sum;
    level1.WallArea = 30;
    level1.WallUval = 0.2f;
    level1.WindowArea = 6;
    level1.WindowProp = 0.8f;
    level1.WindowUval = 1.1f;
    level2.WallArea = 10;
    level2.WallUval = 0.6f;
    level2.WindowArea = 2;
    level2.WindowProp = 0.9f;
    level2.WindowUval = 1.5f;
    // Only level2 has this shading, so the mean over both window areas is 2 x 12 / 8 = 3.
    level2.WindowShadeProp(4) = 12;
    // Averaging replaces the sums in place, so the second round gives the same figures only if
    // Clear wipes what the first one left behind.
    for (int round = 0; round < 2; ++round) {
        sum.Clear();
        sum.AddResult(level1);
        sum.AddResult(level2);
        sum.CalcAverageMe();
        // AddResult weights by area: (30 x 0.2 + 10 x 0.6) / 40 = 0.3.
        EXPECT_FLOAT_EQ(sum.WallUval, 0.3f);
        // Proportions go in as fractions and come out in percent: (6 x 0.8 + 2 x 0.9) / 8 = 0.825,
        // thus 82.5.
        EXPECT_FLOAT_EQ(sum.WindowProp, 82.5f);
        EXPECT_FLOAT_EQ(sum.WindowUval, 1.2f);
        EXPECT_FLOAT_EQ(sum.WindowShadeProp(4), 3);
        EXPECT_FLOAT_EQ(sum.WallArea, 40);
    }
}

TEST(SimpleFacade, ReadingStopsAtAnUnknownKey)
{
    kr7::testing::ScriptedPrompt prompt;
    const QByteArray bytes = written([&](BinaryFile& f) {
        f.writeCodedString("Name");
        f.writeCodedString("X");
        f.writeCodedString("WallArea");
        f.writeSingle(12);
        f.writeCodedString("Extra");
        f.writeSingle(1);
        f.writeCodedString("WallUval");
        f.writeSingle(0.3f);
        f.writeCodedString("GPCversEnd");
    });
    WallSimple_Class w;
    QString name;
    TableTexts texts;
    texts.table[9205] = "Okänd post.";
    readFrom(bytes, [&](BinaryFile& f) { w.FileWork(f, "load", name, prompt, &texts); });
    EXPECT_EQ(name, "X");
    EXPECT_FLOAT_EQ(w.WallArea, 12);
    // WallArea stood before the unknown key and is kept, while WallUval stood after it and stays
    // 0, so a stopped read leaves a partly filled record.
    EXPECT_FLOAT_EQ(w.WallUval, 0);
    // The message never quotes the file's bytes.
    EXPECT_EQ(prompt.messages(), QStringList{"Okänd post."});
}

namespace {

// The values are still sums, as CalcAverageMe expects them: U-value, heaviness, leakage and
// temperature times area. The wall's 0.3 x 400 = 120 averages back to 0.3, and a facade's
// WindowShade 5 over 10 m² to 0.5. FloorArea is 210 against a base of 200, which lets a test tell
// the two apart.
GraphResultClass building()
{
    GraphResultClass r;
    r.Clear();
    r.WallArea = 400;
    r.WallUval = 0.3f * 400;
    r.WallHeavy = 0.02f * 400;
    r.WallLeakage1 = 1.0f * 400;
    r.WallLeakage2 = 1.5f * 400;
    r.RoofArea = 200;
    r.RoofUVal = 0.1f * 200;
    r.BaseArea = 200;
    r.BaseUval = 0.2f * 200;
    r.BaseTemp = 8 * 200;
    r.FloorArea = 210;
    for (int s = 1; s <= 4; ++s) {
        r.Fasade(s).WallArea = 100;
        r.Fasade(s).WallUval = 30;
        r.Fasade(s).WindowArea = 10;
        r.Fasade(s).WindowUval = 12;
        r.Fasade(s).WindowShade = 5;
    }
    return r;
}

}  // namespace

TEST(GeometryResult, AveragesWithoutRoofWindows)
{
    GraphResultClass r = building();
    r.CalcAverageMe();
    EXPECT_FLOAT_EQ(r.WallUval, 0.3f);
    EXPECT_FLOAT_EQ(r.RoofUVal, 0.1f);
    // Without roof windows their averages take neutral values. The proportion is expected as 1
    // here, not as the 100 of a facade without windows.
    EXPECT_FLOAT_EQ(r.RoofWindowProp, 1);
    EXPECT_FLOAT_EQ(r.RoofWindowSolarfactor, 1);
    EXPECT_FLOAT_EQ(r.RoofWindowUval, 1);
    EXPECT_FLOAT_EQ(r.RoofWindowShade, 0);
    EXPECT_FLOAT_EQ(r.WindowOutshadeP(0, 5), 25);
    EXPECT_FLOAT_EQ(r.BaseTemp, 8);
    EXPECT_FLOAT_EQ(r.SheildArea, 600);
    // The shield joins wall and roof and weights their U-values by area, (120 + 20) / 600 = 0.233;
    // the base has no part in it.
    EXPECT_NEAR(r.SheildUval, (400 * 0.3 + 200 * 0.1) / 600, 1e-4);
    EXPECT_FLOAT_EQ(r.Fasade(2).WindowShade, 0.5f);
}

TEST(GeometryResult, EmptyPartsAverageToZeroInsteadOfDividingByZero)
{
    GraphResultClass r = building();
    r.RoofWindowArea = 200;  // a roof that is all window
    // The base's sums of 40 and 1600 stay in place over an area of 0, so an unguarded division
    // would give infinity.
    r.BaseArea = 0;
    r.CalcAverageMe();
    EXPECT_EQ(r.RoofUVal, 0);
    EXPECT_EQ(r.BaseUval, 0);
    EXPECT_EQ(r.BaseTemp, 0);
    EXPECT_TRUE(std::isfinite(r.SheildUval));
}

TEST(GeometryResult, SmallWallAreaChangesNothingAndSmallRoofGivesWallShield)
{
    GraphResultClass r;
    r.Clear();
    // The averaging passes over a wall this small: the sum 7 stays undivided and no shield area is
    // formed.
    r.WallArea = 0.04f;
    r.WallUval = 7;
    r.CalcAverageMe();
    EXPECT_EQ(r.WallUval, 7);
    EXPECT_EQ(r.SheildArea, 0);
    GraphResultClass s = building();
    // With a negligible roof the shield must equal the wall exactly, so not even the 0.04 m² may
    // be added to its 400.
    s.RoofArea = 0.04f;
    s.RoofUVal = 0;
    s.CalcAverageMe();
    EXPECT_EQ(s.SheildArea, s.WallArea);
    EXPECT_EQ(s.SheildUval, s.WallUval);
}

TEST(GeometryResult, LevelAveragesEachSumOverItsOwnArea)
{
    // Sums of a level with two bodies: 2 floors over 100 m² of plan, a base of 100 m² with UA 30 W/K,
    // 300 m³ of volume with a heaviness sum of 1.5e8, and a roof of the given area with UA 0.2 W/K per m².
    struct Case { float roof; float base; float roofU; float baseU; float heavy; };
    const Case cases[] = {
        {40, 100, 0.2f, 0.3f, 500000},  // roof and base
        {0, 100, 8, 0.3f, 500000},       // no roof: the base and the heaviness are still averaged
        {40, 0, 0.2f, 30, 500000},       // no base: the roof is averaged, the base sum stays
    };
    for (const Case& c : cases) {
        GraphResultClass r;
        r.Clear();
        r.FloorArea = 100;
        r.NrFloor = 200;
        r.RoofArea = c.roof;
        // The sum is 8 with or without a roof, so the two outcomes can be told apart: 8 / 40 gives
        // 0.2, and an undivided sum remains 8.
        r.RoofUVal = c.roof > 0 ? 0.2f * c.roof : 8;
        r.BaseArea = c.base;
        r.BaseUval = 30;
        r.Volume = 300;
        r.IndoorHeavy = 1.5e8f;
        // This averaging leaves the roof or base sum as it stands when the part has no area,
        // whereas CalcAverageMe sets an empty base to 0. The other figures are 200 / 100 = 2
        // floors and 1.5e8 / 300 = 500000.
        r.CalcAverageMe_Hor();
        EXPECT_FLOAT_EQ(r.NrFloor, 2) << c.roof << " " << c.base;
        EXPECT_FLOAT_EQ(r.RoofUVal, c.roofU) << c.roof << " " << c.base;
        EXPECT_FLOAT_EQ(r.BaseUval, c.baseU) << c.roof << " " << c.base;
        EXPECT_FLOAT_EQ(r.IndoorHeavy, c.heavy) << c.roof << " " << c.base;
    }
}

TEST(GeometryResult, SplitFasadeSpreadsWallsByThePlan)
{
    GraphResultClass r;
    r.Clear();
    r.WallArea = 400;
    r.WallUval = 0.5f;
    r.WallHeavy = 0.02f;
    for (int s = 1; s <= 4; ++s) {
        r.Fasade(s).WindowArea = 10;
        r.Fasade(s).WindowUval = 1;
    }
    // The record is both the target and the source, so the split has to work when the values it
    // reads belong to the object it changes. Equal plan figures give four walls of 400 / 4 = 100.
    r.SplitFasade(0.5f, 0.5f, r);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_FLOAT_EQ(r.Fasade(s).WallArea, 100);
    }
    // The opaque wall's U-value whole: (400 x 0.5 - 40 x 1) / (400 - 40).
    EXPECT_NEAR(r.Fasade(1).WallUval, 160.0 / 360.0, 1e-6);
    EXPECT_FLOAT_EQ(r.Fasade(1).WallHeavy, 0.017f);  // (8 - 40 * 0.05) / 360 to 2 digits
    // Windows covering the whole wall: the U-value is that of the windows, heaviness 0.05.
    r.WallArea = 40;
    // Four windows of 10 m² fill the 40 m² wall exactly, so no opaque area is left to divide by.
    r.SplitFasade(0.5f, 0.5f, r);
    EXPECT_FLOAT_EQ(r.Fasade(3).WallUval, 40);
    EXPECT_FLOAT_EQ(r.Fasade(3).WallHeavy, 0.05f);
    EXPECT_EQ(NormToKR7(1), 4);
    EXPECT_EQ(NormToKR7(3), 1);
    EXPECT_EQ(NormToKR7(9), 0);
}

TEST(GeometryResult, SetKR7DataWritesTheBuildingValues)
{
    GraphResultClass r = building();
    r.CalcAverageMe();
    r.Fasade(1).WindowShade = 0.5f;
    r.UserArea = 1234.56f;
    BuildingValues b;
    // These two are seeded with values that the checks below require to come through the call
    // unchanged.
    b.Kr_Roof(5) = 0.77f;
    b.Kr_Base(1) = 9;
    Omgivning omg;
    // The angle, the doors and the internal shade start away from their expected results, so the
    // checks fail if the call does not write them.
    omg.ByggnadsVinkel = 45;
    b.Kr_PortArea(2) = 3;
    b.Kr_PortUVal(3) = 1.2f;
    b.Kr_PortFlag(2) = 0;
    b.Lv_InternalShade = 0.4f;
    r.SetKR7_Data(b, omg);
    // The drawn facades are south, east, west and north, their doors are inside the wall values, and
    // the internal shading is not the drawing's: angle, separate doors and shading go back to 0.
    EXPECT_EQ(omg.ByggnadsVinkel, 0);
    for (int f = 0; f <= 3; ++f) {
        EXPECT_FLOAT_EQ(b.Kr_PortArea(f), 0) << f;
        EXPECT_FLOAT_EQ(b.Kr_PortUVal(f), 1.0f) << f;
        EXPECT_EQ(b.Kr_PortFlag(f), 1) << f;
    }
    EXPECT_FLOAT_EQ(b.Lv_InternalShade, 0);
    EXPECT_EQ(b.Bl_Avskuggning(0), 1);
    EXPECT_EQ(b.Bl_Avskuggning(1), 1);  // 0.5 exactly counts as shaded
    EXPECT_FLOAT_EQ(b.Kr_Base(0), 210);  // the floor area, whatever the base area
    EXPECT_FLOAT_EQ(b.Kr_Base(1), 9);
    EXPECT_FLOAT_EQ(b.Kr_Totalyta, 1234.56f);  // as drawn, not cut to three digits
    EXPECT_FLOAT_EQ(b.Kr_Roof(3), 0);
    EXPECT_FLOAT_EQ(b.Kr_Roof(5), 0.77f);
    EXPECT_FLOAT_EQ(b.Kr_ShadeOnTemp(0, 1), 25);
    EXPECT_NEAR(b.Kr_Leakfakt, 0.5 / std::sqrt(20.0) * 100, 1e-3);
    // The factor was 0.5 / 4.472 x 100 = 11.18 after the first call; with this leakage it must be
    // overwritten by 0, not left standing.
    r.WallLeakage1 = 0.01f;
    r.SetKR7_Data(b, omg);
    EXPECT_EQ(b.Kr_Leakfakt, 0);
}

TEST(GeometryResult, FiledRecordReadsBackWithFacadeSubRecords)
{
    kr7::testing::ScriptedPrompt prompt;
    GraphResultClass r = building();
    r.Name = "Rev";
    r.MyNr = 3;
    r.RevideratData(25) = 1;
    r.RevideratData(26) = 1;
    r.Fasade(5).SolarArea = 0.25f;
    const QByteArray bytes = written([&](BinaryFile& f) { r.FileWork(f, "Save", prompt); });
    GraphResultClass back;
    back.Name = "Rev";
    // Element 26 gets a value that was not saved: the load must replace element 25 and leave this
    // one alone.
    back.RevideratData(26) = 7;
    readFrom(bytes, [&](BinaryFile& f) { back.FileWork(f, "load", prompt); });
    EXPECT_TRUE(prompt.messages().isEmpty());
    EXPECT_EQ(back.MyNr, 3);
    EXPECT_EQ(back.Name, "Rev");
    EXPECT_FLOAT_EQ(back.Fasade(5).SolarArea, 0.25f);
    EXPECT_FLOAT_EQ(back.Fasade(2).WindowUval, 12);
    EXPECT_EQ(back.RevideratData(25), 1);
    EXPECT_EQ(back.RevideratData(26), 7);
    EXPECT_FLOAT_EQ(back.BaseTemp, r.BaseTemp);
    // Here element 26 is 7 where r had 1, yet the bytes are equal, so that element's value is not
    // part of what is saved. The mode word is also accepted as both Save and save.
    EXPECT_EQ(written([&](BinaryFile& f) { back.FileWork(f, "save", prompt); }), bytes);

    GraphResultClass cut;
    cut.Name = "Rev";
    TableTexts texts;
    texts.table[9206] = "Slutar för tidigt.";
    // Cutting 12 bytes takes away the end of the record, which must be reported as text 9206. The
    // prompt is shared with the complete load, which left no message, so the list holds this one
    // alone.
    readFrom(bytes.left(bytes.size() - 12), [&](BinaryFile& f) { cut.FileWork(f, "load", prompt, &texts); });
    EXPECT_EQ(prompt.messages(), QStringList{"Slutar för tidigt."});
}

TEST(GeometryResult, RevisionRowsOutsideTheTableAreAnError)
{
    kr7::testing::ScriptedPrompt prompt;
    const QByteArray bytes = written([&](BinaryFile& f) {
        f.writeCodedString("Unknown");
        f.writeCodedString("Multi-Steps,RevideratData");
        // The bounds 0 and 201 come from the file, and the load has to end in an exception when
        // they do not suit the table.
        f.writeInteger(0);
        f.writeInteger(201);
    });
    GraphResultClass r;
    EXPECT_THROW(readFrom(bytes, [&](BinaryFile& f) { r.FileWork(f, "load", prompt); }), kr7::SubscriptError);
}
