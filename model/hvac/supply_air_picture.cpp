/*
 * Chooses the pieces, labels and captions of the temperature picture from the box texts. The cases
 * are tried in a fixed order, demand control, no cooling, equal temperatures and then the curve
 * with one or two breakpoints, and the first that fits returns. The geometry tables are
 * independent of that choice and are indexed by the enumerators.
 */
#include "model/hvac/supply_air_picture.h"

namespace kr7::ahu {

namespace {

// The entries follow the order of SupplyAirPiece, so a new piece must go in at the same place in
// both. y grows downwards: Lin0 at 405 is the high level on the left, Lin1 at 1080 the low one.
constexpr std::array<PieceGeometry, SupplyAirLineCount> Pieces{{
    {525, 405, 1725, 405, PieceStyle::Red},    {525, 1080, 1725, 1080, PieceStyle::Red},
    {3360, 750, 4680, 750, PieceStyle::Red},   {1755, 420, 3330, 720, PieceStyle::Red},
    {1695, 1065, 3285, 765, PieceStyle::Red},  {1725, 345, 1725, 2145, PieceStyle::Divider},
    {3345, 360, 3345, 2160, PieceStyle::Divider}, {570, 765, 3330, 765, PieceStyle::Red},
    {480, 480, 1680, 480, PieceStyle::Black},  {1680, 480, 3360, 840, PieceStyle::Black},
    {3360, 840, 4680, 840, PieceStyle::Black}, {600, 840, 3360, 840, PieceStyle::Black},
    {1770, 405, 2490, 405, PieceStyle::Red},   {1785, 1080, 2505, 1080, PieceStyle::Red},
    {2520, 330, 2520, 2130, PieceStyle::Divider}, {2490, 765, 3330, 765, PieceStyle::Red},
    {2505, 405, 2505, 735, PieceStyle::Red},   {2520, 750, 2520, 1050, PieceStyle::Red},
    {3375, 735, 4110, 600, PieceStyle::Red},   {4125, 600, 4530, 480, PieceStyle::Red},
    {4575, 480, 4815, 330, PieceStyle::Red},   {4950, 210, 5070, -30, PieceStyle::Red},
}};

constexpr std::array<std::pair<int, int>, SupplyAirLabelCount> LabelPlaces{{
    {1200, 120}, {2775, 120}, {2040, 120}, {120, 135}, {150, 780}, {3450, 840}, {150, 450},
}};

const QString Degrees = QStringLiteral(" [°C]");

}  // namespace

// at() throws std::out_of_range for a number outside the table, here and for the labels.
const PieceGeometry& SupplyAirPieceGeometry(int piece) { return Pieces.at(piece); }
std::pair<int, int> SupplyAirLabelPlace(int label) { return LabelPlaces.at(label); }

SupplyAirPicture DrawSupplyAirPicture(const SupplyAirPictureInputs& in, double (*number)(const QString&))
{
    SupplyAirPicture p;
    if (in.systemKind > 3)
        return p;
    p.changed = true;
    const auto& t = in.texts;
    const double t1 = number(t[1]), t2 = number(t[2]), t3 = number(t[3]), t4 = number(t[4]);
    auto show = [&](std::initializer_list<int> lines) {
        for (int l : lines)
            p.lines.set(l);
    };
    auto label = [&](int l, const QString& text) {
        p.labels.set(l);
        p.captions[l] = text;
    };

    if (in.demandControl) {
        // The highest temperature must exceed the lowest by at least about 0.01 to be drawn as
        // falling; 16.005 against 16 is drawn as constant.
        const bool falling = number(t[0]) >= number(t[6]) + 0.01;
        if (falling) {
            label(T_n0, t[0]);
            label(T_n2, t[6]);
            show({Lin0, Lin3});
        } else {
            label(T_n2, t[0]);
            show({Lin7});
        }
        show({Lin2});
        // Any deviation other than 0 adds the black line, which follows the shape of the red one.
        if (number(t[7]) != 0) {
            if (falling)
                show({Lin8, Lin9, Lin10});
            else
                show({Lin11, Lin10});
        }
        return p;
    }

    const QString lowerText = (in.coolingMachine ? t[2] : t[1]) + Degrees;
    // The captions are set ahead for all three breakpoint labels; the label bits set further down
    // decide which of them show.
    p.captions[T_g0] = lowerText;
    p.captions[T_g1] = p.captions[T_g2] = t[4] + Degrees;
    // -999 is a marker and must be tested before the comparisons below, which would take it for a
    // very low temperature and draw a rising curve.
    if (t3 == -999) {
        // No cooling: constant up to the upper breakpoint, then rising with the outdoor air.
        show({Lin6, Lin7, Vv0, Vv1, Vv2, Vv3});
        label(T_g1, lowerText);
        label(T_n3, lowerText);
        return p;
    }
    if (t3 == t1) {
        show({Lin7, Lin2});
        label(T_n3, t[1] + Degrees);
        return p;
    }
    // Equal breakpoints, two empty boxes included, give one divider in the middle and a vertical
    // step in place of the slope.
    const bool single = t4 == t2;
    if (single) {
        show({Lm2});
        p.labels.set(T_g2);
    } else {
        show({Lin5, Lin6});
        p.labels.set(T_g0);
        p.labels.set(T_g1);
    }
    // Box 3 holds the temperature below the lower breakpoint and box 1 the one above the upper.
    // With 20 and 16 the curve falls from Lin0 to Lin2; with 16 and 20 it rises from Lin1.
    if (t1 < t3) {
        show({Lin0, Lin2});
        if (single)
            show({Lm0, Lm4, Lm3});
        else
            show({Lin3});
        label(T_n0, t[3] + Degrees);
    } else {
        show({Lin1, Lin2});
        if (single)
            show({Lm1, Lm5, Lm3});
        else
            show({Lin4});
        label(T_n1, t[3] + Degrees);
    }
    label(T_n2, t[1] + Degrees);
    return p;
}

}  // namespace kr7::ahu
