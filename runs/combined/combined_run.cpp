#include "runs/combined/combined_run.h"

#include "core/base/texts.h"
#include "model/heatproduction/primar_energi.h"
#include "model/results/resultat.h"
#include "runs/combined/zone_table.h"

#include <algorithm>

namespace kr7::combined {

namespace {

inline constexpr int TotalAreaText = 6601;
// The change stamp of a project that was never changed.
inline constexpr double NeverChanged = 999999999999.0;

std::shared_ptr<Primärenergi> ZeroedCopy(const Primärenergi& model)
{
    auto copy = std::make_shared<Primärenergi>(model);
    copy->Zero();
    return copy;
}

using zonelist::AreaZones;
using zonelist::TimeZones;

}  // namespace

QString RunStamp(const Texts& texts, int userId, const QDateTime& now)
{
    return texts.Strings(RunStampText) + QStringLiteral("%1").arg(userId, 5, 10, QLatin1Char('0')) + QLatin1Char(':') +
           now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

std::vector<std::optional<ZoneFigures>> CalculateEachInTurn(const QStringList& paths, QStringList& errors,
                                                           const ZoneCalculator& calculate,
                                                           const std::function<void()>& pendingEvents)
{
    std::vector<std::optional<ZoneFigures>> out;
    errors.clear();
    for (const QString& path : paths) {
        if (pendingEvents)
            pendingEvents();
        QString error;
        out.push_back(calculate ? calculate(path, error) : std::nullopt);
        errors << error;
    }
    return out;
}

CombinedOutcome RunCombined(zonelist::ZoneList& zones, const ZoneCalculator& calculate, const Texts& texts,
                            const QString& stamp, const std::function<void()>& pendingEvents)
{
    return RunCombined(
        zones,
        [&](const QStringList& paths, QStringList& errors) {
            return CalculateEachInTurn(paths, errors, calculate, pendingEvents);
        },
        texts, stamp, pendingEvents);
}

CombinedOutcome RunCombined(zonelist::ZoneList& zones, const ZoneBatchCalculator& calculateAll, const Texts& texts,
                            const QString& stamp, const std::function<void()>& pendingEvents)
{
    CombinedOutcome out;
    out.CombinedRunStamp = stamp;
    const int T = TimeZones(zones);
    const int A = AreaZones(zones);
    const float total = zones.Kr_BatchFiler(0, 0).TotArea;
    // The shares of several area zones are shares of the total floor area, which must then be given.
    if (A > 1 && !(total >= 0.5f)) {
        out.message = texts.Strings(TotalAreaText);
        return out;
    }
    // Every zone file is calculated on its own, in objects of its own; the figures are kept by cell.
    QStringList paths;
    for (int t = 1; t <= T; ++t)
        for (int a = 1; a <= A; ++a)
            paths << zones.Kr_BatchFiler(t, a).Filname;
    QStringList errors;
    std::vector<std::optional<ZoneFigures>> figures = calculateAll ? calculateAll(paths, errors)
                                                                  : std::vector<std::optional<ZoneFigures>>();
    auto figureOf = [&](int t, int a) -> const ZoneFigures& {
        return *figures[std::size_t((t - 1) * A + (a - 1))];
    };
    for (int t = 1; t <= T; ++t)
        for (int a = 1; a <= A; ++a) {
            const std::size_t i = std::size_t((t - 1) * A + (a - 1));
            const std::optional<ZoneFigures>* z = i < figures.size() ? &figures[i] : nullptr;
            if (!z || !*z || !(*z)->results || !(*z)->heat) {
                // The previous zone's figures must not stand in for this one's.
                const QString error = i < std::size_t(errors.size()) ? errors[qsizetype(i)] : QString();
                out.message = texts.Strings(ZoneFileFailedText) + QLatin1Char('\n') + paths[qsizetype(i)] +
                              (error.isEmpty() ? QString() : QLatin1Char('\n') + error);
                return out;
            }
        }
    for (int t = 1; t <= T; ++t)
        for (int a = 1; a <= A; ++a) {
            const ZoneFigures& z = figureOf(t, a);
            zonelist::BatchFileEntry& cell = zones.Kr_BatchFiler(t, a);
            cell.FileId = z.changeStamp == NeverChanged ? texts.Strings(NotChangedText)
                                                        : QLatin1Char(' ') + QString::number(z.changeStamp, 'f', 0);
            cell.TotArea = z.area;
            out.lastChangeStamp = z.changeStamp;
            out.lastProject = z.project;
            out.lastSite = z.site;
            out.lastClimate = z.climate;
            // The area zone's header holds the floor area of its file calculated last, as the
            // setup window's file choice leaves it.
            zones.Kr_BatchFiler(0, a).TotArea = z.area;
        }
    // The files' floor areas may have changed since the zone list was stored: the total area and the
    // cells' areas are derived from the areas just calculated, as the setup window derives them, so
    // that zones taking their files' own floor areas are weighted by shares that add up to the whole.
    if (A > 1)
        DrawCellAreas(zones, total, texts);
    const CellArea fileArea = [&](int t, int a) { return figureOf(t, a).area; };

    // The result sets, the year's and every month and group cell's, by one combination.
    out.results = std::make_unique<CalcResultSets>(&texts);
    const Combination year = CombineResults(
        out.results->CalcResult, zones, [&](int t, int a) -> const ResultatClass& { return figureOf(t, a).results->CalcResult; },
        fileArea, pendingEvents);
    for (int g = 0; g <= 2; ++g)
        for (int m = 0; m <= 12; ++m)
            CombineResults(out.results->MonthResults(g, m), zones,
                           [&](int t, int a) -> const ResultatClass& { return figureOf(t, a).results->MonthResults(g, m); },
                           fileArea);
    if (year.zoneAreasWritten) {
        out.ZoneAreas = year.Kr_ZonArea;
        out.AreaSum = year.Kr_Totalyta;
    }

    // The air flows by the same weights. The heat-production model holds its energies per m² of its own
    // file's floor, so an area zone counts by its share of the building's floor like the results do (a
    // plain sum would add the m² figures of different floors); the time zones weigh by their shares.
    std::vector<std::shared_ptr<Primärenergi>> timeHeat(std::size_t(T) + 1);
    std::vector<std::array<float, 4>> timeFlows(std::size_t(T) + 1, std::array<float, 4>{});
    std::vector<double> timeDvutFlows(std::size_t(T) + 1, 0.0);
    for (int t = 1; t <= T; ++t)
        for (int a = 1; a <= A; ++a) {
            const ZoneFigures& z = figureOf(t, a);
            const zonelist::AreaShare share = zonelist::AreaFactor(zones, a, z.area);
            if (share.counted)
                out.lastFileArea = zones.Kr_BatchFiler(0, a).AreaSort != 0 ? total : share.zoneArea;
            else
                out.lastFileArea = z.area;
            for (int k = 0; k < 4; ++k)
                timeFlows[std::size_t(t)][std::size_t(k)] += float(share.factor * z.airFlows[std::size_t(k)]);
            timeDvutFlows[std::size_t(t)] += share.factor * z.dvutFlow;
            auto& heat = timeHeat[std::size_t(t)];
            if (!heat)
                heat = ZeroedCopy(*z.heat);
            heat->AddArea(*z.heat, share.factor);
        }
    out.heat = ZeroedCopy(*timeHeat[1]);
    for (int t = 1; t <= T; ++t) {
        // The share the results took: a zone of a kind other than days or percent counts nowhere.
        const double g = TimeZoneShare(zones, t);
        for (int k = 0; k < 4; ++k)
            out.airFlows[std::size_t(k)] += float(g * timeFlows[std::size_t(t)][std::size_t(k)]);
        out.dvutFlow += float(g * timeDvutFlows[std::size_t(t)]);
        out.heat->AddTime(*timeHeat[std::size_t(t)], g);
    }
    out.complete = true;
    return out;
}

}  // namespace kr7::combined
