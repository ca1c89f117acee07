// The sheet header of a combined run: while a combined run's results are loaded, every full sheet header
// prints, instead of the user's header rows, which project files make up the building and in which
// shares, their project identities and a fixed block of project data, marks the system field and puts a
// note at the foot of the page.
#pragma once

#include "output/reports/sheet_header.h"

#include "core/base/array.h"
#include "model/project/zone_list_data.h"

#include <QString>

#include <cstdint>

namespace kr7 {

class Texts;

// What a combined run is, as the header and the batch page read it.
struct CombinedRunFacts {
    zonelist::ZoneList zones;                // time zones, area zones and the file of each combination
    Array<float, 1> Kr_ZonArea{{0, 10}};      // floor area of each area zone, m²
    QString Kr_BatchTitle;                    // the run's title
};

// The share term of time zone entry `e` (its row 0 of the zone table): the share and the opening of a
// bracket, in per cent or in days of the week.
QString CombinedTimeTerm(const zonelist::BatchFileEntry& e);
// The share term of area zone entry `e` (its column 0) with the zone's area; `unit` closes the area and
// opens the next bracket (text 2465).
QString CombinedAreaTerm(const zonelist::BatchFileEntry& e, float area, const QString& unit);

class CombinedRunSheetHeader : public CombinedRunHeader {
public:
    // `texts` must outlive the header.
    explicit CombinedRunSheetHeader(const Texts& texts);

    // The run, and the project, user identity and climate of the project block (its combinedRun is not
    // read); the holder brings them up to date before a print.
    CombinedRunFacts facts;
    SheetHeaderSource source;
    // 1 while a long batch table (more than 40 combinations) is printed, 2 on its continuation pages,
    // 0 otherwise; written by the batch page.
    std::int16_t CombinedRunPageState = 0;

    QString systemLabel() const override;
    void drawBlocks(PrintEngine& engine) override;

private:
    const Texts& texts_;
};

}  // namespace kr7
