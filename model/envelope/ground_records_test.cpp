#include "model/envelope/building_sheild.h"
#include "model/envelope/ground_records.h"

#include "core/base/errors.h"
#include "core/testing/paths.h"
#include "model/envelope/test_support.h"

#include <QFile>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace kr7::envelope;
using kr7::BinaryFile;
using kr7::envelope::testing::readFrom;
using kr7::envelope::testing::written;

TEST(GroundRecords, NewBasementHasFlatSetTemperature)
{
    Basement_Class b;
    for (int w = 1; w <= 2; ++w)
        for (int d = 1; d <= 2; ++d) {
            b.Different_Week = b.Different_Day = 1;
            EXPECT_FLOAT_EQ(b.Value(w, d).SetTemp(-100), 16);
            EXPECT_FLOAT_EQ(b.Value(w, d).SetTemp(100), 16);
            EXPECT_FLOAT_EQ(b.Value(w, d).SetTemp_Max, 16);
            EXPECT_FLOAT_EQ(b.Value(w, d).SetTemp_Min, 16);
        }
    EXPECT_EQ(b.GroundSlabAuto, 1);
}

TEST(GroundRecords, SetTempCurveFollowsTheFallingLine)
{
    Basement_Value_Class v;
    v.BasementTemp_High = 18;
    v.BasementTemp_Low = 12;
    v.OutDoorTemp_High = 10;
    v.OutDoorTemp_Low = -10;
    v.SetTempCurve();
    EXPECT_FLOAT_EQ(v.SetTemp(20), 18);
    EXPECT_FLOAT_EQ(v.SetTemp(0), 15);
    EXPECT_FLOAT_EQ(v.SetTemp(-20), 12);
    EXPECT_FLOAT_EQ(v.SetTemp(-21), 12);
    EXPECT_FLOAT_EQ(v.SetTemp_Max, 18);
    EXPECT_FLOAT_EQ(v.SetTemp_Min, 12);
    EXPECT_THROW(v.SetTemp(101), kr7::SubscriptError);
}

TEST(GroundRecords, NewFloorHeatingMediaCurve)
{
    FloorheatClass fh;
    Floorheat_Value_Class& v = fh.Value(1, 1);
    EXPECT_FLOAT_EQ(v.MediaTemp(-41), 22);
    EXPECT_FLOAT_EQ(v.MediaTemp(34), 32);
    EXPECT_FLOAT_EQ(v.MediaTemp(-3), 27);
    EXPECT_FLOAT_EQ(v.HeatingPower(0), 0);
}

TEST(GroundRecords, ValueSelectionExaminesOnlyTheFlaggedIndexes)
{
    Basement_Class b;
    EXPECT_EQ(&b.Value(2, 2), &b.Value(1, 1));
    EXPECT_EQ(&b.Value(0, 0), &b.Value(1, 1));
    b.Different_Week = 1;
    EXPECT_THROW(b.Value(3, 1), kr7::SubscriptError);
    EXPECT_EQ(&b.Value(2, 7), &b.Value(2, 1));
    b.Different_Week = 0;
    b.Different_Day = 1;
    EXPECT_EQ(&b.Value(9, 2), &b.Value(1, 2));
}

TEST(GroundRecords, CopyOfGoesThroughTheSourceSelection)
{
    Basement_Class src;
    src.Different_Week = src.Different_Day = 1;
    src.Value(1, 1).FromZone_Flow = 1.5f;
    src.Value(2, 2).FromZone_Flow = 9.0f;
    src.Different_Week = src.Different_Day = 0;
    Basement_Class dst;
    dst.CopyOf(src);
    dst.Different_Week = dst.Different_Day = 1;
    for (int w = 1; w <= 2; ++w)
        for (int d = 1; d <= 2; ++d)
            EXPECT_FLOAT_EQ(dst.Value(w, d).FromZone_Flow, 1.5f);
}

TEST(GroundRecords, RecordSizesAndRoundTrip)
{
    Area_Class a;
    GroundSlab_Class s;
    Basement_Value_Class bv;
    Floorheat_Value_Class fv;
    Basement_Class b;
    FloorheatClass fh;
    EXPECT_EQ(written([&](BinaryFile& f) { a.Save(f); }).size(), 12);
    EXPECT_EQ(written([&](BinaryFile& f) { s.Save(f); }).size(), 20);
    EXPECT_EQ(written([&](BinaryFile& f) { bv.Save(f); }).size(), 32);
    EXPECT_EQ(written([&](BinaryFile& f) { fv.Save(f); }).size(), 22);
    EXPECT_EQ(written([&](BinaryFile& f) { b.Save(f); }).size(), 186);
    EXPECT_EQ(written([&](BinaryFile& f) { fh.Save(f); }).size(), 112);

    BaseOfBuilding_Class base;
    base.Basement.Enabled = 1;
    base.Basement.Ground.SetValue(30, 0.3f);
    base.Basement.Different_Day = 1;
    base.Basement.Value(1, 2).HeatEl = 4;
    base.FloorHeat.PartOfGround = 0.5f;
    base.FloorHeat.Value(1, 1).CoolingEnabled = 1;
    base.FloorHeat.Value(1, 1).FloorTemp_HighAuto = 1;
    base.GroundSlab.GroundTemp = 8;
    const QByteArray bytes = written([&](BinaryFile& f) { base.Save(f); });
    ASSERT_EQ(bytes.size(), 318);
    BaseOfBuilding_Class back;
    back.Basement.Value(1, 1).BasementTemp_High = 30;
    back.Basement.Value(1, 1).SetTempCurve();
    EXPECT_EQ(readFrom(bytes, [&](BinaryFile& f) { back.load(f); }), 318);
    EXPECT_EQ(written([&](BinaryFile& f) { back.Save(f); }), bytes);
    EXPECT_FLOAT_EQ(back.Basement.Ground.UA, 9);
    EXPECT_FLOAT_EQ(back.Basement.Value(1, 2).HeatEl, 4);
    // The curve follows the values read, not what the record held before.
    EXPECT_FLOAT_EQ(back.Basement.Value(1, 1).SetTemp(100), 16);
}

// A record that held another project's curves takes the curves of the values it reads or copies.
TEST(GroundRecords, CurvesFollowTheValuesTakenByLoadAndCopy)
{
    BaseOfBuilding_Class source;
    Basement_Value_Class& sv = source.Basement.Value(1, 1);
    sv.BasementTemp_High = 18;
    sv.BasementTemp_Low = 10;
    sv.OutDoorTemp_High = 10;
    sv.OutDoorTemp_Low = -10;
    Floorheat_Value_Class& sf = source.FloorHeat.Value(1, 1);
    sf.FloorTemp_High = 40;
    sf.FloorTemp_Low = 20;
    sf.OutDoorTemp_High = 20;
    sf.OutDoorTemp_Low = -20;
    const QByteArray bytes = written([&](BinaryFile& f) { source.Save(f); });

    // Another project's curves: flat lines at 30 degrees and a heating power left by a calculation.
    auto previous = [] {
        auto base = std::make_unique<BaseOfBuilding_Class>();
        Basement_Value_Class& v = base->Basement.Value(1, 1);
        v.BasementTemp_High = v.BasementTemp_Low = 30;
        v.SetTempCurve();
        Floorheat_Value_Class& fv = base->FloorHeat.Value(1, 1);
        fv.FloorTemp_High = fv.FloorTemp_Low = 30;
        fv.SetMediaCurve();
        fv.HeatingPower(0) = 500;
        return base;
    };
    struct Case { const char* name; std::function<void(BaseOfBuilding_Class&)> take; };
    const Case cases[] = {
        {"load", [&](BaseOfBuilding_Class& b) { readFrom(bytes, [&](BinaryFile& f) { b.load(f); }); }},
        {"CopyOf", [&](BaseOfBuilding_Class& b) { b.CopyOf(source); }},
    };
    for (const Case& c : cases) {
        auto target = previous();
        c.take(*target);
        Basement_Value_Class& v = target->Basement.Value(1, 1);
        EXPECT_FLOAT_EQ(v.SetTemp(40), 18) << c.name;
        EXPECT_FLOAT_EQ(v.SetTemp(0), 14) << c.name;
        EXPECT_FLOAT_EQ(v.SetTemp(-40), 10) << c.name;
        EXPECT_FLOAT_EQ(v.SetTemp_Max, 18) << c.name;
        EXPECT_FLOAT_EQ(v.SetTemp_Min, 10) << c.name;
        Floorheat_Value_Class& fv = target->FloorHeat.Value(1, 1);
        // The media curve runs from the low floor temperature in the cold to the high one in the warm.
        EXPECT_FLOAT_EQ(fv.MediaTemp(40), 40) << c.name;
        EXPECT_FLOAT_EQ(fv.MediaTemp(0), 30) << c.name;
        EXPECT_FLOAT_EQ(fv.MediaTemp(-40), 20) << c.name;
        EXPECT_FLOAT_EQ(fv.MediaTemp_Max, 40) << c.name;
        EXPECT_FLOAT_EQ(fv.HeatingPower(0), 0) << c.name;
    }
}

TEST(GroundRecords, FloorHeatValueSetPutsTheIntegerBeforeTheLastSingle)
{
    Floorheat_Value_Class v;
    v.CoolingEnabled = -1;
    v.FloorTemp_HighAuto = 1.0f;
    const QByteArray bytes = written([&](BinaryFile& f) { v.Save(f); });
    EXPECT_EQ(bytes.mid(16, 2), QByteArray("\xFF\xFF", 2));
    EXPECT_EQ(bytes.mid(18, 4), QByteArray("\x00\x00\x80\x3F", 4));
}

// ------------------------------------------------------------------ envelope aggregate

TEST(Envelope, NewAggregateSaves1070BytesAndRoundTrips)
{
    BuildingSheild_Class e;
    EXPECT_EQ(e.NrOfWall(), 4);
    e.Wall(2).UA_In = 3.5f;
    e.Wall(4).WindowShadeProp(5) = 25;
    e.Wall(4).WindowUvalRev = 7;
    e.ROOF.Area = 100;
    const QByteArray bytes = written([&](BinaryFile& f) { e.Save(f); });
    ASSERT_EQ(bytes.size(), 1070);
    BuildingSheild_Class back;
    readFrom(bytes, [&](BinaryFile& f) { back.load(f); });
    EXPECT_EQ(written([&](BinaryFile& f) { back.Save(f); }), bytes);
    EXPECT_FLOAT_EQ(back.Wall(4).WindowShadeProp(5), 25);
    // Wall part layout: the shading pairs start at 76, the Integers at 132.
    const int wall4 = 320 + 3 * 150;
    EXPECT_EQ(bytes.mid(wall4 + 76 + 8 * 5, 4), QByteArray("\x00\x00\xC8\x41", 4));
    EXPECT_EQ(bytes.mid(wall4 + 148, 2), QByteArray("\x07\x00", 2));
}

TEST(Envelope, TwoWallPartsLoadIntoAListWithEmptyPlaces)
{
    BuildingSheild_Class e;
    e.setNrOfWall(2);
    const QByteArray bytes = written([&](BinaryFile& f) { e.Save(f); });
    EXPECT_EQ(bytes.size(), 770);
    BuildingSheild_Class back;
    readFrom(bytes, [&](BinaryFile& f) { back.load(f); });
    EXPECT_EQ(back.NrOfWall(), 2);
    EXPECT_THROW(back.Wall(3), kr7::ObjectNotSetError);
    EXPECT_EQ(written([&](BinaryFile& f) { back.Save(f); }).size(), 770);
    back.setNrOfWall(6);
    EXPECT_EQ(back.NrOfWall(), 2);
}

TEST(Envelope, WallCountAboveFourFailsAfterFourParts)
{
    BuildingSheild_Class e;
    QByteArray bytes = written([&](BinaryFile& f) { e.Save(f); });
    bytes[318] = 5;
    BuildingSheild_Class back;
    EXPECT_THROW(readFrom(bytes, [&](BinaryFile& f) { back.load(f); }), kr7::SubscriptError);
    EXPECT_THROW(back.Wall(5), kr7::SubscriptError);
}

TEST(Envelope, CopyOfCopiesWallPartsAndMarksTheActiveAggregate)
{
    BuildingSheild_Class project, window;
    project.Wall(1).UA_In = 2;
    project.Base.GroundSlab.Area = 80;
    window.CopyOf(project, &project);
    EXPECT_FLOAT_EQ(window.Wall(1).UA_In, 2);
    EXPECT_FLOAT_EQ(window.Base.GroundSlab.Area, 80);
    EXPECT_EQ(project.ActiveAdress, &window);
    project.CopyOf(window, &project);
    EXPECT_EQ(project.ActiveAdress, &project);
}

TEST(Envelope, BasementTemperatureFloorHeatingDegenerateCases)
{
    BuildingSheild_Class e;
    e.Base.FloorHeat.Enabled = 1;
    e.Base.FloorHeat.PartOfHeating = 0;
    Basement_Value_Class& v = e.Base.Basement.Value(1, 1);
    v.BasementTemp_Low = 12;
    v.HeatingPower(0) = 5;
    e.Base.FloorHeat.Value(1, 1).HeatingPower(0) = 5;
    EXPECT_FLOAT_EQ(e.TempOfBasement(1, 1, 0), 12);
    EXPECT_FLOAT_EQ(v.HeatingPower(0), 0);
    EXPECT_FLOAT_EQ(e.Base.FloorHeat.Value(1, 1).HeatingPower(0), 0);
}

TEST(Envelope, SmallConductanceTakesTheLowTemperatureWithoutTheDegenerateCase)
{
    BuildingSheild_Class e;
    e.Base.FloorHeat.Enabled = 1;
    e.Base.FloorHeat.PartOfHeating = 0;
    e.Base.Basement.Outdoor.UA = 0.00005f;
    Basement_Value_Class& v = e.Base.Basement.Value(1, 1);
    v.BasementTemp_Low = 12;
    // The free temperature is the low temperature (below the 0.0001 limit), the balance still runs.
    EXPECT_FLOAT_EQ(e.TempOfBasement(1, 1, 0), 16);
}

TEST(Envelope, BasementTemperatureWithoutFloorHeatingKeepsTheSetTemperature)
{
    BuildingSheild_Class e;
    e.Base.GroundSlab.Area = 100;
    e.Base.GroundSlab.Uval = 0.2f;
    e.Base.GroundTemp_NoFloorHeat_Fix = 8;
    e.Base.Basement.Outdoor.SetValue(40, 0.5f);
    // At -10 C outdoors the free temperature (20*8 + 20*-10) / 40 = -1 lies below the set 16 C.
    EXPECT_FLOAT_EQ(e.TempOfBasement(1, 1, -20), 16);
    EXPECT_FLOAT_EQ(e.Base.Basement.Value(1, 1).HeatingPower(-20), 40 * 17);
    // A warm zone above with a large conductance keeps the basement above its set temperature.
    e.Base.Basement.BuildingZon.SetValue(1000, 1);
    const float t = e.TempOfBasement(1, 1, -20, 20);
    EXPECT_GT(t, 16);
    EXPECT_FLOAT_EQ(e.Base.Basement.Value(1, 1).HeatingPower(-20), 0);
}

TEST(Envelope, AutomaticFloorTemperatureIsClampedAndRaisesTheDesignTemperature)
{
    BuildingSheild_Class e;
    e.Base.FloorHeat.Enabled = 1;
    e.Base.GroundSlab.Area = 100;
    e.Base.GroundSlab.Uval = 0.2f;
    e.Base.FloorHeat.PartOfGround = 1;
    e.Base.Basement.Outdoor.SetValue(100, 1);
    Floorheat_Value_Class& fv = e.Base.FloorHeat.Value(1, 1);
    fv.FloorTemp_HighAuto = 1;
    // Mild weather: nothing is needed, the media temperature falls to the lowest floor temperature.
    e.TempOfBasement(1, 1, 40);
    EXPECT_FLOAT_EQ(fv.MediaTemp(40), fv.FloorTemp_Low);
    // Hard frost: the need lifts the media temperature above the design temperature, which follows.
    const float t = e.TempOfBasement(1, 1, -60);
    EXPECT_GT(fv.MediaTemp(-60), 32);
    EXPECT_FLOAT_EQ(fv.FloorTemp_High, fv.MediaTemp(-60));
    EXPECT_FLOAT_EQ(t, 16);
}

// With the default curves the floor heating gives heat only while the basement lacks some to hold its
// lowest allowed temperature (16 C), and never more than it lacks; a warm day gets no heat at all.
TEST(Envelope, FloorHeatingGivesOnlyWhatTheBasementLacks)
{
    BuildingSheild_Class e;
    e.Base.FloorHeat.Enabled = 1;
    e.Base.GroundSlab.Area = 100;
    e.Base.GroundSlab.Uval = 0.2f;
    e.Base.Basement.Outdoor.SetValue(40, 0.5f);
    // Hf = 100 W/K between media and basement; the basement loses 20 W/K to the outdoor air, so its
    // free temperature is the outdoor temperature.
    struct Case { int c; float temperature, floor, own; };
    const Case cases[] = {
        {40, 20.0f, 0.0f, 0.0f},      // +20 C: warm enough by itself
        {32, 16.0f, 0.0f, 0.0f},      // +16 C: just warm enough
        {0, 16.0f, 320.0f, 0.0f},     // 0 C: the floor covers the need of 20 * 16 W
        {-40, 16.0f, 600.0f, 120.0f}, // -20 C: the floor at 22 C gives 100 * 6 W of the 720 W
    };
    for (const Case& k : cases) {
        const float t = e.TempOfBasement(1, 1, k.c);
        EXPECT_NEAR(t, k.temperature, 1e-4) << k.c;
        EXPECT_NEAR(e.Base.FloorHeat.Value(1, 1).HeatingPower(k.c), k.floor, 1e-3) << k.c;
        EXPECT_NEAR(e.Base.Basement.Value(1, 1).HeatingPower(k.c), k.own, 1e-3) << k.c;
    }
}

TEST(Envelope, HandMadeWallPartRecord)
{
    QFile fixture(kr7::testing::sourcePath("model/envelope/testdata/wall_part.bin"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray bytes = fixture.readAll();
    WallPart_Class w;
    readFrom(bytes, [&](BinaryFile& f) { w.load(f); });
    EXPECT_FLOAT_EQ(w.Area, 12);
    EXPECT_FLOAT_EQ(w.UA_In, 3.5f);
    EXPECT_FLOAT_EQ(w.WindowShadeProp(5), 25);
    EXPECT_EQ(w.WindowUvalRev, 7);
    EXPECT_EQ(written([&](BinaryFile& f) { w.Save(f); }), bytes);
}

// The basement balance by hand at two slab areas: the air flows and gains are per m² of slab, the
// surfaces' conductances are the building's own. No floor heating, class -20 (-10 C), zone 20 C,
// ground 8 C, basement set temperature 16 C.
TEST(Envelope, BasementTemperatureAndPowerByHandAtTwoSlabAreas)
{
    struct Case { float area; };
    for (const Case& k : {Case{600}, Case{2400}}) {
        BuildingSheild_Class e;
        e.Base.GroundSlab.Area = k.area;
        e.Base.GroundSlab.Uval = 0.3f;
        e.Base.GroundTemp_NoFloorHeat_Fix = 8;
        Basement_Class& b = e.Base.Basement;
        b.Outdoor.UA = 50;
        b.BuildingZon.UA = 200;
        b.Ground.UA = 100;
        Basement_Value_Class& v = b.Value(1, 1);
        v.FromOutAir_Flow = 0.35f;  // l/s per m² of slab
        v.FromZone_Flow = 0.1f;
        v.HeatEl = 2;  // W/m² of slab
        v.HeatFree = 1;
        const double A = k.area;
        const double Hoa = 0.35 * 1.2156 * A, Hza = 0.1 * 1.2156 * A, Hg = 0.3 * A + 100;
        const double Htot = Hoa + Hza + 50 + 200 + Hg;  // W/K
        const double tFree = (Hza * 20 + Hoa * -10 + 50 * -10 + 200 * 20 + Hg * 8 + 3 * A) / Htot;  // C
        const double power = Htot * (16 - tFree);  // W of the basement
        // 600 m²: Htot 858.2 W/K, free 7.51 C, 7285 W; 2400 m²: 2382.8 W/K, 5.41 C, 25242 W.
        EXPECT_NEAR(tFree, k.area == 600 ? 7.511 : 5.407, 1e-3);
        EXPECT_FLOAT_EQ(e.TempOfBasement(1, 1, -20), 16);
        EXPECT_NEAR(v.HeatingPower(-20) / power, 1.0, 1e-5) << k.area;
        EXPECT_NEAR(v.HeatingPower(-20), k.area == 600 ? 7285.3 : 25242.0, 1.0) << k.area;
    }
}
