// Where the fans' losses go in an air-handling unit. The loss panel of the unit window describes the unit by
// the shares of the fans' pressure work lost in each duct section (percent, adding up to 100 with the share
// lost to the surroundings), the two fans' motor and fan efficiencies, where each fan and motor sits, and the
// specific fan power (SFP). From these the calculation keeps the shares at 100 %, and gives the temperature
// rise of the air in each duct section and at each fan, the motor losses released outside the air stream and
// the supply-air temperature at the room.
#pragma once

#include <array>

namespace kr7::ahu {

// Heat capacity of air per volume, J/(m³·K): turns a fan power per air flow into a temperature rise.
inline constexpr double AirHeatCapacity = 1215.6;

// Fan position: before or after the heat exchanger; motor placement: in the duct, in a heated space, in an
// unheated space. The codes are those the loss table stores.
enum FanPosition { BeforeExchanger = 0, AfterExchanger = 1 };
enum MotorPlacement { MotorInDuct = 0, MotorInHeatedSpace = 1, MotorInUnheatedSpace = 2 };

struct FanInputs {
    double motorEfficiency = 90;  // %
    double fanEfficiency = 90;    // %
    int position = AfterExchanger;
    int placement = MotorInDuct;
};

struct UnitLossInputs {
    int systemKind = 1;            // 4 is the exhaust-air unit with one fan; every other kind has two fans
    FanInputs supply, exhaust;
    double unitSfp = 0;            // the unit's SFP, kW/(m³/s): gives the motor losses
    double panelSfp = 0;           // the loss panel's SFP, kW/(m³/s): gives the temperature rises
    // Shares P0..P7, %: 0..2 supply duct before, in and after the exchanger; 3..5 exhaust duct from the room
    // to the exchanger, in it and after it; 6 lost to the surroundings; 7 after the supply-air sensor.
    std::array<double, 8> shares{};
    double supplyAirTemp = 0;      // °C
};

struct UnitLosses {
    // The shares after the bookkeeping: the derived surroundings share, or the six duct shares rescaled to
    // a typed surroundings share.
    std::array<double, 8> shares{};
    // Temperature rises, K: 0..2 supply duct before, in and after the exchanger; 3..5 exhaust duct; 6 and 7
    // at the supply and exhaust fan.
    std::array<double, 8> rise{};
    double supplyTempAtRoom = 0;   // °C
    bool motorInDuct[2] = {false, false};  // supply, exhaust
    double motorLoss[2] = {0, 0};          // kW/(m³/s), released outside the air stream
};

// The losses of the unit. `surroundingsTyped` is true while the user types the surroundings share P6: the
// six duct shares then make room for it in proportion (evenly when they are all 0); otherwise P6 is
// derived from them.
UnitLosses CalcUnitLosses(const UnitLossInputs& in, bool surroundingsTyped);

}  // namespace kr7::ahu
