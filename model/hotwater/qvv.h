// The hot-water use profile: the sizing inputs of the hot-water windows and the resulting design power
// and yearly energy per m² of floor area, split into the day part (10 h) and the night part (14 h).
// The energy calculation reads Eff, Ene and ford; the project file stores the profile section.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>

namespace kr7 {

class BinaryFile;

class QVV_Class {
public:
    QVV_Class();

    std::int16_t sorv = 0;         // result choice: 0 per floor area, 1 whole building
    std::int16_t QVV_Type = 0;     // building type of the sizing method
    std::int16_t DimMode = 0;
    std::int16_t DimType = 0;      // list index of the sizing method
    std::int16_t AreaC = 0;
    float Area = 0;                // m²
    std::int16_t Lägenhc = 0;
    float Lägenh = 0;              // apartments
    std::int16_t NormflperC = 0;
    float Normflper = 0;           // l/s per apartment or tapping point
    std::int16_t Normflc = 0;
    float Normfl = 0;              // l/s
    std::int16_t sannoflc = 0;
    float sannofl = 0;             // probable flow, l/s
    std::int16_t QtvvPowc = 0;
    std::int16_t QtvvPowTotc = 0;
    std::int16_t Utnytjc = 0;
    float Utnytj = 0;              // utilisation time, h/year
    std::int16_t Tvvenergic = 0;
    float SecV3 = 0;               // calculator pair: whole part m³ water per apartment, fraction the hot share
    float YtaPerlagenh = 0;        // m² per apartment
    float TempKallvatten = 0;
    float TempKallvatten_s = 0;
    float TempKallvatten_v = 0;
    float TempVarmvatten = 0;
    float gm = 0;                  // combined flow per apartment, l/s
    float Qm = 0;                  // summed maximum flow per apartment, l/s
    float Fi = 0;
    float a = 0;
    float racp = 0;                // density × specific heat of water as the sizing formula uses it
    float ford = 0;                // share of the yearly energy in the day part, %
    float POwer = 0;
    float PowerTot = 0;
    float Temp1 = 0;
    float Temp2 = 0;
    float Volume = 0;
    QString Name;
    float SeasongDistrub = 0;

    // Power per m² (0 design, 1 day part, 2 night part), W/m²; energy per m² and year, kWh/m².
    float Eff(int i) const { return Eff_(i); }
    void setEff(int i, float v) { Eff_(i) = v; }
    float Ene(int i) const { return Ene_(i); }
    void setEne(int i, float v) { Ene_(i) = v; }

    // Monthly profiles, 1..12 January..December, 0 repeats December and 13 January.
    float Profile_Flow(int i) const { return Profile_Flow_(i); }
    float Profile_Temp(int i) const { return Profile_Temp_(i); }
    float Profile_Energy_UnCalc(int i) const { return Profile_Energy_UnCalc_(i); }

    // Fills Profile_Temp with a cosine over the year from the winter temperature in January to the
    // summer temperature in July. When monthFactors is given (indices 0..13) the 14 values are copied
    // there too.
    void Calc_TempProfile(float summerTemp, float winterTemp, Array<float>* monthFactors = nullptr);

    // The profile section of the project file.
    void GetFromFile(BinaryFile& f, double version);
    // Written as a file of that version holds the section.
    void PutToFile(BinaryFile& f, double version = 201605) const;

private:
    Array<float> Eff_{{0, 2}};
    Array<float> Ene_{{0, 2}};
    Array<float> Profile_Flow_{{0, 13}};
    Array<float> Profile_Temp_{{0, 13}};
    Array<float> Profile_Energy_UnCalc_{{0, 13}};
};

// The new-project values of the use profile of the first type building.
void SetNewProjectHotWaterUse(QVV_Class& use);

// The new-project values of the month weights of hot-water use (indices 0..13).
Array<float> DefaultHotWaterMonthFactors();

}  // namespace kr7
