/*
 * Turns the figures and choices of the total-analysis window into texts, counts and changes of a
 * TotalAnalysClass. No result is kept here between calls; what one function leaves for the next
 * lies in the analysis or the ServiceLives handed in. Measures and steps are separate lists, both
 * numbered from 1: Reorder and SetHeatPumpPackage rewrite measure slots, while ReassessSteps moves
 * the recorded steps of a run and leaves the measures alone.
 */
#include "input/totalanalysis/total_analysis_rules.h"

#include "core/base/conversions.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "economy/measure_packages.h"
#include "input/totalanalysis/measure_editor_rules.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <functional>
#include <memory>

namespace kr7::total_window {

using measure_editor::Entry;

namespace {

QString plain(double v, const QLocale& locale) { return PlainText(DynamicValue(v), locale); }

// An empty slot gives null, so Reorder moves a gap along like a measure. The source slot is left
// as it is.
std::unique_ptr<TotalAnalysÅtgärdClass> copyAt(const TotalAnalysClass& a, int from, int nr)
{
    const TotalAnalysÅtgärdClass* m = a.Åtgärder.at(from);
    if (!m)
        return nullptr;
    auto copy = std::make_unique<TotalAnalysÅtgärdClass>(*m);
    copy->nr = static_cast<std::int16_t>(nr);
    return copy;
}

}  // namespace

// Trying all combinations of c measures is reckoned as c + (c - 1) + ... + 1 simulations: 10
// measures give 55, which take 74.25 seconds, 12.375 tenths of a minute, cut to 1.2 minutes. When
// stepping, n is itself the number of simulations.
Estimate CheckAnalyseTime(const Texts& texts, double n, bool stepping, const QLocale& locale)
{
    Estimate e;
    auto part = [&texts](int i) { return Entry(texts, EstimatePartsText, i); };
    double s = 0;
    if (stepping) {
        s = n;
    } else {
        const double c = detail::roundHalfEven(n);
        s = c < 1 ? 0 : c * (c + 1) / 2;
    }
    // 1.35 seconds a simulation; the minutes in tenths, cut.
    const double m = std::floor(s * 1.35 / 6) / 10;
    // Minutes take over only above 1.0, so 45 simulations, 60.75 seconds or 1.0 minutes after the
    // cut, still read as 60 seconds.
    const QString amount = m > 1 ? plain(m, locale) + part(4) : plain(std::floor(s * 1.35), locale) + part(3);
    if (stepping)
        e.text = part(0) + u' ' + amount;
    else
        e.text = part(1) + plain(s, locale) + part(2) + amount;
    // Only the returned count is held to 32767, the top of a 16-bit integer; the text above shows
    // the sum uncapped.
    e.simulations = static_cast<int>(std::clamp(detail::roundHalfEven(s), 0.0, 32767.0));
    return e;
}

QString ShowCost(float kost, int sort, const Texts& texts, const QLocale& locale)
{
    const QString value = PlainText(DynamicValue(kost), locale);
    if (sort >= 0 && sort <= 10)
        return value + Entry(texts, CostUnitsText, sort);
    return value + QStringLiteral("(%1)").arg(sort);
}

QString MeasureRow(const TotalAnalysClass& a, int n, const Texts& texts,
                   const std::function<QString(int kind, int g)>& groupName)
{
    QString row = QString::number(n) + QStringLiteral(" - ");
    const TotalAnalysÅtgärdClass* m = a.Åtgärder.at(n);
    if (!m)
        return row;
    row += m->Namn;
    // This order is also that of the kinds 1 to 3 given to groupName and of the entries of
    // RowGroupsText, so the three must change together.
    const int groups[] = {m->SkallGrupp, m->KombinationsIndex, m->EjKombinationsIndex};
    for (int k = 1; k <= 3; ++k) {
        const int g = groups[k - 1];
        // Group 0 means none. A number outside 0..25 still shows, but with empty brackets, as in
        // "30 ()".
        if (g != 0)
            row += Entry(texts, RowGroupsText, k - 1) + QString::number(g) + QStringLiteral(" (") +
                   (g >= 0 && g <= 25 ? groupName(k, g) : QString()) + u')';
    }
    return row;
}

int MeasureCount(const QString& text)
{
    const double v = Val(text);
    // Without this test clamp would turn infinity into MaxMeasures and pass NaN on to the integer
    // cast, which has no defined result for it.
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(detail::roundHalfEven(v), 0.0, double(MaxMeasures)));
}

int ServiceLifeCountOf(const QString& text)
{
    const double v = TotalAnalysÅtgärdClass::NumValueH(text);
    if (!std::isfinite(v))
        return 0;
    // The bounds lie one step outside 0..25 on both sides: a typed -3 arrives as -1 and 40 as 26,
    // so the caller can still tell that the number was out of range.
    return static_cast<int>(std::clamp(detail::roundHalfEven(v), -1.0, 26.0));
}

void Reorder(TotalAnalysClass& a, const std::vector<int>& order)
{
    // Every measure once: a position named twice (a line copied by a drag) or outside the list counts
    // once, and those not named follow in their order, so no measure is lost or doubled.
    const int n = a.AntalÅtgärder;
    std::vector<bool> named(std::size_t(std::max(n, 0)), false);
    std::vector<int> from;
    for (int p : order)
        if (p >= 0 && p < n && !named[std::size_t(p)]) {
            named[std::size_t(p)] = true;
            from.push_back(p);
        }
    for (int p = 0; p < n; ++p)
        if (!named[std::size_t(p)])
            from.push_back(p);
    // All copies are made before the first put, because a slot written early may be the source of
    // a later measure, as slot 1 is for the order {2, 0, 1}.
    std::vector<std::unique_ptr<TotalAnalysÅtgärdClass>> moved;
    for (std::size_t k = 0; k < from.size(); ++k)
        moved.push_back(copyAt(a, from[k] + 1, static_cast<int>(k) + 1));
    for (std::size_t k = 0; k < moved.size(); ++k)
        a.Åtgärder.put(static_cast<int>(k) + 1, std::move(moved[k]));
}

void SetHeatPumpPackage(TotalAnalysClass& a)
{
    a.MedelBrukstid = 30.0f;
    a.DrawBruksLines = 1;
    a.AnvändBrukstidsfärg = 1;
    // This loop runs to the old count, so it has to come before the count becomes 5; otherwise
    // measures 6 and up would stay in their slots.
    for (int k = 6; k <= a.AntalÅtgärder; ++k)
        a.Åtgärder.release(k);
    a.AntalÅtgärder = 5;
    a.Gruppnamn(3, 1) = QStringLiteral("Värmepump");
    static constexpr std::array<const char*, 5> power{"4", "9", "14", "22", "34"};
    static constexpr std::array<float, 5> cost{34, 94, 114, 154, 224};
    for (int k = 1; k <= 5; ++k) {
        a.Åtgärder.release(k);
        a.setÅtgärd(k, std::make_unique<TotalAnalysÅtgärdClass>());
        TotalAnalysÅtgärdClass& m = *a.Åtgärder.at(k);
        m.Parent = &a;
        m.nr = static_cast<std::int16_t>(k);
        m.typ = 8;
        m.Namn = QStringLiteral("Minskning av luftflöde till 0,3 l/sm2");
        m.setData(1, QStringLiteral("0,1"));
        m.Brukstid = 1;
        m.UnderTyp = 2;
        m.setData(3, QStringLiteral("1"));
        m.EjKombinationsIndex = 1;
        m.setData(4, QString::fromLatin1(power[k - 1]));
        m.kostnad = cost[k - 1];
    }
    a.AntalÅtgärder = 5;
}

// The order of the tests matters: "*" and an empty reference ask for nothing, other text without a
// leading ¤ is a template, and only then are the codes compared, by exact case.
FavouriteKind KindOfFavourite(const QString& ref)
{
    if (ref == QStringLiteral("*"))
        return FavouriteKind::None;
    if (!ref.startsWith(QStringLiteral("¤")))
        return ref.isEmpty() ? FavouriteKind::None : FavouriteKind::Template;
    if (ref == QStringLiteral("¤Värmepumpar"))
        return FavouriteKind::HeatPumps;
    // ApplyStandardPackage spells out the same codes; a new one has to be added in both, or the
    // kind told here and the package applied there part ways.
    static const QStringList presets{QStringLiteral("¤SBN"), QStringLiteral("¤SBA"), QStringLiteral("¤SKN"),
                                     QStringLiteral("¤SKA"), QStringLiteral("¤SSN"), QStringLiteral("¤SSA")};
    return presets.contains(ref) ? FavouriteKind::Preset : FavouriteKind::Unknown;
}

bool ApplyStandardPackage(TotalAnalysClass& a, const QString& ref, float roofArea, const QLocale& locale)
{
    if (ref == QStringLiteral("¤SBN"))
        Set_Flerbostadshus_Nybyggnation(a, roofArea, locale);
    else if (ref == QStringLiteral("¤SBA"))
        Set_Flerbostadshus_Ombyggnad(a, roofArea, locale);
    else if (ref == QStringLiteral("¤SKN"))
        Set_Kontor_Nybyggnation(a, roofArea, locale);
    else if (ref == QStringLiteral("¤SKA"))
        Set_Kontor_Ombyggnad(a, roofArea, locale);
    else if (ref == QStringLiteral("¤SSN"))
        Set_Skola_Nybyggnation(a, roofArea, locale);
    else if (ref == QStringLiteral("¤SSA"))
        Set_Skola_Ombyggnad(a, roofArea, locale);
    else if (ref == QStringLiteral("¤Värmepumpar"))
        SetHeatPumpPackage(a);
    else
        return false;
    return true;
}

ServiceLives ServiceLivesOf(const TotalAnalysClass& a)
{
    ServiceLives l;
    l.count = a.AntalBrukstider;
    for (int i = 0; i <= 25; ++i) {
        l.years[i] = a.BrukstidsTid(i);
        l.colours[i] = a.BrukstidsFärg(i);
    }
    return l;
}

// The result is indexed by the class number before the call and holds the number after the
// removals so far, so it stays right over several rounds. With the years 20, 30, 20, 30, class 3
// goes first and classes 1 to 4 read 1, 2, 1, 3; the last class, now number 3, then equals class
// 2, which gives 1, 2, 1, 2.
std::vector<int> RemoveEqualServiceLives(ServiceLives& lives)
{
    const int before = std::clamp(lives.count, 0, 25);
    lives.count = before;
    std::vector<int> becomes(before + 1);
    for (int i = 0; i <= before; ++i)
        becomes[i] = i;
    bool removed = true;
    while (removed) {
        removed = false;
        for (int i = 1; i <= lives.count && !removed; ++i)
            for (int k = i + 1; k <= lives.count && !removed; ++k)
                if (lives.years[i] == lives.years[k]) {
                    // Class k goes: the measures of it take class i.
                    for (int c = 1; c <= before; ++c)
                        if (becomes[c] == k)
                            becomes[c] = i;
                        else if (becomes[c] > k)
                            --becomes[c];
                    for (int j = k; j < 25; ++j) {
                        lives.years[j] = lives.years[j + 1];
                        lives.colours[j] = lives.colours[j + 1];
                    }
                    --lives.count;
                    removed = true;
                }
    }
    return becomes;
}

void StoreServiceLives(TotalAnalysClass& a, ServiceLives lives, bool useColours, bool drawLines)
{
    // The merge comes first, since the count, the stored classes and the measures' new numbers
    // must all follow from the same reduced list. The caller's own classes stay unmerged, as lives
    // is a copy.
    const std::vector<int> becomes = RemoveEqualServiceLives(lives);
    a.AntalBrukstider = static_cast<std::int16_t>(lives.count);
    for (int d = 1; d <= lives.count; ++d) {
        a.BrukstidsTid(d) = lives.years[d];
        a.BrukstidsFärg(d) = lives.colours[d];
    }
    a.AnvändBrukstidsfärg = useColours ? 1 : 0;
    a.DrawBruksLines = drawLines ? 1 : 0;
    for (int n = 1; n <= a.AntalÅtgärder; ++n)
        if (TotalAnalysÅtgärdClass* m = a.Åtgärder.at(n))
            if (m->Brukstid >= 1 && m->Brukstid < static_cast<int>(becomes.size()))
                m->Brukstid = static_cast<std::int16_t>(becomes[m->Brukstid]);
}

namespace {

template <typename T>
void swapColumn(Array<T, 1>& t, int i, int j)
{
    std::swap(t(i), t(j));
}

template <typename T>
void swapColumn(Array<T, 2>& t, int i, int j)
{
    for (int k = t.lbound(1); k <= t.ubound(1); ++k)
        std::swap(t(k, i), t(k, j));
}

// Steps i and j change places with everything recorded of them.
void swapSteps(TotalAnalysClass& a, int i, int j)
{
    // The tables are named one by one; a table kept per step but left out of these lists would
    // hold its values at the old position, under another step.
    for (Array<float, 2>* t : {&a.DriftKostnad, &a.EnergiResult, &a.EnergiResultTot, &a.EnergiBesparing,
                               &a.EnergiBesparingTot, &a.Besparing, &a.BesparingTot, &a.BesparingI,
                               &a.DriftKostnadSparad, &a.EnergiResultSparad, &a.EnergiResultTotSparad,
                               &a.EnergiBesparingSparad, &a.EnergiBesparingTotSparad, &a.BesparingSparad,
                               &a.BesparingTotSparad, &a.SolarAreaUse})
        swapColumn(*t, i, j);
    for (Array<float, 1>* t : {&a.IntRänta, &a.IntRäntaTot, &a.IntRäntaI, &a.Lönsamhet, &a.LönsamhetTot,
                               &a.LönsamhetI, &a.EnergiPerKostnad, &a.Reservresultat, &a.kostnad, &a.KostnadTot,
                               &a.KostnadI, &a.Brukstid, &a.BruksTidTot, &a.BrukstidI, &a.IntRäntaSparad,
                               &a.IntRäntaTotSparad, &a.LönsamhetSparad, &a.LönsamhetTotSparad,
                               &a.EnergiPerKostnadSparad, &a.ReservresultatSparad, &a.kostnadSparad,
                               &a.KostnadTotSparad, &a.BrukstidSparad, &a.BruksTidTotSparad})
        swapColumn(*t, i, j);
    for (Array<std::int16_t, 1>* t : {&a.NollStällning, &a.ValdÅtgärd, &a.ÅtgärdOK, &a.CalcPart})
        swapColumn(*t, i, j);
    swapColumn(a.Beskrivning, i, j);
    swapColumn(a.Felbeskrivning, i, j);
    for (int x = a.memory.lbound(2); x <= a.memory.ubound(2); ++x)
        for (int y = a.memory.lbound(3); y <= a.memory.ubound(3); ++y)
            std::swap(a.memory(i, x, y), a.memory(j, x, y));
}

// Either limit can fail a step. The comparisons are strict, so a rate equal to its limit is kept.
bool belowLimits(const TotalAnalysClass& a, int i, float rate, float total)
{
    return a.IntRänta(i) < rate || a.IntRäntaTot(i) < total;
}

}  // namespace

void ReassessSteps(TotalAnalysClass& a)
{
    const int steps = a.AntalImplementeringar;
    int count = 0;
    for (int i = 1; i <= steps; ++i) {
        if (a.CalcPart(i) != 1)
            continue;
        // Steps after the first failing one are dropped even if they meet the limits. Kept steps
        // are counted but not moved, which relies on the ordinary steps standing first.
        if (belowLimits(a, i, a.LägstaLönsamhetInd, a.LägstaLönsamhet))
            break;
        ++count;
    }
    if (a.TaVärmeSist == 1)
        for (int i = 1; i <= steps; ++i) {
            if (a.CalcPart(i) != 2)
                continue;
            if (belowLimits(a, i, a.LägstaLönsamhetIndVärme, a.LägstaLönsamhetVärme))
                break;
            ++count;
            // With ordinary steps 1 and 2 kept, 3 dropped and heat in 4 and 5, swapping 4 with 3
            // and then 5 with 4 gives the order 1, 2, 4, 5, 3: the dropped step ends behind the
            // kept ones.
            if (i != count)
                swapSteps(a, i, count);
        }
    // The dropped steps remain in the tables beyond the new count, and a further call looks only
    // as far as this count.
    a.AntalImplementeringar = static_cast<std::int16_t>(count);
    a.AntalÅtgärderValda = static_cast<std::int16_t>(count);
}

}  // namespace kr7::total_window
