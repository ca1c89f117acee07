// The values of the catalogue of report variables and their formatting.
#include "output/reportgen/data_container.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/files/ansi_codec.h"
#include "core/files/safe_write.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "model/envelope/heaviness_class.h"
#include "model/heatproduction/floor_units.h"
#include "model/project/project_model.h"
#include "model/results/result_set_store.h"
#include "model/results/resultat.h"

#include <QFileInfo>

#include <cmath>

namespace kr7 {

namespace {

// The heaviness words by heaviness class: light, medium, heavy.
constexpr int HeavinessWords[] = {369, 370, 371};
// The name of a project that has no file of its own ("Nytt projekt").
constexpr int NewProjectNameText = 222;

// A Single of the model as the decimal number it shows (0.29f is 0.29, not 0.28999999...), so that a cut
// to decimals gives the figure the user typed.
double single(float value) { return QString::number(value, 'g', 7).toDouble(); }

// Int(value * 10^n) / 10^n, where a product that lies within rounding noise of a whole number counts as
// that whole number (0.29 * 100 is 28.999999999999996 in binary and must cut to 29).
double cutToDecimals(double value, int n)
{
    // A worked case: 2.349 with n = 2 gives p = 234.9, which is no whole number, so floor leaves
    // 234 and the result is 2.34.
    const double scale = std::pow(10.0, n);
    double p = value * scale;
    const double whole = std::round(p);
    // The tolerance grows with p, because the rounding noise of a double does; below 1 it stays at
    // 1e-9, so that values near zero are not held to an ever smaller limit.
    if (std::abs(p - whole) <= 1e-9 * std::max(1.0, std::abs(p)))
        p = whole;
    // Floor goes towards minus infinity, not towards zero: with one decimal 1.25 becomes 1.2, but
    // -1.25 becomes -1.3.
    return std::floor(p) / scale;
}

// i counts from 1. A code that is too short gives 0 for the digits it lacks, so a shortened status
// string still yields a value for each choice.
int digitOf(const QString& code, int i)
{
    if (code.size() < i)
        return 0;
    return static_cast<int>(Val(code.mid(i - 1, 1)));
}

// A formatted value read as a truth value: a number (either decimal sign) is true when not 0; the words
// True and False as such. Any other text is a type mismatch.
bool truthOf(const QString& text)
{
    // The words are compared without regard to case or surrounding blanks, before the text is
    // tried as a number.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    QString number = t;
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = number.toDouble(&ok);
    if (!ok)
        throw TypeMismatchError(QStringLiteral("not a truth value: %1").arg(text));
    return v != 0.0;
}

}  // namespace

// Index must lie within 100 to 165: the tables are indexed without a check, and both callers,
// Values and RefOf, test the range first. The result is the raw figure; scaling to units or floor
// area is left to Values.
double DataContainer::EconomyFigure(int Index) const
{
    using F = ReportEconomy::Figure;
    using D = ReportEconomy::Diff;
    const ReportEconomy* C = src_.CurrentEconomy;
    const ReportEconomy* R = src_.ReferenceEconomy;
    // A missing economy counts as 0. A difference needs both economies and is 0 when either one is
    // absent, so it never shows one economy's full figure as the difference.
    const auto cur = [&](F f) { return C ? C->figure(f) : 0.0; };
    const auto ref = [&](F f) { return R ? R->figure(f) : 0.0; };
    const auto diff = [&](D d) { return C && R ? C->diff(d, *R) : 0.0; };
    static constexpr F own[] = {F::HeatPrice, F::HeatAlteration, F::HeatCost, F::ElectricalPrice,
                                F::ElectricalAlteration, F::ElectricalCost, F::CoolingPrice,
                                F::CoolingAlteration, F::CoolingCost, F::MantinenceCost,
                                F::MantinenceAlteration, F::MantinenceCost, F::InterestRate, F::LifeTime,
                                F::OpCost, F::OpNuvalue, F::Investment, F::TotalNuvalue};
    static constexpr F refs[] = {F::ElectricalPrice, F::ElectricalAlteration, F::ElectricalCost,
                                 F::CoolingPrice, F::CoolingAlteration, F::CoolingCost, F::MantinenceCost,
                                 F::MantinenceAlteration, F::MantinenceCost, F::InterestRate, F::LifeTime,
                                 F::OpCost, F::OpNuvalue, F::Investment, F::TotalNuvalue};
    // The order of the tests matters, as each range relies on the single entries above it. The
    // table own serves 100 to 117 (115 is own[15], OpNuvalue) and refs serves 126 to 140. The last
    // branch counts on from DiffHeatEnergy, so 143 is the second enumerator after it: reordering
    // ReportEconomy::Diff would silently shift these entries. Entries 163 to 165 must be caught
    // earlier because they fall outside that run.
    if (Index <= 117)
        return cur(own[Index - 100]);
    else if (Index == 118 || Index == 164)
        return diff(D::DiffOpCost);
    else if (Index == 119)
        return diff(D::DiffOpNuvalue);
    else if (Index == 120 || Index == 163 || Index == 165)
        return diff(D::DiffInvestment);
    else if (Index == 121)
        return diff(D::DiffTotalNuvalue);
    else if (Index == 122)
        return diff(D::PayBackTime);
    else if (Index == 123)
        return ref(F::HeatPrice);
    else if (Index == 124)
        return ref(F::HeatCost);
    else if (Index == 125)
        return ref(F::HeatAlteration);  // the heat's own alteration, not the electricity's of entry 127
    else if (Index <= 140)
        return ref(refs[Index - 126]);
    else
        return diff(static_cast<D>(static_cast<int>(D::DiffHeatEnergy) + (Index - 141)));
}

// The six digits are, in order: time part or facade, per m² (0) or building (1), power (0) or
// energy (1), magnitude, decimals, and unit shown (1). "310121" thus asks for the sum of day and
// night, for the whole building, as power in thousands, with two decimals and the unit.
std::array<int, 6> DataContainer::StatusChoices(const QString& StatusString)
{
    // An empty string stands for a fixed set of defaults, which differs from what digitOf would
    // give: six zeros.
    if (StatusString.isEmpty())
        return {1, 1, 1, 0, 1, 1};
    std::array<int, 6> c{};
    for (int i = 1; i <= 6; ++i)
        c[std::size_t(i - 1)] = digitOf(StatusString, i);
    return c;
}

// The six choices are passed on in the order in which StatusChoices returns them, which is also
// the parameter order of FormatedValue.
QString DataContainer::FormatedValueStatus(int Index, const QString& StatusString) const
{
    const auto c = StatusChoices(StatusString);
    return FormatedValue(Index, c[0], c[1], c[2], c[3], c[4], c[5]);
}

// Of the choices handed over, FSort uses only the second to the fourth (area, power or energy,
// magnitude); the time part, the decimals and the last argument do not affect the unit.
QString DataContainer::UnitOfStatus(int Index, const QString& StatusString) const
{
    const auto c = StatusChoices(StatusString);
    return FSort(Index, c[0], c[1], c[2], c[3], c[4], 1);
}

QString DataContainer::FormatedSortStatus(int Index, const QString& StatusString) const
{
    // These defaults repeat those that StatusChoices gives for an empty string, so a change to one
    // has to be made in the other.
    if (StatusString.isEmpty())
        return FormatedValue(Index, 1, 1, 1, 0, 1, 1);
    const auto c = StatusChoices(StatusString);
    return FormatedSort(Index, c[0], c[1], c[2], c[3], c[4], 1);
}

// Index runs from 1 while Bs_beskriv counts from 0, so entry 1 reads text 0. Without a project the
// answer is an empty text.
QString DataContainer::identityText(int Index) const
{
    const ProjectModel* p = src_.project;
    if (!p)
        return {};
    const QString text = p->bs.Bs_beskriv(Index - 1);
    // A project whose project field is empty is named after its file (without ".kr7"), a project without
    // one by the name the program gives it: a report never reads "Energy report for " and no project.
    if (Index == 2 && text.trimmed().isEmpty()) {
        // completeBaseName drops only the last suffix, so a file "Villa.north.kr7" gives the name
        // "Villa.north".
        const QString file = QFileInfo(p->file.Ps_AktuelProjectFile).completeBaseName();
        if (!file.isEmpty())
            return file;
        return src_.texts ? src_.texts->Strings(NewProjectNameText) : QString();
    }
    return text;
}

// Picks the source of the text by the range of Index: identity texts, staple names, free texts,
// and Values for the rest. The unit, or a word in place of the number, comes afterwards and only
// when SortSubmitted is 1. A source that is not set gives an empty base text.
QString DataContainer::FormatedValue(int Index, int Timepart, int PerSqM, int PE, int SortIndex, int NrOfDec,
                                     int SortSubmitted) const
{
    QString base;
    if (Index >= 1 && Index <= 11)
        base = identityText(Index);
    else if (Index >= 201 && Index <= 212)
        base = src_.res ? src_.res->GetStaplename(Index - 200) : QString();
    else if (Index > 1500 && Index <= TotalNr)
        base = src_.FreeText ? src_.FreeText(Index - 1500) : QString();
    else
        base = Values(Index, Timepart, PerSqM, PE, SortIndex, NrOfDec);
    // Any choice other than 1 returns the bare text, also for the yes/no and heaviness entries,
    // which then show their number.
    if (SortSubmitted != 1)
        return base;
    // Unit codes 101, 102, 103 and 105 replace the number by a word; the other codes keep the
    // number and add a blank and the unit from FSort.
    switch (SortTextIndexOut(Index)) {
    // truthOf reads the already formatted text, so a stored 1 shown as "1,0" gives True. A text
    // that is neither a number nor a truth word raises TypeMismatchError out of this method.
    case 101: return truthOf(base) ? QStringLiteral("True") : QStringLiteral("False");
    case 102: return truthOf(base) ? QStringLiteral("Exist") : QStringLiteral("Dont exist");
    case 103: return truthOf(base) ? QStringLiteral("Used") : QStringLiteral("dont used");
    case 105: {
        // The word follows the value itself, not its text cut to the chosen decimals (with one decimal
        // every construction would read as heavy). Small values stand for heavy constructions, as in the
        // construction windows.
        const double v = NumValueSimple(Values(Index, Timepart, PerSqM, PE, SortIndex, 9));
        // The class is used directly as an index into the three words, so GetHeavynessClass has to
        // answer 0, 1 or 2.
        const int text = HeavinessWords[envelope::GetHeavynessClass(v)];
        return src_.texts ? src_.texts->Strings(text) : QString();
    }
    default:
        return base + QLatin1Char(' ') + FSort(Index, Timepart, PerSqM, PE, SortIndex, NrOfDec, SortSubmitted);
    }
}

// Works in three steps: a branch chosen by Index fills the slots or sets the result itself, the
// kind rule picks or combines slots according to Timepart, and the end applies floor area,
// magnitude and decimals. Entries 1 to 11, 14 and 47 return their text early and skip the later
// steps.
QString DataContainer::Values(int Index, int Timepart, int PerSqM, int Power_Energy_Flow_Price, int SortIndex,
                              int NrOfDecimalSign) const
{
    // The kind steers the later steps: 0 is a text, 1 a single value, 2 a value per floor area, 3
    // a value with day and night parts, 4 a value per facade.
    const int kind = ActValue(Index);
    const int PE = Power_Energy_Flow_Price;
    const ProjectModel* p = src_.project;
    const int U = src_.USERDAY_I;
    std::array<Slot, 5> slot{};  // 1..4 used
    Slot result;
    bool setResult = false;      // the source set the result itself (area-related and single values)

    // For sources without a split into day and night: both slots get the same value, so Timepart
    // 0, 1 and 2 all show it.
    const auto both = [&](double v) { slot[1] = Slot::num(v); slot[2] = Slot::num(v); };
    // q names the accessor of the wanted result, so one lambda serves a whole table of them. Slot
    // 1 takes the day part and slot 2 the night part, as energy for PE 1 and as power for PE 0.
    // With another PE, or without a year result, the slots stay as they were.
    const auto fromResult = [&](const FysikalPtr& (ResultatClass::*q)() const) {
        if (!src_.YearResult || (PE != 0 && PE != 1))
            return;
        const FysikalClass& f = *((*src_.YearResult).*q)();
        slot[1] = Slot::num(single(PE == 1 ? f.Ene(1) : f.Eff(1)));
        slot[2] = Slot::num(single(PE == 1 ? f.Ene(2) : f.Eff(2)));
    };
    // Same slot rule as fromResult, but the source is found by category and season instead of by
    // accessor.
    const auto fromUser = [&](int category, int season) {
        if (!src_.YearResult || (PE != 0 && PE != 1))
            return;
        const FysikalClass& f = *src_.YearResult->user(static_cast<std::int16_t>(category), static_cast<std::int16_t>(season));
        slot[1] = Slot::num(single(PE == 1 ? f.Ene(1) : f.Eff(1)));
        slot[2] = Slot::num(single(PE == 1 ? f.Ene(2) : f.Eff(2)));
    };

    if (Index >= 1 && Index <= 11)
        return identityText(Index);
    if (Index == 14) {
        // The U-value of the facade asked for (the sum or the average of the four), not always the South
        // one's: an East facade of 0.30 W/°C,m² beside a South one of 0.20 would be reported as 0.20.
        // Always with two decimals, whatever the other choices.
        double u[4] = {};
        // The facades are numbered South, East, West, North from 0, the same order as Timepart 0
        // to 3. With 0.20, 0.30, 0.20 and 0.30, Timepart 1 gives 0.30, 4 gives the sum 1.00 and 5
        // the average 0.25.
        for (int d = 0; d <= 3; ++d)
            u[d] = p ? single(p->building.Kr_Wall(d, 2)) : 0.0;
        const double sum = u[0] + u[1] + u[2] + u[3];
        // Tested before u is indexed; a time part outside the six choices gives an empty text.
        if (Timepart < 0 || Timepart > 5)
            return {};
        const double v = Timepart <= 3 ? u[Timepart] : Timepart == 4 ? sum : sum / 4;
        return Format(v, QStringLiteral("0.00"), src_.locale);
    }
    // The fan's text belongs to the same record as entries 45 and 46, but is returned here because
    // the steps below work on numbers.
    if (Index == 47)
        return p ? p->hvac.Bl_DetaljFan(U).Text : QString();

    if (Index == 12 || Index == 13) {
        // Facade d goes to slot d + 1, since the kind rule reads slots 1 to 4 as South, East, West
        // and North. Index - 12 picks the column of Kr_Wall: 0 or 1 here, while entry 14 above
        // reads column 2.
        for (int d = 0; d <= 3; ++d)
            slot[std::size_t(d + 1)] = Slot::num(p ? single(p->building.Kr_Wall(d, Index - 12)) : 0.0);
    } else if (Index >= 15 && Index <= 18) {
        for (int d = 0; d <= 3; ++d)
            slot[std::size_t(d + 1)] = Slot::num(p ? single(p->building.Kr_Window(d, Index - 15)) : 0.0);
    } else if (Index == 19 || Index == 20) {
        for (int d = 0; d <= 3; ++d)
            slot[std::size_t(d + 1)] = Slot::num(
                p ? single(Index == 19 ? p->building.Kr_PortArea(d) : p->building.Kr_PortUVal(d)) : 0.0);
    } else if (Index >= 22 && Index <= 25) {
        float v = 0.0f;
        if (p) {
            const auto& h = p->hvac;
            v = Index == 22 ? h.Kr_SupplyAirFlow_Dim(U)
                : Index == 23 ? h.Kr_HygienFlow(U, 1)
                : Index == 24 ? h.Kr_HygienFlow(U, 2)
                : h.Kr_MinFlow(U, 0);  // the minimum flow itself, not the day-time hygiene flow again
        }
        result = Slot::num(single(v));
        // Marks the value as final, so the kind rule does not overwrite it with an empty slot;
        // floor area and magnitude below still apply.
        setResult = true;
    } else if (Index >= 26 && Index <= 46) {
        // v is a double here, so that each float setting can pass through single() on its own and
        // keep the decimals it shows.
        double v = 0.0;
        if (p) {
            const auto& h = p->hvac;
            switch (Index) {
            case 26: v = h.Kr_NightOnlyLowFlow(U); break;
            case 27: v = single(h.Kr_SupplyAirTemp_low(U)); break;
            case 28: v = single(h.Kr_SupplyAirTemp_high(U)); break;
            case 29: v = single(h.Kr_UteTempMin_inblås(U)); break;
            case 30: v = single(h.Kr_UteTempMax_inblås(U)); break;
            case 31: v = single(h.Kr_Verkningsgrad(U)); break;
            case 32: v = h.Bl_UserFlowSel(U); break;
            case 33: v = single(h.Kr_DFlowBreak(U, 1)); break;
            case 34: v = h.Kr_CoolRegen(U); break;
            case 35: v = single(h.Kr_Fantal(U)); break;
            case 36: v = h.Kr_FreqContr(U); break;
            case 37: v = h.Kr_NightFan(U); break;
            case 38: v = single(h.Kr_CoolFactor(U)); break;
            case 39: v = h.Bl_AC(U); break;
            case 40: v = single(h.Bl_ForcedNightCool(U)); break;
            case 41: v = single(h.Kr_ForcedNightCool_OFF(U)); break;
            case 42: v = single(h.Kr_FreeCoolTemp(U)); break;
            case 43: v = h.Pv_BrytPunkt(U); break;
            case 44: v = h.Bl_FreeCool(U); break;
            case 45: v = h.Bl_DetaljFan(U).Set; break;
            default: v = h.Bl_DetaljFan(U).nr; break;
            }
        }
        result = Slot::num(v);
        // The entries left out (53, 54, 59, 68 and 69) have no source in this method and drop to
        // the last branch, which reports them as not set.
        setResult = true;
    } else if (Index >= 50 && Index <= 73 && !(Index >= 53 && Index <= 54) && Index != 59 && Index != 68 && Index != 69) {
        float v = 0.0f;
        if (p) {
            const auto& b = p->building;
            switch (Index) {
            case 50: v = b.Kr_Floor(0); break;
            case 51: v = b.Kr_Floor(3); break;
            case 52: v = b.Kr_Totalyta; break;
            case 55: v = b.Kr_VOLYM; break;
            case 56: v = b.Kr_Leaking; break;
            case 57: v = b.Kr_Leaking2; break;
            case 58: v = b.Lv_MaxStoreEffekt; break;
            // Entries 60 to 67 read Kr_Roof 0 to 7, and entries 70 to 73 read Kr_Base 0 to 3. The
            // condition above keeps 68 and 69 out, so neither subscript runs past these ranges.
            default:
                v = Index <= 67 ? b.Kr_Roof(Index - 60) : b.Kr_Base(Index - 70);
                break;
            }
        }
        result = Slot::num(single(v));
        setResult = true;
    } else if ((Index >= 74 && Index <= 76) || (Index >= 81 && Index <= 83) || (Index >= 88 && Index <= 90)) {
        // Season 1 is summer, 2 winter, 0 the whole year.
        const int category = Index <= 76 ? 1 : Index <= 83 ? 2 : 3;
        // The first entry of each block of three anchors the season: 81 gives (0 + 1) % 3 = 1, 82
        // gives 2, and 83 gives 3 % 3 = 0, the whole year.
        const int first = Index <= 76 ? 74 : Index <= 83 ? 81 : 88;
        const int season = (Index - first + 1) % 3;
        fromUser(category, season);
    } else if (Index >= 95 && Index <= 97) {
        float v = 0.0f;
        if (p) {
            const auto& h = p->hvac;
            v = Index == 95 ? h.Lv_MinTillatenTemp(U, 1) : Index == 96 ? h.Lv_BörTemp(U, 1) : h.Lv_MaxTillatenTemp(U, 1);
        }
        both(single(v));
    } else if (Index == 98) {
        both(p ? p->hvac.Kr_Systemval(U) : 0.0);
    } else if (Index >= 100 && Index <= 165) {
        double v = EconomyFigure(Index);
        // The economy prices the building's energies in MWh; the energy differences are shown in the
        // unit their choices name: Wh per m² of floor or Wh of the whole building (before the magnitude).
        const double area = p ? single(p->building.Kr_Totalyta) : 0.0;
        // 12 MWh becomes 12 000 000 Wh for the building, which magnitude 1 later shows as 12 000
        // kWh; per m² the figure goes to whPerM2 as 12 000 kWh together with the floor area. The
        // cost branch below names entry 156 separately because FSort also gives it the cost unit,
        // so the two places must agree. A floor area of 0 gives a cost of 0 per m² instead of a
        // division by zero.
        if (Index == 141 || Index == 146 || Index == 151)
            v = PerSqM == 0 ? floor_units::whPerM2(v * 1000.0, area) : v * 1.0e6;
        // The costs are the building's kronor; per m² of floor they are shared over the floor area, so
        // that the figure is what its unit "kr/m²" says.
        else if ((SortTextIndexOut(Index) == 8 || Index == 156) && PerSqM == 0)
            v = area > 0 ? v / area : 0.0;
        both(v);
    } else if (Index >= 213 && Index <= 332) {
        // Twelve staples per quantity: k is the quantity (1 to 10) and s the staple (1 to 12).
        // Entry 213 gives k = 1 and s = 1, 224 gives k = 1 and s = 12, and 225 starts k = 2 with s
        // = 1.
        const int k = (Index - 201) / 12;
        const int s = Index - 200 - 12 * k;
        const auto Dv = [&](int i) { return src_.res ? single(src_.res->GetStoredData(s, i)) : 0.0; };
        if (PE == 0 || PE == 1) {
            const bool energy = PE == 1;
            const double cool = Dv(energy ? 8 : 2);
            const double factor = Dv(6);
            // The cooling is divided by its factor, except where the factor is 0, which would
            // divide by zero, or 1, where the undivided cooling is quantity 2 instead. Cooling 300
            // with factor 3 gives 100 for quantity 3 and 0 for quantity 2; with factor 1 it is 0
            // and 300.
            const double c = (factor != 0.0 && factor != 1.0) ? cool / factor : 0.0;
            double v = 0.0;
            switch (k) {
            case 1: v = Dv(energy ? 7 : 1); break;
            case 2: v = factor == 1.0 ? cool : 0.0; break;
            case 3: v = c; break;
            // What remains of the total in quantity 9 once quantities 3, 5, 6 and 7 are taken off,
            // so a change to any of those has to be followed here to keep the parts adding up.
            case 4: v = energy ? Dv(9) - c - (Dv(10) + Dv(11) + Dv(14)) : Dv(3) - c - (Dv(4) + Dv(5) + Dv(13)); break;
            case 5: v = Dv(energy ? 11 : 5); break;
            case 6: v = Dv(energy ? 10 : 4); break;
            case 7: v = Dv(energy ? 14 : 13); break;
            case 8: v = energy ? Dv(10) + Dv(14) : Dv(4) + Dv(13); break;
            case 9: v = Dv(energy ? 9 : 3); break;
            default: v = cool; break;
            }
            both(v);
        }
    } else if (Index >= 1001 && Index <= 1018) {
        // The order of the table is the order of the catalogue entries: 1001 reads HeatRad, 1004
        // TotalHeat and 1018 BuildingCool. An accessor put in the middle would move all entries
        // after it.
        static constexpr const FysikalPtr& (ResultatClass::*q[])() const = {
            &ResultatClass::HeatRad, &ResultatClass::HeatBatt, &ResultatClass::HotWater, &ResultatClass::TotalHeat,
            &ResultatClass::HeatHX, &ResultatClass::CoolMachWaterEl, &ResultatClass::CoolMachEl,
            &ResultatClass::LightPart, &ResultatClass::AuxPart, &ResultatClass::FanPart, &ResultatClass::ExtraEl,
            &ResultatClass::ElTotal, &ResultatClass::CoolMachWater, &ResultatClass::CoolBatt,
            &ResultatClass::CoolTotal, &ResultatClass::CoolHX, &ResultatClass::BuildingHeat,
            &ResultatClass::BuildingCool};
        fromResult(q[Index - 1001]);
    } else {
        // An entry without a source is reported, when there is a prompt to report to, and then
        // goes on as 0 for power or energy, so the report still gets a text.
        if (src_.prompt)
            src_.prompt->inform(QStringLiteral("Data nr %1 is not yet set!").arg(Index));
        if (PE == 0 || PE == 1)
            both(0.0);
    }

    // Kind rule.
    if (!setResult) {
        // Kind 2 has no case of its own, so such an entry needs a branch above that sets the
        // result itself.
        switch (kind) {
        case 1: result = slot[1]; break;
        // With 40 by day and 25 by night, Timepart 0 to 3 give 40, 25, 40 and 65. The staple
        // entries use slot 1 whatever the time part: both their slots hold the same full value,
        // and a sum would double it.
        case 3:
            if (Index >= 200 && Index <= 333)
                result = slot[1];
            else if (Timepart == 0)
                result = slot[1];
            else if (Timepart == 1)
                result = slot[2];
            else if (Timepart == 2)
                result = slot[1].value() > slot[2].value() ? slot[1] : slot[2];
            else if (Timepart == 3)
                result = Slot::num(slot[1].value() + slot[2].value());
            break;
        case 4:
            // Timepart 0 to 3 picks one facade; 4 and 5 combine all four into the sum and the
            // average.
            if (Timepart >= 0 && Timepart <= 3)
                result = slot[std::size_t(Timepart + 1)];
            else if (Timepart == 4 || Timepart == 5) {
                const double sum = slot[1].value() + slot[2].value() + slot[3].value() + slot[4].value();
                result = Slot::num(Timepart == 4 ? sum : sum / 4.0);
            }
            break;
        default: break;
        }
    }
    // Text entries stop here, before anything tries to read them as numbers.
    if (kind == 0)
        return result.kind == Slot::Text ? result.text : QString();

    double v = result.kind == Slot::Text ? NumValueSimple(result.text) : result.value();
    // Values of kinds 2 and 3 are held per m² of floor, so the building's figure is the product
    // with the floor area: 25 W/m² over 200 m² is 5000 W. Without a project the product is 0. This
    // has to precede the magnitude and the cut, which apply to the figure as shown.
    if ((kind == 2 || kind == 3) && PerSqM != 0)
        v *= p ? single(p->building.Kr_Totalyta) : 0.0;
    // Each step of SortIndex is a factor of 1000, so 5000 W with SortIndex 1 becomes 5, to match
    // the "k" that FSort puts before the unit. 0 leaves the value alone.
    if (SortIndex >= 1 && SortIndex <= 7)
        v /= std::pow(10.0, 3 * SortIndex);
    // A negative number of decimals counts as 0. Without decimals the value goes to Format uncut;
    // with decimals it is cut first, so that 2.349 with two decimals reads 2.34 and Format has
    // nothing left to round up.
    const int n = std::max(0, NrOfDecimalSign);
    if (n == 0)
        return Format(v, QStringLiteral("0"), src_.locale);
    return Format(cutToDecimals(v, n), QStringLiteral("0.") + QString(n, QLatin1Char('0')), src_.locale);
}

QString DataContainer::FSort(int Index, int, int PerSqM, int PE, int SortIndex, int, int) const
{
    // The difference in other maintenance is a yearly cost in kronor, like its siblings 157 to 160; its
    // catalogue unit is that of the energy differences, which would print a cost as watts or watt-hours.
    constexpr int DiffMaintenance = 156;
    // Entry 156 is given the cost code before the switch. Values makes the same exception when it
    // shares costs over the floor area, so number and unit stay together.
    switch (Index == DiffMaintenance ? Integer(8) : SortTextIndexOut(Index)) {
    case 2: return QStringLiteral("%");
    case 3: return QStringLiteral("m");
    case 4: return QStringLiteral("m\u00B2");
    case 5: return QStringLiteral("m\u00B3");
    case 6: return QStringLiteral("\u00B0C");
    case 7: return QStringLiteral("W/\u00B0C,m\u00B2");
    // PerSqM 0 means per m² and any other value the whole building, here and in the three cases
    // that follow.
    case 8: return PerSqM == 0 ? QStringLiteral("kr/m\u00B2") : QStringLiteral("kr");
    case 9: return PerSqM == 0 ? QStringLiteral("l/s,m\u00B2") : QStringLiteral("l/s");
    case 10: return PerSqM == 0 ? QStringLiteral("m\u00B3/h,m\u00B2") : QStringLiteral("m\u00B3/h");
    // Prefix, quantity and area are joined: SortIndex 1 with power per m² gives "kW/m²", and
    // SortIndex 2 with energy of the building gives "MWh/" followed by YearWord. There are
    // prefixes for 0 to 3 only, so a higher magnitude yields no unit, although Values would still
    // scale by it.
    case 11: {
        if (SortIndex < 0 || SortIndex > 3)
            return {};
        static const char* prefix[] = {"", "k", "M", "G"};
        const QString pre = QString::fromLatin1(prefix[SortIndex]);
        if (PE == 0)
            return pre + (PerSqM == 0 ? QStringLiteral("W/m\u00B2") : QStringLiteral("W"));
        return pre + (PerSqM == 0 ? QStringLiteral("Wh/m\u00B2,") : QStringLiteral("Wh/")) + src_.YearWord;
    }
    case 13: return QStringLiteral("Year");
    case 14: return QStringLiteral("kr/kWh");
    case 15: return QStringLiteral("oms/hr");
    case 16: return QStringLiteral("kr");
    default: return {};
    }
}

// Describes only the choices that matter for the kind of the entry: for kind 3, "310" gives " Sum
// building Power". The empty-string defaults of StatusChoices are not applied, so an empty status
// gives an empty description.
QString DataContainer::Statusdescription(int Index, const QString& Status) const
{
    const QString c1 = Status.mid(0, 1), c2 = Status.mid(1, 1), c3 = Status.mid(2, 1);
    // Finds the word whose position equals the digit. A missing digit, or one beyond the list,
    // gives an empty text and so drops out of the joined description.
    const auto pick = [](const QString& c, std::initializer_list<const char*> words) {
        int i = 0;
        for (const char* w : words) {
            if (c == QString::number(i))
                return QString::fromLatin1(w);
            ++i;
        }
        return QString();
    };
    switch (ActValue(Index)) {
    case 2: return pick(c2, {" /m2", " building"});
    case 3:
        return pick(c1, {" Daytime", " Nighttime", " Max", " Sum"}) + pick(c2, {" /m2", " building"}) +
               pick(c3, {" Power", " Energy", " Flow", " Price"});
    case 4: return pick(c1, {" South", " East", " West", " North", " Sum", " Average"});
    default: return {};
    }
}

// The word lists follow the meaning of Timepart in the kind rule of Values and must keep its
// order. A time part out of range comes back as an error text, not as an exception, and so ends up
// in the listing.
QString DataContainer::TimepartString(int TP, int TypeOfVar)
{
    if (TypeOfVar == 3) {
        static const char* w[] = {"Day", "Night", "Max", "Total"};
        if (TP >= 0 && TP <= 3)
            return QString::fromLatin1(w[TP]);
        return QStringLiteral("Error in DC.TimepartString Tp=%1TypeOfVar=3").arg(TP);
    }
    if (TypeOfVar == 4) {
        static const char* w[] = {"South Facade", "East Facade", "West Facade", "North Facade", "Sum Facade",
                                  "Average Facade"};
        if (TP >= 0 && TP <= 5)
            return QString::fromLatin1(w[TP]);
        return QStringLiteral("Error in DC.TimepartString Tp=%1TypeOfVar=4").arg(TP);
    }
    return QStringLiteral("usign");
}

// Builds the name that VariableValue takes apart by position: the marker, the index in four
// digits, then six single digits. Entry 12 with the choices 3, 1, 0, 1, 2, 1 ends in "0012310121".
// Each choice must be 0 to 9, as a second digit or a minus sign would shift those after it.
QString DataContainer::VariableName(int Index, int Timepart, int PerSqM, int PE, int SortIndex, int NrOfDec,
                                    int SortSubmitted)
{
    QString name = marker() + QStringLiteral("%1").arg(Index, 4, 10, QLatin1Char('0'));
    for (int c : {Timepart, PerSqM, PE, SortIndex, NrOfDec, SortSubmitted})
        name += QString::number(c);
    return name;
}

// Reads fixed positions: the index from 5 to 8 and the choices from 9 to 14. This holds only while
// marker() is five characters long. The marker itself is not checked here, so the caller must know
// that the text is a variable name.
QString DataContainer::VariableValue(const QString& name) const
{
    const int index = static_cast<int>(Val(name.mid(5, 4)));
    std::array<int, 6> c{};
    for (int i = 0; i < 6; ++i)
        c[std::size_t(i)] = static_cast<int>(Val(name.mid(9 + i, 1)));
    return FormatedValue(index, c[0], c[1], c[2], c[3], c[4], c[5]);
}

// No value means that the entry is no economy figure or that there is no reference economy, which
// keeps both apart from a true 0. From entry 118 on, a difference is still 0 when only the current
// economy is missing.
std::optional<float> DataContainer::RefOf(int Index) const
{
    if (Index < 100 || Index > 165)
        return std::nullopt;
    const ReportEconomy* R = src_.ReferenceEconomy;
    if (!R)
        return std::nullopt;
    if (Index <= 117) {
        using F = ReportEconomy::Figure;
        static constexpr F f[] = {F::HeatPrice, F::HeatCost, F::HeatAlteration, F::ElectricalPrice,
                                  F::ElectricalAlteration, F::ElectricalCost, F::CoolingPrice,
                                  F::CoolingAlteration, F::CoolingCost, F::MantinenceCost,
                                  F::MantinenceAlteration, F::MantinenceCost, F::InterestRate, F::LifeTime,
                                  F::OpCost, F::OpNuvalue, F::Investment, F::TotalNuvalue};
        return static_cast<float>(R->figure(f[Index - 100]));
    }
    // The same figure as the value, unformatted and unscaled.
    return static_cast<float>(EconomyFigure(Index));
}

// Lists the catalogue by category, group and entry, each with its values formatted for the choices
// its kind allows. ActType1Nr is changed on the way and keeps the last category afterwards, which
// is why the method is not const.
QStringList DataContainer::AllVariableLines()
{
    QStringList lines;
    int tp = 0, psm = 0, pe = 0, si = 0, nd = 2;
    const int ss = 1;
    const QString tab = QStringLiteral("\t");
    for (int i = 1; i <= defType1Nr_; ++i) {
        const QString category = defType1Name_(i);
        lines << category;
        ActType1Nr = static_cast<Integer>(i);
        if (i == 4)
            continue;
        const int groups = defType2Nr_(i);
        // With groups, j starts at 1; without them there is one pass with j = 0 and an empty group
        // name.
        for (int j = groups > 0 ? 1 : 0; j <= groups; ++j) {
            const QString G = j == 0 ? QString() : tab + defType2Name_(i, j);
            // The whole catalogue is scanned for each group, so the entries of a group appear in
            // index order even when their numbers are not adjacent.
            for (int k = 1; k <= 1999; ++k) {
                // A category without groups gives only its name line: its entries carry group 1.
                if (defType_(k, 1) != i || defType_(k, 2) != j)
                    continue;
                // P and v read the choices by reference at the moment they are called, so setting
                // tp, psm or pe before a call is what changes both the name and the value. The
                // choices are not reset between entries and carry over from one to the next.
                const auto P = [&] {
                    return VariableName(k, tp, psm, pe, si, nd, ss) + tab + category + G + tab + name_(k);
                };
                const auto v = [&] { return FormatedValue(k, tp, psm, pe, si, nd, ss); };
                switch (actValue_(k)) {
                case 0: lines << P() + tab + QStringLiteral("text = ") + v(); break;
                case 1: lines << P() + tab + QStringLiteral("v\u00E4rde = ") + v(); break;
                // Both values share one line: the name is built while psm is 0 and so stands for
                // the value per m², and only the second value is formatted with psm 1.
                case 2: {
                    psm = 0;
                    QString line = P() + tab + QStringLiteral("v\u00E4rde(/m2) = ") + v();
                    psm = 1;
                    lines << line + tab + QStringLiteral("v\u00E4rde(tot) = ") + v();
                    break;
                }
                case 3: {
                    // Four blocks (energy per m2, energy of the building, power per m2, power of the
                    // building), each listing the four day parts.
                    static const std::array<std::tuple<int, int, const char*>, 4> blocks{
                        {{1, 0, " energy value(/m2) = "}, {1, 1, " energy value(tot) = "},
                         {0, 0, " power value(/m2) = "}, {0, 1, " power value(tot) = "}}};
                    for (const auto& [e, m, word] : blocks) {
                        pe = e;
                        psm = m;
                        for (tp = 0; tp <= 3; ++tp)
                            lines << P() + tab + TimepartString(tp, 3) + QString::fromLatin1(word) + v();
                    }
                    break;
                }
                case 4:
                    psm = 1;
                    for (tp = 0; tp <= 5; ++tp)
                        lines << P() + tab + TimepartString(tp, 4) + QStringLiteral(" value = ") + v();
                    break;
                // Entries of this kind are left out of the listing without a line.
                case 10000: break;
                // A kind the listing does not know gets a line marked XXX with its number, so it
                // can be seen in the output.
                default:
                    lines << QStringLiteral("XXX") + tab + category + G + tab + name_(k) + tab +
                                 QStringLiteral("variabletype=%1").arg(actValue_(k));
                    break;
                }
            }
        }
    }
    (void)si;
    return lines;
}

// All lines are formatted and encoded before the file is touched, so an exception while formatting
// leaves an existing file as it was. A failed write is told by the return value and error.
bool DataContainer::PrinttofileAllVariables(const QString& FileName, QString* error)
{
    QByteArray bytes;
    for (const QString& line : AllVariableLines())
        bytes += toAnsi(line) + "\r\n";
    return WriteFileSafely(FileName, bytes, error);
}

}  // namespace kr7
