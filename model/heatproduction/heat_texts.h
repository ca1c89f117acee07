// Language texts of the heat-production model's records and files.
#pragma once

namespace kr7::heat {

// Labels of a unit's parametric values.
inline constexpr int TextLabelPowerLimit = 1820;
inline constexpr int TextLabelCapitalCost = 5398;
inline constexpr int TextLabelLifeTime = 5405;
inline constexpr int TextLabelYears = 5329;
inline constexpr int TextLabelEfficiency = 7503;
// The fuel panel's ", energy content " between two figures; a label takes it without the punctuation.
inline constexpr int TextLabelEnergyContent = 5506;
inline constexpr int TextLabelPrice = 7502;
// Heat-supply files.
inline constexpr int TextOldHeatSection = 9007;      // the leading version marker is older than the file
inline constexpr int TextOldHeatSectionEnd = 9008;   // the closing version marker is older
inline constexpr int TextHeatFileDamaged = 9009;     // %1 the file
inline constexpr int TextNoFileSaved = 9010;
inline constexpr int TextHeatFileNotWritten = 9011;  // %1 the file
inline constexpr int TextHeatFileUnknownVersion = 9012;  // %1 the file, %2 its version
inline constexpr int TextFileNoFiniteNumber = 4837;      // %1 the file, %2 the byte of a value that is no number

}  // namespace kr7::heat
