// The small picture of the supply-air temperature against the outdoor temperature. It is composed of fixed
// line pieces and labels; which of them show, and what the labels say, follows from the texts of the
// temperature boxes: outdoor compensation between two breakpoints (one temperature below the lower, another
// above the upper, a transition between), a unit without cooling (a constant temperature, then rising with
// the outdoor air), or demand control between a highest and a lowest temperature with a mean deviation.
#pragma once

#include <QString>

#include <array>
#include <bitset>

namespace kr7::ahu {

// The pieces of the picture, with their places in twips of a 4890 × 1605 picture (origin top left).
enum SupplyAirPiece {
    Lin0, Lin1, Lin2, Lin3, Lin4, Lin5, Lin6, Lin7, Lin8, Lin9, Lin10, Lin11,
    Lm0, Lm1, Lm2, Lm3, Lm4, Lm5,
    Vv0, Vv1, Vv2, Vv3,
    SupplyAirLineCount
};
enum SupplyAirLabel { T_g0, T_g1, T_g2, T_n0, T_n1, T_n2, T_n3, SupplyAirLabelCount };

enum class PieceStyle { Red, Black, Divider };
struct PieceGeometry {
    int x1, y1, x2, y2;
    PieceStyle style;
};
const PieceGeometry& SupplyAirPieceGeometry(int piece);
// Left and top of a label; every label is 1215 × 255 twips with centred text.
std::pair<int, int> SupplyAirLabelPlace(int label);

struct SupplyAirPictureInputs {
    std::array<QString, 8> texts;  // the texts of the boxes invalue(0..7)
    bool demandControl = false;    // the frame of the demand-controlled temperature is shown
    int systemKind = 1;
    bool coolingMachine = true;    // the unit has a cooling machine
};

struct SupplyAirPicture {
    bool changed = false;  // false: the picture keeps its previous drawing (kinds above 3)
    std::bitset<SupplyAirLineCount> lines;
    std::bitset<SupplyAirLabelCount> labels;
    std::array<QString, SupplyAirLabelCount> captions;
};

// What the picture shows. `number` reads a box's text the program's lenient way (an empty text is 0).
SupplyAirPicture DrawSupplyAirPicture(const SupplyAirPictureInputs& in, double (*number)(const QString&));

}  // namespace kr7::ahu
