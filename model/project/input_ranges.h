// The ranges of the project's inputs, as data: the values the input windows accept for them, and what a
// run checks the project against before it calculates. A value outside its range (a negative U-value, a
// heat recovery above 100 %, a floor area too small to divide by) would be calculated into figures that
// mean nothing; the run refuses it by name instead. Windows that edit these inputs declare their number
// fields with the same ranges.
#pragma once

#include <QString>

#include <cmath>
#include <optional>
#include <vector>

namespace kr7 {

class ProjectModel;
class Texts;

// The accepted values of one input, both ends included. A tick (0 or 1) is read as its window shows
// it: any value other than 0 is ticked.
struct InputRange {
    double min;
    double max;
    bool tick = false;
    bool contains(double value) const { return value >= min && value <= max; }  // false for NaN
};

namespace input_ranges {
// The largest value a Single holds, and the smallest one above 0: a field that only has to hold a
// number takes what a Single holds, and a quantity that something divides by is above 0.
inline constexpr double SingleMax = 3.4028234663852886e38;
inline constexpr double SmallestPositive = 1.1754943508222875e-38;
// A quantity that cannot be negative (an area, a flow, a power, a count) and may be as large as a
// Single holds.
inline constexpr InputRange NotNegative{0, SingleMax};
// The lowest yearly rate, %, of an interest or a price change: the present value divides by the factor
// 1 + rate, which a rate of -100 % makes 0 and a lower one negative. Any rate above -100 % is possible,
// so the lowest one is the Single next above -100.
inline constexpr double LowestRate = -99.99999237060546875;
// The heated floor area, m²: every result per m² divides by it, so it is above 0; a building may be
// as large as a Single holds.
inline constexpr InputRange FloorArea{SmallestPositive, SingleMax};
// The inner volume, m³.
inline constexpr InputRange Volume = NotNegative;
// Air leakage of the building fabric, air changes per hour.
inline constexpr InputRange Leakage = NotNegative;
// The area of a facade, window, roof, roof window or slab, m².
inline constexpr InputRange Area = NotNegative;
// The door area of a facade, m².
inline constexpr InputRange DoorArea = NotNegative;
// A U-value, W/(m²·K).
inline constexpr InputRange UValue = NotNegative;
// The windows of a facade lie in it, the roof windows in the roof: their area is at most that of the
// facade (windows included) or the roof, m².
inline InputRange WithinArea(float whole) { return {0, std::isfinite(whole) && whole > 0 ? double(whole) : 0.0}; }
// A solar factor: the share of the radiation that passes a window.
inline constexpr InputRange SolarFactor{0, 1};
// The factor of a facade's solar shading on the direct or the diffuse radiation: the share of the sun
// it lets through, from none (0) to the undamped radiation (1); its window stores a factor beyond
// those, up to ten either way, once the user has confirmed it.
inline constexpr InputRange ShadingFactor{-10, 10};
// The efficiency of the heat recovery, %.
inline constexpr InputRange RecoveryEfficiency{0, 100};
// The specific fan power, kW/(m³/s).
inline constexpr InputRange FanPower = NotNegative;
// An air flow, l/s per m² of floor, within the limits the air-handling unit's window stores a flow in.
inline constexpr InputRange AirFlow{0, 1e16};
// The supply-air temperatures of the air-handling unit and the outdoor temperatures between which the
// supply air follows them, °C (the window stores what it is given within these); -999 marks a unit
// without cooling, whose highest supply-air temperature is then no limit.
inline constexpr InputRange SupplyAirTemperature{-50, 50};
inline constexpr InputRange HighestSupplyAirTemperature{-999, 50};
// The break point of the flow change, as the unit's window stores it.
inline constexpr InputRange FlowBreakPoint{-50, 100};
// The annual cooling factor of the unit's cooling machine.
inline constexpr InputRange CoolFactor = NotNegative;
// A value taken as any finite number a Single holds (a temperature, a coefficient that may be negative):
// only a value no window gives, infinite or no number, is refused.
inline constexpr InputRange AnyFinite{-SingleMax, SingleMax};
// The free-cooling temperature, °C.
inline constexpr InputRange FreeCoolTemperature = AnyFinite;
// The fan-power curve: the lowest fan power in operation, and the change of the fan power (the
// exponent, a whole number).
inline constexpr InputRange FanPowerZeroFlow = AnyFinite;
inline constexpr InputRange FanPowerExponent{-32768, 32767};
// The fan power at the hygiene flows, kW/(m³/s); -999 marks one that follows the curve.
inline constexpr InputRange HygieneFanPower{-999, SingleMax};
// The cooling requirement of the climate-control system, W/m².
inline constexpr InputRange CoolingPower = NotNegative;
// The temperatures of window airing (°C) and its opening degrees (a share).
inline constexpr InputRange AiringTemperature = AnyFinite;
inline constexpr InputRange OpeningDegree{0, 1};
// The temperatures of active night cooling, °C (-999 marks one taken from elsewhere).
inline constexpr InputRange NightCoolingTemperature = AnyFinite;
// The reflection of the ground in front of the building, a share.
inline constexpr InputRange GroundReflection{0, 1};
// The heaviness factor of the roof construction (0.05 light, 0.0075 heavy).
inline constexpr InputRange RoofHeaviness = NotNegative;
// A glass share of a window or a roof window, %; drawn curtains of the windows, a share. The roof
// windows' curtains are kept as typed: no calculation reads them.
inline constexpr InputRange GlassShare{0, 100};
inline constexpr InputRange RoofCurtains = AnyFinite;
inline constexpr InputRange WindowCurtains{0, 1};
// A thermal bridge's heat-loss coefficient (per m², per metre or per bridge; a bridge may lessen the
// loss) and its area or length.
inline constexpr InputRange BridgeValue = AnyFinite;
inline constexpr InputRange BridgeSize = NotNegative;
// The hot water: its yearly energy, kWh per m² of floor, and its design power, W per m² of floor; the
// share of the day part and the share of its heat that heats the building (%).
inline constexpr InputRange HotWaterEnergy = NotNegative;
inline constexpr InputRange HotWaterPower = NotNegative;
inline constexpr InputRange HotWaterShare{0, 100};
// A cell of the solar-load distribution: the per cent of the convective solar heat that warms the
// building in the day; every value set of its window lies within these.
inline constexpr InputRange SolarDayShare{0, 100};
// The efficiency of a heat-production unit as its window takes it: kW per unit of its fuel, so not a
// share.
inline constexpr InputRange UnitEfficiency = NotNegative;
// A tick of a heat-production unit's priorities (the unit heats that use at that level, or not): the
// calculation weighs each use's demand by it, so only 0 and 1 mean anything.
inline constexpr InputRange PriorityTick{0, 1, true};

// A room temperature of the climate-control system (lowest and highest allowed, the set point for
// cooling), °C: -999 marks a limit not in use (nothing lies below it); 999 and above, no upper limit.
inline constexpr InputRange SystemTemperature{-999, SingleMax};
// The number of room types of the internal gains.
inline constexpr InputRange RoomTypes{0, 100};
// A room type's share of the building, % (of the floor area in the window's m² mode, which it stores
// as a share too).
inline constexpr InputRange RoomShare{0, 100};
// An internal load (lighting, persons, machines, a cooling cabinet's powers), W/m² of the room type's
// floor.
inline constexpr InputRange InternalLoad = NotNegative;
// The persons of a room type where they are counted.
inline constexpr InputRange PersonCount = NotNegative;
// A coincidence factor of the internal loads, for energy or for power.
inline constexpr InputRange Coincidence = NotNegative;
// The heat that one person gives off, W: a count of persons is worked out by dividing by it.
inline constexpr InputRange PersonHeat{SmallestPositive, SingleMax};
// The operating hours of the cooling cabinets within the day part (10 h) and the night part (14 h).
inline constexpr InputRange CabinetDayHours{0, 10};
inline constexpr InputRange CabinetNightHours{0, 14};
}  // namespace input_ranges

// The value of the range nearest to value. A value that is no finite number (which no window gives)
// takes 0, as a text that is no number reads in the windows, where the range holds 0, and the lower end
// otherwise: most ranges reach as far as a Single, so its nearest end would be no value to calculate
// with. A tick other than 0 is ticked (1), as its window shows it.
inline double NearestInRange(double value, InputRange range)
{
    if (range.tick)
        return value != 0 && !std::isnan(value) ? range.max : range.min;
    if (!std::isfinite(value))
        return range.contains(0) ? 0 : range.min;
    if (value > range.max)
        return range.max;
    return value >= range.min ? value : range.min;
}

// An input outside its range: its name as the windows name it, its value and the range.
struct InputOutsideRange {
    QString name;
    double value = 0;
    InputRange range{0, 0};
};

// The first input of the project whose value lies outside its range or is no finite number, in the order
// building, envelope (with its thermal bridges), air handling and climate control, window airing, active
// night cooling, hot water, internal gains (of the room types in use); nothing when every input lies in
// its range. Its name gives the window, then the field. The air handling of the holiday is checked when
// the holiday has a climate-control system of its own.
std::optional<InputOutsideRange> FirstInputOutsideRange(const ProjectModel& project, const Texts& texts);

// The first production unit in use that buys energy (a fuel of its own, electricity) and yet has an
// efficiency of 0 or below, or none that is a number: the heat it delivers is bought energy times its
// efficiency, so it would have to buy without end. Solar cells and solar collectors buy nothing by their
// efficiency and are left out. Its name gives the heat production window, the unit and the efficiency
// row; its range is that of the row's unit text, above 0.
std::optional<InputOutsideRange> FirstUnitThatCannotDeliver(const ProjectModel& project, const Texts& texts);

// Where the project holds, as a Single of its own, each input that FirstInputOutsideRange checks (the
// inputs it reaches through a getter, such as the thermal bridges' and the hot water's, are not among
// them): a value a file gives there outside its range, no number included, is brought into range after
// the read.
std::vector<const float*> RangedInputPlaces(const ProjectModel& project);

// Sets every input of the project that lies outside its range to the nearer end of the range (a value
// that is no number to the lower end), in the same order and for the same inputs as
// FirstInputOutsideRange; the inputs so changed, with the values they had.
std::vector<InputOutsideRange> BringInputsIntoRange(ProjectModel& project, const Texts& texts);

}  // namespace kr7
