// What the air-handling unit itself does to the temperature of the air: the rise that the fans' loss heat
// gives in each section of the supply and exhaust paths (from the distribution of the system's pressure
// loss, the fan and motor efficiencies, the fans' places and the specific fan power), and the change
// through the wall of a duct stretch. Display calculations: the project's energy calculation does its own.
#pragma once

#include <array>
#include <optional>

namespace kr7 {

// Volumetric heat capacity of air, J/(m³·K).
inline constexpr double AirHeatCapacity = 1215.6;

struct FanSetup {
    double engEff = 90;   // motor efficiency, %
    double fanEff = 90;   // fan efficiency, %
    int position = 1;     // 0 before the heat exchanger, 1 after
    int motor = 0;        // 0 in the duct, 1 in a heated space, 2 in an unheated space
};

struct LossInputs {
    int systemKind = 1;   // 1..3 supply and exhaust fans; 4 exhaust fan only
    FanSetup supply, exhaust;
    // Lees(0)..Lees(5) the section shares of the pressure loss, Lees(6) the rest lost towards the
    // surroundings, Lees(7) the share between the supply-air sensor and the room (all %), Lees(8) SFP,
    // kW per m³/s.
    std::array<double, 9> Lees{};
    // The user is editing the rest share: the section shares follow it.
    bool editingRest = false;
};

struct LossResult {
    double etaS = 0, etaE = 0;  // total fan efficiencies, fractions
    double L = 0;               // loss fraction of the fans
    double as = 0, ae = 0;      // parts of the fans' electric power that heat the air at the fan
    double ms = 0, me = 0;      // motor heat outside the duct, kW per m³/s
    bool motorHeat = false;     // the motor heat applies (both fans)
    double dT = 0;              // rise if the whole fan power heated the air, °C per % of the pressure loss
    double k = 0;               // rise per % of the pressure loss, °C
    // The shares the recalculation writes (Lees(0)..Lees(6)), as they are then shown: the section shares
    // with two decimals, the rest with one; none where a share keeps its field.
    std::array<std::optional<double>, 7> shares;
    // DiffTemp(0)..DiffTemp(7): the sections' rises, then the supply and exhaust fans' own heat, °C.
    std::array<double, 8> rise{};
    // DiffTemp(10): the supply air at the room while the sensor holds 16 °C.
    double roomTemp = 16;
};

LossResult RecalcLosses(const LossInputs& in);

// The heat-capacity flow of the air, W/K, of a flow q in l/s per m² over a floor area in m².
double AirCapacityFlow(double q, double area);
// The temperature change of the air in a duct stretch with wall UA (W/K) towards surroundings at Ts,
// the air entering at Tin with capacity flow C (W/K); none when UA and C are both 0.
std::optional<double> DuctTemperatureChange(double Ts, double Tin, double UA, double C);

}  // namespace kr7
