// The printed ventilation-loss page: a drawing of the air-handling unit of one day type (supply and
// exhaust ducts, heat exchanger, fans, the room) with the share of the fans' losses at each point of the
// ducts, the temperature rise each share gives the air, the losses to the surroundings, the motor losses
// and the data of both fans. The page is laid out in twips of its drawing, which stands at (1.6, 5) below
// the sheet header that the caller printed.
#pragma once

#include <QLocale>
#include <QString>

#include <array>

namespace kr7 {

class PrintEngine;
struct ProjectHvac;
class Texts;

// The state of every part of the drawing that a fill sets: shown or not, where, and with what text.
// A fill starts from the drawing's first state, so nothing of an earlier fill stays.
struct VentilationLossPage {
    struct Part {
        bool shown = false;
        double left = 0;  // twips; shapes and labels that move
        QString text;
    };
    struct Stroke {
        bool shown = false;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    std::array<Part, 2> Duct;  // width in `width`
    std::array<double, 2> DuctWidth{};
    Part VVX;
    std::array<Part, 4> FCol;
    std::array<Part, 6> Fan;
    std::array<Stroke, 6> FanPart;
    std::array<Part, 2> InAirFanFramed;
    std::array<Stroke, 15> Oline;
    std::array<Part, 4> Fange;
    std::array<Part, 2> VVXp;
    std::array<Part, 8> LeesLa, LeesL;
    std::array<Part, 12> DiffTemp;
    Part Lees07Label, LowLimit;
    std::array<Part, 3> LowLimitL;
    std::array<Part, 7> Tv;
    std::array<Part, 2> InAirFanFrame;
    std::array<Part, 12> InAirFanFramel;
    std::array<Part, 4> InAirFanFramet;
    std::array<Part, 2> InFan_position, ExhaustFan_position;
    std::array<Part, 3> InFan_EngHeat, ExhaustFan_EngHeat;

    // The first state, its texts from the language files.
    explicit VentilationLossPage(const Texts& texts);
};

// The temperature rises and shares the page shows, as plain numbers.
struct FanLossFigures {
    double a = 0, b = 0, r = 0, o = 0, l = 0, ms = 0, me = 0;
    double k = 0, u = 0;
};
// From the efficiencies in per cent (motor and fan of the supply and exhaust fans), the positions of the
// fans (1 after the heat exchanger), the specific fan power and whether the unit is an exhaust-air unit.
FanLossFigures FanLosses(double ems, double efs, double eme, double efe, int ps, int pe, double sfp, bool exhaustOnly);
// The losses to the surroundings in per cent: what the shares of the ducts leave of 100.
double SurroundingsLoss(const ProjectHvac& hvac, int day);

// Fills the page for day type `day` (1 or 2) from the unit's data. A day outside 1..2, or a fan position
// or motor placement that names no choice, raises the subscript error before anything is filled.
VentilationLossPage VentilationLossesOf(const ProjectHvac& hvac, int day, const Texts& texts,
                                        const QLocale& locale = QLocale::system());

// Whether the two day types hold the same unit data, so that one page tells both.
bool VentilationLossesEqual(const ProjectHvac& hvac);

// Draws the page on the current print target; it starts no page and ends no document.
void PrintVentilationLossPage(PrintEngine& engine, const VentilationLossPage& page, const Texts& texts);

}  // namespace kr7
