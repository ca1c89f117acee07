// What the refresh of the results window's figures decides before it fills the number table: the kind
// of table a view shows, the arguments of its heading, the two identification texts (the project file
// and the project's state since start-up) and the places of the table's rows, whose groups close up when
// they have nothing to show. Places are in twips (1/1440 inch), as the window's layout keeps them.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace kr7 {

class Texts;

namespace figures {

// The kind of number table (0 none, 1..6) for view G (Precentation_Mode_G), table choice D
// (Precentation_Mode_D) and heat-production chart PE (Precentation_Mode_PE); views 4 and 5 keep current.
std::int32_t TableKind(std::int32_t G, std::int32_t D, std::int32_t PE, std::int32_t current);

// The (mode1, mode2) arguments of the table heading (HeadWithSort) for view G and table choice D.
std::pair<int, int> HeadingArguments(std::int32_t G, std::int32_t D);

// The project line: the project's file name, or text 2893 while it has none.
QString ProjectFileText(const QString& projectFileName, const Texts& texts);

struct StartState {
    double ProjectChangeStamp = 999999999999.0;  // yymmddhhnnss of the last change; 999999999999 never
    double StartChangeStamp = 999999999999.0;    // the stamp right after the start-up project was loaded
    std::int16_t StartProjectKind = 0;           // 1, 3, 5 type building read; 2, 4, 6 built-in defaults
    QString StartProjectName;                    // the type building's file (kinds 1, 3, 5)
};
// The state line: the stamp (or "new project") once the project changed since start-up, else what the
// start-up project was; nothing (the line stays as it is) for an unknown start kind.
std::optional<QString> ProjectStateText(const StartState& state, const Texts& texts);

// The tops of the table's rows (row number -> top) and which of the optional rows show.
struct RowPlaces {
    std::map<int, int> top;
    bool solarCollectorRow = false;  // row 20
    bool solarCellRow = false;       // row 40
    bool districtCoolingRow = false; // row 38
    int tableHeight = 0;             // EnergiInSiff
};
RowPlaces PlaceRows(bool solarCollectorEnergy, bool solarCellsInUse, bool districtCoolingEnergy);

}  // namespace figures
}  // namespace kr7
