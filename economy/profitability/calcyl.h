// The profitability calculator: a list of energy-saving measures (name, investment, yearly saving,
// service life) on an input sheet, with the sheet's recalculation (service-life classes, axis scales of
// the diagrams, the rows' profitability figures and the totals row) and the sheet's input events.
//
// The sheet is a plain data object (CalcylSheetData) that holds the sheet's lists, options and texts as
// the window shows them; the window edits it and shows what the recalculation leaves in it. The
// calculator (TotalAnalysCalcylClass) holds what outlives one recalculation: the service-life classes,
// the display factors and switches of the diagrams, and the scale the last diagram read.
#pragma once

#include "economy/profitability/profitability_math.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kr7 {
class Prompt;
class Texts;
}

namespace kr7::profitability {

// Language texts of the calculator and its sheet.
inline constexpr int CurveForText = 6406;
inline constexpr int MoneyText = 6407;
inline constexpr int TooFewMeasuresText = 6408;
inline constexpr int ServiceLifeCountText = 6409;
inline constexpr int CommonLifeText = 6410;
inline constexpr int DifferentLivesText = 6411;
inline constexpr int BeforeText = 6412;
inline constexpr int AfterText = 6413;
inline constexpr int HeatText = 6414;
inline constexpr int ElectricityText = 6415;
inline constexpr int RateAxisText = 6416;
inline constexpr int YearsAxisText = 6417;
inline constexpr int AnnuityFactorText = 6418;
inline constexpr int CurveErrorText = 6419;
inline constexpr int RateIsText = 6420;
inline constexpr int RequiredSavingText = 6421;
inline constexpr int RateLinesYearsText = 6438;
// The investment and savings diagrams' own words; the units come in threes: plain, thousands, millions.
inline constexpr int PresentValueTitleText = 6895;
inline constexpr int InvestmentTitleText = 6896;
inline constexpr int QuotedInvestmentTitleText = 6897;
inline constexpr int QuotedSavingTitleText = 6898;
inline constexpr int SavingTitleText = 6899;
inline constexpr int MoneyUnitsText = 6900;          // 6900-6902
inline constexpr int PresentValueMillionsText = 6903;
inline constexpr int SavingUnitsText = 6904;         // 6904-6906
inline constexpr int QuotedSavingMillionsText = 6907;
inline constexpr int ZeroRateAtText = 6908;
inline constexpr int LifeYearsText = 6909;
inline constexpr int DemandWordText = 6910;
inline constexpr int PresentValueYearsText = 6911;
inline constexpr int YearsIsText = 6912;
inline constexpr int CalcRateIsText = 6913;
inline constexpr int OwnRateIsText = 6914;
// Shared with the total analysis' own diagrams.
inline constexpr int InvestmentWordText = 6867;
inline constexpr int SavingWordText = 6868;
inline constexpr int YearWordText = 6869;
inline constexpr int RequiredWordText = 6870;

// The words of the sheet, in the loaded language.
struct CalcylTexts {
    QString Kurva_för, Year, Money, Investering, Besparing, LifeTime1, DiffLifeTime, Krav, AntalÅtgärderÄrFel,
        Antal_brukstider, Före, Efter, Värme, El;
    static CalcylTexts from(const Texts& texts);
};

// One measure of the sheet: what is typed, then what the sheet derives from it.
struct CalcylMeasure {
    QString MyName;
    QString MyKostp;              // investment in the sheet's cost unit, as typed
    QString MyTBesp;              // yearly saving, kr a year, as typed
    float MyBruk = 0;             // service life, years
    float MyVBespkWhM2 = 0;       // heat saving per m² of floor area, kWh a year
    float MyEBespkWhM2 = 0;       // electricity saving per m², kWh a year
    // Savings by kind in kr a year, as the total analysis gives them.
    float MyVBesp = 0, MyEBesp = 0, MyOBesp = 0;
    float MyVBespkWh = 0, MyEBespkWh = 0;
    // Derived by PreSortCalc.
    float MyKost = 0;             // investment in the cost unit
    float My_Kost = 0;            // investment, kr
    float MyTBespKvot = 0;        // saving quoted to the longest service life, kr a year
    float MyProc = 0;             // internal rate of the measure over its own life, percent
    float MyProcS = 0;            // internal rate over the calculation period, renewed, with rest value
    float MyProcAccA = 0;         // rate of measures 0..i together, annual-cost method
    float MyProcAccN = 0;         // rate of measures 0..i together, present-value method
    float MyNuKost = 0;           // present value of the investment over the calculation period, kr
    float My_VBespkWhM2 = 0, My_EBespkWhM2 = 0;  // the savings per m² in the base unit (Wh)
    std::int16_t MyDelAct = 0;    // 1: ticked for deletion
    float tbesp() const;          // MyTBesp as a number
};

// The diagram options of the sheet.
struct CalcylOptions {
    std::int16_t Autoscale = 1;
    std::int16_t UseLiftimeColor = 0;
    std::int16_t TotalMode = 0;
    QString MsX0 = QStringLiteral("1"), MsX1 = QStringLiteral("1"), MsP0 = QStringLiteral("0.1"),
            MsP1 = QStringLiteral("0.1");
    double Fontsize = 8;
    std::int16_t CFC = 0, CFB = 0;      // unit selectors of the axis titles: 0 plain, 1 thousands, 2 millions
    std::uint32_t LineColor = 0x000080;
    std::int16_t ShowPercentage = 0;
    std::int16_t OkorrPlym = 0;
    std::int16_t ShowNrInGraph = 1, ShowNameInGraph = 1, ShowPercentInGraph = 0, ShowListInGraph = 0;
    double XPos = 0, YPos = 0;
    std::int16_t IntRent = 0;
    QString KalkylRenta = QStringLiteral("4");
    std::int16_t UseKalkylRenta = 0;
    std::int16_t Advanced = 0;
    double XposAtCurve = 0, YposAtCurve = 0;
};

// One shown row of the measure list, as the recalculation fills it.
struct CalcylRowDisplay {
    QString besp, LV, LVX;
    std::optional<std::uint32_t> LVBackColor;  // nothing: the system's button face
};

struct CalcylSheetData {
    QString Nro = QStringLiteral("0");
    std::vector<CalcylMeasure> measures;
    std::int16_t SOKostData = 0, SOBespData = 0;  // 0 thousands, 1 millions
    std::array<std::int16_t, 2> SOEBespData{}, SOVBespData{}, SOOBespData{};
    std::array<std::int16_t, 2> ebespSortIn{}, vbespSortIn{};  // list indexes of the energy-unit lists
    // Energy view: 0 or 1 shown by kWh, anything else per m² of floor area.
    std::int16_t VPrim = 2;
    CalcylOptions OptionVALUE;
    CalcylTexts texts;

    // Inputs of the diagrams.
    QString Value_0 = QStringLiteral("10");
    std::array<QString, 2> Pt_1{QStringLiteral("0.15"), QStringLiteral("10")};
    std::uint32_t Colur_1 = 0x0000FF;
    QString Ct_1_0;
    QString DiagramTitle;
    QString YearsValue = QStringLiteral("10");
    QString DemandRentValue = QStringLiteral("5");
    std::int16_t ShowDemand = 0, ShowNames = 1;
    std::array<std::int16_t, 3> DRK{1, 1, 1};
    std::array<std::uint32_t, 3> DRKF{0x0000FF, 0x008000, 0xFF0000};
    QString ElUseKWhM2, HeatUseKWhM2;

    // What the recalculation shows.
    std::vector<CalcylRowDisplay> rows;
    std::array<QString, 11> SumLabel;
    std::array<int, 11> SumLabelAlignment{};  // 0 left, 2 centred
    int SumLabelRow = 0;                       // the list row the totals stand below
    std::array<bool, 3> DRKVisible{}, DRKFVisible{};
    std::array<QString, 3> DRKCaption;
    bool AntalBrukstiderVisible = false;
    QString AntalBrukstiderCaption;
    QString MeanLifeText;
    bool Command3Enabled = false;
    bool CalcErrorTimerEnabled = false;
    std::array<QString, 2> SortLabel;           // the energy units in brackets, SortLabel(3) and (4)
    std::array<QString, 2> ebespSortInText{QStringLiteral("kWh"), QStringLiteral("MWh")};

    int n() const;  // NVal of Nro, kept within the list
    // The sheet's own preparation of the derived lists from what is typed.
    void PreSortCalc();
    // The sheet's own follow-up of a changed energy unit: the typed savings per m² into the base unit.
    void KrPerKwh_V_Change();
};

class TotalAnalysCalcylClass {
public:
    // Held for the sheet's owner; nothing here reads them.
    bool EditChange = false;
    bool EditChangeUnload = false;
    std::int16_t LoadedLanguageNr = 0;
    std::int16_t LastAction = 0;
    bool STDEXAMPLE = false;
    std::int16_t TotalMode = 0;
    QString Language = QStringLiteral("Svenska");
    QString InputName;
    std::int16_t InputNameNr = 0;
    float CFB = 1;  // a saving is drawn as amount × CFB
    float CFC = 1;  // a cost is drawn as amount × CFC
    std::int16_t OldVPrim = 0;
    bool CalcError = false;

    // The switches of the diagrams' texts and colours (1: by service-life class).
    bool ShowTexts = false;
    std::int16_t ColorMode = 0;
    // Service-life classes 1..ClassCount (entries 1 to 10; 0 unused).
    std::array<float, 11> ClassLife{};
    std::int16_t ClassCount = 0;
    std::int16_t RowOffset = 0;
    QString ActiveInput;
    // The number settings of the sheet's texts.
    QLocale locale = QLocale::system();
    // The scale the last diagram read: axis maxima and major steps in diagram units.
    float X0 = 0, X1 = 0, P0 = 0, P1 = 0;

    // The display factor of a unit selector: 0 plain, 1 thousands, 2 millions.
    static float factorOf(std::int16_t selector);

    static QString cName_(const CalcylSheetData& Form, int Index);
    // The typed investment; a text that is no number raises the type-mismatch error.
    static float cCost(const CalcylSheetData& Form, int Index);
    static float cBruk(const CalcylSheetData& Form, int Index);
    static float cBesp(const CalcylSheetData& Form, int Index);
    static std::int16_t cNro(const CalcylSheetData& Form);

    float SOKost(const CalcylSheetData& s, float Data) const { return UnitToBase(s.SOKostData, Data); }
    float SOBesp(const CalcylSheetData& s, float Data) const { return UnitToBase(s.SOBespData, Data); }
    float SOKostI(const CalcylSheetData& s, float Data) const { return UnitFromBase(s.SOKostData, Data); }
    float SOBespI(const CalcylSheetData& s, float Data) const { return UnitFromBase(s.SOBespData, Data); }
    float SOEBespI(const CalcylSheetData& s, int Index, float Data) const;
    float SOVBespI(const CalcylSheetData& s, int Index, float Data) const;

    // The package rate of the sheet's measures 0..nr.
    float KalcylRäntaAccN(const CalcylSheetData& s, int nr) const;

    // The recalculation of the sheet. Too few measures show their message once until the error timer
    // ticks (CalcErrorTimerTick).
    void Autos_Click(CalcylSheetData& sheet, Prompt& prompt);

    void FocusCommand3() { ActiveInput = QStringLiteral("Command3"); }
    void FocusDelAct() { ActiveInput = QStringLiteral("DelAct"); }
    void FocusEBesp() { ActiveInput = QStringLiteral("EBESP"); }
    void DelActChange(int Index, std::int16_t value, CalcylSheetData& sheet);
    void EBespUnitChange(int Index, std::int16_t listIndex, CalcylSheetData& sheet, Prompt& prompt);
    void CalcErrorTimerTick(CalcylSheetData& sheet);
};

}  // namespace kr7::profitability
