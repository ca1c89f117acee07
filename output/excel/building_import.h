// The building description of an import workbook: fixed cells of the sheet "BYGGNAD", one value column
// for the whole run ("Orginal" F, "Tuning values" G, "BBR 22" H, "BBR 19" I). The sheet is read whole
// into an ImportedBuilding first; only a sheet that read without a fault reaches the project, so a bad
// cell never leaves half a building behind.
#pragma once

#include "core/base/array.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kr7 {

class ProjectModel;
class Texts;

namespace office {
class Sheet;
}

// The sheet the import reads when the workbook offers it.
inline constexpr char BuildingSheetName[] = "BYGGNAD";

// The value column of a layout option 0..3 (F, G, H, I); F for any other.
QChar ImportValueColumn(int option);

// The heaviness value of a heaviness code 1..3 (0.05, 0.02, 0.0075).
float ImportHeaviness(int code);

// What one column of the sheet says of the building, in the project's units.
struct ImportedBuilding {
    float Kr_Totalyta = 0;    // row 4
    float Kr_VOLYM = 0;       // row 6
    float floorArea = 0;      // row 4 over row 7: Kr_Floor(0)
    float floors = 0;         // row 7: Kr_Floor(3)
    float Kr_Leaking = 0;     // row 8
    float Kr_Leaking2 = 0;    // row 9
    Array<float, 2> wall{{0, 3}, {0, 2}};      // (facade, 0 area / 1 heaviness / 2 U-value)
    Array<float, 2> window{{0, 3}, {0, 3}};    // (facade, 0 area / 1 solar factor / 2 U-value / 3 glass %)
    Array<float, 1> roof{{0, 6}};              // Kr_Roof(0..6)
    float baseArea = 0;       // row 87
    float baseU = 0;          // row 88
    float baseTemp = 0;       // row 89
    QString place;            // row 99, the name of a standard-climate place
};

// Why a sheet could not be read: the cell and what was wrong with it.
struct ImportFault {
    enum Kind { NotANumber, BadHeaviness, NoFloors, NoFloorArea } kind = NotANumber;
    QString cell;  // "F22"
};

// Reads the column. Numbers: a number cell, or a text that reads as a number; an empty cell is 0.
// Heaviness codes are rounded halves to even and must be 1..3. Facade solar factors (rows 39..42) are
// given in per cent and kept as fractions; the roof window's (row 78) is kept as given.
std::optional<ImportedBuilding> ReadImportSheet(const office::Sheet& sheet, QChar column, ImportFault* fault = nullptr);

// The message text of a fault.
QString ImportFaultText(const ImportFault& fault, const Texts& texts);

// The place number (1-based) of the place named `text` in `names` (entry 0 is place 1): the first name
// equal to it in any letter case, else the first that contains it; 0 for an empty text or no match.
int FindImportPlace(const QStringList& names, const QString& text);

// Puts the building into the project: the values with their "derived from the building" marks, the
// ground slab, and the fixed values of an imported building (the base construction -999, no roof-window
// shading, no air influence under the base). The climate place is the caller's (it reads the climate).
void ApplyImportedBuilding(const ImportedBuilding& building, ProjectModel& project);

// Language texts of the import.
inline constexpr int ImportCaptionText = 4456;        // "Importera Exceldata"
inline constexpr int ImportSheetLabelText = 4457;     // the sheet list's label
inline constexpr int ImportLayoutLabelText = 4458;    // "50 + projekt"
inline constexpr int ImportOptionTexts = 4459;        // 4459..4462: "Orginal", "Tuning values", "BBR 22", "BBR 19"
inline constexpr int ImportCommandText = 4463;        // "Importera data"
inline constexpr int ImportCancelText = 4464;         // "Avbryt"
inline constexpr int ImportFileTitleText = 4466;      // title of the file choice
inline constexpr int ImportFileFilterText = 4467;     // filter of the file choice
inline constexpr int ImportUnreadableText = 4468;     // %1 file, %2 reason
inline constexpr int ImportNoSheetText = 4455;        // "ERROR! ": the workbook has no sheet BYGGNAD
inline constexpr int ImportStoppedText = 4470;        // %1 the reason
inline constexpr int ImportNotANumberText = 4471;     // %1 cell
inline constexpr int ImportBadHeavinessText = 4472;   // %1 cell
inline constexpr int ImportNoFloorsText = 4473;       // %1 cell
inline constexpr int ImportNoFloorAreaText = 9106;    // %1 cell: the area per floor is too large to hold
inline constexpr int ImportClimateFailedText = 4474;  // %1 place
inline constexpr int ImportFileLabelText = 4475;      // "Arbetsbok:"

}  // namespace kr7
