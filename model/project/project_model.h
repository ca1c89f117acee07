// The open project as plain data: the project variables of the main module, grouped by their role
// prefixes into member structs, with the names the program has always used for them, and the model
// objects that the project file carries (envelope, hot water). The application object owns one
// ProjectModel; a calculation context gets its own copy, so the model is copyable and a copy shares no
// mutable object with the original.
//
// Per-day-type arrays have the day type as their first index: 1 the weekday, 2 the weekend. Arrays keep
// the index ranges of the original tables (room types 0..100, load kinds -2..5, ...); an index outside
// raises kr7::SubscriptError.
//
// Program-wide values that the project file also stores (the result-part switches, the layer-material
// types, the file version, the number of result columns, the schedule group) belong to ProgramSettings;
// the current climate's number and name to the climate object. The file routines receive both.
#pragma once

#include "model/envelope/building_values.h"
#include "model/envelope/envelope_model.h"
#include "model/heatproduction/primar_energi.h"
#include "model/hotwater/hot_water.h"
#include "model/hotwater/qvv.h"
#include "model/hvac/hvac_day_settings.h"
#include "model/project/array5.h"
#include "model/project/design_power_settings.h"
#include "model/project/sol_last_data.h"
#include "model/project/zone_list_data.h"
#include "model/schedules/month_periods.h"
#include "model/shading/shading_factor.h"

#include "core/base/array.h"

#include <array>
#include <QString>

#include <cstdint>

namespace kr7 {

using Integer = std::int16_t;
using Long = std::int32_t;

// One item of the extra-electricity list (`Kr_ExtraEl`).
struct ExtraElUser {
    QString Beskriv;
    float Antal = 1.0f;
    float Drifttid = 8760.0f;
    Integer typ = 0;
    float Data_1 = 0.0f;
    float Data_2 = 0.0f;
    float Data_3 = 0.0f;
    float Effekt = 0.0f;
    bool operator==(const ExtraElUser&) const = default;
};

// The cooling-cabinet flags of a room type (`Ll_CoolDisp`): it has cabinets, and their winter values
// differ from the summer ones. The project file does not carry them; a read derives them from the
// stored cabinet loads.
struct CoolDispFlags {
    Integer Active = 0;
    Integer Different_in_Year = 0;
    bool operator==(const CoolDispFlags&) const = default;
};

// The detailed fan schedule of a day type (`Bl_DetaljFan`). Text is set only by climate-control
// system files; the project file keeps its place empty (see the project body).
struct DetaljFan {
    Integer Set = 0;
    Integer nr = 0;
    QString Text;
    bool operator==(const DetaljFan&) const = default;
};

// The economy calculation of the economy window (`KalkylInst`).
struct KalkylInstRecord {
    Array<float, 1> EnergyCost{{0, 2}};          // heat, electricity, cooling
    Array<float, 1> Energiprisökning{{0, 3}};
    float kostnadt = 0.0f;
    float InvestCost = 0.0f;
    float Kalkylränta = 5.0f;
    float Kalkylperiod = 5.0f;
    Integer prisfix = 0;
    Integer Ökningsfix = 0;
    Integer rentfix = 0;
    Integer periodfix = 0;
    bool operator==(const KalkylInstRecord&) const = default;
};

// The reference object of the economy calculation (`RefKalkyl`).
struct RefKalkylRecord {
    float värmemängd = 0.0f;
    float elmängd = 0.0f;
    float kylmängd = 0.0f;
    Integer Cool = 0;
    Array<float, 1> pris{{0, 2}};
    Array<float, 1> ökning{{0, 3}};
    Array<float, 1> Kost{{0, 3}};
    float Period = 5.0f;
    float Ränta = 5.0f;
    Integer prisfix = 0;
    Integer Ökningsfix = 0;
    Integer rentfix = 0;
    Integer periodfix = 0;
    // The reference's other maintenance (kr a year) and investment (kr). The record's place in the
    // project body has no room for them; they travel in a keyed record of the geometry section.
    float Mantinence = 0.0f;
    float Investment = 0.0f;
    bool operator==(const RefKalkylRecord&) const = default;
};

// Window airing (`Fönsteröppningar`).
struct FönsteröppningarRecord {
    Integer typ = 0;
    float TempHigh = 23.0f;
    float TempLow = 21.0f;
    Array<float, 2> Öppningsgr{{0, 1}, {0, 1}};
    bool operator==(const FönsteröppningarRecord&) const = default;
};

// The pressure-test window's inputs, kept with the project for its next opening: (0) heated area,
// (1) volume, (2) test flow, (3) its unit, (4) test pressure, (5) own wind pressure, (6) envelope area,
// (7) building height, (8) temperature difference; the choices (0..3) the site options (-1 on, 0 off) and
// (4..9) the envelope parts counted (1/0). The texts are kept for the file's sake only.
struct PressureTestInputs {
    Integer Bl_WindCalcStored = 0;
    Array<float, 1> Kr_WindCalcIn{{0, 10}};
    Array<Integer, 1> Bl_WindCalcIn{{0, 10}};
    Array<QString, 1> Ps_WindCalcIn{{0, 10}};
    bool operator==(const PressureTestInputs&) const = default;
};

// Active night cooling (`AktivNattKyla`).
struct AktivNattKylaRecord {
    float IndoorTempMin = 20.0f;
    Integer IndoorTempMinSet = 1;
    float IndoorTempStart = 10.0f;
    Integer IndoorTempStartSet = 3;
    Integer Lowtempaction = 0;
    float MaxInAirTemp = 16.0f;
    Integer MaxInAirTempSet = 1;
    float MaxTempUte = 17.0f;
    float MinInAirTemp = 16.0f;
    Integer MinInAirTempSet = 1;
    float MinTempUte = 10.0f;
    float UseCoolingset = 0.0f;
    bool operator==(const AktivNattKylaRecord&) const = default;
};

// One result set kept by the results window (name, source project file, twelve values).
struct KeptResultSet {
    QString name;
    QString fileName;
    Array<float, 1> values{{1, 12}};
    bool operator==(const KeptResultSet&) const = default;
};

// Building and general values (`Kr_`, `Bl_`, `Kv_` of the building, options).
struct ProjectBuilding {
    float Lv_FlyttTemp = 0.0f;
    Integer SOLBELASTNING = 0;
    float Kr_TotalOmgivningsyta = 0.0f;
    Integer Bl_BaseArea = 0;
    Array<Integer, 1> Pl_stdkomp{{0, 4}};
    Integer Pl_NoSimp = 0;
    Integer Pv_SimpVal = 0;
    float Kv_MarkReflektion = 0.0f;
    Array<Integer, 1> Kr_FlowSort{{0, 5}};
    Integer Kr_HFlowNSort = 0;
    Integer Kr_HFlowDSort = 0;
    float Kr_Wallalfa = 0.0f;
    float Kr_Flooralfa = 0.0f;
    float Kr_Roofalfa = 0.0f;
    float Kr_Basealfa = 0.0f;
    float Kr_Walldeep = 0.0f;
    float Kr_Wallsunheat = 0.0f;
    float Kr_Roofdeep = 0.0f;
    float Kr_Roofsunheat = 0.0f;
    float Bl_CoolLimit = 0.0f;
    Integer Bl_VolChange = 0;
    Integer Kr_NUTEK = 0;
    Integer Kr_ShadeSame = 0;
    Integer Kr_Ene_Eff = 1;
    Integer Kr_A_Sam = 1;
    Integer Kr_Antal_ExtraEl = 0;
    Array<ExtraElUser, 1> Kr_ExtraEl{{0, 100}};
    Integer Kr_UseAdvancedSystem = 0;
    Integer Kr_NrFloor = 1;
    Array<float, 1> Kr_ShadeStandard{{0, 4}};
    Array<float, 1> KR_TimePart{{0, 3}};
    Array<Integer, 2> KR_PartStatus{{0, 3}, {0, 3}};
    float Kr_FreeSolarHeat = 99.0f;
    float Kr_FreePersonalHeat = 99.0f;
    Array<float, 1> Kr_SFP_SV{{0, 2}};
    Array<float, 1> BBRMinne{{1, 15}};
    Array<float, 1> BBR_Part{{0, 1}};
    Array<Integer, 1> BBR_Text{{0, 2}};
    Integer Pl_ClimateZone = 0;
    Integer Kr_PersonVariated = 1;
    float Kr_BaseFloor_AirInfluence = 0.0f;
    Integer MonthDistrub_Site = 0;
    Array<Integer, 1> MonthDistrub_Control{{0, 20}};
    Array<float, 2> MonthDistrub_Factors{{0, 10}, {0, 12}};
    Array<float, 3> MonthDistrub_FactorsInd{{0, 1}, {0, 10}, {0, 12}};
    // Every kind of use runs every day of the month until the project says otherwise; the month split of
    // the hot water and the month balances count these days.
    Array<float, 2> DaysOnMonth = CalendarMonthDays();
    Array<float, 2> MonthPart_Factors{{0, 12}, {0, 12}};
    // The internal-mass choice of the building-construction window (0 heavy, 1 medium, 2 light, 3 the
    // user's own time constant) and that time constant in hours; the file holds them as its heaviness
    // selection and its value. The calculation keeps the user's own storage figure as it stands.
    Integer Lv_InternalMassMode = 0;
    Integer Lv_InternalMassHours = 0;
    Integer Lv_PersonAntal = 0;
    Array<Integer, 1> Kr_Byggnad_Typ{{0, 25}};
    float Lv_PersonVärmeValue = 80.0f;
    Integer kr_Korr_officiell = 0;
    float kr_Korr_officiell_value = 0.0f;
    Integer kr_Korr_officiell_nr = 0;
    Integer Bl_WindCalc = 0;
    Array<QString, 1> Ps_SpareText{{0, 10}};
    Array<float, 1> Kr_SpareValue{{0, 10}};
    Array<Integer, 1> Kr_SpareFlag{{0, 10}};
    Integer USERDAY = 0;           // internal use split into weekdays and weekends
    Integer HVACDAY = 0;           // climate-control system split into weekdays and weekends (Bl_WorkHoliSplit)
    Integer Pl_DetailMode = 0;
    Array<float, 1> Pv_SolLastFlyttning{{0, 5}};
    Array<float, 3> Pv_SolLastFlyttningFacN{{1, 2}, {0, 5}, {0, 2}};
    Array<float, 4> Pv_SolLastFlyttningFac{{1, 2}, {0, 5}, {0, 1}, {0, 3}};
    Array5<Integer> Pv_SolLastFlyttningFacLat{{1, 2}, {0, 5}, {0, 1}, {0, 3}, {0, 9}};
    // Storage of solar heat between days (storage class 0..3, direction slot 0..5), which every run
    // takes from here. The project file does not keep it: a new or opened project has the built-in
    // values, and what the solar-load window commits lasts while the project is open.
    Array<float, 2> Pv_SolLagringFac = SolStorageFactorsBuiltIn();
    Integer LvL_CoolCabinet = 0;
    Long BL_ArchFileUsed = 0;
    Long BL_GraphmenuStarted = 0;
    Integer DistSTAR_Aktiv = 0;
    float Kr_HotWaterSamman = 1.0f;
    Integer Kr_HeatHotWaterDrifttid = 8760;
    // The hot-water window's day-split flag (not stored in the project body).
    Integer HotWaterDaySplit = 0;
    // Month weights of hot-water use, 1..12 January..December; 0 and 13 repeat December and January
    // (not stored in the project body).
    Array<float, 1> HotWaterMonthFactors = DefaultHotWaterMonthFactors();
    // Test values of the advanced heat-exchanger window: air flow, outdoor, supply-duct, ground and
    // exhaust-duct temperatures.
    float Kr_VVXTestFlow = 1.0f;
    float Kr_VVXTestUte = -20.0f;
    float Kr_VVXTestSupplyDuct = 18.0f;
    float Kr_VVXTestGround = 6.0f;
    float Kr_VVXTestExhaustDuct = 24.0f;
    // The two air-flow averaging factors of the constant-air-volume system.
    Array<float, 1> Kr_FlowAverageFactor{{0, 1}};
    // Part-flow fan curve of the air-handling unit: a curve kind and its two parameters.
    Array<float, 1> Kr_SFP_Curve{{0, 2}};
    // The six electricity prices of the energy-tariff window, currency per Wh.
    Array<float, 1> ElPriceTable{{0, 5}};
    // Monthly operating reduction table of the month operating periods, 9 rows of 3 values (%).
    Array<float, 2> MonthReductionTable{{1, 9}, {1, 3}};
    // An Integer setting of the building-construction window that a new project clears.
    Integer Pl_ConstructionSetting = 0;
    // Values of the building-construction window that the project file holds nowhere yet: the basement
    // wall table (0, 1 areas, 2, 3 U-values), the window group the shading window shows, the roof shape of
    // the house sketch, and whether the floor area is typed per storey (1) or as a whole (0).
    Array<float, 1> Kr_CellarWall{{0, 3}};
    Integer Kr_ShadeFacadeSel = 0;
    Integer Bl_Vind = 0;
    Integer AreaPerPlaneMode = 0;
    // Door (port) data of facades 0..3 live in BuildingValues.
    bool operator==(const ProjectBuilding&) const = default;
};

// Climate-control and air-handling values per day type (index 1..2). The climate-control window names
// several of them as the air-handling unit does: its "Bl_BegrCool" is Kr_MaximeraCoolingPower, "Kr_MaxCool"
// Kr_MaxCoolingPower, "Bl_HygienExist" Kr_HygienExist, "Kr_SFPDetails" Kr_SFPAdvanced, "Kr_VVXLimit"
// Kr_VerkningsgradLimit, "Kr_VVXVari" Kr_VerkningsgradFull, "Bl_VVXFullUse" Kr_InAirProtected,
// "Kr_VVXSettings" Kr_VerkningsgradVariUse and "Kr_VVXData"(d, 1..2, k) Kr_VerkningsgradVariabel(d, 0..1, k);
// its airing-increase table "Lv_AiringIncrease"(column (d - 1) + 2 (part - 1), row) is Lv_extrem(d, part - 1,
// row), and its workday/holiday split "Bl_WorkHoliSplit" is ProjectBuilding::HVACDAY.
struct ProjectHvac {
    static Array<float, 1> filled(float v)
    {
        Array<float, 1> a{{1, 2}};
        a.fill(v);
        return a;
    }
    Array<Integer, 1> Bl_UserFlowSel{{1, 2}};
    Array<Integer, 1> Kr_Systemval{{1, 2}};
    Array<float, 1> Kr_Verkningsgrad{{1, 2}};
    Array<float, 1> Kr_SupplyAirTemp_low{{1, 2}};
    Array<float, 1> Kr_SupplyAirTemp_high{{1, 2}};
    Array<float, 2> Kr_MinFlow{{1, 2}, {0, 1}};
    Array<float, 1> Kr_SupplyAirFlow_Max{{1, 2}};
    Array<Integer, 1> Bl_TwoFlow{{1, 2}};
    Array<float, 1> Kr_SupplyAirFlow_Dim{{1, 2}};
    Array<float, 2> Kr_DFlowBreak{{1, 2}, {0, 1}};
    Array<float, 1> Kr_Max_int_Belastning{{1, 2}};
    Array<float, 1> Kr_UteTempMax_inblås{{1, 2}};
    Array<float, 1> Kr_UteTempMin_inblås{{1, 2}};
    Array<float, 2> Kr_HygienFlow{{1, 2}, {1, 2}};
    Array<Integer, 1> Kr_CoolRegen{{1, 2}};
    Array<float, 1> Kr_Fantal{{1, 2}};
    Array<Integer, 1> Kr_FreqContr{{1, 2}};
    Array<Integer, 1> Bl_AC{{1, 2}};
    Array<float, 1> Bl_ForcedNightCool{{1, 2}};
    Array<float, 1> Kr_ForcedNightCool_ON{{1, 2}};
    Array<float, 1> Kr_ForcedNightCool_OFF{{1, 2}};
    Array<float, 1> Kr_CoolFactor{{1, 2}};
    Array<float, 1> Kr_FreeCoolTemp{{1, 2}};
    Array<Integer, 1> Pv_BrytPunkt{{1, 2}};
    Array<Integer, 1> Kr_NightFan{{1, 2}};
    Array<Integer, 1> Bl_FreeCool{{1, 2}};
    Array<Integer, 1> Kr_NightOnlyLowFlow{{1, 2}};
    Array<float, 1> Kr_CoolingDimTemp{{1, 2}};
    Array<DetaljFan, 1> Bl_DetaljFan{{1, 2}};
    Array<Integer, 1> Bl_ACnight{{1, 2}};
    Array<QString, 2> Kr_FlowExcData{{1, 2}, {0, 12}};
    Array<Integer, 2> Kr_FlowExcSort{{1, 2}, {0, 12}};
    Array<float, 3> Lv_extrem{{1, 2}, {0, 1}, {0, 6}};
    Array<Integer, 1> Kr_MaximeraCoolingPower{{1, 2}};
    Array<float, 1> Kr_MaxCoolingPower{{1, 2}};
    Array<float, 1> Kr_SFP_ZeroFlow{{1, 2}};
    Array<float, 1> Kr_SFP_Exponent{{1, 2}};
    Array<Integer, 1> Kr_SFP_ExponentType{{1, 2}};
    Array<float, 1> Kr_Sfp_HygDay{{1, 2}};
    Array<float, 1> Kr_SFP_HygNight{{1, 2}};
    Array<float, 1> Kr_InAirProtected{{1, 2}};
    Array<float, 1> Kr_HeatingPart_In{{1, 2}};
    Array<float, 1> Kr_HeatingPart_Exhaust{{1, 2}};
    Array<float, 3> Kr_Details{{1, 2}, {1, 6}, {0, 6}};
    Array<Integer, 2> Kr_DiffrentInAirTemp{{0, 1}, {1, 2}};
    Array<float, 1> Kr_DiffrentInAirTempValue{{1, 2}};
    Array<float, 3> Kr_VerkningsgradVariabel{{1, 2}, {0, 1}, {1, 10}};
    Array<float, 2> Kr_VerkningsgradVariUse{{1, 2}, {1, 10}};
    Array<float, 1> Kr_VerkningsgradLimit{{1, 2}};
    Array<Integer, 1> Kr_VerkningsgradFull{{1, 2}};
    Array<Integer, 2> Kr_SpecialInairI{{1, 2}, {1, 4}};
    // A support (hygiene) ventilation of a natural-draught building, by day type (0/1).
    Array<Integer, 1> Kr_HygienExist{{1, 2}};
    // The detailed description of the fans' power, by day type; element 0 switches it on (1.0), element 6
    // is the fan-control kind from which the speed-control flag follows.
    Array<float, 2> Kr_SFPAdvanced{{1, 2}, {0, 12}};
    // Supply-air temperature control by cooling demand, by day type (0/1).
    Array<Integer, 1> Kr_SupplyTempByDemand{{1, 2}};
    Array<float, 2> Kr_SpecialInairV{{1, 2}, {0, 12}};
    // Cooling requirement of the climate-control window (W per m²), by day type.
    Array<float, 1> Kr_CoolPowerLimit{{1, 2}};
    // Indoor temperature limits and set points by (day type, value); the limits keep the original
    // range -2..2 of their second index, of which 1 and 2 are stored.
    Array<float, 2> Lv_MinTillatenTemp{{1, 2}, {-2, 2}};
    Array<float, 2> Lv_MaxTillatenTemp{{1, 2}, {-2, 2}};
    Array<float, 2> Lv_BörTemp{{1, 2}, {1, 2}};
    Array<float, 2> Lv_BörTempSet{{1, 2}, {1, 2}};
    // Values of the unit that travel with the climate-control system and its file; the calculation
    // does not read them.
    Array<float, 1> Kr_SFP_Reserve{{1, 2}};
    Array<float, 1> Kr_SFP_FlowData2 = filled(0.5f);
    Array<float, 1> Kr_SFP_FlowData3 = filled(0.5f);
    // 1 when the supply and exhaust fan powers are given apart (Kr_Sfp_HygDay, Kr_SFP_HygNight keep
    // their own values), 0 when the climate-control window splits Kr_Fantal between them.
    Integer Bl_FanSplit = 0;
    // The design supply-air flow the air-flow calculation gives for the day type (l/s m²), and a flow
    // that the flow-control routines add; neither is filed.
    Array<float, 1> Kr_SupplyAirFlow_Calc{{1, 2}};
    Array<float, 1> Kr_SupplyAirFlow_Extra{{1, 2}};
    // Lowest air temperature ahead of the heat recovery by day type, °C (-99: no limit in practice).
    // Stored in the climate-control system file, not in the project body. The heat recovery's options
    // and data (the no-heating-after-recovery and duct-wall switches among them) are
    // Kr_VerkningsgradVariUse and Kr_VerkningsgradVariabel above, which the project file keeps.
    Array<float, 1> Kr_LowLimit = filled(-99.0f);
    // The air-handling settings by day type (1 workday, 2 holiday; 0 is not used). The calculation reads
    // none of them; the climate-control window carries them with its copy of these values.
    Array<KR7_2012_HVAC, 1> HvacDayData{{0, 2}};
    bool operator==(const ProjectHvac&) const = default;
};

// Room types and internal loads (`Lv_`, `Ll_`, `LI_`).
struct ProjectLoads {
    Integer Ll_diff_area_m2 = 0;
    float Ll_Max_rumstyper = 0.0f;
    Array<float, 1> Lv_diff_area{{0, 100}};
    Array<QString, 1> Ps_Typename{{0, 100}};
    Array<Integer, 3> LI_Different_in_Year{{1, 2}, {1, 3}, {0, 100}};
    // (day type, value kind -2..5, day part, period, room type)
    Array5<float> Lv_Load{{1, 2}, {-2, 5}, {1, 2}, {1, 2}, {0, 100}};
    Array5<float> Lv_SamEne{{1, 2}, {1, 3}, {1, 2}, {1, 2}, {0, 100}};
    Array5<float> Lv_SamEff{{1, 2}, {1, 3}, {1, 2}, {1, 2}, {0, 100}};
    Array<CoolDispFlags, 1> Ll_CoolDisp{{0, 100}};
    bool operator==(const ProjectLoads&) const = default;
};

// The project file does not carry the cooling-cabinet flags: after a read they are derived from the
// stored cabinet entries, so that showing a room type does not clear what the project holds. A room
// type has cabinets when any of its entries of kinds 0, -1 or -2 is not zero; its winter values differ
// when any winter entry differs from the summer one.
void RestoreCoolDispFlags(ProjectLoads& lv);

// The project's texts and identity (`Bs_`, `Ps_`, the change stamps and the user identity).
struct ProjectTexts {
    Array<QString, 1> Bs_beskriv{{0, 10}};
    Array<Integer, 1> Bl_beskriv{{0, 10}};
    QString Ps_EkonomiKommentar;
    QString Ps_RefText;
    QString Ps_InstallationUser;   // the user of the installation that writes the file
    // Change stamp (yymmddhhnnss) of the last accepted change, and its value when the project was last
    // saved or read; the project is unsaved exactly when they differ.
    double ChangeStamp = 999999999999.0;
    double SavedStamp = 999999999999.0;
    bool PendingChange = false;
    // Element 1 is set when the construction window's OK stores another orientation of the building
    // than the project held; nothing clears or reads it, and the project file does not keep it.
    std::array<bool, 2> SlabChangeFlags{};
    // The user identity of the installation that changed the project last (-1: no value).
    QString Ps_ChangeUser;
    Integer Pl_ChangeUserNr = -1;
    double Pv_ChangeUserDate = -1.0;
    Integer Pl_ChangeUserCode = -1;
    Integer Pl_ChangeUserVer = -1;
    Integer Kr_NoteMode = 0;
    // The notes: the plain text in notes mode 0, the path of the formatted notes' RTF file in mode 1.
    QString Ps_NotesFile;
    QString NotesTempFile;         // working copy of the notes that the notes window edits
    // The file the open project's formatted notes were taken from or last saved to (never in a file):
    // a save replaces it without asking, any other file only when the user says so.
    QString NotesOwnFile;
    bool operator==(const ProjectTexts&) const = default;
};

// The project's climate choice (the tables themselves belong to the climate object).
struct ProjectClimate {
    Long Kr_ClimateSite = 0;
    Integer SVEBY16 = 0;
    Integer SVEBY16_Generation = 0;
    QString Ps_Sveby16SiteName;
    Array<QString, 1> Ps_ClimateText{{0, 3}};
    Integer Kv_VstreckTyp = 2;
    // Parameters of the Sveby climate-data view (0..17 in use).
    Array<float, 1> Kv_SvebyViewSet{{0, 20}};
    bool operator==(const ProjectClimate&) const = default;
};

// The state of the project file: path, version, action and the flags of the open and save flow.
struct ProjectFileState {
    QString Ps_AktuelProjectFile;  // the open project's file; empty while it has none
    QString Ps_StoredProjectFile;  // the file being opened, then the path stored in its header
    QString Ps_ProjectTitle;
    QString Ps_ActionText;         // what produced the current state; part of the run-backup names
    Long Pv_ProjectVersion = 0;
    Integer Pv_StapleIndex = -1;   // the stored-result column to be filled; -1 none
    QString Ps_FileDecimalSign;
    Integer Pl_FileError = 0;
    Integer Pl_OpenFailed = 0;
    Integer Pl_Unattended = 0;
    Integer Pl_ReadVersionField = 0;
    Integer Pl_WritingBackup = 0;
    Long Pl_ForcedFileVersion = 0;
    Integer Pl_ScenarioQuality = 0;
    Integer Pl_ReadAs201602 = 0;
    Integer Pl_NewResultPending = 0;
    Integer Pl_ScheduleChanged = 0;
    bool operator==(const ProjectFileState&) const = default;
};

// The export menu's switches (not stored in any file; a new project resets them).
struct ExportMenuSettingsRecord {
    Integer OneExportType = 0;
    Integer ShowIndata = 1;
    Integer FastIndata = 0;
    Integer ShowCurves = 1;
    Integer FastCurves = 0;
    Integer ShowResult = 1;
    Integer FastResult = 0;
    bool operator==(const ExportMenuSettingsRecord&) const = default;
};

// Everything but the model objects; copied member by member.
struct ProjectData {
    envelope::BuildingValues building;   // Kr_Wall, Kr_Window, Kr_Roof, Kr_Base, Kr_Floor, doors, shading, areas
    ProjectBuilding kr;
    ProjectHvac hvac;
    ProjectLoads lv;
    ProjectTexts bs;
    ProjectClimate kv;
    ProjectFileState file;
    KalkylInstRecord KalkylInst;
    RefKalkylRecord RefKalkyl;
    FönsteröppningarRecord Fönsteröppningar;
    AktivNattKylaRecord AktivNattKyla;
    PressureTestInputs pressureTest;
    // The design power the user set and locked (the project file's design-power record).
    DesignPowerSettings designPower;
    Array<KeptResultSet, 1> keptResults{{1, 12}};
    QVV_Class QVV;
    HotWater_Class HotWater;
    // The heat-production model (the building's heat supply), stored in the heat-supply section.
    Primärenergi heatProduction;
    // The zone list of combined runs.
    zonelist::ZoneList zones;
    ExportMenuSettingsRecord ExportMenuSettings;
    // Block states of the curve export (0..14); entry 0 is the year-data block.
    Array<Integer, 1> CurveExportMemory{{0, 14}};
    // The horizon of the building (facade and roof shading) and that of its solar collectors.
    ShadingFactor BuildingHorizon;
    ShadingFactor CollectorHorizon;
};

class ProjectModel : public ProjectData {
public:
    explicit ProjectModel(const Texts* texts = nullptr);
    ProjectModel(const ProjectModel& other);
    ProjectModel& operator=(const ProjectModel& other);

    // The envelope objects of the project (average U-value record, envelope aggregate, attached space,
    // surroundings, facades of the simple input).
    envelope::ProjectEnvelopeModel envelope;

    // The unsaved-change test of the close and new-project commands.
    bool hasUnsavedChanges() const { return bs.ChangeStamp != bs.SavedStamp; }

private:
    void copyObjects(const ProjectModel& other);
};

}  // namespace kr7
