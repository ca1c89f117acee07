// The domestic hot-water system: cold- and hot-water temperatures, the split of the yearly use over
// seasons, week parts and day parts, circulation, the storage tank, the design flow and power, the
// heat that reaches the heated zone, and the results of its own calculation. Index 0 of a part
// dimension is the whole, 1 and 2 the parts (season 1 winter 2 summer; week 1 workdays 2 weekend;
// day 1 the 10-hour day part 2 the 14-hour night part). Shares are held in per cent.
#pragma once

#include "model/hotwater/hot_water_environment.h"
#include "model/hotwater/qvv.h"

#include "core/base/array.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace kr7 {

class BinaryFile;
class Prompt;
class HotWaterCanvas;
class Texts;

// The result controls of the detailed window that the calculation writes. The window copies its
// controls in before the calculation and the fields back after it.
struct HotWaterWindowMirror {
    QString ShowDimPwCaption;
    QString MaxFlowText;
    QString HeatBalanceResCaption;
    QString ShowAverageFlowCaption;
    QString LowestPowerCaptionText;
    QString ShowAckTimeCaption;
    QString DurationOfMaxflowConsequenceCaption;
    QString DimPowerText;
    bool HeatBalanceLossInclVisible = false;
    bool DimPowerAutoVisible = false;
    bool DimPowerVisible = false;
    std::int32_t DurationOfMaxflowBackColor = 0;
    std::int32_t DurationOfMaxflowForeColor = 0;
    std::int16_t DimPowerAutoValue = 0;
    bool DurationOfMaxflowConsequenceVisible = false;
    bool VolumeOfAcumulatorVisible = false;
    QString VolumeOfAcumulatorText;
    QString MaxFlowConsequenceCaption;
    QString ShowResultCaption;
    bool ShowAckTimeVisible = false;
    bool ShowDimPwVisible = false;
    bool ShowResultVisible = false;
    bool DurationOfMaxflowDescriptionVisible = false;
    bool DurationOfMaxflowVisible = false;
    bool DurationOfMaxflowSortVisible = false;
    QString DescriptionOfConsumeText;
    // The automatic shares of the distribution over time as the share fields show them (season,
    // week, day); empty for a share the user gives.
    QString DistributionOverTimeText[3];
};

// What the loss diagram needs of the detailed window besides its picture.
struct LossDiagramWindow {
    HotWaterCanvas* Lossisgraph = nullptr;
    std::int16_t UA_OfAcumulatorToHeatedSpace = 0;
    QString Additional_Loss_from_ack[2];
    bool LossisgraphVisible = true;
};

class HotWater_Class {
public:
    HotWater_Class();

    // ---- public fields, in filing order where they are filed ----
    bool Ready = false;
    std::int16_t VVC_Exist = 0;
    float VVC_Power = 0;
    float VVC_PowerToWater = 0;
    float SommerTemp = -999;   // coldest outdoor temperature counted as summer, °C; -999 not set
    float WinterTemp = -999;   // warmest outdoor temperature counted as winter, °C; -999 not set
    float SommerTempAndel = 0;
    float WinterTempAndel = 0;
    float BetweenTempAndel = 0;
    float SommerPart = 0;
    float WinterPart = 0;
    float SommerPartInv = 1000;
    float WinterPartInv = 1000;
    std::int16_t MenuTab = 0;
    std::int16_t DurationOfMaxflow = 0;   // minutes
    std::int16_t DetaledInputs = 0;
    std::int16_t Menu = 0;                // 1 this detailed model is in force, 0 the use profile
    float Consume = 0;
    std::int16_t ConsumeSort = 0;         // 0 m³/år, 1 kWh/m².år, 2 kWh/år, 3 MWh/år, 4 m³ total water
    float ColdWaterTempSummer = 0;
    float ColdWaterTempWinter = 0;
    std::int16_t ColdWatertempAuto = 0;
    float HotWatertemp = 0;
    float PartSummerTime = 0;             // %
    std::int16_t PartSummerTimeAuto = 0;
    float PartWeekendTime = 0;            // %
    std::int16_t PartWeekendTimeAuto = 0;
    float PartNightTime = 0;              // %
    std::int16_t PartNightTimeAuto = 0;
    float VolumeAuto = 0;
    float Volume = 0;                     // tank volume, l
    float PartDaytime = 0;
    std::int16_t PartDaytimeAuto = 0;
    float UA = 0;                         // tank loss coefficient, W/°C
    std::int16_t UA_Int = 0;              // 1: the tank stands in the heated zone
    float MaxFlow = 0;                    // l/min
    std::int16_t MaxFlowAuto = 0;
    float MaxFlowDuration = 0;
    float HeatBalance = 0;                // % of the hot water's heat that heats the building
    float HeatBalance_i = 0;              // W/°C to the heated zone
    float HeatBalance_o = 0;              // W/°C to unheated space
    float HeatBalance_re = 0;
    std::int16_t HeatBalance_inc = 0;
    float VVSLossis = 0;
    float VVSLossis_i = 0;
    float VVSLossis_o = 0;
    float VVSLossis_re = 0;
    std::int16_t VVSLossis_inc = 0;
    float DimEffekt = 0;                  // kW
    std::int16_t DimEffektAuto = 0;
    std::int16_t Ackumlatorberäkning = 0;
    float ToIndoor = 0;
    std::int16_t Distrub_Sort = 0;
    float SommerCorr = 0;
    float WinterCorr = 0;
    float Annly_AveragePower = 0;         // W/m²
    float Annly_Power = 0;                // kWh/year
    float HelpFactor = 0;
    float PartWinterTime = 0;

    // ---- indexed accessors (subscript error outside the bounds) ----
    float HeatToHouse(int w, int d, int n) const { return AveragePowerTable(w, d, n); }
    float GetDistrubFactors(int s, int w, int d) const { return DistrubFactors(s, w, d); }
    float GetDistrubFactorsC(int s, int w, int d) const { return DistrubFactorsC(s, w, d); }
    float GetDistrubFactorsShow(int s, int w, int d) const { return DistrubFactorsShow(s, w, d); }
    float GetPartOfFactors(int s, int w, int d) const { return PartOfFactors(s, w, d); }
    float GetDistrubFactorsEnergy(int s, int w, int d) const { return DistrubFactorsEnergy(s, w, d); }
    float AveragePower(int w, int d, int n) const { return AveragePowerTable(w, d, n); }
    float RunTime(int w, int d, int n) const { return RunTimeTable(w, d, n); }
    float VarmWaterRecy(int i, int j) const { return VarmWaterRecy_(i, j); }
    void setVarmWaterRecy(int i, int j, float v) { VarmWaterRecy_(i, j) = v; }
    float q(int k) const { return q_(k); }
    void setQ(int k, float v) { q_(k) = v; }
    float Qm(int m, int k) const { return Qm_(m, k); }
    void setQm(int m, int k, float v) { Qm_(m, k) = v; }
    float HotWaterEnergy(int i, int j) const { return HotWaterEnergy_(i, j); }
    float PartOfTimeShare(int aspect, int half) const { return PartOfTime(aspect, half); }
    float GetDistrubMax(int k) const { return DistrubMax(k); }
    float GetDistrubShowMax(int k) const { return DistrubShowMax(k); }
    float GetDistrubCMax(int k) const { return DistrubCMax(k); }
    float GetDistrubCMaxEnergy(int k) const { return DistrubCMaxEnergy(k); }

    void SetOldValues() {}

    // Program start-up values.
    void SetStartupValues();

    // ---- project file ----
    // Written as a file of that version holds the section: nothing before 201201, the first form in 201201.
    void store(BinaryFile& f, double version = 201605) const;
    // Resets, reads the section a file of this version holds (none before 201201; then the model is
    // derived from the use profile), and recalculates. A stored number that is not finite leaves its
    // field at the default and the rest is read; false then, for the caller to tell the user.
    bool load(BinaryFile& f, double version, const QVV_Class& use, HotWaterEnvironment& env, const Texts& texts,
              Prompt& prompt);

    // ---- calculation ----
    // Prepares the heat to the zone and to unheated space per class for the energy calculation (does
    // nothing while Menu is 0).
    void PreSet(HotWaterEnvironment& env, Prompt& prompt, const Texts& texts);
    // The model's own calculation: year split, distribution, consumption, per-class power and run time,
    // design flow and power, tank results and the texts of the detailed window (into mirror), worded
    // in the language of texts.
    void Calc(const HotWaterEnvironment& env, const Texts& texts, Prompt& prompt);

    void GetConsume(const HotWaterEnvironment& env, const Texts& texts, Prompt& prompt);
    void GetSommerPart(const HotWaterEnvironment& env);
    // Distribution of the yearly energy over time. The automatic shares it sets are written into
    // distributionTexts (season, week, day) as the window shows them.
    void GetDistrub(QString* distributionTexts = nullptr);
    static void SetBalans(std::int16_t Mode, float BörTemperatur, float& InloppsTemperatur, float& UtloppsTemperatur,
                          float AmbientTemp1, float ZoneUA1, float& AvgivenEnergi1, float AmbientTemp2, float ZoneUA2,
                          float& AvgivenEnergi2, float Flöde_l_m);

    void CopyOf(const HotWater_Class& source);
    bool CopyOfCheck(const HotWater_Class& source);

    // ---- flow and power ----
    QString ShowPower(double p) const;
    QString PowerC(double p) const;
    QString WaterFlow(double f) const;
    QString FlowC(double f) const;
    // Probable flow (l/s) of a number of apartments; 1E10 when the number is not positive.
    static double Flow(float AntLgt);
    void SelTappStällen(const HotWaterEnvironment& env, const Texts& texts);
    void MinskaUA(float energy, const Texts& texts, Prompt& prompt) const;
    // Design power between direct heating (direction 0 from direct) and a tank for a typical user of
    // kind 1..3; nothing for another kind.
    static std::optional<double> AccumulatorConvert(double& value, std::int16_t direction, std::int16_t kind);

    // ---- diagrams ----
    void Draw_Lossis(LossDiagramWindow& window, const HotWaterEnvironment& env, const Texts& texts) const;
    void Draw_Distrub(HotWaterCanvas& Distrub_graph, const HotWaterEnvironment& env, const Texts& texts) const;
    void Draw_WaterTemp(HotWaterCanvas& Watertempgraph, const Texts& texts) const;
    float GetLoss_1(float hotWaterTemp, float outDoorTemp, float heatBalance, const HotWaterEnvironment& env) const;
    float GetLoss_2(float hotWaterTemp, int outdoorTempIndex, float heatBalance, const HotWaterEnvironment& env) const;
    float GetLoss_3(float energy, float heatBalance, const HotWaterEnvironment& env) const;
    float GetLoss_4(float hotWaterTemp, int outdoorTempIndex, float heatBalance, const HotWaterEnvironment& env) const;
    static void GetBalans_2(float InloppsTemperatur, float& UtloppsTemperatur, float AmbientTemp, float UA,
                            float Flöde_l_s);
    static QString MyFormat(double value, int NS, const QLocale& locale);
    void DrawMyText(HotWaterCanvas& object, const QString& text, std::uint32_t color, double x, double y,
                    double value1, double value2) const;
    void DrawMyText_2(HotWaterCanvas& object, const QString& text, std::uint32_t color, double x, double y,
                      double value1, double value2) const;

    // The detailed window's result controls as the last calculation left them.
    HotWaterWindowMirror mirror;

    // Results of the flow design and of Calc that the detailed window shows.
    float DesignApartments = 0;
    float AreaPerApartment = 0;
    float ProbableFlow = 0;
    float TappingPoints = 0;
    QString DesignBasisText;
    float DesignPower = 0;       // kW
    float AnnualEnergy = 0;      // kWh/year
    float AnnualVolume = 0;      // m³/year
    float PowerWithoutTank = 0;  // kW
    float LowestPower = 0;       // kW
    float HeatToBuildingPower = 0;
    float TempRise = 0;
    float LossPower = 0;         // W

private:
    void SetInitialValues();
    float SeasonPartOfFactor(float t, int w, int d) const;
    static bool SelectDistributionCase(int k, int s, int w, int d);
    template <typename Copier> void copyFields(const HotWater_Class& source, Copier&& copy);
    QString fmt(double v, const char* pattern) const;

    Array<float, 2> VarmWaterRecy_{{0, 2}, {0, 2}};
    Array<float, 1> q_{{1, 4}};
    Array<float, 2> Qm_{{0, 12}, {1, 4}};
    Array<float, 3> AveragePowerTable{{0, 2}, {0, 2}, {-100, 100}};
    Array<float, 3> RunTimeTable{{0, 2}, {0, 2}, {-100, 100}};
    Array<float, 2> PartOfTime{{0, 2}, {0, 1}};
    Array<float, 3> DistrubFactors{{0, 2}, {0, 2}, {0, 2}};
    Array<float, 3> DistrubFactorsC{{0, 2}, {0, 2}, {0, 2}};
    Array<float, 3> DistrubFactorsShow{{0, 2}, {0, 2}, {0, 2}};
    Array<float, 3> PartOfFactors{{0, 2}, {0, 2}, {0, 2}};
    Array<float, 3> DistrubFactorsEnergy{{0, 2}, {0, 2}, {0, 2}};
    Array<float, 1> DistrubMax{{1, 4}};
    Array<float, 1> DistrubShowMax{{1, 4}};
    Array<float, 1> DistrubCMax{{1, 4}};
    Array<float, 1> DistrubCMaxEnergy{{1, 4}};
    Array<float, 2> HotWaterEnergy_{{0, 2}, {0, 2}};

    float WaterSpecificHeat = 4.181f;
    float EnergyPerLitre = 0;
    float LitrePerEnergy = 0;
    float PerHourOfYear = 0;
    float PerMinuteOfYear = 0;
    float PerSecondOfYear = 0;

    // PreSet
    float WaterHeatPerVolume = 0;
    float MeanTempRise = 0;
    float LossVolume = 0;
    float YearVolume = 0;
    float YearUseEnergy = 0;
    float WinterEnergy = 0, SummerEnergy = 0;
    float WinterUsePower = 0, SummerUsePower = 0;
    float LossToZone = 0, LossToUnheated = 0;

    // Calc
    float MeanColdWaterTemp = 0;
    float UAToBuilding = 0;
    float MaxFlowPerSecond = 0;
    float MaxFlowSeconds = 0;
    float PowerRatio = 0;
    float AverageFlowPerHour = 0, AverageFlowPerSecond = 0;
    float DailyDrawFigure = 0;
    float MinFlow = 0;
    float MaxFlowDraw = 0;
    float MaxFlowDrawHeat = 0;
    float TankSecondsAverage = 0, TankSecondsMax = 0, TankSecondsMin = 0;
    float TankHoursAverage = 0, TankHoursMax = 0, TankHoursMin = 0;
    float RunMinutesPerHour = 0;
    QString ConsequenceText, BasisText;
    bool TankResultsVisible = false, DurationRowVisible = false;
    // The tank's stored-water temperature, its loss coefficient and the peak shares, taken from the
    // inputs at the start of each calculation.
    float StoredWaterTemp = 0;
    float TankLossUA = 0;
    float ExtraLossUA1 = 0, ExtraLossUA2 = 0;
    Array<float, 2> PeakShareTable{{0, 2}, {0, 1}};
    QLocale locale_ = QLocale::system();
};

// Physical values of water used by the hot-water model.
// Specific heat capacity of liquid water near 20-25 °C, kJ/(kg·K) (tabulated e.g. in the CRC Handbook of
// Chemistry and Physics, 4.18 kJ/(kg·K)); per litre because 1 l of water is taken as 1 kg.
inline constexpr float WaterHeatPerLitreKelvin = 4.181f;
// Volumetric heat capacity of hot water, J/(l·K) (about 983 kg/m³ × 4.185 kJ/(kg·K) at 60 °C, IAPWS-95).
inline constexpr float WaterHeatPerVolumeJ = 4177.43f;
// Heat-capacity flow of water in a pipe, J/(l·K) (rounded value for 40-60 °C).
inline constexpr float PipeWaterHeatPerLitre = 4170.0f;
// Share of the total water use (hot and cold) that is hot water, for the "total water" unit: one third,
// the share the program states for that unit. One value serves both the yearly volume and the energy
// routine so that they agree (measured shares in Swedish dwellings lie between 30 and 40 %, "Varmvatten
// i flerbostadshus", Högskolan i Halmstad, 2011).
inline constexpr float HotShareOfTotalWater = 1.0f / 3.0f;

}  // namespace kr7
