/*
 * Merges the result sets of several files, one per pair of time zone t and area zone a, into one,
 * and checks, edits and lists the table of those pairs. Entry (t, a) of Kr_BatchFiler is a cell,
 * (0, a) the header of an area zone, (t, 0) that of a time zone, and (0, 0) carries the total
 * area. Edits store kinds and numbers in the headers; DrawCellAreas derives cell areas and the
 * total from them; CombineResults divides by that total. The areas must therefore be derived again
 * after an edit and before a combination.
 */
#include "runs/combined/zone_table.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "model/results/fysikal.h"
#include "model/results/resultat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kr7::combined {

namespace {

// Numbers handed to Texts::Strings. DayUnitText is joined straight onto a number in the proposal
// captions, while DaysText follows a space in the summary, so the two cannot be swapped.
enum ZoneText {
    DayUnitText = 290,
    FromText = 304,
    ToText = 305,
    KeepTimesText = 306,
    ChangeZoneText = 307,
    MissingText1 = 308,
    MissingText2 = 309,
    MissingText3 = 310,
    DaysText = 255,
    TimeZoneText = 6610,
    AreaZoneText = 6609,
    SquareMetresText = 6617,
    TimeZonesCountText = 3881,
    AreaZonesCountText = 3882,
    TimeIsText = 3883,
    AreaIsText = 3884,
    CellTimeText = 3885,
    CellAreaText = 3886,
    CellFileText = 3887,
    NoFileText = 3888,
    NoAreaInPositionText = 3892,
    AreasDifferText = 4399,
    TotalTooSmallText = 4400,
    TimeAreasDifferText = 4401,
    OthersAboveHundredText = 4402,
};

// Transmission, ventilation, primary energy and the regulation figures: the whole-set operations leave
// them to the calculation of one building, so the combination of the zones adds them itself, by the
// same weights as every other quantity. In a fixed order, so that two sets' lists match quantity by
// quantity.
std::vector<FysikalClass*> OwnBuildingFigures(const ResultatClass& r)
{
    // The list holds pointers to the quantities of r itself, so writing through them changes r,
    // even though r comes in as const, and they must not be used after r is gone.
    std::vector<FysikalClass*> q;
    r.forEachQuantity(ResultatClass::TransGroup | ResultatClass::VentGroup | ResultatClass::PrimGroup,
                      [&q](FysikalClass& f) { q.push_back(&f); });
    return q;
}

// The regulation figures (the building's value, the edition, the requirement) are no sums of the zones'
// (an edition number weighed by a share means nothing): the combined building stays unchecked, at zero,
// until its own check.
template <typename Op>
void CombineOwnFigures(ResultatClass& out, const ResultatClass& zone, Op&& op)
{
    const std::vector<FysikalClass*> own = OwnBuildingFigures(out), other = OwnBuildingFigures(zone);
    // Found by address in the target set, which is where the pointers in `own` come from too; the
    // matching entry of the zone's list is then skipped by its index.
    const FysikalClass* regulation = out.BBR().get();
    for (std::size_t i = 0; i < own.size(); ++i)
        if (own[i] != regulation)
            op(*own[i], *other[i]);
}

void AddAreaOwnFigures(ResultatClass& out, const ResultatClass& zone, double w)
{
    // The target is also the first operand, so each call adds one more zone to a running sum; the
    // target must start at zero.
    CombineOwnFigures(out, zone, [w](FysikalClass& own, const FysikalClass& other) { own.AddArea(own, other, w); });
}

void AddTimeOwnFigures(ResultatClass& out, const ResultatClass& zone, double g)
{
    CombineOwnFigures(out, zone, [g](FysikalClass& own, const FysikalClass& other) { own.AddTime(own, other, g); });
}

// There is no separate kind for a file's own area: kind 0 with exactly 100 stands for it. That is
// why the editing routines below lower a 100 to 99 wherever a real percentage is meant.
bool OwnArea(const zonelist::BatchFileEntry& zone) { return zone.AreaSort == 0 && zone.Area == 100; }

// The system's plain text of a number, as the windows write them.
QString Plain(double v) { return EditableNumberText(v, 'g', 7, QLocale::system()); }

double TimeShare(const zonelist::BatchFileEntry& zone)
{
    // Both kinds come out as a part of the week: 5 days give 5 / 7 = 0.714, 30 percent gives 0.3.
    // Time zones of different kinds can therefore be added together.
    switch (zone.TimeSort) {
    case 0: return zone.Time / 7.0;
    case 1: return zone.Time / 100.0;
    default: return 0.0;
    }
}

}  // namespace

// The count is stored as a float, so 2.6 counts as 3. Both counts are at least 1 even for a stored
// 0, so loops over the zones run at least once.
int AreaZoneCount(const zonelist::ZoneList& zones) { return std::clamp(int(std::lround(zones.Kr_ZonAntalArea)), 1, 10); }
int TimeZoneCount(const zonelist::ZoneList& zones) { return std::clamp(int(zones.Kr_ZonAntalTime), 1, 7); }

Combination CombineResults(ResultatClass& out, const zonelist::ZoneList& zones, const CellResult& cell,
                           const CellArea& fileArea, const std::function<void()>& pendingEvents)
{
    Combination c;
    const int T = TimeZoneCount(zones);
    const int A = AreaZoneCount(zones);
    // The divisor of the area weights, as DrawCellAreas stored it. It must not be 0 when zones are
    // given in square metres or by their files' own areas.
    const float G = zones.Kr_BatchFiler(0, 0).TotArea;
    // A fresh result set is all zeros; it stands for the cleared time-zone and combined results.
    const ResultatClass empty;
    // One finished set per time zone, at index t - 1. They are kept apart because area zones are
    // weighed by floor area and time zones by share of the week, and powers are summed in the
    // first step but compared in the second.
    std::vector<std::unique_ptr<ResultatClass>> zoneResult;
    for (int t = 1; t <= T; ++t) {
        auto Rt = std::make_unique<ResultatClass>();
        Rt->AddArea(empty, empty, 0);
        float S = 0;
        if (A > 1) {
            for (int a = 1; a <= A; ++a) {
                const zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(0, a);
                float area = 0;
                float w = 0;
                // Any kind other than 0 is taken as square metres. With a total of 1000 m², a zone
                // of 250 m² weighs 0.25.
                if (zone.AreaSort != 0) {
                    area = zone.Area;
                    w = zone.Area / G;
                } else if (zone.Area != 100) {
                    // A real percentage needs no file area: 50 of 1000 m² gives 500 m² and weight
                    // 0.5, whatever the size of the building in the file.
                    area = zone.Area * G / 100.0f;
                    w = zone.Area / 100.0f;
                } else {
                    // The file's own area, asked for cell by cell when a source is given,
                    // otherwise taken from the area zone's header. A file of 400 m² in a total of
                    // 1000 m² weighs 0.4. The weights are not scaled to add up to 1.
                    area = fileArea ? fileArea(t, a) : zone.TotArea;
                    w = area / G;
                }
                S += area;
                c.Kr_ZonArea(a) = area;
                // The cell is asked for twice with the same pair, so the callback must give the
                // same set both times and keep it alive during the call.
                Rt->AddArea(*Rt, cell(t, a), w);
                AddAreaOwnFigures(*Rt, cell(t, a), w);
            }
            // Element 0 holds the sum of the zones' areas. It can differ from G: own-area 400 m²
            // and 50 % of 1000 m² give 900.
            c.Kr_ZonArea(0) = S;
            c.zoneAreasWritten = true;
        } else {
            // A single area zone passes through with weight 1; its kind, its number and G play no
            // part, so a total that was never set does no harm here.
            S = fileArea ? fileArea(t, 1) : zones.Kr_BatchFiler(0, 1).TotArea;
            Rt->AddArea(*Rt, cell(t, 1), 1);
            AddAreaOwnFigures(*Rt, cell(t, 1), 1);
        }
        // Set again for each time zone, so the sum of the last one is what the caller gets.
        c.Kr_Totalyta = S;
        zoneResult.push_back(std::move(Rt));
    }
    // `out` may hold an earlier result. The whole-set operation does not reach the own figures, so
    // the loop after it zeroes them separately; without that they would be added to the old
    // values. The regulation figures are zeroed there too and then stay so.
    out.AddArea(empty, empty, 0);
    for (FysikalClass* f : OwnBuildingFigures(out))
        f->Zero();
    for (int t = 1; t <= T; ++t) {
        // Runs for a time zone without a share as well, since it comes before the test that skips
        // it.
        if (pendingEvents)
            pendingEvents();
        const double s = TimeZoneShare(zones, t);
        // A time zone without a share takes no part, not even in the largest power.
        if (s == 0.0)
            continue;
        // Energies add up by the share while powers keep the largest value, which a weight of 0
        // would not hold back; hence the skip above.
        out.AddTime(out, *zoneResult[std::size_t(t - 1)], s);
        AddTimeOwnFigures(out, *zoneResult[std::size_t(t - 1)], s);
    }
    return c;
}

void TakeCombinedResult(ResultatClass& shown, const ResultatClass& combined)
{
    // Leaves the own figures of the shown set as they were, so they are copied one by one below.
    // Unlike in the combination, the regulation figures are not skipped: the zeros of the combined
    // set replace those of the shown building.
    shown.SetResultat(combined);
    const std::vector<FysikalClass*> own = OwnBuildingFigures(shown), other = OwnBuildingFigures(combined);
    for (std::size_t i = 0; i < own.size(); ++i)
        own[i]->SetTo(*other[i]);
}

Combination CombineStoredResults(ResultatClass& out, const zonelist::ZoneList& zones, const CellResult& cell)
{
    // The time zone is ignored: each area zone has one area for the whole week, the TotArea of its
    // header.
    return CombineResults(out, zones, cell, [&zones](int, int a) { return zones.Kr_BatchFiler(0, a).TotArea; });
}

double TimeZoneShare(const zonelist::ZoneList& zones, int t)
{
    // A single time zone counts as the whole week whatever time it stores. Otherwise the share is
    // rounded to float, so 5 / 7 differs slightly from the unrounded value that TimeShareSum adds.
    return TimeZoneCount(zones) == 1 ? 1.0 : double(float(TimeShare(zones.Kr_BatchFiler(t, 0))));
}

double TimeShareSum(const zonelist::ZoneList& zones)
{
    double sum = 0;
    for (int t = 1; t <= TimeZoneCount(zones); ++t)
        sum += TimeShare(zones.Kr_BatchFiler(t, 0));
    return sum;
}

bool TimeSumOff(const zonelist::ZoneList& zones)
{
    // With one time zone the stored time has no effect on the result, so it is not tested. The
    // margin lets rounded percentages pass: a sum of 1.004 is accepted, 1.006 is not.
    return zones.Kr_ZonAntalTime > 1 && std::abs(TimeShareSum(zones) - 1.0) > 0.005;
}

QString MissingFileMessage(const zonelist::ZoneList& zones, const Texts& texts)
{
    for (int t = 1; t <= TimeZoneCount(zones); ++t)
        for (int a = 1; a <= AreaZoneCount(zones); ++a)
            if (zones.Kr_BatchFiler(t, a).Filname.isEmpty())
                return texts.Strings(MissingText1) + QLatin1Char(' ') + Format(t, QStringLiteral("0")) + QLatin1Char(' ') +
                       texts.Strings(MissingText2) + QLatin1Char(' ') + Format(a, QStringLiteral("0")) +
                       QStringLiteral(".\n") + texts.Strings(MissingText3);
    return {};
}

QString AreaCheckMessage(const zonelist::ZoneList& zones, const Texts& texts)
{
    // With one area zone the combination uses weight 1 and never divides by the total, so neither
    // check applies.
    const int A = AreaZoneCount(zones);
    if (A == 1)
        return {};
    const int T = TimeZoneCount(zones);
    for (int a = 1; a <= A; ++a) {
        const zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(0, a);
        // Only own-area zones depend on the files' areas, and with a single time zone there are no
        // files to set against each other.
        if (!OwnArea(zone) || T < 2)
            continue;
        for (int t = 1; t <= T; ++t)
            if (zones.Kr_BatchFiler(t, a).TotArea != zone.TotArea)
                return texts.Strings(AreasDifferText) + QString::number(a);
    }
    const float G = zones.Kr_BatchFiler(0, 0).TotArea;
    // Tested after the differing areas, so a table with both problems reports the areas first.
    if (G < 0.5f)
        return texts.Strings(TotalTooSmallText) + Plain(G) + QLatin1Char(')');
    return {};
}

TimeProposals CheckTimes(const zonelist::ZoneList& zones, const Texts& texts)
{
    TimeProposals p;
    const int T = TimeZoneCount(zones);
    if (T < 2)
        return p;
    for (int a = 1; a <= AreaZoneCount(zones); ++a)
        for (int t1 = 1; t1 <= T; ++t1)
            for (int t2 = t1; t2 <= T; ++t2)
                if (zones.Kr_BatchFiler(t1, a).TotArea != zones.Kr_BatchFiler(t2, a).TotArea) {
                    p.message = texts.Strings(TimeAreasDifferText);
                    return p;
                }
    // Reached only when the areas agree, so a result carries either the message or proposals,
    // never both.
    const double sum = TimeShareSum(zones);
    if (std::abs(sum - 1.0) <= 0.005)
        return p;
    for (int t = 1; t <= T; ++t) {
        const zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(t, 0);
        QString caption = texts.Strings(ChangeZoneText) + QString::number(t) + texts.Strings(FromText) +
                          Format(zone.Time, QStringLiteral("0"));
        // Each caption shows what its zone would become if it alone took up the difference. For 5
        // and 3 days the sum is 8 / 7, so zone 1 is offered 7 (1 - 8/7 + 5/7) = 4 days and zone 2
        // is offered 2.
        if (zone.TimeSort == 1)
            caption += QLatin1Char('%') + texts.Strings(ToText) +
                       Format(100.0 * (1.0 - sum + zone.Time / 100.0), QStringLiteral("0.0")) + QLatin1Char('%');
        else
            caption += texts.Strings(DayUnitText) + texts.Strings(ToText) +
                       Format(7.0 * (1.0 - sum + zone.Time / 7.0), QStringLiteral("0.0")) + texts.Strings(DayUnitText);
        p.proposals << caption;
    }
    p.keepAsIs = texts.Strings(KeepTimesText);
    return p;
}

QString ApplyTimeCorrection(zonelist::ZoneList& zones, int t, double shareSum, const Texts& texts)
{
    zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(t, 0);
    // shareSum must be the sum for the times as they stand before this call. With 5 and 3 days D
    // is -1/7, and 5 days become 4. Calling again with the old sum would subtract another day.
    const double D = 1.0 - shareSum;
    if (zone.TimeSort == 1) {
        zone.Time = float((zone.Time / 100.0 + D) * 100.0);
        return Format(zone.Time, QStringLiteral("0.0")) + QLatin1Char('%');
    }
    zone.Time = float((zone.Time / 7.0 + D) * 7.0);
    return Format(zone.Time, QStringLiteral("0.0")) + texts.Strings(255);
}

std::optional<float> CompleteToHundred(const zonelist::ZoneList& zones, float shown, const Texts& texts,
                                       QString& message)
{
    // Sums all zones, the edited one included, and then takes `shown` off again, so `shown` has to
    // match what that zone has stored. Stored 30, 20 and 10 with 10 shown leave 50 for the others,
    // and 50 is returned. Others of exactly 100 still pass and give 0.
    float others = 0;
    for (int a = 1; a <= AreaZoneCount(zones); ++a)
        others += zones.Kr_BatchFiler(0, a).Area;
    others -= shown;
    if (others > 100) {
        message = texts.Strings(OthersAboveHundredText);
        return std::nullopt;
    }
    return 100 - others;
}

void SetAreaZoneCount(zonelist::ZoneList& zones, int n)
{
    n = std::clamp(n, 1, 10);
    // Taken before the new count is stored, so that only zones being added are adjusted. When the
    // count shrinks the loop does not run, and the dropped zones keep their numbers for a later
    // increase.
    const int old = int(std::lround(zones.Kr_ZonAntalArea));
    const zonelist::BatchFileEntry& first = zones.Kr_BatchFiler(0, 1);
    for (int z = std::max(old + 1, 2); z <= n; ++z) {
        zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(0, z);
        // New zones follow zone 1, because the diagram chooses its calculation by the kind of zone
        // 1 alone.
        zone.AreaSort = first.AreaSort;
        if (first.AreaSort == 0) {
            // Own area holds for all zones or for none: if zone 1 has 100 the new zone gets 100
            // too, and if zone 1 has 60 a leftover 100 becomes 99, while a leftover 40 stays.
            if (first.Area == 100)
                zone.Area = 100;
            else if (zone.Area == 100)
                zone.Area = 99;
        }
    }
    zones.Kr_ZonAntalArea = float(n);
}

void ConfirmAreaZone(zonelist::ZoneList& zones, int a, int kind, float value)
{
    zonelist::BatchFileEntry& edited = zones.Kr_BatchFiler(0, a);
    // The same stored state as kind 0 with the value 100, so confirming 100 percent also means the
    // file's own area.
    if (kind == 2) {
        edited.AreaSort = 0;
        edited.Area = 100;
    } else {
        edited.Area = value;
        edited.AreaSort = std::int16_t(kind == 1 ? 1 : 0);
    }
    for (int z = 1; z <= AreaZoneCount(zones); ++z) {
        if (z == a)
            continue;
        zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(0, z);
        // Only the kind is passed on when it is square metres: a zone that held 40 percent then
        // reads as 40 m² until it is edited itself.
        zone.AreaSort = edited.AreaSort;
        if (edited.AreaSort == 0) {
            if (edited.Area == 100)
                zone.Area = 100;
            else if (zone.Area == 100)
                zone.Area = 99;
        }
    }
}

void ConfirmTimeZone(zonelist::ZoneList& zones, int t, bool percent, float value)
{
    // Other time zones are left alone, since days and percent may be mixed.
    zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(t, 0);
    zone.Time = value;
    zone.TimeSort = percent ? 1 : 0;
}

DiagramAreas DrawCellAreas(zonelist::ZoneList& zones, double T, const Texts& texts)
{
    DiagramAreas d;
    // An empty or zero total would make the weights of the combination divide by 0, so 1 m² takes
    // its place and is shown in the box.
    if (T < 0.001) {
        T = 1;
        d.totalText = QStringLiteral("1");
    }
    const int N = AreaZoneCount(zones);
    const int TZ = TimeZoneCount(zones);
    if (N > 1) {
        // The kind of the first zone decides for the whole table, which relies on the editing
        // routines giving all area zones the same kind.
        const zonelist::BatchFileEntry& first = zones.Kr_BatchFiler(0, 1);
        if (OwnArea(first)) {
            float S = 0;
            int missing = 0;
            for (int a = 1; a <= N; ++a) {
                const zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(0, a);
                S += zone.TotArea;
                for (int t = 1; t <= TZ; ++t) {
                    if (zone.TotArea != 0)
                        zones.Kr_BatchFiler(t, a).Area = zone.TotArea;
                    else if (zone.Filname.isEmpty())
                        missing = a;
                }
            }
            // Without any file area the total becomes 1, which keeps the shares and later weights
            // from being divided by 0.
            if (S == 0)
                S = 1;
            T = S;
            // Written as the total-area box reads it back: no group separators.
            d.totalText = missing > 0 ? texts.Strings(NoAreaInPositionText) + QString::number(missing) : QString::number(double(S), 'g', 7);
            for (int a = 1; a <= N; ++a)
                d.share[std::size_t(a)] = zones.Kr_BatchFiler(1, a).Area / S;
            d.totalEditable = false;
        } else if (first.AreaSort == 0) {
            for (int a = 1; a <= N; ++a) {
                // The one kind where the user's total counts: 60 percent of 500 m² gives 300 m² in
                // the cell of every time zone.
                const float zoneArea = float(zones.Kr_BatchFiler(0, a).Area * T / 100.0);
                d.share[std::size_t(a)] = zones.Kr_BatchFiler(0, a).Area / 100.0f;
                for (int t = 1; t <= TZ; ++t)
                    zones.Kr_BatchFiler(t, a).Area = zoneArea;
            }
        } else if (first.AreaSort == 1) {
            float S = 0;
            for (int a = 1; a <= N; ++a)
                S += zones.Kr_BatchFiler(0, a).Area;
            // Zones of no area give a total of 1 m², as files without an area do: the shares and the
            // combination's weights are then 0, not 0/0.
            if (S == 0)
                S = 1;
            for (int a = 1; a <= N; ++a) {
                for (int t = 1; t <= TZ; ++t)
                    zones.Kr_BatchFiler(t, a).Area = zones.Kr_BatchFiler(0, a).Area;
                d.share[std::size_t(a)] = zones.Kr_BatchFiler(1, a).Area / S;
            }
            T = S;
            d.totalText = QString::number(double(S), 'g', 7);
            d.totalEditable = false;
        } else {
            d.notImplemented = true;
        }
    }
    // Stored on every path: the given total with one area zone or with percentages, the sum S for
    // the other two known kinds. CombineResults and AreaCheckMessage read it from here.
    zones.Kr_BatchFiler(0, 0).TotArea = float(T);
    return d;
}

SummaryLines Summary(const zonelist::ZoneList& zones, const Texts& texts)
{
    SummaryLines s;
    const int T = TimeZoneCount(zones);
    const int A = AreaZoneCount(zones);
    if (zones.Kr_ZonAntalTime >= 2) {
        s.timeHeading = texts.Strings(TimeZonesCountText) + QString::number(zones.Kr_ZonAntalTime);
        for (int t = 1; t <= T; ++t) {
            const zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(t, 0);
            QString line = texts.Strings(TimeZoneText) + QLatin1Char(' ') + QString::number(t) + texts.Strings(TimeIsText) +
                           Plain(zone.Time);
            if (zone.TimeSort == 0)
                line += QLatin1Char(' ') + texts.Strings(DaysText);
            else if (zone.TimeSort == 1)
                line += QStringLiteral(" %");
            s.timeLines << line;
        }
    }
    if (zones.Kr_ZonAntalArea > 1) {
        s.areaHeading = texts.Strings(AreaZonesCountText) + Plain(zones.Kr_ZonAntalArea);
        for (int a = 1; a <= A; ++a) {
            const zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(0, a);
            QString line = texts.Strings(AreaZoneText) + QLatin1Char(' ') + QString::number(a) + texts.Strings(AreaIsText) +
                           Plain(zone.Area);
            if (zone.AreaSort == 1)
                line += QLatin1Char(' ') + texts.Strings(SquareMetresText);
            else if (zone.AreaSort == 0)
                line += QStringLiteral(" %");
            s.areaLines << line;
        }
    }
    const QString NoFile = texts.Strings(NoFileText);
    // Area zones outside, time zones inside: with two of each the order is (1, 1), (2, 1), (1, 2),
    // (2, 2) as (t, a). MissingFileMessage goes the other way round.
    for (int a = 1; a <= A; ++a)
        for (int t = 1; t <= T; ++t) {
            QString line = (T == 1 ? QString() : texts.Strings(CellTimeText) + QString::number(t)) +
                           (A == 1 ? QString() : texts.Strings(CellAreaText) + QString::number(a));
            const QString& file = zones.Kr_BatchFiler(t, a).Filname;
            line += file.isEmpty() ? NoFile : texts.Strings(CellFileText) + file;
            s.files << line;
        }
    // The list has one text colour; its last line decides it.
    s.red = !s.files.isEmpty() && s.files.last().contains(NoFile);
    return s;
}

void CellOfButton(int k, int& t, int& a)
{
    // Buttons count from 0 with ten to a time zone: button 69 gives t = 69 / 10 + 1 = 7 and a = 69
    // - 60 + 1 = 10.
    t = k / 10 + 1;
    a = k - 10 * (t - 1) + 1;
}

std::vector<TimeBarSegment> TimeBar(const zonelist::ZoneList& zones, int c)
{
    const int T = TimeZoneCount(zones);
    // Percent of the week, not a fraction: 5 days give 71.4. A negative time is cut to 0 before
    // the adding, so it cannot shorten its neighbours' segment.
    auto p = [&zones](int t) {
        const zonelist::BatchFileEntry& zone = zones.Kr_BatchFiler(t, 0);
        const double share = zone.TimeSort == 1 ? zone.Time : zone.TimeSort == 0 ? zone.Time * 100.0 / 7.0 : 0.0;
        return std::max(share, 0.0);
    };
    if (T == 1)
        return {{100, true}};
    // All zones left of c merge into one segment and all to its right into another, so c must lie
    // within 1..T. A neighbouring segment is present even when its width is 0.
    double before = 0, after = 0;
    for (int t = 1; t < c; ++t)
        before += p(t);
    for (int t = c + 1; t <= T; ++t)
        after += p(t);
    std::vector<TimeBarSegment> bar;
    if (c > 1)
        bar.push_back({before, false});
    bar.push_back({p(c), true});
    if (c < T)
        bar.push_back({after, false});
    return bar;
}

}  // namespace kr7::combined
