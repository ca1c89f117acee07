/*
 * Holds, copies and serializes the ground part of a building envelope: slab, basement and floor
 * heating, each with the values that vary by week part and day part. Control runs from the
 * building record down through its three parts to the value sets, and each level's CopyOf, Save,
 * load and Zero call those of the level below. The file format has no tags or lengths at these
 * levels, so Save and load must name the same fields in the same order and with the same types.
 * Temperature curves are never stored; they are rebuilt from the setpoints whenever a set is
 * copied, loaded or cleared.
 */
#include "model/envelope/ground_records.h"

#include "core/files/binary_file.h"
#include "model/envelope/envelope_math.h"

namespace kr7::envelope {

namespace {

// The set seen for (week, day): both flags on (week, day); the week flag only (week, 1); the day flag
// only (1, day); neither (1, 1). Only the indexes a rule looks at are checked.
template <typename Sets>
auto& selectSet(Sets& sets, std::int16_t differentWeek, std::int16_t differentDay, int week,
               int day)
{
    // This case has to come first: with both flags on, either single test below would also hold
    // and would fold a dimension that is divided.
    if (differentWeek != 0 && differentDay != 0)
        return sets(week, day);
    if (differentWeek != 0)
        return sets(week, 1);
    if (differentDay != 0)
        return sets(1, day);
    return sets(1, 1);
}

// Pairs of (week, day) with the day running fastest. Save and load both walk this table, so its
// order is part of the file format; changing it would swap (1, 2) and (2, 1) in projects already
// saved.
constexpr int kOrder[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};

}  // namespace

// ------------------------------------------------------------------ Area_Class

void Area_Class::SetValue(float area, float uval)
{
    Area = area;
    Uval = uval;
    // Derived only here, from the values just stored: 25 m² at 0.3 gives 7.5 W/°C. Code that
    // assigns Area or Uval directly leaves the old UA standing and has to update it itself.
    UA = Area * Uval;
}
void Area_Class::CopyOf(const Area_Class& s)
{
    Area = s.Area;
    Uval = s.Uval;
    // Copied rather than multiplied out again, so a UA that was set apart from Area and Uval
    // survives the copy.
    UA = s.UA;
}
void Area_Class::Save(BinaryFile& f) const
{
    f.writeSingle(Area);
    f.writeSingle(Uval);
    f.writeSingle(UA);
}
void Area_Class::load(BinaryFile& f)
{
    Area = f.readSingle();
    Uval = f.readSingle();
    // Taken as stored, not recomputed from the two values before it, so a loaded record shows the
    // UA it was saved with.
    UA = f.readSingle();
}
void Area_Class::Zero() { Area = Uval = UA = 0; }

// ------------------------------------------------------------------ GroundSlab_Class

void GroundSlab_Class::CopyOf(const GroundSlab_Class& s)
{
    AirInfluence = s.AirInfluence;
    Area = s.Area;
    Uval = s.Uval;
    UA = s.UA;
    GroundTemp = s.GroundTemp;
}
// AirInfluence comes before the three area values here, so this record cannot be read as an
// Area_Class followed by extra fields.
void GroundSlab_Class::Save(BinaryFile& f) const
{
    f.writeSingle(AirInfluence);
    f.writeSingle(Area);
    f.writeSingle(Uval);
    f.writeSingle(UA);
    f.writeSingle(GroundTemp);
}
void GroundSlab_Class::load(BinaryFile& f)
{
    AirInfluence = f.readSingle();
    Area = f.readSingle();
    Uval = f.readSingle();
    UA = f.readSingle();
    GroundTemp = f.readSingle();
}
void GroundSlab_Class::Zero() { AirInfluence = Area = Uval = UA = GroundTemp = 0; }

// ------------------------------------------------------------------ Basement_Value_Class

void Basement_Value_Class::CopyOf(const Basement_Value_Class& s)
{
    BasementTemp_High = s.BasementTemp_High;
    BasementTemp_Low = s.BasementTemp_Low;
    OutDoorTemp_High = s.OutDoorTemp_High;
    OutDoorTemp_Low = s.OutDoorTemp_Low;
    FromZone_Flow = s.FromZone_Flow;
    FromOutAir_Flow = s.FromOutAir_Flow;
    HeatFree = s.HeatFree;
    HeatEl = s.HeatEl;
    // The curve belongs to the values just taken, not to what this set held before.
    SetTempCurve();
}

// Has to run after any change to the four temperatures; the curve and its limits otherwise still
// describe the old ones.
void Basement_Value_Class::SetTempCurve()
{
    // The limits come from comparing the two setpoints, because the one named High may be the
    // lower.
    SetTemp_Max = static_cast<float>(MaxOf(BasementTemp_High, BasementTemp_Low));
    SetTemp_Min = static_cast<float>(MinOf(BasementTemp_High, BasementTemp_Low));
    // The index counts half degrees of outdoor temperature, so -100 to 100 spans -50 to 50 °C and
    // index 20 means 10 °C. With 18 °C at 10 °C outdoors and 12 °C at -10 °C, index 0 gets 15 °C.
    for (int i = -100; i <= 100; ++i)
        setTemp_(i) = static_cast<float>(
            InterpolateDescending(i / 2.0, OutDoorTemp_High, OutDoorTemp_Low, BasementTemp_High, BasementTemp_Low));
}

void Basement_Value_Class::Save(BinaryFile& f) const
{
    // This list and the pointer list in load must stay in step; a value added to one alone shifts
    // everything read after it.
    for (float v : {BasementTemp_High, BasementTemp_Low, OutDoorTemp_High, OutDoorTemp_Low, FromZone_Flow,
                    FromOutAir_Flow, HeatFree, HeatEl})
        f.writeSingle(v);
}

void Basement_Value_Class::load(BinaryFile& f)
{
    for (float* v : {&BasementTemp_High, &BasementTemp_Low, &OutDoorTemp_High, &OutDoorTemp_Low, &FromZone_Flow,
                     &FromOutAir_Flow, &HeatFree, &HeatEl})
        *v = f.readSingle();
    // The curve is not stored: it is derived from the values read, never kept from an earlier project.
    SetTempCurve();
}

void Basement_Value_Class::Clear()
{
    // Equal setpoints make the starting curve flat at 16 °C, whatever the outdoor limits are.
    BasementTemp_High = 16;
    BasementTemp_Low = 16;
    OutDoorTemp_High = 17;
    OutDoorTemp_Low = -17;
    FromZone_Flow = FromOutAir_Flow = HeatFree = HeatEl = 0;
    SetTempCurve();
}

// ------------------------------------------------------------------ Basement_Class

Basement_Class::Basement_Class()
{
    Zero();
}

// The reference depends on the flags at the time of the call. With both flags off, all four
// periods share set (1, 1), so a write through Value(2, 2) is seen in every period. Switching a
// flag afterwards makes the same indexes lead to another set.
Basement_Value_Class& Basement_Class::Value(int week, int day)
{
    return selectSet(sets_, Different_Week, Different_Day, week, day);
}

const Basement_Value_Class& Basement_Class::Value(int week, int day) const
{
    return selectSet(sets_, Different_Week, Different_Day, week, day);
}

void Basement_Class::setValue(int week, int day, const Basement_Value_Class& invalue)
{
    // Going through Value makes the write land in the set the flags select, possibly one shared
    // with other periods.
    Basement_Value_Class& slot = Value(week, day);
    slot = invalue;
}

void Basement_Class::CopyOf(const Basement_Class& s)
{
    Enabled = s.Enabled;
    Outdoor.CopyOf(s.Outdoor);
    BuildingZon.CopyOf(s.BuildingZon);
    Ground.CopyOf(s.Ground);
    GroundSlab.CopyOf(s.GroundSlab);
    GroundSlabAuto = s.GroundSlabAuto;
    DifferentZoneEnabled = s.DifferentZoneEnabled;
    Different_Day = s.Different_Day;
    Different_Week = s.Different_Week;
    // The source is read through its flags but the target is filled directly, so the copy holds
    // what each period of the source shows. If only the week flag is on, (1, 2) receives the
    // source's (1, 1) and (2, 2) its (2, 1); values hidden in the source's undivided sets are not
    // carried over.
    for (const auto& wd : kOrder)
        sets_(wd[0], wd[1]).CopyOf(s.Value(wd[0], wd[1]));
}

void Basement_Class::Save(BinaryFile& f) const
{
    f.writeInteger(Enabled);
    Outdoor.Save(f);
    BuildingZon.Save(f);
    Ground.Save(f);
    GroundSlab.Save(f);
    f.writeInteger(GroundSlabAuto);
    f.writeInteger(DifferentZoneEnabled);
    f.writeInteger(Different_Day);
    f.writeInteger(Different_Week);
    // All four sets are written whatever the flags say. This keeps the record length fixed, and
    // hidden sets survive a save and load, though not a CopyOf.
    for (const auto& wd : kOrder)
        sets_(wd[0], wd[1]).Save(f);
}

void Basement_Class::load(BinaryFile& f)
{
    Enabled = f.readInteger();
    Outdoor.load(f);
    BuildingZon.load(f);
    Ground.load(f);
    GroundSlab.load(f);
    GroundSlabAuto = f.readInteger();
    DifferentZoneEnabled = f.readInteger();
    Different_Day = f.readInteger();
    Different_Week = f.readInteger();
    for (const auto& wd : kOrder)
        sets_(wd[0], wd[1]).load(f);
}

void Basement_Class::Zero()
{
    Enabled = 0;
    Outdoor.Zero();
    BuildingZon.Zero();
    Ground.Zero();
    GroundSlab.Zero();
    GroundSlabAuto = 1;
    DifferentZoneEnabled = Different_Day = Different_Week = 0;
    // Runs over the sets themselves, since Value would reach only (1, 1) now that both flags are
    // zero.
    for (auto& s : sets_)
        s.Clear();
}

// ------------------------------------------------------------------ Floorheat_Value_Class

void Floorheat_Value_Class::CopyOf(const Floorheat_Value_Class& s)
{
    FloorTemp_HighAuto = s.FloorTemp_HighAuto;
    FloorTemp_High = s.FloorTemp_High;
    FloorTemp_Low = s.FloorTemp_Low;
    OutDoorTemp_High = s.OutDoorTemp_High;
    OutDoorTemp_Low = s.OutDoorTemp_Low;
    CoolingEnabled = s.CoolingEnabled;
    // The curves belong to the values just taken, not to what this set held before.
    SetMediaCurve();
}

// Rebuilds the media curve on the same half-degree index as the basement curve, and resets the
// heating powers. Powers worked out earlier are therefore lost on copy, load or clear and have to
// be calculated again.
void Floorheat_Value_Class::SetMediaCurve()
{
    MediaTemp_Max = static_cast<float>(MaxOf(FloorTemp_High, FloorTemp_Low));
    MediaTemp_Min = static_cast<float>(MinOf(FloorTemp_High, FloorTemp_Low));
    HeatingPower_Max = HeatingPower_Min = 0;
    for (int i = -100; i <= 100; ++i) {
        mediaTemp_(i) = static_cast<float>(
            InterpolateDescending(i / 2.0, OutDoorTemp_High, OutDoorTemp_Low, FloorTemp_High, FloorTemp_Low));
        heatingPower_(i) = 0;
    }
}

void Floorheat_Value_Class::Save(BinaryFile& f) const
{
    f.writeSingle(FloorTemp_High);
    f.writeSingle(FloorTemp_Low);
    f.writeSingle(OutDoorTemp_High);
    f.writeSingle(OutDoorTemp_Low);
    f.writeInteger(CoolingEnabled);
    // Stored last and as a single, although CopyOf lists it first and CoolingEnabled before it is
    // an integer; load relies on both the place and the width.
    f.writeSingle(FloorTemp_HighAuto);
}

void Floorheat_Value_Class::load(BinaryFile& f)
{
    FloorTemp_High = f.readSingle();
    FloorTemp_Low = f.readSingle();
    OutDoorTemp_High = f.readSingle();
    OutDoorTemp_Low = f.readSingle();
    CoolingEnabled = f.readInteger();
    FloorTemp_HighAuto = f.readSingle();
    // The curves are not stored: they are derived from the values read, never kept from an earlier project.
    SetMediaCurve();
}

void Floorheat_Value_Class::Clear()
{
    FloorTemp_HighAuto = 0;
    FloorTemp_High = 32;
    FloorTemp_Low = 22;
    OutDoorTemp_High = 17;
    OutDoorTemp_Low = -20;
    CoolingEnabled = 0;
    SetMediaCurve();
}

// ------------------------------------------------------------------ FloorheatClass

FloorheatClass::FloorheatClass()
{
    Zero();
}

Floorheat_Value_Class& FloorheatClass::Value(int week, int day)
{
    return selectSet(sets_, Different_Week, Different_Day, week, day);
}

const Floorheat_Value_Class& FloorheatClass::Value(int week, int day) const
{
    return selectSet(sets_, Different_Week, Different_Day, week, day);
}

void FloorheatClass::setValue(int week, int day, const Floorheat_Value_Class& invalue)
{
    Floorheat_Value_Class& slot = Value(week, day);
    slot = invalue;
}

void FloorheatClass::CopyOf(const FloorheatClass& s)
{
    Enabled = s.Enabled;
    Different_Day = s.Different_Day;
    Different_Week = s.Different_Week;
    UpperUVAL = s.UpperUVAL;
    LowerUVAL = s.LowerUVAL;
    AutoTemp = s.AutoTemp;
    PartOfHeating = s.PartOfHeating;
    PartOfGround = s.PartOfGround;
    // Folds the source's undivided sets in the same way as Basement_Class::CopyOf.
    for (const auto& wd : kOrder)
        sets_(wd[0], wd[1]).CopyOf(s.Value(wd[0], wd[1]));
}

// The day flag precedes the week flag in the file, the reverse of the (week, day) order of the
// indexes.
void FloorheatClass::Save(BinaryFile& f) const
{
    f.writeInteger(Enabled);
    f.writeInteger(Different_Day);
    f.writeInteger(Different_Week);
    f.writeSingle(UpperUVAL);
    f.writeSingle(LowerUVAL);
    f.writeInteger(AutoTemp);
    f.writeSingle(PartOfHeating);
    f.writeSingle(PartOfGround);
    for (const auto& wd : kOrder)
        sets_(wd[0], wd[1]).Save(f);
}

void FloorheatClass::load(BinaryFile& f)
{
    Enabled = f.readInteger();
    Different_Day = f.readInteger();
    Different_Week = f.readInteger();
    UpperUVAL = f.readSingle();
    LowerUVAL = f.readSingle();
    AutoTemp = f.readInteger();
    PartOfHeating = f.readSingle();
    PartOfGround = f.readSingle();
    for (const auto& wd : kOrder)
        sets_(wd[0], wd[1]).load(f);
}

// Gives starting values rather than zeros: the U-values and both shares are nonzero, and each set
// gets its own default setpoints.
void FloorheatClass::Zero()
{
    Enabled = Different_Day = Different_Week = AutoTemp = 0;
    UpperUVAL = 1.0f;
    LowerUVAL = 0.05f;
    PartOfHeating = 1.0f;
    PartOfGround = 1.0f;
    for (auto& s : sets_)
        s.Clear();
}

// ------------------------------------------------------------------ BaseOfBuilding_Class

BaseOfBuilding_Class::BaseOfBuilding_Class() { Zero(); }

void BaseOfBuilding_Class::Zero()
{
    Basement.Zero();
    FloorHeat.Zero();
    GroundSlab.Zero();
}

void BaseOfBuilding_Class::CopyOf(const BaseOfBuilding_Class& s)
{
    Basement.CopyOf(s.Basement);
    FloorHeat.CopyOf(s.FloorHeat);
    GroundSlab.CopyOf(s.GroundSlab);
}

// The slab comes last, after two parts of fixed length; its position in the file moves if either
// of them gains a field.
void BaseOfBuilding_Class::Save(BinaryFile& f) const
{
    Basement.Save(f);
    FloorHeat.Save(f);
    GroundSlab.Save(f);
}

void BaseOfBuilding_Class::load(BinaryFile& f)
{
    Basement.load(f);
    FloorHeat.load(f);
    GroundSlab.load(f);
}

}  // namespace kr7::envelope
