// The rules of the measure editor that need no window: how a stored parameter text is shown and
// stored back, which rows, captions, units and parameter positions each of the 17 measure types and
// their sub-types show, and the effect texts that tell the user what a measure does to the building
// (old and new U-values, leakage, door U-values, the treated solar area).
//
// A measure keeps its parameters as the texts the user typed (`Data`, from 1); parameter 1 and file
// names are kept as typed, the other value boxes as number texts (Num), list positions and check boxes
// as whole numbers.
#pragma once

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "model/totalanalysis/total_analys.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace kr7::measure_editor {

// Language texts of the editor. Entries of a list text are separated by "|".
inline constexpr int TypeOfMeasureText = 8963;
inline constexpr int InvestmentText = 8964;
inline constexpr int MaintenanceText = 8965;
inline constexpr int LifeText = 8966;
inline constexpr int ShareText = 8967;
inline constexpr int ShareRangeText = 8968;
inline constexpr int FixedPlaceText = 8969;
inline constexpr int NameText = 8970;
inline constexpr int WorkDayText = 8971;
inline constexpr int WeekEndText = 8972;
inline constexpr int PartOfRoomText = 8973;
inline constexpr int PartOfBatchText = 8974;
inline constexpr int ChooseRoomsText = 8975;
inline constexpr int ChooseZonesText = 8976;
inline constexpr int InformationTextText = 8977;
inline constexpr int ReferenceTextText = 8978;
inline constexpr int ReferenceText = 8979;
inline constexpr int SummaryText = 8980;
inline constexpr int HorizonText = 8981;
inline constexpr int HorizonListText = 8982;      // 3 entries
inline constexpr int GroupFramesText = 8983;      // 4 entries
inline constexpr int GroupHeadingsText = 8984;    // 3 entries
inline constexpr int GroupCostText = 8985;
inline constexpr int GroupCostTotalText = 8986;   // %1 kkr, %2 area
inline constexpr int AlwaysPossibleText = 8987;
inline constexpr int MeasureDoneText = 8988;      // %1 number, %2 name
inline constexpr int FixedPlaceListText = 8989;   // 3 entries
inline constexpr int PlaceFromStartText = 8990;
inline constexpr int PlaceFromEndText = 8991;
inline constexpr int InvestmentTotalText = 8992;  // %1 kkr, %2 area
inline constexpr int MaintenanceTotalText = 8993;
inline constexpr int InvestmentUnitsText = 8994;  // 11 entries
inline constexpr int MaintenanceUnitsText = 8995; // 10 entries; 10..23 are investment units 4..10
inline constexpr int PerPeriodText = 8996;        // " per år| per månad"
inline constexpr int DetailedInputText = 8997;
inline constexpr int DetailsText = 8998;
inline constexpr int StandardValuesText = 9566;
inline constexpr int TextViewerText = 9567;
inline constexpr int SelectAllText = 9568;
inline constexpr int RoomTypeText = 9569;         // %1 number, %2 name
inline constexpr int AreaZoneText = 9570;         // %1 number, %2 file
inline constexpr int WallIndexText = 9571;
inline constexpr int AutoNameText = 9572;
inline constexpr int SetUpFailureText = 9573;     // %1 type, %2 sub-type
inline constexpr int ScreenCaptionsText = 9575;   // 17 entries
inline constexpr int SubTypeTitlesText = 9576;    // types 2..6
inline constexpr int ManualText = 9577;
inline constexpr int ManualUnitsText = 9578;
inline constexpr int FacadePromptsText = 9579;
inline constexpr int EnvelopeUnitsText = 9580;
inline constexpr int FacadeLeakText = 9581;
inline constexpr int WindowText = 9582;
inline constexpr int RoofPromptsText = 9583;
inline constexpr int BasePromptsText = 9584;
inline constexpr int ClimateText = 9585;
inline constexpr int ClimateKindsText = 9586;
inline constexpr int PeriodsText = 9587;
inline constexpr int ElectricPromptsText = 9588;
inline constexpr int PersonPromptsText = 9589;
inline constexpr int OperationUnitsText = 9590;
inline constexpr int OperationChecksText = 9591;
inline constexpr int IndoorText = 9592;
inline constexpr int HeatingText = 9593;
inline constexpr int HotWaterText = 9594;
inline constexpr int ShadingText = 9595;
inline constexpr int SolarText = 9596;
inline constexpr int SealingText = 9597;
inline constexpr int DoorText = 9598;
inline constexpr int EnvelopeEffectText = 9599;   // %1 old, %2 new
inline constexpr int WoolEffectText = 5176;       // %1 old, %2 layer, %3 new
inline constexpr int LeakEffectText = 5177;       // %1 old, %2 new
inline constexpr int LeakEffect2Text = 5178;
inline constexpr int SolarAreaEffectText = 5179;  // %1 area
inline constexpr int DoorEffectText = 5180;       // %1 U-value
inline constexpr int FileTitlesText = 5181;       // 3 entries
inline constexpr int FileFiltersText = 5182;      // 5 entries
inline constexpr int DetailNamesText = 5183;      // 9 entries
inline constexpr int CollectorUnitsText = 5184;   // 9 entries
inline constexpr int CellUnitsText = 5185;        // 9 entries
inline constexpr int GroupMembersText = 5186;
inline constexpr int GroupAloneText = 6160;
inline constexpr int GroupLastMemberText = 6161;  // %1 the first numbers, %2 the last
inline constexpr int TypeNamesText = 5187;        // 17 entries
inline constexpr int SubTypeNamesText = 5188;     // the sub-types of types 1..17 in turn
// A chosen file that does not exist or can't be read (%1 the file).
inline constexpr int UnreadableFileText = 1714;

// The style sheet of a colour swatch of colour value red + 256 green + 65536 blue.
QString SwatchStyle(std::int32_t rgb);

// Entry i (from 0) of a list text; empty beyond its end.
QString Entry(const Texts& texts, int n, int i);

// The measure types of the editor.
inline constexpr int TypeCount = 17;

// A text read as a number the editor's way (comma or point, the leading number counts, 0 without
// one) and written back as the system's plain text of that number.
QString Num(const QString& data, const QLocale& locale);

// A box's text read as the user types it, the editor's way; a number too large to be held reads as 0,
// since the box's own check (or the refusal of a data box) keeps such a number out of the measure.
double TypedNumber(const QString& text);
// True when the text's leading number is too large to be held as the Single the analysis reads.
bool TooLargeToRead(const QString& text);

// The list position a stored text stands for: its number rounded halves to even. Nothing when that is
// no entry of a list of `count` entries (-1, no entry, is a position), or no number that can be held.
// With `pointOnly` a comma ends the number ("1,5" is 1), as the manual measure's unit lists read it.
std::optional<int> ListPosition(const QString& stored, int count, bool pointOnly = false);

// "Fel i initsiering av meny Typ =3 Undertyp =2".
QString SetUpFailure(const Texts& texts, int type, int sub);

// One field row of a screen as a set-up leaves it: the prompt DataLabel_row, the value box
// DataText_row (showing parameter `value`, as typed or as number text) and the unit DataLabelSort_row.
struct ScreenRow {
    int row = 0;
    bool shown = true;        // false: the three controls are hidden
    QString caption;
    QString unit;
    int value = 0;            // the parameter the box shows; 0: the box is not filled
    int box = 0;              // the value box DataText_box when it is not the row's own
    bool asTyped = false;
    bool hasLabel = true;     // the row's prompt is touched
    bool hasUnit = true;      // the row's unit is touched
};

// The set-up of one screen for a type and sub-type, in the order the window applies it.
struct ScreenSetUp {
    bool ok = true;
    QString failure;
    // The period or column check boxes, set first (their state decides the captions).
    std::optional<int> check;   // DataCheck
    std::optional<int> check2;  // DataCheck_2
    std::optional<bool> secondColumn;  // the second column of boxes and its heads
    std::vector<ScreenRow> rows;
    std::optional<bool> readShown;     // doit
    QString readCaption;
    std::optional<QString> description;  // ÅtgDescript or DescriptionText
    std::optional<QString> screenCaption;
    // The three unit lists of the manual screen and the positions they select (nothing: none fits).
    bool unitLists = false;
    std::array<std::optional<int>, 3> unitPositions{};
    // The file row of the climate-control screen.
    std::optional<bool> fileRow;
    QString fileCaption;
    // The file button of the heating-system screen, beside its file box (row 1).
    std::optional<bool> fetchShown;
    // The kind list of the SFP change of the climate-control screen.
    std::optional<bool> kindList;
    std::optional<int> kindPosition;
    bool clearHelp = false;
    // The solar-cell screen's check boxes: DataCheck_1 ticked when export is possible (parameter 2
    // "0"), DataCheck_2 ticked when parameter 3 is 1.
    std::optional<bool> exportCheck;
    std::optional<bool> noNegativeCheck;
};

// The set-up of type/sub-type on measure m. Reads the parameters the screen shows (which grows the
// list to them, as reading a parameter does).
ScreenSetUp SetUpOf(int type, int sub, TotalAnalysÅtgärdClass& m, const Texts& texts);

// The building values the effect texts compare with.
struct EffectBuilding {
    float wallU = 0;      // Kr_Wall(0, 2)
    float windowU = 0;    // Kr_Window(0, 2)
    float roofU = 0;      // Kr_Roof(2)
    float baseU = 0;      // Kr_Base(2)
    float leak = 0;       // Kr_Leaking
    float leak2 = 0;      // Kr_Leaking2
    std::array<float, 4> doorU{};  // Kr_PortUVal(0..3)
};

// What the editor shows about the measure's effect.
struct EffectTexts {
    enum class Target { None, Help1, Help, Doors };
    Target target = Target::None;
    QString text;
    bool clearHelp2 = false;           // the facade screen's second line
    std::array<QString, 4> doors;      // Label_Info_1..4
};

// The effect of the measure: `facadeShares` are the four facade-part boxes, `share` the share of the
// building, `doorU` the new doors' U-value box, `treatedArea` the measure's treated area.
EffectTexts EffectOf(int type, int sub, TotalAnalysÅtgärdClass& m, const EffectBuilding& b,
                     const std::array<double, 4>& facadeShares, double share, double doorU, double treatedArea,
                     const Texts& texts, const QLocale& locale);

// The name the editor shows for a type (sub 0) or sub-type of the analysis's catalogue: the language's
// own while the analysis holds the standard name (`standard`, a new analysis), the analysis's own name
// otherwise (one read from an older file or renamed).
QString CatalogueName(const Texts& texts, const TotalAnalysClass& a, const TotalAnalysClass& standard, int type, int sub);
// The same for the name of group g of kind 1..3, as every window shows it (ShownGruppnamn).
QString GroupName(const Texts& texts, const QString& stored, int kind, int g);

// The file dialogs of the editor: a climate-control system, a heating unit (both kinds of unit files)
// or a horizon description.
enum class MeasureFile { ClimateSystem, HeatingUnit, Horizon };
FileChoice FileChoiceOf(const Texts& texts, MeasureFile which, const QString& folder);

// The cost-unit texts of the editor's lists: investment units 0..10, running-cost units 0..23.
QString InvestmentUnit(const Texts& texts, int i);
QString MaintenanceUnit(const Texts& texts, int i);

// The fixed-placement entries for an analysis of n measures.
QStringList FixedPlaces(const Texts& texts, int n);

}  // namespace kr7::measure_editor
