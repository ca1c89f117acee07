// The combined run: several project files as zones of one building, by floor area (area zones) and by
// time of use (time zones, in days a week or in percent). Each zone file is calculated on its own; the
// area zones of a time zone are summed weighted by their shares of the floor area, and the time zones
// are summed weighted by their shares of the time, where a power is the larger of the time zones'
// powers. The same weights combine the month and group results, the four average air flows, the flows
// at the design winter outdoor temperature (DVUT) and the heat-production energies (the latter
// unweighted by area: each file's model already holds building totals).
//
// Headless: the caller hands a routine that loads and calculates one zone file with objects of its own,
// so the project the user has open is never touched by the run.
#pragma once

#include "model/project/zone_list_data.h"
#include "project/zonelist/zone_shares.h"
#include "model/results/calc_results.h"

#include "core/base/array.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kr7 {

class ClimateClass;
class Primärenergi;
class ProjectModel;
class Texts;
struct ClimateTables;

namespace combined {

// What one zone file gave when it was calculated.
struct ZoneFigures {
    std::shared_ptr<CalcResultSets> results;  // the year result and the month and group results
    std::shared_ptr<Primärenergi> heat;       // the heat-production model with the run's energies
    std::array<float, 4> airFlows{};          // the four average air flows, l/s m²
    float dvutFlow = 0;                       // the file's outdoor-air flow at DVUT for the regulation check, l/s m²
    float area = 0;                           // the file's own floor area, m²
    double changeStamp = 0;                   // the file's change stamp as calculated
    // The file's own project and climate, as calculated: the file calculated last stands for the
    // combined building in its regulation check, as the file the run leaves loaded does.
    std::shared_ptr<const ProjectModel> project;
    std::shared_ptr<const ClimateClass> site;
    std::shared_ptr<const ClimateTables> climate;
};

// Loads and calculates one zone file; nothing when it cannot, with the reason in `error`.
using ZoneCalculator = std::function<std::optional<ZoneFigures>(const QString& path, QString& error)>;
// Calculates every one of the zone files, each on its own; the figures and the reasons by the files'
// order, whatever order they were calculated in.
using ZoneBatchCalculator =
    std::function<std::vector<std::optional<ZoneFigures>>(const QStringList& paths, QStringList& errors)>;
// One file after the other with `calculate`, pendingEvents before each.
std::vector<std::optional<ZoneFigures>> CalculateEachInTurn(const QStringList& paths, QStringList& errors,
                                                           const ZoneCalculator& calculate,
                                                           const std::function<void()>& pendingEvents = {});

// Language texts of the run.
inline constexpr int NotChangedText = 2470;
inline constexpr int RunStampText = 3236;
inline constexpr int ZoneFileFailedText = 6600;


// "<text 3236><user id 00000>:yyyymmdd-hhnnss", the text and the number run together.
QString RunStamp(const Texts& texts, int userId, const QDateTime& now);

struct CombinedOutcome {
    bool complete = false;
    QString message;                           // why the run stopped, naming the zone file
    std::unique_ptr<CalcResultSets> results;   // the combined year and month results
    std::shared_ptr<Primärenergi> heat;        // the combined heat-production energies
    std::array<float, 4> airFlows{};
    float dvutFlow = 0;                        // the zones' flows at DVUT by the same weights, l/s m²
    Array<float, 1> ZoneAreas{{0, 10}};        // m² per area zone, element 0 their sum
    float AreaSum = 0;                         // the area sum of the last time zone
    float lastFileArea = 0;                    // the floor area the last zone left (one area zone: its own)
    double lastChangeStamp = 0;                // the change stamp of the zone file calculated last
    // The project and climate of the zone file calculated last (last time zone, last area zone).
    std::shared_ptr<const ProjectModel> lastProject;
    std::shared_ptr<const ClimateClass> lastSite;
    std::shared_ptr<const ClimateTables> lastClimate;
    QString CombinedRunStamp;
};

// Runs the combined calculation of the zone list. Every zone file is calculated once (a calculation is a
// function of its file, so repeating it gives the same figures). FileId of each zone gets the file's
// change stamp as calculated (text 2470 when it was never changed). pendingEvents, when given, runs before
// each zone file and each time zone. A zone file that cannot be calculated stops the run with a message
// naming it, and no combined result is given.
CombinedOutcome RunCombined(zonelist::ZoneList& zones, const ZoneCalculator& calculate, const Texts& texts,
                            const QString& stamp, const std::function<void()>& pendingEvents = {});
CombinedOutcome RunCombined(zonelist::ZoneList& zones, const ZoneBatchCalculator& calculateAll, const Texts& texts,
                            const QString& stamp, const std::function<void()>& pendingEvents = {});

}  // namespace combined
}  // namespace kr7
