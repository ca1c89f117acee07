/*
 * Turns a measure's cost figures and unit numbers into kronor, square metres and Swedish labels.
 * MeasureBuilding::of copies the areas and the year's energy out of the model, and MeasureCosts
 * works on that copy and on the measure it refers to. A cost is multiplied by the factor of its
 * unit: a fixed number for sums of money, otherwise an area or a number of flats. NormAreaI_ and
 * NormDriftAreaI first call SetÅtgärdadArea, so asking for a price per area can rewrite
 * ÅtgärdadArea in the measure and show a message.
 */
#include "economy/measure_costs.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "model/envelope/building_values.h"
#include "model/results/resultat.h"

namespace kr7 {
namespace {

// A solar measure's size as its box shows it: a stored text too large to be read at all sizes nothing.
double SizeOf(const QString& stored)
{
    return TotalAnalysÅtgärdClass::NumValueShown(stored);
}

}  // namespace

MeasureBuilding MeasureBuilding::of(const envelope::BuildingValues& b, const ResultatClass* year)
{
    MeasureBuilding m;
    for (int f = 0; f <= 3; ++f) {
        m.wall[std::size_t(f)] = b.Kr_Wall(f, 0);
        m.window[std::size_t(f)] = b.Kr_Window(f, 0);
        m.doors += b.Kr_PortArea(f);
    }
    m.roof = b.Kr_Roof(0);
    m.base = b.Kr_Base(0);
    m.floor = b.Kr_Totalyta;
    if (year) {
        m.hotWater = double(year->HotWater()->Ene(1)) + double(year->HotWater()->Ene(2));
        m.electricity = double(year->ElTotal()->Ene(1)) + double(year->ElTotal()->Ene(2));
    }
    return m;
}

// Measure and building are kept as references, so both must outlive this object.
MeasureCosts::MeasureCosts(TotalAnalysÅtgärdClass& measure, const MeasureBuilding& building, Prompt* prompt)
    : m_(measure), b_(building), prompt_(prompt)
{
}

namespace {

// W and G are the whole wall and window areas; Wf, Gf and Nf weight each facade by its share, Nf
// being wall less window. Four walls of 100 m² with 25 m² of window and a share of 1 on one facade
// alone give W 400, Wf 100 and Nf 75.
struct Areas {
    double W = 0, G = 0, Wf = 0, Gf = 0, Nf = 0;
};

Areas AreasOf(TotalAnalysÅtgärdClass& m, const MeasureBuilding& b)
{
    Areas a;
    for (std::size_t f = 0; f < 4; ++f) {
        const double share = m.fasad(int(f) + 1);
        a.W += b.wall[f];
        a.G += b.window[f];
        a.Wf += share * b.wall[f];
        a.Gf += share * b.window[f];
        a.Nf += share * (double(b.wall[f]) - double(b.window[f]));
    }
    return a;
}

QString Unavailable(int unit)
{
    return QStringLiteral("Ej tillgänlig index (%1)").arg(unit);
}

}  // namespace

// Does no sizing itself: for the solar types it returns ÅtgärdadArea as SetÅtgärdadArea last left
// it. The other areas are scaled by Andel.
float MeasureCosts::TreatedAreaOf(int typ) const
{
    const Areas a = AreasOf(m_, b_);
    const double share = m_.Andel;
    switch (typ) {
    case 2:
        return float(share * a.Nf);
    case 3:
    case 12:  // windows and their solar shading
        return float(share * a.Gf);
    case 4:
        return float(share * b_.roof);
    case 5:
        return float(share * b_.base);
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:  // hot water
    case 15:  // personal heat
        return float(share * b_.floor);
    case 16:  // sealing the envelope: the facades, the roof and the slab by their shares
        // The walls count with their windows here, unlike type 2, which takes the net wall.
        return float(share * (a.Wf + double(m_.ROOF) * b_.roof + double(m_.Ground) * b_.base));
    case 17:
        return float(share * b_.doors);
    case SolarCollectorType:
    case SolarCellType:
        return m_.ÅtgärdadArea;
    default:
        return 0.0f;
    }
}

// Reads KostnadSort by another numbering than NormAreaI_: unit 4 is the net facades there but the
// next type's treated area here, so the two can't replace each other.
float MeasureCosts::CalcArea(int kind)
{
    const int unit = kind == 0 ? m_.KostnadSort : 0;
    const Areas a = AreasOf(m_, b_);
    switch (unit) {
    case 1:
        return b_.floor;
    case 2:
        return float(a.W - a.G);
    case 3:
        return float(a.W + double(b_.roof) + double(b_.base));
    case 4:
        return m_.typ >= 1 && m_.typ <= 11 ? TreatedAreaOf(m_.typ + 1) : 0.0f;
    case 5:
        return float(a.G);
    case 6:
        return b_.roof;
    case 7:
        return b_.base;
    case 10:
        return CalcedSolarAreaFromHotWater();
    default:
        // Units 8 and 9 had no area in that numbering (they price per treated area and per flat now).
        return 0.0f;
    }
}

QString MeasureCosts::KostnadsLabelI(int unit)
{
    // The position of a label is its unit number. NormKostnadsFaktorI and NormAreaI_ switch on the
    // same numbers and DriftKostnadsLabelI borrows entries 4 to 10, so a label put in between
    // shifts them all.
    static const char* const labels[KostnadSortAntal] = {
        "kr", "kkr", "Mkr", "kr/m² golvarea (BTA)", "kr/m² fasadarea", "kr/m² takarea", "kr/m² grundplattans area",
        "kr/m² fönsterarea", "kr/m² åtgärdad area", "kr/lägenhet", "kr/m² solceller/solfångare"};
    if (!KostnadSortDefined(unit))
        return Unavailable(unit);
    return QString::fromUtf8(labels[unit]);
}

float MeasureCosts::NormAreaI_(int unit)
{
    SetÅtgärdadArea();
    const Areas a = AreasOf(m_, b_);
    switch (unit) {
    case 0:
    case 1:
    case 2:
        return 1.0f;
    case 3:
        return b_.floor;
    case 4:
        return float(a.W - a.G);
    case 5:
        return b_.roof;
    case 6:
        return b_.base;
    case 7:
        return float(a.G);
    case 8:
        return TreatedArea();
    case 9:
        return flats();
    case 10:
        return m_.ÅtgärdadArea;
    default:
        return 0.0f;
    }
}

float MeasureCosts::NormKostnadsFaktorI(int unit)
{
    switch (unit) {
    case 0:
        return 1.0f;
    case 1:
        return 1000.0f;
    case 2:
        return 1000000.0f;
    default:
        // A price per unit of area, or per flat: times the number of them. No meaning, no amount.
        return KostnadSortDefined(unit) ? NormAreaI_(unit) : 0.0f;
    }
}

QString MeasureCosts::DriftKostnadsLabelI(int unit)
{
    static const char* const own[10] = {"Kr/År",          "Kkr/År",          "Mkr/År",
                                        "Kr/Månad",       "Kkr/Månad",       "kr/år.m² BTA",
                                        "kr/månad.m² BTA", "kr/år.m² arbetad area", "kkr/år.m² arbetad area",
                                        "kr/månad.m² arbetad area"};
    if (unit >= 0 && unit <= 9)
        return QString::fromUtf8(own[unit]);
    // Units 10 to 16 and 17 to 23 both map onto investment labels 4 to 10: unit 12 takes label 6,
    // unit 17 label 4.
    if (unit >= 10 && unit <= 16)
        return KostnadsLabelI(unit - 6) + QStringLiteral(" per år");
    if (unit >= 17 && unit <= 23)
        return KostnadsLabelI(unit - 13) + QStringLiteral(" per månad");
    return Unavailable(unit);
}

// Gives the area without the months; the factor 12 is added in NormDriftKostnadsFaktorI. Unlike
// NormAreaI_, the units per building part and per flat count just the share Andel: 600 m² of floor
// is 8 flats, and 4 at Andel 0.5.
float MeasureCosts::NormDriftAreaI(int unit)
{
    SetÅtgärdadArea();
    const Areas a = AreasOf(m_, b_);
    const double share = m_.Andel;
    // Units 17..23 are units 10..16 per month.
    const int perYear = unit >= 17 && unit <= 23 ? unit - 7 : unit;
    switch (perYear) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return 1.0f;
    case 5:
    case 6:
        return b_.floor;
    case 7:
    case 8:
    case 9:
        return TreatedArea();
    case 10:
        return float(share * a.Nf);
    case 11:
        return float(share * b_.roof);
    case 12:
        return float(share * b_.base);
    case 13:
        return float(share * a.Gf);
    case 14:
        return TreatedArea();
    case 15:
        return float(share * flats());
    case 16:
        return m_.ÅtgärdadArea;
    default:
        return 0.0f;
    }
}

float MeasureCosts::NormDriftKostnadsFaktorI(int unit)
{
    switch (unit) {
    case 0:
        return 1.0f;
    case 1:
        return 1000.0f;
    case 2:
        return 1000000.0f;
    case 3:
        return 12.0f;
    case 4:
        return 12000.0f;
    case 5:
    case 7:
        return NormDriftAreaI(unit);
    case 6:
    case 9:
        return 12.0f * NormDriftAreaI(unit);
    case 8:
        return 1000.0f * NormDriftAreaI(unit);
    default:
        if (unit >= 10 && unit <= 16)
            return NormDriftAreaI(unit);
        if (unit >= 17 && unit <= 23)
            return 12.0f * NormDriftAreaI(unit);
        return 0.0f;
    }
}

// Wh per m² times the floor, over 1000, is kWh. 25000 Wh/m² on 600 m² is 15000 kWh, which needs 30
// m²; a share of 70 % makes it 21 m² at Andel 1.
float MeasureCosts::CalcedSolarAreaFromHotWater() const
{
    const double H = b_.hotWater * double(b_.floor) / 1000.0;
    return float(H / 500.0 * SizeOf(m_.Data(1)) / 100.0 * double(m_.Andel));
}

void MeasureCosts::SetÅtgärdadArea()
{
    // The message depends on a prompt, the zero does not: an undefined sub-type never keeps an old
    // area.
    const auto wrongSubType = [this] {
        if (prompt_)
            prompt_->message(QStringLiteral("Fel undertyp"), Buttons::Ok, Icon::None);
        m_.ÅtgärdadArea = 0.0f;
    };
    // Must come before the sizing, which would overwrite the given area.
    if (b_.solarAreaPutUp && (m_.typ == SolarCollectorType || m_.typ == SolarCellType))
        return;
    if (m_.typ == SolarCollectorType) {
        if (m_.UnderTyp == 1)
            m_.ÅtgärdadArea = float(SizeOf(m_.Data(1)));
        else if (m_.UnderTyp == 2)
            m_.ÅtgärdadArea = CalcedSolarAreaFromHotWater();
        else
            wrongSubType();
    } else if (m_.typ == SolarCellType) {
        // Sub-type 1 takes the entered area as it is, without Andel; the calculated area below is
        // multiplied by it.
        if (m_.UnderTyp == 1)
            m_.ÅtgärdadArea = float(SizeOf(m_.Data(1)));
        else if (m_.UnderTyp >= 2 && m_.UnderTyp <= 4)
            // The share (per cent) of the year's electricity (Wh/m² × m² floor) at 100 kWh a year per m² of
            // cells: the area the analysis puts on the building, so the investment prices all of it.
            m_.ÅtgärdadArea = float(SizeOf(m_.Data(1)) / 100.0 * b_.electricity *
                                    double(b_.floor) / 1000.0 / 100.0 * double(m_.Andel));
        else
            wrongSubType();
    } else {
        // Clears what an earlier solar type left behind, so the units per panel area give 0.
        m_.ÅtgärdadArea = 0.0f;
    }
}

}  // namespace kr7
