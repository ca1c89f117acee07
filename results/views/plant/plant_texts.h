// The language-text numbers of the plant status view and its printed page.
#pragma once

namespace kr7::plant_texts {

constexpr int TxtCaption = 6120;
constexpr int TxtShowAll = 6121;
constexpr int TxtShowVent = 6122;
constexpr int TxtShowHeat = 6123;
constexpr int TxtDemoOn = 6124;
constexpr int TxtDemoOff = 6125;
constexpr int TxtPrint = 7284;
constexpr int TxtWorkday = 5778;
constexpr int TxtWeekend = 8716;
constexpr int TxtDaytime = 4426;
constexpr int TxtNighttime = 4427;
constexpr int TxtRoom = 9874;
constexpr int TxtAirflow = 6132;
constexpr int TxtEfficiency = 1104;
constexpr int TxtHeatingCoil = 6134;
constexpr int TxtRadiators = 6135;
constexpr int TxtCoolingBattery = 6136;
constexpr int TxtCoolingCoil = 6137;
constexpr int TxtActual = 6138;
constexpr int TxtPortion = 6139;
constexpr int TxtHeatPump = 6140;
constexpr int TxtHeatFactor = 6141;
constexpr int TxtVentilation = 6142;
constexpr int TxtHotWater = 6143;
constexpr int TxtTotal = 6144;
constexpr int TxtSupplement = 6145;
constexpr int TxtElToHP = 6146;
constexpr int TxtFreeEnergy = 6147;
constexpr int TxtMaxTotal = 6148;
constexpr int TxtMaxDay = 6149;
constexpr int TxtMaxNight = 6150;
constexpr int TxtNoData = 6151;
constexpr int TxtRecoveredHeat = 6152;
constexpr int TxtRecoveredCool = 6153;
constexpr int TxtRadCircuit = 6154;
constexpr int TxtVentCircuit = 6155;
constexpr int TxtHotWaterCircuit = 6156;
constexpr int TxtCarrierTemp = 6157;
constexpr int TxtBrineCircuit = 6158;
constexpr int TxtBrineTemp = 6159;
constexpr int TxtOutdoorTemp = 1004;
constexpr int TxtPartBase = 6126;  // the four duct parts, 6126..6129
constexpr int TxtHeatingBase = 6130;  // 6130, 6131 and 6133: in the fan, in the unit, from friction
constexpr int TxtFriction = 6133;
constexpr int TxtLossBase = 4648;  // the supply duct's losses to the outdoor air, the ground, a fixed temperature

}  // namespace kr7::plant_texts
