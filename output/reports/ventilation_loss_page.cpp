/*
 * Builds the ventilation loss sheet in two stages. A page object first takes a starting layout
 * from its constructor, then VentilationLossesOf fills in the figures of one project case and
 * shows, hides or moves the parts that its system kind and fan placements call for.
 * PrintVentilationLossPage reads the finished object: it paints ducts, fans and lines into one
 * picture, then lays the texts over it. The object holds horizontal positions and visibility,
 * while most vertical positions stand in the printing code, so the two sides are tied by array
 * index.
 */
#include "output/reports/ventilation_loss_page.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "core/numbers/num_value.h"
#include "model/project/project_model.h"
#include "output/reports/page_form.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace kr7 {

namespace {

enum : int {
    TitleText = 5525, SensorText = 5526, RoomText = 5527, LowLimitText = 5533, SurroundingsText = 5534,
    RecoveryText = 5535, SupplySetPointText = 5553, InUnitText = 5554, BeforeAfterText = 5555,
    SupplyFanText = 7150, ExhaustFanText = 7151, MotorEfficiencyText = 7152, FanEfficiencyText = 7153,
    BeforeText = 7154, AfterText = 7155, MotorPlacedText = 7156, InDuctText = 7157, HeatedText = 7158,
    UnheatedText = 7159, SupplyMotorPlacedText = 7143
};

// The drawing: 9975 × 10335 twips at (1.6, 5).
constexpr double DrawingWidth = 9975, DrawingHeight = 10335, DrawingLeft = 1.6, DrawingTop = 5.0;
constexpr double AirHeatCapacity = 1215.6;  // J/(m³ K)

using Part = VentilationLossPage::Part;
using Stroke = VentilationLossPage::Stroke;

Part part(bool shown, double left = 0, const QString& text = {}) { return {shown, left, text}; }
Stroke stroke(bool shown, double x1, double y1, double x2, double y2) { return {shown, x1, y1, x2, y2}; }

QString plain(float v, const QLocale& locale) { return PlainText(DynamicValue(v), locale); }
QString degrees(double v, const QLocale& locale) { return Format(v, QStringLiteral("0.00"), locale) + QStringLiteral("°C"); }

// The index of a choice as the model holds it: its value rounded halves to even, which must name a choice.
int choice(float value, int last)
{
    // A stored 0.5 becomes 0 and 1.5 becomes 2. The result is used as an array index by the
    // caller, so a value outside 0..last throws instead of reaching the arrays.
    const int i = CInt(double(value));
    if (i < 0 || i > last)
        throw SubscriptError(QStringLiteral("ventilation losses"));
    return i;
}

}  // namespace

// Sets the layout before any project data: the exhaust side is shown and the supply side hidden.
// VentilationLossesOf depends on this, since for an exhaust-air unit it leaves most supply parts
// untouched. Coordinates are twips within the drawing.
VentilationLossPage::VentilationLossPage(const Texts& t)
{
    Duct = {part(false, 480), part(true, 360)};
    DuctWidth = {6975, 7095};
    VVX = part(false, 3480);
    // The four bands step left by 240 twips and are drawn 255 wide, so neighbours overlap by 15.
    // Together they run from 3480 to 4455, which is the outline of VVX.
    for (int i = 0; i < 4; ++i)
        FCol[std::size_t(i)] = part(false, 4200 - 240.0 * i);
    Fan = {part(false, 5160), part(true, 2520), part(false, 4680), part(false, 6000), part(false, 600), part(false, 240)};
    // Strokes 0 to 2 form the triangle of fan 0 and strokes 3 to 5 that of fan 1. In each group
    // the back edge comes first, then the two sides from the tip; moveFan relies on this order.
    // The supply triangle points right and the exhaust one left.
    FanPart = {stroke(false, 5280, 4440, 5280, 3960), stroke(false, 5880, 4200, 5280, 4440),
               stroke(false, 5880, 4200, 5280, 3960), stroke(true, 3120, 2280, 3120, 1800),
               stroke(true, 2520, 2040, 3120, 2280), stroke(true, 2520, 2040, 3120, 1800)};
    InAirFanFramed = {part(false, 360), part(true, 4200)};
    const double lines[15][4] = {{1440, 3360, 480, 4080},  {2520, 3360, 3360, 4080}, {3240, 4920, 3360, 4320},
                                 {4560, 4320, 4680, 4920}, {6600, 3120, 7440, 4080}, {5640, 3240, 5880, 4080},
                                 {6960, 1200, 7440, 1920}, {5640, 1320, 5880, 1920}, {4680, 1920, 4680, 1200},
                                 {3360, 1920, 3360, 960},  {2040, 1320, 3360, 1920}, {360, 1920, 720, 1320},
                                 {5640, 3240, 5160, 4080}, {5520, 3120, 4560, 4080}, {7560, 3960, 7800, 3600}};
    for (int i = 0; i < 15; ++i)
        Oline[std::size_t(i)] = stroke(i == 6, lines[i][0], lines[i][1], lines[i][2], lines[i][3]);
    Fange = {part(false, 5280), part(false, 2520), part(false, 5280), part(false, 2520)};
    VVXp = {part(false, 3720), part(true, 4560)};
    const double leesLeft[8] = {1440, 3360, 5520, 5640, 3480, 840, 4200, 5760};
    const double unitLeft[8] = {2640, 4560, 6720, 6840, 4680, 2040, 5400, 6960};
    for (int i = 0; i < 8; ++i) {
        const bool shown = i == 3 || i == 6;
        LeesLa[std::size_t(i)] = part(shown, leesLeft[i], QStringLiteral("0"));
        LeesL[std::size_t(i)] = part(shown, unitLeft[i], QStringLiteral("[%]"));
    }
    const double diffLeft[12] = {1440, 3480, 5760, 5760, 3480, 840, 5160, 2280, 5160, 2520, 7560, 5880};
    for (int i = 0; i < 12; ++i)
        DiffTemp[std::size_t(i)] = part(i == 3 || i == 7, diffLeft[i], QStringLiteral("0 °C"));
    Lees07Label = part(false, 5160, t.Strings(SensorText));
    LowLimitL = {part(false, 120, t.Strings(LowLimitText)), part(false, 1320, QStringLiteral("[°C]")),
                 part(true, 4080, t.Strings(SurroundingsText))};
    LowLimit = part(false, 120, QStringLiteral("0"));
    const double tvLeft[7] = {3240, 4560, 4560, 3240, 2280, 6480, 7200};
    for (int i = 0; i < 7; ++i)
        Tv[std::size_t(i)] = part(false, tvLeft[i], QStringLiteral("t%1").arg(i + 1));
    Tv[4].text = t.Strings(RecoveryText);
    // The fan blocks: the supply-air block hidden, the exhaust-air block shown.
    InAirFanFrame = {part(false, 600, t.Strings(SupplyFanText)), part(true, 4440, t.Strings(ExhaustFanText))};
    // Each block has its own caption over the motor placement.
    const int rowText[2][6] = {{MotorEfficiencyText, 0, FanEfficiencyText, 0, BeforeAfterText, SupplyMotorPlacedText},
                               {MotorEfficiencyText, 0, FanEfficiencyText, 0, BeforeAfterText, MotorPlacedText}};
    for (int side = 0; side < 2; ++side)
        for (int r = 0; r < 6; ++r) {
            // Rows 1 and 3 are the percent signs to the right of the figure boxes, marked by text
            // number 0 in the table above. Index 6 × side + r puts the supply block at 0..5 and
            // the exhaust block at 6..11.
            const double left = side == 0 ? (r == 1 || r == 3 ? 3120 : 600) : (r == 1 || r == 3 ? 7080 : 4440);
            const int text = rowText[side][r];
            InAirFanFramel[std::size_t(6 * side + r)] = part(side == 1, left, text ? t.Strings(text) : QStringLiteral("%"));
        }
    InAirFanFramet = {part(false, 2400, QStringLiteral("0")), part(false, 2400, QStringLiteral("0")),
                      part(true, 6360, QStringLiteral("0")), part(true, 6360, QStringLiteral("0"))};
    InFan_position = {part(false, 600, t.Strings(BeforeText)), part(false, 1320, t.Strings(AfterText))};
    ExhaustFan_position = {part(true, 4440, t.Strings(BeforeText)), part(true, 5160, t.Strings(AfterText))};
    // Both blocks offer the same three placements. They are separate entries because each block
    // later shows its own choice.
    for (int i = 0; i < 3; ++i) {
        const QString text = t.Strings(i == 0 ? InDuctText : i == 1 ? HeatedText : UnheatedText);
        InFan_EngHeat[std::size_t(i)] = part(false, 600, text);
        ExhaustFan_EngHeat[std::size_t(i)] = part(true, 4440, text);
    }
}

// Efficiencies come in percent and sfp in kW/(m³/s). Motor times fan gives a fan's total
// efficiency: 90 % and 70 % give 90 × 70 / 10000 = 0.63. The result holds shares between the fans
// and the factors that turn percentages into temperature rises.
FanLossFigures FanLosses(double ems, double efs, double eme, double efe, int ps, int pe, double sfp, bool exhaustOnly)
{
    FanLossFigures f;
    if (exhaustOnly) {
        f.a = 1 - eme * efe / 10000;
        // With b at 0 the supply fan's rise comes out as 0 and the exhaust fan takes the whole
        // share. It also carries all of sfp, where the two-fan case halves it.
        f.b = 0;
        f.r = f.a;
        f.o = 0;
        f.l = eme != 0 ? 1 - eme * efe / 10000 : 1 - efe / 100;
        f.ms = 0;
        f.me = (1 - eme / 100) * sfp;
    } else {
        f.a = ems * efs / 10000;
        f.b = eme * efe / 10000;
        // One minus the mean of the two total efficiencies: 0.63 and 0.54 give 1 - 1.17 / 2 =
        // 0.415.
        f.r = 1 - (f.a + f.b) / 2;
        // After the exchanger (1) the motor's loss counts with the fan's, so 90 % and 70 % give
        // 0.37. Before it (0) only the fan's own loss counts, 0.30, and the motor heat is reported
        // apart in ms. The exhaust side follows the same pattern with pe.
        f.o = ps != 0 ? 1 - ems * efs / 10000 : 1 - efs / 100;
        f.l = pe != 0 ? 1 - eme * efe / 10000 : 1 - efe / 100;
        f.ms = (1 - ems / 100) * sfp / 2;
        f.me = (1 - eme / 100) * sfp / 2;
    }
    // The rise in °C for one percent of the fan power. At sfp 2, 2000 W over 1215.6 J/(m³ K) is
    // 1.645 °C for all of it, so k is 0.01645; the factor 10 joins kilowatts to watts and whole to
    // percent.
    f.k = sfp / AirHeatCapacity * 10;
    // The rise for one percent of duct loss. With r 0.415 and k 0.01645 it is 0.585 × 0.01645 =
    // 0.0096 °C.
    f.u = (1 - f.r) * f.k;
    return f;
}

// What is left of 100 % after the duct shares: 5, 5, 5 and 10, 5, 0 leave 70. Shares that sum to
// more than 100 give a negative figure.
double SurroundingsLoss(const ProjectHvac& h, int d)
{
    const auto det = [&](int c, int r) { return double(h.Kr_Details(d, c, r)); };
    // An exhaust-air unit has one duct share to subtract, the first of column 2.
    if (h.Kr_Systemval(d) == 4)
        return (1 - det(2, 1) / 100) * 100;
    return (1 - (det(1, 1) + det(1, 2) + det(1, 3)) / 100 - (det(2, 1) + det(2, 2) + det(2, 3)) / 100) * 100;
}

// Starts from the constructor's layout and changes it step by step. The order matters: the system
// kind shows whole groups first, and the heat recovery and fan placement steps then hide or move
// single parts of them.
VentilationLossPage VentilationLossesOf(const ProjectHvac& h, int d, const Texts& t, const QLocale& locale)
{
    VentilationLossPage p(t);
    // The day and the choices are checked before anything is filled.
    const int kind = h.Kr_Systemval(d);
    const auto det = [&](int c, int r) { return h.Kr_Details(d, c, r); };
    // An exhaust-air unit has no supply fan on the sheet: its supply-fan data name no choice there.
    const bool exhaustOnly = kind == 4;
    // For an exhaust-air unit ps is not range-checked, so it must not be used as an index; the
    // block below that does so is skipped for kind 4.
    const int ps = exhaustOnly ? CInt(double(det(3, 3))) : choice(det(3, 3), 1), pe = choice(det(4, 3), 1);
    const int supplyPlace = exhaustOnly ? 0 : choice(det(3, 4), 2), exhaustPlace = choice(det(4, 4), 2);
    const double ems = det(3, 1), efs = det(3, 2), eme = det(4, 1), efe = det(4, 2), sfp = h.Kr_Fantal(d);

    // Fan data.
    p.InAirFanFramet[0].text = plain(det(3, 1), locale);
    p.InAirFanFramet[1].text = plain(det(3, 2), locale);
    p.InFan_position = {part(false, 600, p.InFan_position[0].text), part(false, 1320, p.InFan_position[1].text)};
    // All placements are cleared before the chosen one is shown, so that one line remains in each
    // block.
    for (auto& e : p.InFan_EngHeat)
        e.shown = false;
    if (kind != 4) {
        p.InFan_position[std::size_t(ps)].shown = true;
        p.InFan_EngHeat[std::size_t(supplyPlace)].shown = true;
    }
    p.InAirFanFramet[2].text = plain(det(4, 1), locale);
    p.InAirFanFramet[3].text = plain(det(4, 2), locale);
    for (auto& e : p.ExhaustFan_position)
        e.shown = false;
    p.ExhaustFan_position[std::size_t(pe)].shown = true;
    for (auto& e : p.ExhaustFan_EngHeat)
        e.shown = false;
    p.ExhaustFan_EngHeat[std::size_t(exhaustPlace)].shown = true;

    // Loss shares.
    auto shares = [&] {
        p.LeesLa[7].text = plain(det(5, 1), locale);
        // Column 1 of the details fills boxes 0 to 2 and column 2 fills boxes 3 to 5.
        for (int i = 0; i < 3; ++i) {
            p.LeesLa[std::size_t(i)].text = plain(det(1, i + 1), locale);
            p.LeesLa[std::size_t(i + 3)].text = plain(det(2, i + 1), locale);
        }
    };
    shares();

    // The system kind decides the supply side and the heat recovery.
    bool hr = false;
    if (kind >= 1 && kind <= 3) {
        // The text and its figure stand apart, as in the unit's window ("Tilluftens börvärde 16°C").
        p.DiffTemp[11].text =
            t.Strings(SupplySetPointText) + QLatin1Char(' ') + plain(h.Kr_SupplyAirTemp_low(d), locale) + QStringLiteral("°C");
        p.DiffTemp[11].shown = true;
        p.Lees07Label.shown = true;
        p.LowLimit.text = plain(h.Kr_LowLimit(d), locale);
        p.InAirFanFramed[0].shown = true;
        p.InAirFanFrame[0].shown = true;
        for (int i = 0; i <= 5; ++i)
            p.InAirFanFramel[std::size_t(i)].shown = true;
        p.InAirFanFramet[0].shown = p.InAirFanFramet[1].shown = true;
        p.Duct[0].shown = true;
        p.Duct[1].left = 360;
        p.DuctWidth[1] = 7095;
        for (int i : {0, 2, 3, 4, 5})
            p.Fan[std::size_t(i)].shown = true;
        for (int i = 0; i <= 2; ++i)
            p.FanPart[std::size_t(i)].shown = true;
        // Shows boxes 1 and 4 and their companions as well. The heat recovery lines further down
        // set these again, so they must stay after this loop.
        for (int i = 0; i <= 5; ++i)
            p.LeesLa[std::size_t(i)].shown = p.LeesL[std::size_t(i)].shown = p.DiffTemp[std::size_t(i)].shown = true;
        for (int i = 0; i <= 11; ++i)
            p.Oline[std::size_t(i)].shown = true;
        p.LowLimitL[0].shown = p.LowLimitL[1].shown = p.LowLimit.shown = true;
        p.InAirFanFrame[1].shown = p.LeesLa[7].shown = p.DiffTemp[10].shown = p.DiffTemp[11].shown = true;
        // Recovery counts as present when its efficiency is above 0. For kind 4 the flag stays
        // false, whatever efficiency is stored.
        hr = h.Kr_Verkningsgrad(d) > 0;
        for (auto& c : p.FCol)
            c.shown = hr;
        p.VVX.shown = p.VVXp[0].shown = hr;
        for (int i = 0; i <= 4; ++i)
            p.Tv[std::size_t(i)].shown = hr;
        for (int i : {1, 4})
            p.LeesLa[std::size_t(i)].shown = p.LeesL[std::size_t(i)].shown = p.DiffTemp[std::size_t(i)].shown = hr;
        for (int i : {2, 3, 8, 9})
            p.Oline[std::size_t(i)].shown = hr;
    } else if (kind == 4) {
        // The exhaust-air duct runs from the room to the outlet only.
        p.Duct[1].left = 4440;
        // The right end stays where it was: 4440 + 3015 and 360 + 7095 both make 7455, at the
        // room's wall.
        p.DuctWidth[1] = 3015;
    }

    // Heat-recovery texts.
    if (hr) {
        p.InAirFanFramel[4].text = p.InAirFanFramel[10].text = t.Strings(BeforeAfterText);
        p.Tv[4].text = t.Strings(InUnitText) + QLatin1Char(' ') + plain(h.Kr_Verkningsgrad(d), locale) + QStringLiteral(" %");
    } else {
        // Without an exchanger there is nothing for a fan to stand before or after, so the caption
        // changes in both blocks (rows 4 and 10) and the four position words are hidden. This
        // undoes the choice shown earlier and must come after it.
        p.InAirFanFramel[4].text = p.InAirFanFramel[10].text = t.Strings(InUnitText);
        for (auto* e : {&p.InFan_position[0], &p.InFan_position[1], &p.ExhaustFan_position[0], &p.ExhaustFan_position[1]})
            e->shown = false;
    }

    // Fan quantities and the losses to the surroundings.
    const FanLossFigures f = FanLosses(ems, efs, eme, efe, ps, pe, sfp, exhaustOnly);
    shares();
    p.LeesLa[6].text = Format(SurroundingsLoss(h, d), QStringLiteral("0.0"), locale);

    // Where the fans stand.
    auto moveFan = [&](int fan, double left, int firstStroke, double tip, double back) {
        // Moves the circle and its triangle together; heights don't change. The tip and back are
        // given as absolute positions: a supply fan at 2520 has its back at 2640 and its tip at
        // 3240, while an exhaust fan's tip lies on its left edge.
        p.Fan[std::size_t(fan)].left = left;
        p.FanPart[std::size_t(firstStroke)].x1 = p.FanPart[std::size_t(firstStroke)].x2 = back;
        p.FanPart[std::size_t(firstStroke + 1)].x1 = tip;
        p.FanPart[std::size_t(firstStroke + 1)].x2 = back;
        p.FanPart[std::size_t(firstStroke + 2)].x1 = tip;
        p.FanPart[std::size_t(firstStroke + 2)].x2 = back;
    };
    if (kind == 4) {
        p.DiffTemp[7].left = 4680;
        p.DiffTemp[7].shown = true;
        moveFan(1, 4680, 3, 4680, 5280);
        p.Oline[7].x2 = 5520;
        p.Oline[10].x2 = 3360;
    } else {
        // Supply air runs left to right and the exchanger spans 3480 to 4455, so a fan after it
        // stands at 5160 and one before it at 2520. Exhaust air runs the other way, which is why
        // pe below uses the same two places swapped.
        if (ps == 1) {
            p.DiffTemp[6].left = 5160;
            moveFan(0, 5160, 0, 5880, 5280);
            // The two lines spread from one point to both edges of the fan, 5160 and 5880, because
            // the figure they belong to then includes the fan's rise.
            p.Oline[5].shown = p.Oline[12].shown = true;
            p.Oline[1].x2 = 3360;
        } else {
            p.DiffTemp[6].left = 2520;
            moveFan(0, 2520, 0, 3240, 2640);
            p.Oline[5].shown = p.Oline[12].shown = false;
            // Ends the line left of the fan now standing at 2520, so that it meets the duct and
            // not the fan.
            p.Oline[1].x2 = 2280;
        }
        p.DiffTemp[6].shown = true;
        if (pe == 1) {
            p.DiffTemp[7].left = 2520;
            moveFan(1, 2520, 3, 2520, 3120);
            p.Oline[7].x2 = 5160;
            p.Oline[10].x2 = 2280;
        } else {
            p.DiffTemp[7].left = 5160;
            moveFan(1, 5160, 3, 5160, 5760);
            p.Oline[7].x2 = 5880;
            p.Oline[10].x2 = 3360;
        }
        p.DiffTemp[7].shown = true;

        // The motor heat of a fan before the heat exchanger; an efficiency outside 0..100 turns it.
        auto motor = [&](int fan, int down, int up, int figure, double ems_, double loss) {
            // Takes its place from the fan, so the fans must have been moved before this runs.
            p.Fange[std::size_t(down)].left = p.Fange[std::size_t(up)].left = p.Fan[std::size_t(fan)].left;
            p.DiffTemp[std::size_t(figure)].left = p.Fan[std::size_t(fan)].left;
            p.DiffTemp[std::size_t(figure)].shown = true;
            // At 90 % motor efficiency and sfp 2 with two fans the figure is 0.1 × 2 / 2 = 0.10.
            p.DiffTemp[std::size_t(figure)].text = Format(loss, QStringLiteral("0.00"), locale) + QStringLiteral(" kW/(m³/s)");
            const bool turned = ems_ < 0 || ems_ > 100;
            p.Fange[std::size_t(up)].shown = turned;
            p.Fange[std::size_t(down)].shown = !turned;
        };
        // A motor after the exchanger already has its heat counted in the fan's rise, so it gets
        // neither arrow nor figure of its own.
        if (ps != 0) {
            p.Fange[0].shown = p.DiffTemp[8].shown = false;
        } else {
            motor(0, 0, 2, 8, ems, f.ms);
        }
        if (pe != 0) {
            p.Fange[1].shown = p.DiffTemp[9].shown = false;
        } else {
            motor(1, 1, 3, 9, eme, f.me);
        }
        p.Oline[13].shown = true;
    }

    // Temperature rises.
    p.DiffTemp[0].text = degrees(det(1, 1) * f.u, locale);
    p.DiffTemp[1].text = degrees(det(1, 2) * f.u, locale);
    // A fan after the exchanger stands in this stretch, so its loss is added to the duct share.
    // With a share of 5, o 0.37 and u 0.0096 the text is (5 + 37) × 0.0096 = 0.40°C.
    p.DiffTemp[2].text = degrees(ps == 1 ? (det(1, 3) + 100 * f.o) * f.u : det(1, 3) * f.u, locale);
    p.DiffTemp[3].text = degrees(det(2, 1) * f.u, locale);
    p.DiffTemp[4].text = degrees(det(2, 2) * f.u, locale);
    p.DiffTemp[5].text = degrees(det(2, 3) * f.u, locale);
    // Keeps 1 - a, a divisor below, away from zero. For an exhaust-air unit 1 - a is the fan's
    // total efficiency, so missing efficiencies lead to the 0.00 texts.
    if (std::fabs(1 - f.a) > 0.001) {
        // With a 0.63, b 0.54, r 0.415, o 0.37 and k 0.01645 this is 100 × 0.4615 × 0.415 × 1 ×
        // 0.01645 = 0.32°C. For a fan before the exchanger o is 0.30, the factor o / (1 - a) falls
        // to 0.81 and the rise to 0.26°C.
        const double six = 100 * SafeDiv(f.b, f.a + f.b).toDouble() * f.r * SafeDiv(f.o, 1 - f.a).toDouble() * f.k;
        const double seven = 100 * SafeDiv(f.a, f.a + f.b).toDouble() * f.r * SafeDiv(f.l, 1 - f.b).toDouble() * f.k;
        p.DiffTemp[6].text = degrees(six, locale);
        p.DiffTemp[7].text = degrees(seven, locale);
    } else {
        p.DiffTemp[6].text = p.DiffTemp[7].text = QStringLiteral("0.00°C");
    }
    // The rise at the room inlet is that of the share as its box shows it, so the two agree on the sheet.
    p.DiffTemp[10].text =
        Format(NumValueSimple(p.LeesLa[7].text) * f.u, QStringLiteral("0.00"), locale) + QStringLiteral(" °C");
    return p;
}

// Tells whether cases 1 and 2 would give the same page. The 15 details and the five values below
// are the inputs VentilationLossesOf reads, so an input added there has to be added here too. The
// comparison is exact, without tolerance.
bool VentilationLossesEqual(const ProjectHvac& h)
{
    const int entries[15][2] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2},
                                {3, 3}, {3, 4}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {5, 1}};
    for (const auto& e : entries)
        if (h.Kr_Details(1, e[0], e[1]) != h.Kr_Details(2, e[0], e[1]))
            return false;
    return h.Kr_SupplyAirTemp_low(1) == h.Kr_SupplyAirTemp_low(2) && h.Kr_LowLimit(1) == h.Kr_LowLimit(2) &&
           h.Kr_Verkningsgrad(1) == h.Kr_Verkningsgrad(2) && h.Kr_Fantal(1) == h.Kr_Fantal(2) &&
           h.Kr_Systemval(1) == h.Kr_Systemval(2);
}

namespace {

// The pixels of the drawing per twip.
constexpr double PixelsPerTwip = 80.0 / PageForm::TwipsPerCm;

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// The arrow of a fan motor's heat: down and to the left (the air takes the heat), or up and to the right.
void drawMotorArrow(QPainter& p, const QRectF& box, bool up)
{
    QPainterPath arrow;
    const QPointF from = up ? box.bottomLeft() + QPointF(box.width() * 0.2, -box.height() * 0.2)
                            : box.topRight() + QPointF(-box.width() * 0.2, box.height() * 0.2);
    const QPointF to = up ? box.topRight() + QPointF(-box.width() * 0.15, box.height() * 0.15)
                          : box.bottomLeft() + QPointF(box.width() * 0.15, -box.height() * 0.15);
    p.setPen(QPen(QColor(192, 0, 0), box.width() * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // d is the unit vector along the shaft and n stands square to it. The head reaches a little
    // past the end of the line, which hides the line's round cap.
    const QPointF d = (to - from) / std::hypot((to - from).x(), (to - from).y());
    const QPointF n(-d.y(), d.x());
    const double s = box.width() * 0.35;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(192, 0, 0));
    p.drawPolygon(QPolygonF{to + d * s * 0.3, to - d * s + n * s * 0.6, to - d * s - n * s * 0.6});
}

// The heat-transfer symbol: a downward arrow shaded from grey to black.
void drawTransfer(QPainter& p, const QRectF& box)
{
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, QColor(192, 192, 192));
    shade.setColorAt(1, Qt::black);
    const double w = box.width(), h = box.height(), x = box.left(), y = box.top();
    // The shaft takes the middle 30 % of the width, and the head begins at 55 % of the height and
    // takes 80 %.
    QPolygonF arrow{{x + w * 0.35, y},       {x + w * 0.65, y},       {x + w * 0.65, y + h * 0.55},
                    {x + w * 0.9, y + h * 0.55}, {x + w * 0.5, y + h}, {x + w * 0.1, y + h * 0.55},
                    {x + w * 0.35, y + h * 0.55}};
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPolygon(arrow);
}

// Paints from back to front: ducts, exchanger, fans, room, lines, then the arrows. Changing the
// order would let filled shapes cover the outlines and lines.
QImage drawing(const VentilationLossPage& pg)
{
    QImage image(int(DrawingWidth * PixelsPerTwip), int(DrawingHeight * PixelsPerTwip), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates and pen widths are in twips, the unit of the page object.
    p.scale(PixelsPerTwip, PixelsPerTwip);
    const QPen thin(Qt::black, 15);
    auto rect = [&](double l, double t, double w, double h, const QBrush& fill, const QPen& pen) {
        p.setPen(pen);
        p.setBrush(fill);
        p.drawRect(QRectF(l, t, w, h));
    };
    if (pg.Duct[1].shown)
        rect(pg.Duct[1].left, 1920, pg.DuctWidth[1], 255, rgb(255, 128, 128), thin);
    if (pg.Duct[0].shown)
        rect(pg.Duct[0].left, 4080, pg.DuctWidth[0], 255, rgb(128, 128, 255), thin);
    // The colours run from the exhaust duct's red at the right to the supply duct's blue at the
    // left, and the bands are tall enough to cross both ducts.
    const QColor bands[4] = {rgb(255, 128, 128), rgb(204, 128, 170), rgb(170, 128, 221), rgb(128, 128, 255)};
    for (int i = 0; i < 4; ++i)
        if (pg.FCol[std::size_t(i)].shown)
            rect(pg.FCol[std::size_t(i)].left, 1680, 255, 3015, bands[i], Qt::NoPen);
    if (pg.VVX.shown)
        rect(pg.VVX.left, 1680, 975, 3015, Qt::NoBrush, thin);
    // The upright boxes on the supply duct and the intake.
    for (int i : {4, 2, 3})
        if (pg.Fan[std::size_t(i)].shown) {
            rect(pg.Fan[std::size_t(i)].left, 3720, 375, 1095, rgb(128, 128, 255), thin);
            // The hatch leaves its gaps unpainted, so it is laid over the blue box drawn just
            // before.
            if (i == 3)
                rect(pg.Fan[3].left, 3720, 375, 1095, QBrush(Qt::black, Qt::BDiagPattern), thin);
        }
    if (pg.Fan[5].shown)
        rect(pg.Fan[5].left, 3480, 735, 3015, Qt::NoBrush, thin);
    // The fans: circles with their triangles.
    const struct {
        int fan;
        double top;
        QColor colour;
        int firstStroke;
    } fans[2] = {{0, 3840, rgb(128, 128, 255), 0}, {1, 1680, rgb(255, 128, 128), 3}};
    for (const auto& f : fans) {
        if (!pg.Fan[std::size_t(f.fan)].shown)
            continue;
        p.setPen(thin);
        p.setBrush(f.colour);
        p.drawEllipse(QRectF(pg.Fan[std::size_t(f.fan)].left, f.top, 735, 735));
        // Follows the grouping that moveFan uses, three strokes from firstStroke.
        for (int s = f.firstStroke; s < f.firstStroke + 3; ++s) {
            const Stroke& st = pg.FanPart[std::size_t(s)];
            if (st.shown)
                p.drawLine(QLineF(st.x1, st.y1, st.x2, st.y2));
        }
    }
    // The room and the supply air's arrow into it.
    rect(7440, 1680, 2415, 2895, Qt::NoBrush, QPen(Qt::black, 75));
    // Goes back from the room's 75-twip pen, which would otherwise thicken the arrow and the lines
    // that follow.
    p.setPen(thin);
    p.drawLine(QLineF(6960, 4200, 7800, 4200));
    p.drawLine(QLineF(7680, 4080, 7920, 4200));
    p.drawLine(QLineF(7920, 4200, 7680, 4320));
    for (const Stroke& o : pg.Oline)
        if (o.shown)
            p.drawLine(QLineF(o.x1, o.y1, o.x2, o.y2));
    for (int i = 0; i < 2; ++i)
        if (pg.InAirFanFramed[std::size_t(i)].shown)
            rect(pg.InAirFanFramed[std::size_t(i)].left, 7320, 3255, 2535, Qt::NoBrush, thin);
    const double fangeTop[4] = {4320, 2160, 4320, 2160};
    // Arrows 0 and 1 point down and 2 and 3 up; a pair shares one place, and the page shows at
    // most one of the two.
    for (int i = 0; i < 4; ++i)
        if (pg.Fange[std::size_t(i)].shown)
            drawMotorArrow(p, QRectF(pg.Fange[std::size_t(i)].left, fangeTop[i], 360, 345), i >= 2);
    const double transferTop[2] = {2760, 5400};
    for (int i = 0; i < 2; ++i)
        if (pg.VVXp[std::size_t(i)].shown)
            drawTransfer(p, QRectF(pg.VVXp[std::size_t(i)].left, transferTop[i], 480, 480));
    return image;
}

}  // namespace

void PrintVentilationLossPage(PrintEngine& engine, const VentilationLossPage& pg, const Texts& t)
{
    PageForm f(engine, DrawingLeft, DrawingTop);
    // The picture goes down first because the texts, and the white patches under some of them,
    // must lie on top of it.
    f.picture(drawing(pg), 0, 0, DrawingWidth, DrawingHeight, 1);
    using Align = PageForm::Align;
    const std::uint32_t white = PageColour(255, 255, 255);
    // A label on white, a box with a single-line border, a plain label.
    auto opaque = [&](const Part& l, double top, double width, Align align = Align::Left) {
        if (!l.shown)
            return;
        // The patch clears the drawing behind the text, so that lines don't run through it.
        f.fill(l.left, top, width, 255, white);
        f.text(l.text, l.left, top, width, 255, 8, false, align);
    };
    auto box = [&](const Part& l, double top, double width) {
        if (!l.shown)
            return;
        f.frame(l.left, top, width, 255);
        f.text(l.text, l.left, top, width, 255, 8, false, Align::Centre);
    };
    auto label = [&](const Part& l, double top, double width, Align align = Align::Left, double height = 255) {
        if (l.shown)
            f.text(l.text, l.left, top, width, height, 8, false, align);
    };
    f.text(t.Strings(TitleText), 1200, 360, 5655, 495, 10, true);
    f.text(t.Strings(RoomText), 7800, 2760, 1575, 495, 12, true, Align::Centre);

    // The tops match the lefts in the constructor index by index; a part that is added or
    // reordered must change in both places.
    const double leesTop[8] = {3000, 4920, 2760, 960, 960, 960, 6120, 5040};
    for (int i = 0; i < 8; ++i) {
        box(pg.LeesLa[std::size_t(i)], leesTop[i], 1095);
        label(pg.LeesL[std::size_t(i)], leesTop[i], i == 2 ? 495 : 615);
    }
    const double diffTop[12] = {3360, 5280, 3120, 1320, 1320, 1320, 3360, 1320, 4680, 2520, 3360, 5400};
    const double diffWidth[12] = {975, 975, 975, 975, 975, 975, 975, 975, 1455, 2895, 975, 1695};
    for (int i = 0; i < 12; ++i) {
        const Part& d = pg.DiffTemp[std::size_t(i)];
        // With the supply fan after the exchanger, the two lines to that fan's edges cross this
        // label, so it needs the white patch.
        if (i == 6)
            opaque(d, diffTop[i], diffWidth[i], Align::Centre);
        else
            label(d, diffTop[i], diffWidth[i], i == 8 || i == 9 ? Align::Left : Align::Centre);
    }
    label(pg.Lees07Label, 4800, 2895, Align::Centre);
    opaque(pg.LowLimitL[0], 5760, 3375);
    if (pg.LowLimit.shown) {
        // The box draws no background of its own, and here it stands across the upright outline of
        // Fan 5.
        f.fill(pg.LowLimit.left, 6120, 1095, 255, white);
        box(pg.LowLimit, 6120, 1095);
    }
    label(pg.LowLimitL[1], 6120, 375);
    label(pg.LowLimitL[2], 5880, 4455);
    const double tvTop[7] = {3480, 3480, 2400, 2400, 6480, 3720, 3720};
    for (int i = 0; i < 7; ++i)
        label(pg.Tv[std::size_t(i)], tvTop[i], i == 4 ? 4815 : 375, Align::Left, 375);

    // The two fan blocks.
    for (int side = 0; side < 2; ++side) {
        // Sits over the top edge of the block's frame at 7320, so the white patch breaks the
        // border around the title.
        opaque(pg.InAirFanFrame[std::size_t(side)], 7200, side == 0 ? 855 : 975, Align::Centre);
        const double rowTop[6] = {7560, 7560, 7920, 7920, 8160, 8640};
        const double rowWidth[6] = {1695, 135, 1695, 135, 2655, 2055};
        for (int r = 0; r < 6; ++r)
            opaque(pg.InAirFanFramel[std::size_t(6 * side + r)], rowTop[r], rowWidth[r]);
        // Each block has two figures, at 2 × side and 2 × side + 1: the motor efficiency above the
        // fan efficiency.
        box(pg.InAirFanFramet[std::size_t(2 * side)], 7560, 615);
        box(pg.InAirFanFramet[std::size_t(2 * side + 1)], 7920, 615);
        const auto& position = side == 0 ? pg.InFan_position : pg.ExhaustFan_position;
        opaque(position[0], 8400, 1215);
        opaque(position[1], 8400, 1695);
        const auto& placement = side == 0 ? pg.InFan_EngHeat : pg.ExhaustFan_EngHeat;
        // The chosen placement keeps its own row, 8880, 9120 or 9360, and the other two rows stay
        // blank.
        for (int i = 0; i < 3; ++i)
            opaque(placement[std::size_t(i)], 8880 + 240.0 * i, 2775);
    }
}

}  // namespace kr7
