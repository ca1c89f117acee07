// The envelope aggregate of a project: the ground part, up to four wall parts and a roof part,
// filed together as one fixed-width record (1070 bytes with four wall parts), and the steady-state
// basement temperature per class that the ground-construction windows draw.
#pragma once

#include "core/base/array.h"
#include "model/envelope/ground_records.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kr7 {
class BinaryFile;
}

namespace kr7::envelope {

// A stored wall or roof part; its values are only stored, read and copied.
class WallPart_Class {
public:
    float Area = 0, Uval = 0, UA = 0, indoortemp = 0, OutDoorTemp = 0, Heating_DTemp = 0, UVal_In = 0, UA_In = 0;
    float SolarArea = 0, SolarShade = 0, WallArea = 0, WallHeavy = 0, WallUval = 0;
    float WindowArea = 0, WindowProp = 0, WindowSolarfactor = 0, WindowUval = 0, WindowShade = 0, WindowShadeRev = 0;
    float WindowIndCur = 0, WindowIndCurRev = 0;
    std::int16_t SolarAreaRev = 0, SolarShadeRev = 0, WallAreaRev = 0, WallHeavyRev = 0, WallUvalRev = 0,
                 WindowAreaRev = 0, WindowPropRev = 0, WindowSolarfactorRev = 0, WindowUvalRev = 0;

    float& WindowShadeProp(int i) { return shadeProp_(i); }
    float& WindowShadePropRev(int i) { return shadePropRev_(i); }

    void Zero();
    void SetData(float areaIn, float uvalIn);
    void CopyOf(const WallPart_Class& source);
    void SetAverage(const WallPart_Class& source);
    void Save(BinaryFile& file) const;  // 150 bytes
    void load(BinaryFile& file);

private:
    Array<float, 1> shadeProp_{{0, 5}}, shadePropRev_{{0, 5}};
};

class BuildingSheild_Class {
public:
    BuildingSheild_Class();

    BaseOfBuilding_Class Base;
    WallPart_Class ROOF;
    // Set by CopyOf on the project's aggregate; nothing reads it.
    BuildingSheild_Class* ActiveAdress = nullptr;

    // The wall part at 1..4 (subscript error outside; an empty place raises the object error).
    WallPart_Class& Wall(int index);
    const WallPart_Class& Wall(int index) const;
    void setWall(int index, std::unique_ptr<WallPart_Class> part);
    std::int16_t NrOfWall() const { return nrOfWall_; }
    // A smaller count renews the list with that many empty parts; a count not below the current one does nothing.
    void setNrOfWall(std::int16_t n);

    void Save(BinaryFile& file) const;
    // A wall count above 4 raises the subscript error once four parts were read.
    void load(BinaryFile& file);
    // Copies values into this aggregate's own parts; sets projectEnvelope->ActiveAdress to this one.
    void CopyOf(const BuildingSheild_Class& source, BuildingSheild_Class* projectEnvelope = nullptr);

    // Basement temperature, deg C, for part of the week (1, 2), part of the day (1, 2) and class -100..100.
    // zoneTemp is the temperature of the building zone above; the outdoor air and the walls above
    // ground take the class temperature c/2.
    float TempOfBasement(int week, int day, int c, float zoneTemp = 20.0f);
    float TempOfBasement_FloorHeat(int week, int day, int c, float zoneTemp = 20.0f);
    float TempOfBasement_NoFloorHeat(int week, int day, int c, float zoneTemp = 20.0f);
    float CoolingEffectByGroundSlab(int, int, int, float) const { return 0.0f; }
    float TempOfBasementa(int, int, int) const { return 0.0f; }

private:
    float basement(int week, int day, int c, float zoneTemp, bool floorHeat);
    std::unique_ptr<WallPart_Class>& place(int index);
    const std::unique_ptr<WallPart_Class>& place(int index) const;
    std::array<std::unique_ptr<WallPart_Class>, 4> walls_;
    std::int16_t nrOfWall_ = 4;
};

}  // namespace kr7::envelope
