// The heat-pump powers a unit's power limit gives, in figures and in the words the energy supply
// editor shows under its power limit.
#pragma once

#include <QString>

namespace kr7 {

class PrimärEnergiUnits;
class Texts;

struct PowerFigures {
    float cop = 0;              // the largest of the given COP and the four corner COPs
    float compressor = 0;       // kW
    float heat = 0;             // largest heat power, kW
    float sourceWinter = 0;     // heat power the limited source allows in winter, kW
    float sourceSummer = 0;     // the same in summer
};

// `compressorGiven`: the limit is the compressor power (else a heat power at LimitedPowerTypeData).
PowerFigures DescribePowerFigures(const PrimärEnergiUnits& unit, bool compressorGiven);

// The description: the largest heat power, the compressor power at the COP, and with the source limit
// ticked the source's smaller heat powers (one line when winter and summer are equal, else up to two).
// Numbers are formatted "0.0".
QString DescribePower(const PrimärEnergiUnits& unit, bool compressorGiven, bool sourceLimited, const Texts& texts);

}  // namespace kr7
