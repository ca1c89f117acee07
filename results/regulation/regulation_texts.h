// The language texts of the regulation windows, by number, and the names the windows show for the
// record's edition, category and zone.
#pragma once

#include <QString>

#include <cstdint>

namespace kr7 {

class BBR_Class;
enum class BBREdition : std::int16_t;
class Texts;

enum RegulationText : int {
    TextOk = 16,
    TextSum = 479,
    TextYear = 735,
    TextLighting = 879,
    TextEquipment = 881,
    TextDayTime = 1154,
    TextFans = 1476,
    TextSolarCells = 2538,
    TextNightTime = 4427,
    TextPowerUnit = 4851,
    TextOverfullPart = 4192,
    TextBBRVersionLabel = 9883,
    TextSpecificEnergy = 5244,
    TextSettings = 7031,
    TextPrint = 7284,
    TextPrintBare = 4435,
    TextNotChecked = 8030,
    TextRadiatorHeat = 8300,
    TextHotWater = 8302,
    TextFlowAtDvut = 9892,
    TextFlowUnit = 9893,
    TextRegulationPage = 9896,
    TextEnergyUnit = 9908,
    TextPercentUnit = 7744,
    TextAreaUnit = 7540,
    TextEditionPrefix = 9904,
    TextEditionName = 6207,  // 6207..6213: the short names of editions 15..24 in the report heading
    TextEditionNameEstonia = 6162,  // the same name for the Estonian entry, or none
    TextCategoryDwelling = 9919,
    TextCategoryPremises = 9920,
    TextCategorySmallHouse = 9921,
    TextCategoryApartments = 9922,

    TextHeatEnergy = 3466,
    TextReportHeatEnergy = 4441,     // the compact report's group headings and captions
    TextReportCoolingEnergy = 4442,
    TextReportOwnCooling = 4443,
    TextReportSupplyAirHeating = 7646,
    TextReportEnergyUnit = 5849,     // [kWh/m²]
    TextReportUUnit = 4444,          // [W/m²·°C]
    TextZoneNumber = 4445,           // ZON %1
    TextCoolingEnergy = 713,
    // The energy table's supply-air heating row reads as the compact report's row.
    TextSupplyAirHeating = 7646,
    TextOwnCooling = 1523,
    TextZoneQuestionTitle = 5962,
    TextAskForZone = 5963,
    TextZoneDivision = 5964,
    TextSkip = 5965,
    TextAverageU = 5966,
    TextAverageURequirement = 5967,
    TextInstalledPower = 5968,
    TextInstalledPowerRequirement = 5969,
    TextEnergyApproved = 5970,
    TextEnergyNotApproved = 5971,
    TextUApproved = 5972,
    TextUNotApproved = 5973,
    TextPowerApproved = 5974,
    TextPowerNotApproved = 5975,
    TextReportHeader = 5976,
    TextReportBuilding = 5977,
    TextEarlierVersionNote = 5978,
    TextAllowanceFlowEnergy = 5979,
    TextNoAllowanceFlowEnergy = 5980,
    TextAllowanceArea = 5981,
    TextNoAllowanceArea = 5982,
    TextAllowanceDvutFlow = 5983,
    TextZoneI = 5984,  // I..IV follow
    TextCategorySmallHouseUnder50 = 5988,
    TextCategorySmallApartments = 5989,
    TextCategoryPremisesModern = 5990,
    TextCategoryPremisesUnder50 = 5991,
    TextPowerLine = 5992,
    // The requirement lines of the installed power, in the words of each view.
    TextAdditionLargeAtemp = 8935,
    TextNoAdditionLargeAtemp = 8936,
    TextAdditionHighFlow = 8937,
    TextAdditionOutdoorAirFlow = 8938,
    TextNoAdditionOutdoorAirFlow = 8939,
    TextPowerLineDwelling = 8940,
    TextPowerLinePremises = 8941,
    TextShowRequirements = 5993,
    TextSameAsBelow = 5994,
    TextUseHeatUnits = 5995,
    TextHelpThreeZones = 5996,  // the counties of the three zones, one zone a line
    TextULine = 5997,
    TextInstalledPowerLine = 5998,

    TextPropertyElectricity = 7418,
    TextDistrictCooling = 7417,
    TextCoolingWaterCircuit = 7419,
    TextCoolingAir = 7420,
    TextChillerWeight = 9521,  // beside the chillers' electricity, which the regulation counts three times
    TextInstalledPowerHolds = 9392,  // beside the installed power: the uses its largest power serves
    TextLightingWord = 7421,
    TextHeatedArea = 7422,
    TextEstonia = 7423,
    TextExtraUsers = 7424,
    TextEnergyRequirement = 7425,
    TextHouseholdHeading = 7426,
    TextHouseholdDwelling = 7427,
    TextElectricPremises = 7428,
    TextLightShareQuestion = 7429,
    TextAuxShareQuestion = 7430,
    TextRestCountsAs = 7431,
    TextBuildingTypeLabel = 7432,
    TextDwellingOption = 7433,
    TextPremisesOption = 7434,
    TextLocationLabel = 7435,
    TextSouthernZone = 7436,
    TextNorthernZone = 7437,
    TextFlowKind0 = 7438,  // 7438..7441 the four flow kinds
    TextElectricHouse = 7442,
    TextHelpLightShare = 7443,  // 7443..7449 the help texts of the settings rows
    TextInstalledPowerLabel = 9895,
    TextLockValue = 9890,
    TextOwnCoolingLabel = 1523,
    TextEdit = 3625,
    TextSpecificEnergyTitle = 7450,
    TextNoRequirement = 7451,
    TextShareAll = 7452,
    TextShareCountsAs = 7453,
    TextShareNone = 7454,
    TextSharePercentOf = 7455,
    TextShareRemaining = 7456,
    TextSharePercentCountsAs = 7457,
    TextBuildingTypeLine = 7458,  // the start of the building-type line
    TextZoneLine = 7459,
    TextPageHeading = 7460,
    TextNoFlowAddition = 7461,
    TextFlowAtMost = 7462,
    TextAddition = 7463,
    TextFlowAdditionLine = 7464,
    TextMeanFlow = 7465,
    TextWithElectricHeating = 7466,
    TextEquipmentWord = 7467,

    // The regulation-text panels, the information panels and the zone tooltips.
    TextPanelPremises = 6280,
    TextPanelDwellings = 6281,
    TextShowForDwellings = 6282,
    TextShowForPremises = 6283,
    TextInformationBBR19 = 6284,
    TextHelpElectricHeating = 6285,
    TextZoneCountiesIV = 6286,  // 6286..6289 the counties of zones IV, III, II and I
    TextRequirementsOf = 6290,
    TextRowEnergy = 6291,
    TextRowEnergyElectric = 6292,
    TextRowFlowEnergy = 6293,
    TextRowFlowEnergyElectric = 6294,
    TextRowUm = 6295,
    TextRowUmElectric = 6296,
    TextRowPower = 6297,
    TextRowPowerArea = 6298,
    TextRowPowerFlow = 6299,
    TextFlowCountedUpTo = 6300,
    TextInfoBBR19Dwellings = 6301,
    TextInfoBBR19Premises = 6302,
    TextCancel = 15,

    // The specific-energy window's own texts.
    TextNoUnitChosen = 4501,
    TextOwnCoolingQuestion = 4502,
    TextFlowFromRun = 4503,     // where the mean flow comes from: the run's flow ...
    TextFlowFromRunFor = 4504,  // ... or the run's flow for a condition
    TextZoneIOlder = 4505,      // 4505..4507 the zones I..III of editions 16 to 21
    TextLockTheValue = 4508,
    TextFlowLimitedTo1 = 4509,
    TextLockPower = 4510,
    TextAreaATemp = 4511,
    TextMaxFlowAtDvut = 4512,
    TextSameAsBelowBox = 4513,
};

// A figure with two decimals in the user's decimal sign.
QString TwoDecimals(double value);

// The record's building category in the program's language (its edition module's name).
QString RegulationCategoryName(const BBR_Class& r, const Texts& texts);

// The record's edition in the program's language, as the settings window lists it ("SWEDEN BBR 24
// (2016)"); empty for an edition without a name.
QString RegulationEditionName(const BBR_Class& r, const Texts& texts);

// The requirements of an edition module for dwellings or premises as a rich-text table: per category
// the specific energy use with and without electric heating, the flow allowances of premises, the
// average U-value and the installed electric power with its allowances, zone by zone, straight from
// the edition tables; "no requirement" where an edition sets none.
QString RequirementTableHtml(const Texts& texts, BBREdition edition, bool premises);

// The counties of the four climate zones of editions 22 and 24, zone I first, each after its zone's
// name, one zone a line.
QString ZoneCountiesText(const Texts& texts);

}  // namespace kr7
