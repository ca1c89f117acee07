// The ground part of the envelope: slab on ground, a basement with its surfaces and value sets, and
// a floor heating in the slab. A value set may differ between weekdays and weekends (Week 1, 2) and
// between day and night (Day 1, 2); its curves run over the outdoor-temperature classes -100..100,
// class i standing for i/2 degrees C. Records file as fixed-width little-endian fields.
#pragma once

#include "core/base/array.h"

#include <cstdint>
#include <memory>

namespace kr7 {
class BinaryFile;
}

namespace kr7::envelope {

// One surface of the basement.
class Area_Class {
public:
    float Area = 0, Uval = 0, UA = 0;
    void SetValue(float area, float uval);
    void CopyOf(const Area_Class& source);
    void Save(BinaryFile& file) const;  // 12 bytes
    void load(BinaryFile& file);
    void Zero();
};

// The slab on ground of the building.
class GroundSlab_Class {
public:
    float AirInfluence = 0, Area = 0, Uval = 0, UA = 0, GroundTemp = 0;
    void CopyOf(const GroundSlab_Class& source);
    void Save(BinaryFile& file) const;  // 20 bytes
    void load(BinaryFile& file);
    void Zero();
};

// One value set of the basement: eight stored inputs and curves by class.
class Basement_Value_Class {
public:
    Basement_Value_Class() { Clear(); }
    float BasementTemp_High = 16, BasementTemp_Low = 16, OutDoorTemp_High = 17, OutDoorTemp_Low = -17;
    float FromZone_Flow = 0, FromOutAir_Flow = 0, HeatFree = 0, HeatEl = 0;
    float SetTemp_Max = 16, SetTemp_Min = 16, IndoorTemp_Max = 0, IndoorTemp_Min = 0;
    float HeatingPower_Max = 0, HeatingPower_Min = 0;

    float& SetTemp(int i) { return setTemp_(i); }
    float& indoortemp(int i) { return indoortemp_(i); }
    float& HeatingPower(int i) { return heatingPower_(i); }

    void CopyOf(const Basement_Value_Class& source);
    void SetTempCurve();
    void Save(BinaryFile& file) const;  // 32 bytes
    void load(BinaryFile& file);
    void Clear();

private:
    Array<float, 1> setTemp_{{-100, 100}}, indoortemp_{{-100, 100}}, heatingPower_{{-100, 100}};
};

class Basement_Class {
public:
    Basement_Class();
    std::int16_t Enabled = 0;
    Area_Class Outdoor, BuildingZon, Ground, GroundSlab;
    std::int16_t GroundSlabAuto = 1, DifferentZoneEnabled = 0, Different_Day = 0, Different_Week = 0;

    // The value set seen for part of the week and part of the day (indexes 1..2 where examined).
    Basement_Value_Class& Value(int week, int day);
    const Basement_Value_Class& Value(int week, int day) const;
    void setValue(int week, int day, const Basement_Value_Class& invalue);
    void CopyOf(const Basement_Class& source);
    void Save(BinaryFile& file) const;  // 186 bytes
    void load(BinaryFile& file);
    void Zero();

private:
    Array<Basement_Value_Class, 2> sets_{{1, 2}, {1, 2}};
};

class Floorheat_Value_Class {
public:
    Floorheat_Value_Class() { Clear(); }
    float FloorTemp_HighAuto = 0, FloorTemp_High = 32, FloorTemp_Low = 22, OutDoorTemp_High = 17, OutDoorTemp_Low = -20;
    std::int16_t CoolingEnabled = 0;
    float MediaTemp_Max = 32, MediaTemp_Min = 22, HeatingPower_Max = 0, HeatingPower_Min = 0;

    float& MediaTemp(int i) { return mediaTemp_(i); }
    float& HeatingPower(int i) { return heatingPower_(i); }

    void CopyOf(const Floorheat_Value_Class& source);
    void SetMediaCurve();
    void Save(BinaryFile& file) const;  // 22 bytes
    void load(BinaryFile& file);
    void Clear();

private:
    Array<float, 1> mediaTemp_{{-100, 100}}, heatingPower_{{-100, 100}};
};

class FloorheatClass {
public:
    FloorheatClass();
    std::int16_t Enabled = 0;
    float UpperUVAL = 1.0f, LowerUVAL = 0.05f, PartOfHeating = 1.0f, PartOfGround = 1.0f;
    std::int16_t AutoTemp = 0, Different_Day = 0, Different_Week = 0;

    Floorheat_Value_Class& Value(int week, int day);
    const Floorheat_Value_Class& Value(int week, int day) const;
    void setValue(int week, int day, const Floorheat_Value_Class& invalue);
    void CopyOf(const FloorheatClass& source);
    void Save(BinaryFile& file) const;  // 112 bytes
    void load(BinaryFile& file);
    void Zero();

private:
    Array<Floorheat_Value_Class, 2> sets_{{1, 2}, {1, 2}};
};

class BaseOfBuilding_Class {
public:
    BaseOfBuilding_Class();
    std::int16_t GroundTemp = 0;  // Boolean flag
    float GroundTemp_NoFloorHeat_Fix = 0;
    Basement_Class Basement;
    FloorheatClass FloorHeat;
    GroundSlab_Class GroundSlab;

    float& GroundTemp_FloorHeat(int week, int day, int c) { return groundFloorHeat_(week, day, c); }
    float& GroundTemp_NoFloorHeat(int week, int day, int c) { return groundNoFloorHeat_(week, day, c); }

    void Zero();
    void CopyOf(const BaseOfBuilding_Class& source);
    void Save(BinaryFile& file) const;  // 318 bytes
    void load(BinaryFile& file);

private:
    Array<float, 3> groundFloorHeat_{{0, 2}, {0, 2}, {-100, 100}};
    Array<float, 3> groundNoFloorHeat_{{0, 2}, {0, 2}, {-100, 100}};
};

}  // namespace kr7::envelope
