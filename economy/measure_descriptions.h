// The descriptions of an energy-saving measure, in Swedish as the measure states itself: what its
// parameters change per type and sub-type (ParameterString, the one place where the meaning of each
// parameter is fixed), the full description with its costs, groups, placement, days, rooms, zones and
// horizon (NicePrint, kept in GlobalString), and the list of the measures of its no-combination group
// (GruppText). Lines are separated by a line feed alone.
//
// The other measures of the analysis are read where they stand: an empty slot counts as no measure and
// reading adds none.
#pragma once

#include "economy/measure_costs.h"

#include <QLocale>
#include <QString>

#include <functional>

namespace kr7 {

class TotalAnalysClass;

// What the full description reads besides the measure and its analysis.
struct MeasureDescriptionContext {
    // The building and the last calculation, for the costs and areas.
    MeasureBuilding building;
    // The project's number of room types (Ll_Max_rumstyper) and their names (Ps_Typename, 0..100).
    float roomTypes = 0;
    std::function<QString(int)> roomTypeName;
    // The number of area and time zones of a combined building; with both 0 no zone list is given.
    int areaZones = 0;
    int timeZones = 0;
    // The number of measures of the analysis shown in the total-analysis window: the placements offered.
    int shownMeasures = 0;
    // The analysis's own lines about the measure (SetStrings): fills UTempString(1..UTempAntal) of the
    // analysis. Without it the lines the analysis holds are taken as they stand.
    std::function<void(TotalAnalysClass&, const TotalAnalysÅtgärdClass&)> SetStrings;
    QLocale locale = QLocale::system();
    // The title of the short sheet header over every printed page of measures.
    QString sheetTitle;
};

// What the measure changes, with its parameter values and units. Lengthens the parameter list of a
// schedule measure (types 7, 9, 15) to 10 entries and reads D2 of a facade measure through Data. An entry
// the text needs beyond the list, a unit index outside 0..25 raises SubscriptError.
QString ParameterString(TotalAnalysÅtgärdClass& m, const QLocale& locale = QLocale::system());

// The full description; also stored in GlobalString. Without an analysis only the first line is kept
// in GlobalString and the result is empty. A placement beyond 0..300 or a room type above 100 raises
// SubscriptError.
QString NicePrint(TotalAnalysÅtgärdClass& m, const MeasureDescriptionContext& context);

// The measures that share this measure's no-combination group, after `leading`: "2,5 och 7"; a group
// below 1 gives an empty text, a measure alone in its group "Endast denna åtgärd ingår i gruppen".
QString GruppText(const TotalAnalysÅtgärdClass& m, int kind, int group, const QString& leading);
// The same in the words of a window's language: `alone` for a measure alone in its group, `lastJoin`
// ("%1 och %2") joining the last number to the others.
QString GruppText(const TotalAnalysÅtgärdClass& m, int kind, int group, const QString& leading, const QString& alone,
                  const QString& lastJoin);

}  // namespace kr7
