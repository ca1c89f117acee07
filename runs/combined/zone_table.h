// The zone table of a combined run and what the combined-run windows do with it: the combination of
// the cells' result sets by area weights and time shares, the checks before a run with their proposals,
// the summary of the table, the derived cell areas of the zone diagram, and the edits of zone counts and
// shares. Headless: the windows show what these routines give and store what they change.
#pragma once

#include "model/project/zone_list_data.h"

#include "core/base/array.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kr7 {

class ResultatClass;
class Texts;

namespace combined {

// The used zone counts: area zones 1..10 (the Single rounded), time zones 1..7.
int AreaZoneCount(const zonelist::ZoneList& zones);
int TimeZoneCount(const zonelist::ZoneList& zones);

// The result set of cell (t, a); the floor area of that cell's own file (for area zones of 100 %).
using CellResult = std::function<const ResultatClass&(int t, int a)>;
using CellArea = std::function<float(int t, int a)>;

struct Combination {
    Array<float, 1> Kr_ZonArea{{0, 10}};  // m² per area zone, written only with several area zones
    float Kr_Totalyta = 0;                // the combined floor area
    bool zoneAreasWritten = false;
};

// Combines the cells' result sets into `out` (cleared first): per time zone the area zones summed by
// their weights, then the time zones by their shares, energies summed and powers the largest. A time
// zone whose share is 0 adds nothing. pendingEvents, when given, runs before each time zone is added.
Combination CombineResults(ResultatClass& out, const zonelist::ZoneList& zones, const CellResult& cell,
                           const CellArea& fileArea, const std::function<void()>& pendingEvents = {});
// The combined result takes the place of the shown one: every quantity, transmission, ventilation, the
// primary energy and the regulation figures too (a copy of sets alone keeps the shown building's own).
// The combination leaves the regulation figures unchecked: the combined building has its own check.
void TakeCombinedResult(ResultatClass& shown, const ResultatClass& combined);
// The same with the file areas of the area zones' headers (TotArea of row (0, a)), as the newer
// combined-run window keeps them.
Combination CombineStoredResults(ResultatClass& out, const zonelist::ZoneList& zones, const CellResult& cell);

// The share of time zone t that its figures weigh by: 1 alone, else its days of 7 or its percent, 0 for a
// zone of any other kind, as the time check counts it. The results, the air flows and the heat production
// all take this one share.
double TimeZoneShare(const zonelist::ZoneList& zones, int t);

// The sum of the time shares (kinds other than days and percent add nothing), and whether it misses a
// whole week by more than 0.005 with several time zones.
double TimeShareSum(const zonelist::ZoneList& zones);
bool TimeSumOff(const zonelist::ZoneList& zones);

// The message for the first used cell without a file (time zone by time zone), empty when all have one.
QString MissingFileMessage(const zonelist::ZoneList& zones, const Texts& texts);
// The area check of OK: files of one own-area zone differ in floor area, or the total area is below
// 0.5 m²; empty when it passes (always with one area zone).
QString AreaCheckMessage(const zonelist::ZoneList& zones, const Texts& texts);

// The time check: "Olika areror ger fel värde!" when the files of one area zone differ in floor area;
// otherwise, when the shares miss a whole week, one proposal per time zone.
struct TimeProposals {
    QString message;          // the different-areas message, or empty
    QStringList proposals;    // captions of the proposal buttons 1..N_T, empty when the week is whole
    QString keepAsIs;         // caption of the button that leaves the times as they are
};
TimeProposals CheckTimes(const zonelist::ZoneList& zones, const Texts& texts);
// A proposal taken: time zone t absorbs the difference D = 1 - share sum. Gives its new column caption.
QString ApplyTimeCorrection(zonelist::ZoneList& zones, int t, double shareSum, const Texts& texts);

// The area value that completes the percentages to 100 with `shown` in the edited zone; nothing (with
// the message) when the others already exceed 100.
std::optional<float> CompleteToHundred(const zonelist::ZoneList& zones, float shown, const Texts& texts,
                                       QString& message);

// Zone counts and shares as the editors store them.
void SetAreaZoneCount(zonelist::ZoneList& zones, int n);
// kind 0 percent, 1 square metres, 2 the file's own area.
void ConfirmAreaZone(zonelist::ZoneList& zones, int a, int kind, float value);
void ConfirmTimeZone(zonelist::ZoneList& zones, int t, bool percent, float value);

// The zone diagram's derived areas: cell areas, the total area and each area zone's share of it.
struct DiagramAreas {
    std::vector<float> share = std::vector<float>(11, 0.0f);  // share(1..10)
    QString totalText;     // what the total-area box shows; empty when the user gives the total
    bool totalEditable = true;
    bool notImplemented = false;  // an area kind the diagram does not know
};
// T is the number in the total-area box; writes the cell areas and (0, 0).TotArea.
DiagramAreas DrawCellAreas(zonelist::ZoneList& zones, double T, const Texts& texts);

// The summary panel's list: one line per used cell, area zone by area zone, and whether the list shows
// red (its last line lacks a file).
struct SummaryLines {
    QString timeHeading;   // empty with one time zone
    QStringList timeLines;
    QString areaHeading;   // empty with one area zone
    QStringList areaLines;
    QStringList files;
    bool red = false;
};
SummaryLines Summary(const zonelist::ZoneList& zones, const Texts& texts);

// The time bar of the time panel for the open zone c: up to three segments side by side from the
// left, each a share of the week in percent; the open zone's segment is red, the others white. A
// zone of another kind counts 0, and a negative share draws no width.
struct TimeBarSegment {
    double percent = 0;
    bool red = false;
};
std::vector<TimeBarSegment> TimeBar(const zonelist::ZoneList& zones, int c);

// The cell of file button k: t = k / 10 + 1, a = k - 10 (t - 1) + 1.
void CellOfButton(int k, int& t, int& a);

}  // namespace combined
}  // namespace kr7
