#include "model/project/input_ranges.h"

#include "model/project/project_model.h"

#include "core/base/texts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace kr7 {

namespace {

// The names of the inputs are those their windows give them (a window's caption, the row and the
// facade), so the user finds the field to change.
enum : int {
    TextFloorArea = 8547,
    TextVolume = 372,
    TextLeakageL0 = 3629,
    TextLeakageL20 = 3630,
    TextFacades = 1927,
    TextWallArea = 1961,
    TextUValues = 1934,
    TextWindows = 2008,
    TextWindowArea = 2029,
    TextSolarFactor = 855,
    TextRoof = 1858,
    TextRoofArea = 341,
    TextRoofUValue = 347,
    TextRoofWindowArea = 3624,
    TextRoofWindowUValues = 349,
    TextSlabArea = 423,
    TextSlabUValue = 427,
    TextDoorUValue = 1889,
    TextRecoveryEfficiency = 9237,
    TextFanPower = 9238,
    TextLargestFlow = 9239,
    TextDesignFlow = 9240,
    TextHygieneFlow = 909,
    TextDay = 9232,
    TextNight = 9233,
    TextWeekday = 9961,
    TextHoliday = 9963,
    TextLowestAllowed = 3339,
    TextHighestAllowed = 3525,
    TextCoolingSetPoint = 3526,
    TextRoomType = 876,
    TextRoomShare = 3121,
    TextPersonHeat = 8621,
    TextCoincidenceEnergy = 3123,
    TextCoincidencePower = 3122,
    TextSummer = 3130,
    TextWinter = 3128,
    TextDayPart = 1022,
    TextNightPart = 1023,
    // The windows, named first where the field's own name does not say which window holds it.
    TextBuildingWindow = 8545,
    TextUnitWindow = 7987,
    TextClimateControlWindow = 3336,
    TextInternalGainsWindow = 3066,
    TextHotWaterWindow = 2775,
    TextAiringWindow = 1159,
    TextNightCoolingWindow = 3263,
    TextThermalBridgesWindow = 4132,
    TextShadingWindow = 3015,
    TextShadingFactor = 4899,
    TextDirect = 4894,
    TextDiffuse = 4895,
    // The solar-load distribution window: its title, the latitude of a row, the seasons and the kinds of
    // radiation of its columns.
    TextSolarLoadWindow = 4856,
    TextLatitude = 4868,
    TextSolarSummer = 4869,
    TextSolarWinter = 4870,
    TextSolarDirect = 4871,
    TextSolarDiffuse = 4872,
    TextColdPart = 625,
    TextWarmPart = 626,
    // The fields of those windows.
    TextReflection = 448,
    TextRoofHeaviness = 343,
    TextGlassShare = 2018,
    TextCurtains = 3425,
    TextSupplyTemperature = 2591,
    TextOutdoorBelow = 477,
    TextOutdoorAbove = 542,
    TextBreakPoint = 7972,
    TextLowSpeedFlow = 7967,
    TextCoolFactor = 7977,
    TextFreeCoolTemperature = 7986,
    TextFanPowerZeroFlow = 7733,
    TextFanPowerExponent = 7734,
    TextFanPowerHygieneDay = 5578,
    TextFanPowerHygieneNight = 5579,
    TextCoolingPower = 3349,
    TextAiringLow = 1151,
    TextAiringHigh = 1150,
    TextOpeningDegree = 1152,
    TextNightHighestOutdoor = 2,
    TextNightLowestOutdoor = 3,
    TextNightStop = 4,
    TextNightStart = 10,
    TextNightLowestSupply = 19,
    TextNightHighestSupply = 20,
    TextAreaBridgeValue = 4168,
    TextAreaBridgeSize = 4169,
    TextLengthBridgeValue = 4144,
    TextPointBridgeValue = 7362,
    TextUnitEfficiencyRow = 5472,
    TextUnitLowestOutdoor = 5420,
    TextUnitHighestOutdoor = 5415,
    TextLengthBridgeSize = 4145,
    TextHotWaterYearly = 2791,
    TextHotWaterPower = 2799,
    TextHotWaterHeatBalance = 8785,
    TextHotWaterDayShare = 481,
    TextHeatProductionWindow = 7840,
    TextUnitEfficiency = 7873,
    TextPowerPoints = 9021,
    TextEfficiencyPoints = 9022,
    TextMinPowerLimit = 9032,
    TextMaxPowerLimit = 9033,
    TextMinEfficiencyLimit = 9036,
    TextMaxEfficiencyLimit = 9037,
    TextBelowTemperature = 9034,
    TextAboveTemperature = 9035,
    TextUnitPower = 9038,
    TextUnitEfficiencyValue = 9024,
};
// The heat production window's priority page: its three levels and, in each, the three uses.
constexpr int PriorityLevelTexts[3] = {5462, 5463, 5464};
constexpr int PriorityUseTexts[3] = {5431, 5470, 5452};
// The internal loads by kind as the internal-gains window names them: lighting, persons, machines, and
// persons again where they are counted (kind 5); the cooling cabinets' operating time, cooling power and
// electric power (kinds -2, -1, 0).
constexpr int LoadKindTexts[3] = {2642, 3129, 2644};
constexpr int CabinetTexts[3] = {8614, 8613, 8612};
constexpr int FacadeTexts[4] = {336, 337, 338, 339};
constexpr int DoorAreaTexts[4] = {1887, 1890, 1891, 1892};
// The shading window's facades: the roof, then south, east, west and north.
constexpr int ShadingFacadeTexts[5] = {4902, 620, 618, 619, 617};
// The solar-load distribution window's directions 1..5 (south, east, west, north, horizontal) and its
// storage classes 0..3 (none, light, normal, heavy).
constexpr int SolarDirectionTexts[5] = {4858, 4859, 4860, 4861, 4862};
constexpr int SolarStorageTexts[4] = {4864, 4865, 4866, 4867};

// The names of the inputs, built only when one is needed.
class Names {
public:
    explicit Names(const Texts& texts) : texts_(texts) {}
    QString text(int n) const { return texts_.Strings(n); }
    QString joined(std::initializer_list<int> parts) const
    {
        QString s;
        for (int n : parts)
            s += (s.isEmpty() ? QString() : QStringLiteral(", ")) + text(n);
        return s;
    }

    // A field of a window: the window's caption, then the field's parts.
    QString field(int window, std::initializer_list<int> parts) const
    {
        return text(window) + QStringLiteral(": ") + joined(parts);
    }

private:
    const Texts& texts_;
};

// A value that the project holds behind a getter and a setter: visited as a copy that is written back
// only when the visit changed it (so a check of a const project never writes).
template <typename Visit, typename Get, typename Set, typename Name>
void visitProperty(Visit& visit, Get get, Set set, InputRange range, const Name& name)
{
    // A visit for the places where the project holds its inputs passes over a copy.
    if constexpr (requires { Visit::placesOnly; })
        return;
    float value = get();
    const float before = value;
    visit(value, range, name);
    if (std::memcmp(&value, &before, sizeof value) != 0)
        set(value);
}

// Every ranged input of the project, in the order building, envelope, air handling: visit(value, range,
// name) with the value as the project holds it (float& or const float&). The air handling of the holiday
// is visited when the holiday has a climate-control system of its own.
template <typename Project, typename Visit>
void walkRangedInputs(Project& project, const Names& names, Visit&& visit)
{
    namespace R = input_ranges;
    auto& b = project.building;

    visit(b.Kr_Totalyta, R::FloorArea, [&] { return names.text(TextFloorArea); });
    visit(b.Kr_VOLYM, R::Volume, [&] { return names.text(TextVolume); });
    visit(b.Kr_Leaking, R::Leakage, [&] { return names.text(TextLeakageL0); });
    visit(b.Kr_Leaking2, R::Leakage, [&] { return names.text(TextLeakageL20); });

    for (int f = 0; f <= 3; ++f) {
        const int facade = FacadeTexts[f];
        visit(b.Kr_Wall(f, 0), R::Area, [&] { return names.joined({TextFacades, TextWallArea, facade}); });
        visit(b.Kr_Wall(f, 2), R::UValue, [&] { return names.joined({TextFacades, TextUValues, facade}); });
        visit(b.Kr_Window(f, 0), R::WithinArea(b.Kr_Wall(f, 0)),
              [&] { return names.joined({TextWindows, TextWindowArea, facade}); });
        visit(b.Kr_Window(f, 1), R::SolarFactor, [&] { return names.joined({TextWindows, TextSolarFactor, facade}); });
        visit(b.Kr_Window(f, 2), R::UValue, [&] { return names.joined({TextWindows, TextUValues, facade}); });
        visit(b.Kr_PortArea(f), R::DoorArea, [&] { return names.text(DoorAreaTexts[f]); });
        visit(b.Kr_PortUVal(f), R::UValue, [&] {
            return names.text(DoorAreaTexts[f]) + QStringLiteral(": ") + names.text(TextDoorUValue);
        });
    }
    visit(b.Kr_Roof(0), R::Area, [&] { return names.joined({TextRoof, TextRoofArea}); });
    visit(b.Kr_Roof(2), R::UValue, [&] { return names.joined({TextRoof, TextRoofUValue}); });
    visit(b.Kr_Roof(3), R::WithinArea(b.Kr_Roof(0)), [&] { return names.joined({TextRoof, TextRoofWindowArea}); });
    visit(b.Kr_Roof(5), R::SolarFactor, [&] { return names.joined({TextRoof, TextSolarFactor}); });
    visit(b.Kr_Roof(6), R::UValue, [&] { return names.joined({TextRoof, TextRoofWindowUValues}); });
    visit(b.Kr_Base(0), R::Area, [&] { return names.text(TextSlabArea); });
    visit(b.Kr_Base(2), R::UValue, [&] { return names.text(TextSlabUValue); });
    for (int f = 0; f <= 3; ++f) {
        const int facade = FacadeTexts[f];
        visit(b.Kr_Window(f, 3), R::GlassShare, [&] { return names.joined({TextWindows, TextGlassShare, facade}); });
    }
    visit(b.Lv_InternalShade, R::WindowCurtains, [&] { return names.joined({TextWindows, TextCurtains}); });
    visit(b.Kr_Roof(1), R::RoofHeaviness, [&] { return names.joined({TextRoof, TextRoofHeaviness}); });
    visit(b.Kr_Roof(4), R::GlassShare, [&] { return names.joined({TextRoof, TextGlassShare}); });
    visit(b.Kr_Roof(8), R::RoofCurtains, [&] { return names.joined({TextRoof, TextCurtains}); });
    visit(project.kr.Kv_MarkReflektion, R::GroundReflection, [&] { return names.field(TextBuildingWindow, {TextReflection}); });
    // The solar shading of the roof and the facades, in the cold and the warm part of the year.
    for (int q = 0; q <= 4; ++q)
        for (int k = 0; k <= 1; ++k) {
            const int facade = ShadingFacadeTexts[q], part = k == 0 ? TextColdPart : TextWarmPart;
            visit(b.Kr_ShadeFaktorDir(q, k), R::ShadingFactor, [&names, facade, part] {
                return names.field(TextShadingWindow, {TextShadingFactor, TextDirect, part, facade});
            });
            visit(b.Kr_ShadeFaktorDiff(q, k), R::ShadingFactor, [&names, facade, part] {
                return names.field(TextShadingWindow, {TextShadingFactor, TextDiffuse, part, facade});
            });
        }

    // The day shares of the solar-load distribution in the directions its window shows and the run
    // uses (the table's spare direction slot 0 is neither shown nor used), named as the window shows a
    // cell: direction, storage class, season, radiation and the row's latitude.
    constexpr bool writable = !std::is_const_v<Project>;
    auto& solarTable = project.kr.Pv_SolLastFlyttningFacLat;
    for (int d = 1; d <= 5; ++d)
        for (int c = 0; c <= 3; ++c)
            for (int s = 0; s <= 1; ++s)
                for (int k = 1; k <= 2; ++k)
                    for (int r = 0; r <= 9; ++r)
                        visitProperty(
                            visit, [&] { return static_cast<float>(solarTable(k, d, s, c, r)); },
                            [&](float v) {
                                if constexpr (writable)
                                    solarTable(k, d, s, c, r) = static_cast<std::int16_t>(v);
                            },
                            R::SolarDayShare, [&names, d, c, s, k, r] {
                                return names.field(TextSolarLoadWindow,
                                                   {SolarDirectionTexts[d - 1], SolarStorageTexts[c],
                                                    s == 0 ? TextSolarSummer : TextSolarWinter,
                                                    k == 1 ? TextSolarDirect : TextSolarDiffuse}) +
                                       QStringLiteral(", ") + names.text(TextLatitude) + QLatin1Char(' ') +
                                       QStringLiteral("%1").arg(r * 10, 2, 10, QLatin1Char('0'));
                            });

    // The thermal bridges of the envelope (by area and by length), named by their number in the list.
    auto& um = project.envelope.Um;
    auto bridge = [&names](int size, int i) {
        return [&names, size, i] {
            return names.field(TextThermalBridgesWindow, {size}) + QLatin1Char(' ') + QString::number(i);
        };
    };
    for (int i = 1; i <= um.Area_Bridge_Nr(); ++i) {
        visitProperty(visit, [&] { return um.Area_Bridge_Uvalue(i); },
                      [&](float v) { if constexpr (writable) um.setArea_Bridge_Uvalue(i, v); }, R::BridgeValue,
                      bridge(TextAreaBridgeValue, i));
        visitProperty(visit, [&] { return um.Area_Bridge_Area(i); },
                      [&](float v) { if constexpr (writable) um.setArea_Bridge_Area(i, v); }, R::BridgeSize,
                      bridge(TextAreaBridgeSize, i));
    }
    for (int i = 1; i <= um.Point_Bridge_Nr(); ++i)
        visitProperty(visit, [&] { return um.Point_Bridge_StoredUvalue(i); },
                      [&](float v) { if constexpr (writable) um.setPoint_Bridge_Uvalue(i, v); }, R::BridgeValue,
                      bridge(TextPointBridgeValue, i));
    for (int i = 1; i <= um.Length_Bridge_Nr(); ++i) {
        visitProperty(visit, [&] { return um.Length_Bridge_Uvalue(i); },
                      [&](float v) { if constexpr (writable) um.setLength_Bridge_Uvalue(i, v); }, R::BridgeValue,
                      bridge(TextLengthBridgeValue, i));
        visitProperty(visit, [&] { return um.Length_Bridge_Length(i); },
                      [&](float v) { if constexpr (writable) um.setLength_Bridge_Length(i, v); }, R::BridgeSize,
                      bridge(TextLengthBridgeSize, i));
    }

    // The holiday runs the weekday's climate-control system unless it has one of its own.
    auto& h = project.hvac;
    const bool ownHoliday = project.kr.HVACDAY == 1;
    for (std::int16_t d = 1; d <= (ownHoliday ? 2 : 1); ++d) {
        auto namedIn = [&names, d, ownHoliday](int window, std::initializer_list<int> parts) {
            return [&names, d, ownHoliday, window, list = std::vector<int>(parts)] {
                QString s = names.text(window) + QStringLiteral(": ");
                for (std::size_t i = 0; i < list.size(); ++i)
                    s += (i == 0 ? QString() : QStringLiteral(", ")) + names.text(list[i]);
                if (ownHoliday)
                    s += QStringLiteral(", ") + names.text(d == 1 ? TextWeekday : TextHoliday);
                return s;
            };
        };
        auto named = [&namedIn](std::initializer_list<int> parts) { return namedIn(TextUnitWindow, parts); };
        visit(h.Kr_Verkningsgrad(d), R::RecoveryEfficiency, named({TextRecoveryEfficiency}));
        visit(h.Kr_Fantal(d), R::FanPower, named({TextFanPower}));
        visit(h.Kr_SupplyAirFlow_Max(d), R::AirFlow, named({TextLargestFlow}));
        visit(h.Kr_SupplyAirFlow_Dim(d), R::AirFlow, named({TextDesignFlow}));
        visit(h.Kr_HygienFlow(d, 1), R::AirFlow, named({TextHygieneFlow, TextDay}));
        visit(h.Kr_HygienFlow(d, 2), R::AirFlow, named({TextHygieneFlow, TextNight}));
        visit(h.Kr_MinFlow(d, 0), R::AirFlow, named({TextLowSpeedFlow}));
        visit(h.Kr_DFlowBreak(d, 1), R::FlowBreakPoint, named({TextBreakPoint}));
        visit(h.Kr_SupplyAirTemp_low(d), R::SupplyAirTemperature, named({TextSupplyTemperature, TextOutdoorBelow}));
        visit(h.Kr_UteTempMin_inblås(d), R::SupplyAirTemperature, named({TextOutdoorBelow}));
        visit(h.Kr_SupplyAirTemp_high(d), R::HighestSupplyAirTemperature,
              named({TextSupplyTemperature, TextOutdoorAbove}));
        visit(h.Kr_UteTempMax_inblås(d), R::SupplyAirTemperature, named({TextOutdoorAbove}));
        visit(h.Kr_CoolFactor(d), R::CoolFactor, named({TextCoolFactor}));
        visit(h.Kr_FreeCoolTemp(d), R::FreeCoolTemperature, named({TextFreeCoolTemperature}));
        visit(h.Kr_SFP_ZeroFlow(d), R::FanPowerZeroFlow, named({TextFanPowerZeroFlow}));
        visit(h.Kr_SFP_Exponent(d), R::FanPowerExponent, named({TextFanPowerExponent}));
        visit(h.Kr_Sfp_HygDay(d), R::HygieneFanPower, named({TextFanPowerHygieneDay}));
        visit(h.Kr_SFP_HygNight(d), R::HygieneFanPower, named({TextFanPowerHygieneNight}));
        visit(h.Kr_CoolPowerLimit(d), R::CoolingPower, namedIn(TextClimateControlWindow, {TextCoolingPower}));
        for (int p = 1; p <= 2; ++p) {
            const int part = p == 1 ? TextDay : TextNight;
            visit(h.Lv_MinTillatenTemp(d, p), R::SystemTemperature,
                  namedIn(TextClimateControlWindow, {TextLowestAllowed, part}));
            visit(h.Lv_MaxTillatenTemp(d, p), R::SystemTemperature,
                  namedIn(TextClimateControlWindow, {TextHighestAllowed, part}));
            visit(h.Lv_BörTemp(d, p), R::SystemTemperature,
                  namedIn(TextClimateControlWindow, {TextCoolingSetPoint, part}));
        }
    }

    // Window airing and active night cooling.
    auto& airing = project.Fönsteröppningar;
    visit(airing.TempLow, R::AiringTemperature, [&] { return names.field(TextAiringWindow, {TextAiringLow}); });
    visit(airing.TempHigh, R::AiringTemperature, [&] { return names.field(TextAiringWindow, {TextAiringHigh}); });
    for (int i = 0; i <= 3; ++i)
        visit(airing.Öppningsgr(i % 2, i / 2), R::OpeningDegree, [&names, i] {
            return names.field(TextAiringWindow, {TextOpeningDegree}) + QLatin1Char(' ') + QString::number(i + 1);
        });
    auto& night = project.AktivNattKyla;
    const std::pair<decltype(&night.MaxTempUte), int> nightTemps[] = {
        {&night.MaxTempUte, TextNightHighestOutdoor}, {&night.MinTempUte, TextNightLowestOutdoor},
        {&night.IndoorTempStart, TextNightStart},     {&night.IndoorTempMin, TextNightStop},
        {&night.MinInAirTemp, TextNightLowestSupply}, {&night.MaxInAirTemp, TextNightHighestSupply},
    };
    for (const auto& temperature : nightTemps) {
        const int text = temperature.second;
        visit(*temperature.first, R::NightCoolingTemperature,
              [&names, text] { return names.field(TextNightCoolingWindow, {text}); });
    }

    // The hot water: what its window gives the run (the yearly energy, the design power, the day share)
    // and the share of its heat that heats the building.
    auto& use = project.QVV;
    visitProperty(visit, [&] { return use.Ene(0); }, [&](float v) { if constexpr (writable) use.setEne(0, v); },
                  R::HotWaterEnergy, [&] { return names.field(TextHotWaterWindow, {TextHotWaterYearly}); });
    visitProperty(visit, [&] { return use.Eff(0); }, [&](float v) { if constexpr (writable) use.setEff(0, v); },
                  R::HotWaterPower, [&] { return names.field(TextHotWaterWindow, {TextHotWaterPower}); });
    visit(use.ford, R::HotWaterShare, [&] { return names.field(TextHotWaterWindow, {TextHotWaterDayShare}); });
    visit(project.HotWater.HeatBalance, R::HotWaterShare,
          [&] { return names.field(TextHotWaterWindow, {TextHotWaterHeatBalance}); });

    // The heat production's units in use: the efficiency their window takes, named with the unit.
    const auto& production = project.heatProduction;
    for (int i = 1; i <= production.UnitNr; ++i)
        if (const auto unit = production.Unit(i)) {
            const auto named = [&names, unit](int text, int point = 0) {
                QString n = names.text(TextHeatProductionWindow) + QStringLiteral(": ") + unit->Name +
                            QStringLiteral(", ") + names.text(text);
                if (point > 0)
                    n += QLatin1Char(' ') + QString::number(point);
                return n;
            };
            visit(unit->SEffi, R::UnitEfficiency, [named] { return named(TextUnitEfficiency); });
            // The energy supply window's rows of the unit take any number it can read.
            visit(unit->Efficiency, R::AnyFinite, [named] { return named(TextUnitEfficiencyRow); });
            visit(unit->OutdoorTempMin, R::AnyFinite, [named] { return named(TextUnitLowestOutdoor); });
            visit(unit->OutdoorTempMax, R::AnyFinite, [named] { return named(TextUnitHighestOutdoor); });
            // The curves' limits and points: any finite number, as the unit's window takes them.
            visit(unit->MinPower, R::AnyFinite, [named] { return named(TextMinPowerLimit); });
            visit(unit->MaxPower, R::AnyFinite, [named] { return named(TextMaxPowerLimit); });
            visit(unit->MinEffi, R::AnyFinite, [named] { return named(TextMinEfficiencyLimit); });
            visit(unit->MaxEffi, R::AnyFinite, [named] { return named(TextMaxEfficiencyLimit); });
            visit(unit->SPower, R::AnyFinite, [named] { return named(TextUnitPower); });
            visit(unit->MaxXPower, R::AnyFinite, [named] { return named(TextUnitPower); });
            // The temperatures below and above which the curves are limited, and the limits there.
            for (const auto& limit : {std::pair{&unit->MinTempP, TextBelowTemperature},
                                       std::pair{&unit->MinTempPP, TextMinPowerLimit},
                                       std::pair{&unit->MaxTempP, TextAboveTemperature},
                                       std::pair{&unit->MaxTempPP, TextMaxPowerLimit},
                                       std::pair{&unit->MinTempE, TextBelowTemperature},
                                       std::pair{&unit->MinTempEE, TextMinEfficiencyLimit},
                                       std::pair{&unit->MaxTempE, TextAboveTemperature},
                                       std::pair{&unit->MaxTempEE, TextMaxEfficiencyLimit}})
                visit(*limit.first, R::AnyFinite, [named, text = limit.second] { return named(text); });
            const int powerPoints = std::clamp<int>(unit->NrOfSetPointP, 0, 255);
            for (int k = 1; k <= powerPoints; ++k) {
                visit(unit->TempP(k), R::AnyFinite, [named, k] { return named(TextPowerPoints, k); });
                visit(unit->POwer(k), R::AnyFinite, [named, k] { return named(TextPowerPoints, k); });
            }
            const int efficiencyPoints = std::clamp<int>(unit->NrOfSetPointE, 0, 255);
            for (int k = 1; k <= efficiencyPoints; ++k) {
                visit(unit->TempE(k), R::AnyFinite, [named, k] { return named(TextEfficiencyPoints, k); });
                visit(unit->Effi(k), R::AnyFinite, [named, k] { return named(TextEfficiencyPoints, k); });
            }
            // The priority ticks, named by their level and use on the priority page.
            for (int level = 1; level <= 3; ++level)
                for (int use = 1; use <= 3; ++use)
                    visitProperty(
                        visit, [&] { return static_cast<float>(unit->Prior(level, use)); },
                        [&](float v) { if constexpr (writable) unit->Prior(level, use) = static_cast<std::int16_t>(v); },
                        R::PriorityTick, [&names, named, level, use] {
                            return named(PriorityLevelTexts[level - 1]) + QStringLiteral(", ") +
                                   names.text(PriorityUseTexts[use - 1]);
                        });
        }

    // The internal gains of the room types in use, of both day types (the run calculates both).
    auto& lv = project.lv;
    visit(project.kr.Lv_PersonVärmeValue, R::PersonHeat,
          [&] { return names.field(TextInternalGainsWindow, {TextPersonHeat}); });
    visit(lv.Ll_Max_rumstyper, R::RoomTypes, [&] { return names.field(TextInternalGainsWindow, {TextRoomType}); });
    const float rooms = lv.Ll_Max_rumstyper;
    const int N = std::isfinite(rooms) ? static_cast<int>(std::clamp(rooms, 0.0f, float(R::RoomTypes.max))) : 0;
    // The window names the day type where workdays and holidays have loads of their own.
    const bool twoDayTypes = project.kr.USERDAY != 0;
    for (int r = 1; r <= N; ++r) {
        const QString room = [&] {
            return names.field(TextInternalGainsWindow, {TextRoomType}) + QLatin1Char(' ') + QString::number(r);
        }();
        visit(lv.Lv_diff_area(r), R::RoomShare, [&] { return room + QStringLiteral(", ") + names.text(TextRoomShare); });
        for (int d = 1; d <= 2; ++d)
            for (int p = 1; p <= 2; ++p)
                for (int s = 1; s <= 2; ++s) {
                    // room type, what, season, day part (and the day type where they differ)
                    auto name = [&, d, p, s](int what, int detail) {
                        QString n = room + QStringLiteral(", ") + names.text(what);
                        if (detail != 0)
                            n += QLatin1Char(' ') + names.text(detail);
                        n += QStringLiteral(", ") + names.text(s == 1 ? TextSummer : TextWinter) + QLatin1Char(' ')
                             + names.text(p == 1 ? TextDayPart : TextNightPart);
                        if (twoDayTypes)
                            n += QStringLiteral(", ") + names.text(d == 1 ? TextWeekday : TextHoliday);
                        return n;
                    };
                    for (int k = 1; k <= 3; ++k) {
                        const int tag = LoadKindTexts[k - 1];
                        visit(lv.Lv_Load(d, k, p, s, r), R::InternalLoad, [&] { return name(tag, 0); });
                        visit(lv.Lv_SamEne(d, k, p, s, r), R::Coincidence, [&] { return name(tag, TextCoincidenceEnergy); });
                        visit(lv.Lv_SamEff(d, k, p, s, r), R::Coincidence, [&] { return name(tag, TextCoincidencePower); });
                    }
                    visit(lv.Lv_Load(d, 5, p, s, r), R::PersonCount, [&] { return name(LoadKindTexts[1], 0); });
                    visit(lv.Lv_Load(d, -2, p, s, r), p == 1 ? R::CabinetDayHours : R::CabinetNightHours,
                          [&] { return name(CabinetTexts[0], 0); });
                    for (int k = -1; k <= 0; ++k)
                        visit(lv.Lv_Load(d, k, p, s, r), R::InternalLoad, [&] { return name(CabinetTexts[k + 2], 0); });
                }
    }
}

// Gathers where the project holds each input it visits; the copies behind getters are passed over.
struct PlacesVisit {
    static constexpr bool placesOnly = true;
    std::vector<const float*>& places;
    template <typename Name>
    void operator()(const float& value, InputRange, const Name&)
    {
        places.push_back(&value);
    }
};

bool inRange(double value, InputRange range)
{
    return std::isfinite(value) && range.contains(value);
}

}  // namespace

std::optional<InputOutsideRange> FirstInputOutsideRange(const ProjectModel& project, const Texts& texts)
{
    std::optional<InputOutsideRange> found;
    walkRangedInputs(project, Names(texts), [&found](const float& value, InputRange range, const auto& name) {
        if (!found && !inRange(value, range))
            found = InputOutsideRange{name(), value, range};
    });
    return found;
}

std::optional<InputOutsideRange> FirstUnitThatCannotDeliver(const ProjectModel& project, const Texts& texts)
{
    constexpr std::int16_t SolarCells = 14, SolarCollector = 3, Electricity = 3;
    const Names names(texts);
    const auto& production = project.heatProduction;
    for (int i = 1; i <= production.UnitNr; ++i) {
        const auto unit = production.Unit(i);
        if (!unit || unit->Use == 0 || unit->Heater_Nr == SolarCells || unit->Heater_TypeNr == SolarCollector)
            continue;
        const bool buys = unit->BoughtEnergyContent() != 0.0f || unit->Heater_is_electric ||
                          unit->Fuel().nr == Electricity;
        if (!buys || unit->Efficiency > 0.0f)
            continue;
        return InputOutsideRange{names.text(TextHeatProductionWindow) + QStringLiteral(": ") + unit->Name +
                                     QStringLiteral(", ") + names.text(TextUnitEfficiencyRow),
                                 unit->Efficiency, InputRange{0, 1}};
    }
    return std::nullopt;
}

std::vector<const float*> RangedInputPlaces(const ProjectModel& project)
{
    // The names are never asked for.
    struct NoTexts : Texts {
        QString Strings(int) const override { return {}; }
    } texts;
    std::vector<const float*> places;
    PlacesVisit visit{places};
    walkRangedInputs(project, Names(texts), visit);
    std::sort(places.begin(), places.end());
    return places;
}

std::vector<InputOutsideRange> BringInputsIntoRange(ProjectModel& project, const Texts& texts)
{
    std::vector<InputOutsideRange> outside;
    walkRangedInputs(project, Names(texts), [&outside](float& value, InputRange range, const auto& name) {
        if (inRange(value, range))
            return;
        outside.push_back(InputOutsideRange{name(), value, range});
        value = static_cast<float>(NearestInRange(value, range));
    });
    return outside;
}

}  // namespace kr7
