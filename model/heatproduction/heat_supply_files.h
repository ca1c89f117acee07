// The files of the heat supply: one unit (*.huu), a unit set (*.hsu) and a heat-plant unit
// (*.kr7heatp, the unit's older record). A file is written whole or not at all. A file is read first
// into a scratch copy: only a file that reads completely, to its last byte, is then read into the
// unit or the model, so a damaged file gives one message and leaves the previous state as it was.
#pragma once

#include "model/heatproduction/primar_energi.h"

#include <QString>

#include <cstdint>

namespace kr7 {

class Prompt;
class Texts;

namespace heat {

// The version this program writes into unit and unit-set files.
inline constexpr std::int32_t UnitFileVersion = 201605;

// *.huu: the Long version, then one unit record.
bool SaveUnitFile(const PrimärEnergiUnits& unit, const QString& path, Prompt& prompt, const Texts& texts);
bool LoadUnitFile(PrimärEnergiUnits& unit, const QString& path, const UnitRecordDefaults& defaults, Prompt& prompt,
                  const Texts& texts);

// *.hsu: the Long version, then a heat-supply section.
bool SaveUnitSetFile(const Primärenergi& model, const QString& path, Prompt& prompt, const Texts& texts);
bool LoadUnitSetFile(Primärenergi& model, const QString& path, Prompt& prompt, const Texts& texts);

// *.kr7heatp: the unit's older record. A failed save shows "No file was saved!".
bool SaveHeatPlantFile(const PrimärEnergiUnits& unit, const QString& path, Prompt& prompt, const Texts& texts);
bool LoadHeatPlantFile(PrimärEnergiUnits& unit, const QString& path, Prompt& prompt, const Texts& texts);
// The name a stored heat-plant unit is listed under: the name of the keyed text form when the file
// holds that form, else the name of the binary record; empty when the file holds neither.
QString HeatPlantFileName(const QString& path);

// The messages of a heat-supply section whose version markers are older than the file.
void ReportHeatSection(const HeatSectionReport& report, Prompt& prompt, const Texts& texts);

}  // namespace heat
}  // namespace kr7
