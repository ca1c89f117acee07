#include "runs/combined/combined_run.h"

#include "core/base/texts.h"
#include "model/heatproduction/primar_energi.h"

#include <algorithm>

namespace kr7::combined {

namespace {

inline constexpr int TotalAreaText = 6601;
// The change stamp of a project that was never changed.
inline constexpr double NeverChanged = 999999999999.0;

// The year result and every cell of the month and group grid of `to` become to + factor × from.
void AddAreaSets(CalcResultSets& to, const CalcResultSets& from, double factor)
{
    to.CalcResult.AddArea(to.CalcResult, from.CalcResult, factor);
    for (int g = 0; g <= 2; ++g)
        for (int m = 0; m <= 12; ++m)
            to.MonthResults(g, m).AddArea(to.MonthResults(g, m), from.MonthResults(g, m), factor);
}

// The same by time: energies weighted, powers the larger.
void AddTimeSets(CalcResultSets& to, const CalcResultSets& from, double factor)
{
    to.CalcResult.AddTime(to.CalcResult, from.CalcResult, factor);
    for (int g = 0; g <= 2; ++g)
        for (int m = 0; m <= 12; ++m)
            to.MonthResults(g, m).AddTime(to.MonthResults(g, m), from.MonthResults(g, m), factor);
}

std::shared_ptr<Primärenergi> ZeroedCopy(const Primärenergi& model)
{
    auto copy = std::make_shared<Primärenergi>(model);
    copy->Zero();
    return copy;
}

int AreaZones(const zonelist::ZoneList& zones) { return std::clamp(int(zones.Kr_ZonAntalArea), 1, 10); }
int TimeZones(const zonelist::ZoneList& zones) { return std::clamp(int(zones.Kr_ZonAntalTime), 1, 7); }

}  // namespace

AreaShare AreaFactor(const zonelist::ZoneList& zones, int a, float fileArea)
{
    AreaShare s;
    if (AreaZones(zones) <= 1)
        return s;
    const zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(0, a);
    const float total = zones.Kr_BatchFiler(0, 0).TotArea;
    s.counted = true;
    if (zone.AreaSort != 0) {
        s.factor = double(zone.Area) / total;
        s.zoneArea = zone.Area;
    } else if (zone.Area != 100) {
        s.factor = double(zone.Area) / 100.0;
        s.zoneArea = zone.Area * total / 100.0f;
    } else {
        // The zone keeps the floor area of its own file.
        s.factor = double(fileArea) / total;
        s.zoneArea = fileArea;
    }
    return s;
}

double TimeFactor(const zonelist::ZoneList& zones, int t)
{
    if (TimeZones(zones) <= 1)
        return 1.0;
    const zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(t, 0);
    return zone.TimeSort == 0 ? zone.Time / 7.0 : zone.Time / 100.0;
}

QString RunStamp(const Texts& texts, int userId, const QDateTime& now)
{
    return texts.Strings(RunStampText) + QStringLiteral(" %1").arg(userId, 5, 10, QLatin1Char('0')) + QLatin1Char(':') +
           now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

CombinedOutcome RunCombined(zonelist::ZoneList& zones, const ZoneCalculator& calculate, const Texts& texts,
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
    std::vector<std::unique_ptr<CalcResultSets>> timeResult(std::size_t(T) + 1);
    std::vector<std::shared_ptr<Primärenergi>> timeHeat(std::size_t(T) + 1);
    std::vector<std::array<float, 4>> timeFlows(std::size_t(T) + 1, std::array<float, 4>{});
    for (int t = 1; t <= T; ++t) {
        auto& sets = timeResult[std::size_t(t)];
        sets = std::make_unique<CalcResultSets>(&texts);
        float areaSum = 0;
        if (A > 1)
            for (int a = 1; a <= A; ++a) {
                const zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(0, a);
                areaSum += zone.AreaSort != 0 ? zone.Area
                           : zone.Area != 100 ? zone.Area * total / 100.0f
                                              : zone.TotArea;
            }
        out.AreaSum = areaSum;
        out.ZoneAreas(0) = areaSum;
        for (int a = 1; a <= A; ++a) {
            if (pendingEvents)
                pendingEvents();
            zonelist::BatchFileEntry& cell = zones.Kr_BatchFiler(t, a);
            QString error;
            const std::optional<ZoneFigures> z = calculate ? calculate(cell.Filname, error) : std::nullopt;
            if (!z || !z->results || !z->heat) {
                // The previous zone's figures must not stand in for this one's.
                out.message = texts.Strings(ZoneFileFailedText) + QLatin1Char('\n') + cell.Filname +
                              (error.isEmpty() ? QString() : QLatin1Char('\n') + error);
                return out;
            }
            cell.FileId = z->changeStamp == NeverChanged
                              ? texts.Strings(NotChangedText)
                              : QLatin1Char(' ') + QString::number(z->changeStamp, 'f', 0);
            const AreaShare share = AreaFactor(zones, a, z->area);
            if (share.counted) {
                out.ZoneAreas(a) = share.zoneArea;
                out.lastFileArea = zones.Kr_BatchFiler(0, a).AreaSort != 0 ? total : share.zoneArea;
            } else {
                out.lastFileArea = z->area;
            }
            AddAreaSets(*sets, *z->results, share.factor);
            for (int k = 0; k < 4; ++k)
                timeFlows[std::size_t(t)][std::size_t(k)] += float(share.factor * z->airFlows[std::size_t(k)]);
            auto& heat = timeHeat[std::size_t(t)];
            if (!heat)
                heat = ZeroedCopy(*z->heat);
            heat->AddArea(*z->heat, 1.0);
        }
    }
    out.results = std::make_unique<CalcResultSets>(&texts);
    out.heat = ZeroedCopy(*timeHeat[1]);
    for (int t = 1; t <= T; ++t) {
        if (pendingEvents)
            pendingEvents();
        const double g = TimeFactor(zones, t);
        AddTimeSets(*out.results, *timeResult[std::size_t(t)], g);
        for (int k = 0; k < 4; ++k)
            out.airFlows[std::size_t(k)] += float(g * timeFlows[std::size_t(t)][std::size_t(k)]);
        out.heat->AddTime(*timeHeat[std::size_t(t)], g);
    }
    out.complete = true;
    return out;
}

}  // namespace kr7::combined
