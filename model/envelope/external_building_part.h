// The attached unheated space: a room outside the heated zone with a roof, four facades, a part toward
// the ground and a wall toward the building. For one outdoor-temperature class and day part it gives
// the space's temperature from a steady-state balance with outdoor-air cooling, and the heating or
// cooling power that keeps it between its lowest and highest accepted temperatures. Inputs that differ
// by season are blended by the class's place in the year's temperature distribution.
#pragma once

#include "core/base/array.h"
#include "model/envelope/building_values.h"

#include <cstdint>
#include <functional>

namespace kr7 {
class BinaryFile;
class Prompt;
class Texts;
}  // namespace kr7

namespace kr7::envelope {

class FormControls;

// The calculation's values that the space reads: the class tables of the current climate, the
// return-air temperature, the day type, the solar value per m2 of glazing, and the building values.
struct AttachedSpaceContext {
    const Array<float, 2>& Kv_ClassOutTemp;   // (day part 0..2, class -100..100)
    const Array<float, 2>& Kv_CumPartOfYear;  // (day part 0..2, class -100..100), per cent
    const Array<float, 3>& Lv_ReturnAirTemp;  // (day type 1..2, day part -2..2, class -100..100)
    std::int16_t USERDAY_I;
    // GetVstreck(direction 0..4, kind 1 or 2, outdoor temperature) in W per m2 of glazing.
    std::function<float(int, int, float)> GetVstreck;
    const BuildingValues& building;           // Kr_Base(3), the ground temperature under the building
};

class ExternalBuildingPart {
public:
    ExternalBuildingPart();

    float BuildingTemp = 20.0f;
    std::int16_t BuildingTempLogic = 1;
    std::int16_t FlowTempLogic = 0;

    // Parts 0..6: roof, south, east, west, north, toward the ground, toward the building.
    float Area(int i) const { return area_(i); }
    float Uval(int i) const { return uval_(i); }
    float GlasPart(int i) const { return glasPart_(i); }
    float ShadeWarm(int i) const { return shadeWarm_(i); }
    float ShadeCold(int i) const { return shadeCold_(i); }
    float Temp(int i) const { return temp_(i); }
    float EffShade(int i, int dayPart) const { return effShade_(i, dayPart); }
    // Columns -2..3: 0..3 winter day, winter night, summer day, summer night; -1, -2 the current blends.
    float Flow(int k) const { return flow_(k); }
    float FlowTemp(int k) const { return flowTemp_(k); }
    float LowTemp(int k) const { return lowTemp_(k); }
    float StartAirtempcooltemp(int k) const { return startCool_(k); }
    float StopAirtempcooltemp(int k) const { return stopCool_(k); }
    float MaxTemp(int k) const { return maxTemp_(k); }
    float AirCooling(int k) const { return airCooling_(k); }
    float Internalload(int k) const { return internalLoad_(k); }
    float InternalloadE(int k) const { return internalLoadE_(k); }
    // Classes -100..100: powers from the last GetATemp of the class, W.
    float Heat(int c) const { return heat_(c); }
    float Cool(int c) const { return cool_(c); }

    void Save(BinaryFile& file) const;  // 2108 bytes
    void load(BinaryFile& file);
    void CopyOf(const ExternalBuildingPart& org);
    // The space made `factor` times as large: its areas, air flows and internal loads; its
    // temperatures, U-values and shares (the airing share among them) stay.
    void Scale(double factor);

    void CalcEff(int c, int dayPart, const AttachedSpaceContext& ctx);
    void Fix1(int g, int g1, int g2, double part);
    static double Mf_InterpolS(double part, double v1, double v2) { return part * v1 + (1 - part) * v2; }
    static double Mf_Interpol(double x, double a, double b, double v1, double v2);
    static double Mf_InterpolDel(double x, double a, double b);
    static double ShadeOf(double warm, double cold, double t);
    static double GetEff(double flowHeat, double uaWall, double uaBuild, double uaGround, double insolation,
                         double power, double flowHeatTemp, double outTemp, double buildingTemp, double groundTemp,
                         double temp);
    // Space temperature for class c and day part d (1, 2); sets Heat(c) and Cool(c).
    float GetATemp(float tempInBuilding, float guessIndoorTemp, int dayPart, int c, const AttachedSpaceContext& ctx);
    // The same for an outdoor temperature: the class is 2 * temperature rounded half to even.
    float MaxCalcTemp(int dayPart, float inBuildingTemp, float guessTemp, float outDoorTemp,
                      const AttachedSpaceContext& ctx);

    // Writes every input into the window's controls, and reads them back (numbers by the locale,
    // asking in English, in the record's own words, when the other decimal sign was typed; the texts
    // are not used for it).
    void SetForm(FormControls& form) const;
    void ReadForm(FormControls& form, Prompt& prompt, const Texts& texts);

private:
    void setInput(int part, float area, float uval, float glas, float warm, float cold, float temp);
    Array<float, 1> area_{{0, 6}}, uval_{{0, 6}}, glasPart_{{0, 6}}, shadeWarm_{{0, 6}}, shadeCold_{{0, 6}},
        temp_{{0, 6}};
    Array<float, 2> effShade_{{0, 6}, {0, 1}};
    Array<float, 1> heat_{{-100, 100}}, cool_{{-100, 100}};
    Array<float, 1> flow_{{-2, 3}}, flowTemp_{{-2, 3}}, lowTemp_{{-2, 3}}, startCool_{{-2, 3}}, stopCool_{{-2, 3}},
        maxTemp_{{-2, 3}}, airCooling_{{-2, 3}}, internalLoad_{{-2, 3}}, internalLoadE_{{-2, 3}},
        spareValue_{{-2, 3}};
};

}  // namespace kr7::envelope
