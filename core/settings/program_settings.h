// The one settings object of a run: window positions, program options, locale values, result, chart and
// cost options, the answers that dialogs pass back, the tables behind its indexed properties, and the
// objects it owns (language texts, folder and file table, printer settings, schedule set, U-value
// calculator start data, climate libraries).
//
// The application object creates it once at start-up and hands it to whatever needs it; there is no
// global instance. Flags are 16-bit integers holding -1 for true and 0 for false unless a default says 1.
// Table properties: get is X(i), let/set is setX(i, value); an index outside the table raises
// SubscriptError unless the property says otherwise.
#pragma once

#include "core/base/array.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/num_value.h"
#include "core/settings/adress.h"
#include "core/settings/copy_size.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/settings_parts.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace kr7 {

class Prompt;
class TypedValueFile;
class StartupWindows;
class Registry;

class ProgramSettings {
public:
    // Creation: reads the program folder and the locale, creates the owned objects and sets the defaults
    // of new settings. The environment must outlive the object.
    explicit ProgramSettings(const SettingsEnvironment& environment);
    ~ProgramSettings();
    ProgramSettings(const ProgramSettings&) = delete;
    ProgramSettings& operator=(const ProgramSettings&) = delete;

    const SettingsEnvironment& environment() const { return env_; }

    // ---- Public fields, in the order the object declares them ----
    std::int16_t CustomCimate_Source = 0;
    QString CustomCimate_Dir;
    QString CustomCimate_fileName;
    std::int16_t ExcelExportVersion = 0;
    std::int16_t ExcelExportToClipboard = 0;
    QString ProgramDrive;
    QString ProgramDir;
    std::int16_t NumericalPresentation = 0;  // 1: language texts show their numbers; not stored
    std::int32_t FileVersion = 0;            // version of the project file being read or written
    std::int16_t Wait1 = 0;
    std::int16_t Wait2 = 0;
    std::int16_t Wait3 = 0;
    QString Wsx;                             // base data folder (language folder without "/Language")
    QString CurrencyName;
    std::int16_t WorkingMode = 0;
    std::int16_t ShowNoClimateSystem = 0;
    std::int16_t ShowBuildingNetNeed = 0;
    bool AutoSetData_Enabled = false;
    std::int16_t AutoSetData_Value = 0;
    QString AutotNrC_Text;
    bool AutotNrC_Enabled = false;
    bool AutoStapletextLab_Visible = false;
    bool AutoStapletext_Visible = false;
    bool Locks_Visible = false;
    QString Name;
    QString AnserString;                     // "¤seek" while waiting, then "¤ok", "¤Skip", "¤Unload", "¤Terminated"
    QString AnserString2;
    QString AnserString3;
    std::int16_t AnserLogical = 0;
    std::int16_t DontUseReg = 1;             // 0: the registry copy is refreshed at start and by the Options window
    std::int32_t ProgramVersion = 0;
    std::int16_t Pl_BalMem = 0;
    std::int16_t Pl_RetMem = 0;
    std::int16_t Pl_OutMem = 0;
    std::int16_t SKALA = 0;
    std::int16_t Pv_Enlarge = 0;
    std::int16_t Symetri = 0;
    std::int16_t GetBBRZone = 0;
    std::int16_t PrimEnergySort = 2;
    QString TypeStart1;
    QString TypeStart2;
    QString TypeStart3;
    std::shared_ptr<kr7::Adress> LAdress;    // the folder and file table; also Adress()
    QString StartString;                     // command-line text given to Initialize
    QString FirstDate;                       // yyyy/mm/dd of the first start
    QString LatestDate;                      // yyyy/mm/dd of the latest registry copy
    std::int32_t ProjectFileMemoryNrAct = 0; // entries in the recent-project list
    QString SROOTDIR;                        // the program folder
    QString SROOTDIRTOT;                     // the full path of the program file
    QString SCURRENCY;
    QString SLANGUAGE;
    QString SENGLANGUAGE;
    QString SABBREVLANGNAME;
    QString SNATIVELANGNAME;
    QString ICOUNTRY;
    QString SCOUNTRY;
    QString SENGCOUNTRY;
    QString SABBREVCTRYNAME;
    QString IDEFAULTANSICODEPAGE;
    QString IDEFAULTCOUNTRY;
    QString IDEFAULTLANGUAGE;
    QString SMONTHOUSANDSEP;
    QString SMONDECIMALSEP;
    QString SGROUPING;
    QString STHOUSAND;
    QString SDECIMAL;
    QString SDECIMALINV;                     // "." for a decimal comma, "," for a decimal point, else empty
    std::int32_t Precentation_Mode_G = 1;
    std::int32_t Precentation_Mode_D = 1;
    std::int32_t Precentation_Mode_PE = 1;
    std::int32_t Precentation_Mode_Select = 0;
    std::int32_t Indata_Mode = 0;
    float StaplesPropEMax = 100.0f;
    float StaplesPropEMin = 0.0f;
    std::int32_t StaplesPropENrSi = 1;
    float StaplesPropPMax = 100.0f;
    std::int32_t StaplesPropPTic = 20;
    std::int32_t StaplesPropELab = 10;
    std::int32_t StaplesPropETic = 20;
    std::int32_t StaplesPropPLab = 10;
    std::int32_t StaplesPropPMin = 0;
    std::int32_t StaplesPropPNrSi = 1;
    std::int32_t StaplesPropEAuto = 1;
    std::int32_t StaplesPropPAuto = 1;
    std::int32_t StaplesPropESort = 1;       // energy unit index of results
    std::int32_t StaplesPropPSort = 0;       // power unit index of results
    std::int32_t StaplesPropESortX1 = 0;
    std::int32_t StaplesPropPSortX1 = 0;
    std::int32_t StaplesPropESortX2 = 0;
    std::int32_t StaplesPropPSortX2 = 0;
    std::int32_t UseEnergyCost = 0;
    std::int32_t UsePowerCost = 0;
    QString EnergyCostSort;
    QString PowerCostSort;
    float EnergyCostHeat = 1.0f;
    float PowerCostHeat = 1.0f;
    float EnergyCostElectr = 1.0f;
    float PowerCostElectr = 1.0f;
    float EnergyCostCool = 1.0f;
    float PowerCostCool = 1.0f;
    std::int16_t StaplesPropMaxCol = 12;
    std::int16_t StaplesPropNrOfCol = 1;
    // The most result columns the results window can show: its kept result sets 1 to 25.
    static constexpr std::int16_t LastResultColumn = 25;
    // A count of shown result columns as the results window can show it: the nearest of 1 to 25.
    static std::int16_t ShownColumns(std::int16_t count) { return count < 1 ? 1 : count > LastResultColumn ? LastResultColumn : count; }
    std::int16_t StaplesPropAutoStore = 1;
    std::int16_t StaplesPropAutoStoreInCol = 1;
    QString StaplesPropAutoStoreName;
    std::int16_t StaplesPropShowInternalElec = 1;
    std::int16_t StaplesPropCompare = 0;
    std::int16_t CostSame = 0;
    std::int32_t UseEnergyCostTable = 1;
    std::int32_t UsePowerCostTable = 1;
    QString StaplesPropESortText = QStringLiteral("kW");
    QString StaplesPropPSortText = QStringLiteral("kW");
    std::int16_t StaplesNrOfDecimals = 1;
    std::int16_t StaplesDigs = 3;
    bool StaplesPropStacking = false;
    std::int16_t stapleSizeDataNrOf = 3;     // highest slot of the graph-copy size presets
    bool StaplesPropBW = false;
    bool StaplesPropCool = true;
    std::int16_t VarakPropType = 0;
    float VarakPropTypeX1 = 0.0f;
    float VarakPropTypeX2 = 0.0f;
    float VarakPropTypeY1 = 0.0f;
    float VarakPropTypeY2 = 0.0f;
    QString VarakPropFontName = QStringLiteral("MS Sans Serif");
    bool VarakPropFontBold = false;
    float VarakPropFontsize = 12.0f;
    bool VarakPropFontitalic = false;
    DynamicValue Pver;                           // dynamic value; empty
    std::int16_t Timbas = 5;
    std::int16_t Tidskonstant = 250;
    std::int16_t toolbar = 0;
    std::int16_t AutoCalc = -1;
    std::int16_t AutoView = -1;
    std::int16_t CheckChange = -1;
    std::int16_t ColorMeny = -1;
    std::int16_t Raster = -1;
    std::int16_t SelHoleCoke = 0;
    std::int16_t ManuelScale = 0;            // -1: the power diagram uses SKALA
    std::int16_t MScale = 40;
    std::int16_t ResPer_m2 = -1;
    std::int16_t ResPer_m2Co = 0;
    std::int16_t ResDecimals = 0;
    std::int16_t ResPrefix = 0;
    std::int16_t ResPrefixCo = 0;
    std::int16_t ResTArea = 0;
    std::int16_t Temptyp = 2;
    std::int16_t FixTyp = 0;
    std::int16_t NewStart = -1;
    std::int32_t Grunden_Top = 100;          // main window, twips
    std::int32_t Grunden_Left = 100;
    std::int32_t Grunden_Height = 7000;
    std::int32_t Grunden_Width = 10000;
    std::int32_t Grunden_WindowState = 0;    // 0 normal, 1 minimized, 2 maximized
    std::int32_t Grunden_WindowStateOld = 0;
    std::int16_t OptionTap = 0;
    bool HourScale = true;
    DynamicValue I;                              // the original's shared loop variable; nothing reads it
    std::int16_t SelectedPrinter = 0;
    bool Batch_minne = true;
    float Batch_andel_0 = 5.0f;
    float Batch_andel_1 = 2.0f;
    QString Batch_file_0;
    QString Batch_file_1;
    std::int16_t EkonomiMode = 0;
    std::int16_t EkonomiFärg = 0;
    std::int16_t isa = 0;
    DynamicValue ClimatInputMode = std::int16_t{0};  // dynamic value holding an Integer
    std::int16_t MenyLanguageNr = 0;
    std::int16_t SortIndex_max = 0;
    std::int16_t SortIndex_low = 0;
    std::int16_t SortIndex_HygDay = 0;
    std::int16_t SortIndex_HygNight = 0;
    std::int16_t TotalAnalys_Fav_Ant = 7;
    std::int16_t CheckVersionStatus = 1;

    // The folder of KR7.INI for this run, chosen by the start-up; SaveIniFile writes there.
    QString SettingsFolder;

    // ---- Table properties ----
    static constexpr std::int16_t TotalAnalys_StdFav_Ant() { return 7; }
    QString TotalAnalys_StdFav_Name(int i) const;  // "Unset" outside 0..6
    QString TotalAnalys_StdFav_File(int i) const;  // "Unset" outside 0..6
    QString TotalAnalys_Fav_Name(int i) const { return favName_(i); }
    void setTotalAnalys_Fav_Name(int i, const QString& v) { favName_(i) = v; }
    QString TotalAnalys_Fav_File(int i) const { return favFile_(i); }
    void setTotalAnalys_Fav_File(int i, const QString& v) { favFile_(i) = v; }

    std::int16_t StdPr1(int i) const { return stdPr1_(i); }
    void setStdPr1(int i, std::int16_t v) { stdPr1_(i) = v; }
    std::int16_t StdPr2(int i) const { return stdPr2_(i); }
    void setStdPr2(int i, std::int16_t v) { stdPr2_(i) = v; }
    std::int16_t StdPr2a(int i) const { return stdPr2a_(i); }
    void setStdPr2a(int i, std::int16_t v) { stdPr2a_(i) = v; }
    std::int16_t StdPr3(int i) const { return stdPr3_(i); }
    void setStdPr3(int i, std::int16_t v) { stdPr3_(i) = v; }

    std::int32_t StaplesprintX(int i) const { return staplesprintX_(i); }
    void setStaplesprintX(int i, std::int32_t v) { staplesprintX_(i) = v; }

    // Exchanged as text: get gives the decimal text, let reads the text as a number (TypeMismatchError
    // when it is none, OverflowError beyond 16 bits).
    QString SortIndexExc(int i) const;
    void setSortIndexExc(int i, const QString& v);

    // Graph-copy size presets, slots 0..100. Get: empty above stapleSizeDataNrOf, else the preset,
    // created first when the slot is empty.
    std::shared_ptr<CopySizeClass> StapleSizeData(int i);
    void setStapleSizeData(int i, std::shared_ptr<CopySizeClass> preset);
    void StapleSizeDataNew(int i);
    bool StapleSizeDataIs(int i) const;
    void StapleSizeDataDelete(int i);

    std::shared_ptr<ClimatInfoPart> ClimatInfo() const { return climatInfo_; }
    void setClimatInfo(std::shared_ptr<ClimatInfoPart> v) { climatInfo_ = std::move(v); }

    std::int16_t Flowsort(int i) const { return flowsort_(i); }
    void setFlowsort(int i, std::int16_t v) { flowsort_(i) = v; }

    void setSource(std::shared_ptr<void> v) { source_ = std::move(v); }

    kr7::Language& Language() const;
    void setLanguage(std::shared_ptr<kr7::Language> v);
    std::shared_ptr<kr7::Language> languagePtr() const { return language_; }
    // The name of the chosen language (the Language object's DefinedLanguage).
    QString DefinedLanguage() const;
    // Chooses the language: loads its file and remembers the choice in the registry (a message when no
    // language file can be read).
    void setDefinedLanguage(const QString& name, Prompt& prompt);
    // Loads another language file (Language::SetLanguage) and lets the standard labels of the printed
    // sheet header follow it.
    int switchLanguage(QString& fileName);
    // The texts the loaded language shows, text n at n + 1 (texts -1..9999).
    QStringList shownTexts() const;

    std::shared_ptr<ClimateLibPart> Climate() const { return climate_; }
    void setClimate(std::shared_ptr<ClimateLibPart> v) { climate_ = std::move(v); }

    ScheduleSetPart& GS() const;
    std::shared_ptr<ScheduleSetPart> gsPtr() const { return gs_; }
    void setGS(std::shared_ptr<ScheduleSetPart> v) { gs_ = std::move(v); }

    std::int16_t Count_Form_Max(int i) const { return countFormMax_(i); }
    void setCount_Form_Max(int i, std::int16_t v) { countFormMax_(i) = v; }

    std::shared_ptr<SlabInputPart> TUvalBase(int i) const { return tUvalBase_(i); }
    void setTUvalBase(int i, std::shared_ptr<SlabInputPart> v) { tUvalBase_(i) = std::move(v); }
    std::shared_ptr<SlabInputPart> UvalBase() const { return uvalBase_; }
    void setUvalBase(std::shared_ptr<SlabInputPart> v) { uvalBase_ = std::move(v); }
    std::shared_ptr<LayerPart> LagerMaterial_T(int i) const { return lagerMaterialT_(i); }
    void setLagerMaterial_T(int i, std::shared_ptr<LayerPart> v) { lagerMaterialT_(i) = std::move(v); }
    std::shared_ptr<LayerPart> LagerMaterial(int i) const { return lagerMaterial_(i); }
    void setLagerMaterial(int i, std::shared_ptr<LayerPart> v) { lagerMaterial_(i) = std::move(v); }

    std::int16_t Partdesk(int i) const { return partdesk_(i); }
    void setPartdesk(int i, std::int16_t v) { partdesk_(i) = v; }

    // Let rounds the value into 16 bits (OverflowError beyond).
    std::int16_t DiagOption_m2(int i) const { return diagOption_(i); }
    void setDiagOption_m2(int i, double v);

    kr7::Adress& Adress() const;
    void setAdress(std::shared_ptr<kr7::Adress> v);

    PrinterProp& prints() const;
    std::shared_ptr<PrinterProp> printsPtr() const { return prints_; }
    void setPrints(std::shared_ptr<PrinterProp> v);

    // Limit values of the extreme-value views, i 1..5, k 1..2 (°C, hours). Outside: get 0, let nothing.
    float LimitValue(int i, int k) const;
    void setLimitValue(int i, int k, float v);
    // Line colours (blue*65536 + green*256 + red), i 1..5, k 1..2 of an 11 by 11 table that the settings
    // file stores whole. Outside: get 0, let nothing.
    std::int32_t LineColor(int i, int k) const;
    void setLineColor(int i, int k, std::int32_t v);
    // The whole table as the settings file stores it (0..10 by 0..10).
    std::int32_t& lineColorEntry(int i, int k) { return lineColor_(i, k); }
    // 4 by 4 texts kept only for the settings file.
    QString& lPs_directory(int i, int k) { return lPsDirectory_(i, k); }

    // Report page header: rows 0..29 (label, visibility 1/0, three field kinds, several lines 1/0) and
    // project data fields 0..21 with a flag each.
    QString BlanketHeader(int i) const { return blanketHeader_(i); }
    void setBlanketHeader(int i, const QString& v) { blanketHeader_(i) = v; }
    std::int16_t BlanketHeaderVisible(int i) const { return blanketVisible_(i); }
    void setBlanketHeaderVisible(int i, std::int16_t v) { blanketVisible_(i) = v; }
    std::int16_t BlanketHeaderIndex(int i, int k) const { return blanketIndex_(i, k); }
    void setBlanketHeaderIndex(int i, int k, std::int16_t v) { blanketIndex_(i, k) = v; }
    std::int16_t BlanketHeaderMLine(int i) const { return blanketMLine_(i); }
    void setBlanketHeaderMLine(int i, std::int16_t v) { blanketMLine_(i) = v; }
    QString BlanketOriginal(int j) const { return blanketOriginal_(j); }
    void setBlanketOriginal(int j, const QString& v) { blanketOriginal_(j) = v; }
    std::int16_t BlanketOriginalLog(int j) const { return blanketOriginalLog_(j); }
    void setBlanketOriginalLog(int j, std::int16_t v) { blanketOriginalLog_(j) = v; }

    // Recent-project list: the stored entries 0..15 as they stand (entry 1 the newest) and the largest
    // number kept (let accepts 1..15 only).
    QString& projectFileMemoryEntry(int i) { return projectFileMemory_(i); }
    const QString& projectFileMemoryEntry(int i) const { return projectFileMemory_(i); }
    std::int32_t ProjectFileMemoryNrMax() const { return projectFileMemoryNrMax_; }
    void setProjectFileMemoryNrMax(std::int32_t v)
    {
        if (v >= 1 && v <= 15)
            projectFileMemoryNrMax_ = v;
    }

    // The language texts' program-wide values (text-number display, year word).
    LanguageEnvironment& languageEnvironment() const { return *languageEnv_; }

    // ---- Operations ----
    // New settings: writes every default of the settings (not the locale, FirstDate, the report page
    // header or the favourites), and resets the folder table with the given folder (see resetAdress).
    DynamicValue NewSets(const QString& folder);
    // The folder of the settings file of new settings: the user's own settings folder, or the program
    // folder when the environment names none.
    QString userSettingsFolder() const;

    // ---- Settings file KR7.INI ----
    // Writes (direction 1) or reads (2) every stored value as typed value lines in the fixed order,
    // nested blocks included. The status: 1 when all lines were handled, 6 or 7 when the file ended
    // early and the user answered the corrupt-file question, Damaged when a line's key is not the one
    // expected at its place (reading stops there).
    static constexpr std::int16_t Damaged = 8;
    // The version in the first line of the settings file: an ordinary save writes the first, the program's
    // exit the second; both are read alike.
    static constexpr std::int16_t SettingsVersion = 20071;
    static constexpr std::int16_t ExitSettingsVersion = 20161;
    std::int16_t filing(TypedValueFile& file, std::int16_t direction, QString& description);
    // Writes KR7.INI in the folder (empty: the settings folder, which the argument then receives), through
    // a temporary file renamed over the old one. Raises FileError when the file cannot be written.
    void SaveIniFile(QString& folder, Prompt& prompt, std::int16_t version = SettingsVersion);
    void SaveIniFile(Prompt& prompt)
    {
        QString folder;
        SaveIniFile(folder, prompt);
    }
    // SaveIniFile for the windows that save the settings: a settings file marked read-only is written only
    // when the user agrees to clear the mark; a file that cannot be written is reported. True when written.
    bool saveIniFileOrReport(QString& folder, Prompt& prompt, std::int16_t version = SettingsVersion);
    // Reads KR7.INI at the path: 0 when there is no file, 6 when it ended early and the user chose to
    // recreate it (deleted; defaults of new settings), Damaged when it is damaged (the settings are back
    // at the values they had before reading; the file is left as it is), 1 otherwise. An older layout
    // (version 20070 or less) is not read.
    std::int16_t Load_ProgramImage_ADM(const QString& path, Prompt& prompt);
    // The version at the start of a settings file (its first two bytes), 0 when it cannot be read.
    static std::int16_t settingsFileVersion(const QString& path);
    // Where damage was found by the last Load_ProgramImage_ADM: the line number and the key expected.
    int damagedLine() const { return damagedLine_; }
    const QString& damagedKey() const { return damagedKey_; }

    // ---- Start-up ----
    enum class StartupResult { Continue, EndProgram };
    // Decides where the settings file lives, loads or creates it and loads the language texts, asking
    // through the start-up windows where the installation needs a decision. The command text "RESET" (any
    // case) first forgets the registry copy and the settings file of the start folder. EndProgram when
    // the user chose to end or no language file could be found (the reason has been shown).
    StartupResult Initialize(const QString& command, StartupWindows& windows, Prompt& prompt);
    // The folder the start-up works in: the start folder, or the folder chosen at the first start.
    QString CurrentFolder;

    // Falls back to the Swedish language file; the result of loading it (2 loaded, 0 not).
    std::int32_t WhereIsLanguagefiles();

    // ---- Registry copy ----
    // Writes the registry copy: first and latest date, language name, folder table, list sizes.
    void Transfer_FromTo_Reg(const QString& direction, Prompt& prompt);
    void Transfer_FromTo_Reg(const QString& direction, Registry& registry, Prompt& prompt);

    // System and locale values.
    void GetSystemValues();
    static void CheckName(QString& name);
    // Warns when the decimal sign and the thousands separator are equal; false when the user chose to
    // end the program. The user's system settings are never changed.
    bool CheckNumSign(Prompt& prompt);
    // Checks that the system's number format reads its own texts back and settles the other accepted
    // decimal sign. When the read-back fails the user is asked whether to go on; false when the answer
    // is to end the program. A decimal sign that is neither point nor comma is told and leaves no
    // second sign ("#" after the user chose to go on).
    bool CheckDecimalSign(const QLocale& system, Prompt& prompt);

private:
    // Today as yyyy/mm/dd.
    QString todayText() const;
    void createLanguage();
    class Rows;
    std::int16_t fileRows(TypedValueFile& file, std::int16_t direction, QString& description);
    void rows(Rows& r, TypedValueFile& file, std::int16_t direction, QString& description);
    // The nested blocks of the settings file that belong to the folder table and the size presets.
    std::int16_t adressFiling(TypedValueFile& file, std::int16_t direction, QString& description);
    std::int16_t presetFiling(int slot, TypedValueFile& file, std::int16_t direction);
    // The entries of the folder table that the start-up and the settings file use.
    QString iniEntryFolder() const;
    QString languageFolder() const;
    void setLanguageFolder(const QString& folder);
    QString languageEntryFile() const;
    void setLanguageEntryFile(const QString& name);
    // The language the program speaks for a language name: the name itself when its language file lies
    // in one of the folders, else English when English.cod lies there, else the name as it is.
    QString spokenLanguage(const QString& name, const QStringList& folders) const;
    void setProgramEntryDir(const QString& folder);
    // Resets the folder table. Where the environment gives the user's own folders, the data kinds lie
    // under the program folder and the settings file and projects in the user's folders, whatever the
    // folder given; else every kind lies under the folder given.
    void resetAdress(const QString& folder);
    void adressRegistry(Registry& registry, Prompt& prompt);
    // The standard report page header.
    void resetBlanket();


    const SettingsEnvironment& env_;
    class LanguageLink;
    class AdressLink;
    std::unique_ptr<LanguageEnvironment> languageEnv_;
    std::unique_ptr<LanguageLink> languageLink_;
    std::unique_ptr<AdressLink> adressLink_;
    int damagedLine_ = 0;
    QString damagedKey_;


    Array<QString> favName_{Bounds{0, 255}};
    Array<QString> favFile_{Bounds{0, 255}};
    Array<std::int16_t> stdPr1_{Bounds{0, 40}};
    Array<std::int16_t> stdPr2_{Bounds{0, 40}};
    Array<std::int16_t> stdPr2a_{Bounds{0, 40}};
    Array<std::int16_t> stdPr3_{Bounds{0, 40}};
    Array<std::int32_t> staplesprintX_{Bounds{0, 2}};
    Array<std::int16_t> sortIndexExc_{Bounds{0, 12}};
    Array<std::shared_ptr<CopySizeClass>> stapleSizeData_{Bounds{0, 100}};
    Array<std::int16_t> flowsort_{Bounds{0, 5}};
    Array<std::int16_t> countFormMax_{Bounds{0, 255}};
    Array<std::shared_ptr<SlabInputPart>> tUvalBase_{Bounds{-1, 12}};
    Array<std::shared_ptr<LayerPart>> lagerMaterialT_{Bounds{-1, 12}};
    Array<std::shared_ptr<LayerPart>> lagerMaterial_{Bounds{-1, 12}};
    Array<std::int16_t> partdesk_{Bounds{0, 5}};
    Array<std::int16_t> diagOption_{Bounds{0, 10}};
    Array<float, 2> limitValue_{Bounds{1, 5}, Bounds{1, 2}};
    Array<std::int32_t, 2> lineColor_{Bounds{0, 10}, Bounds{0, 10}};
    Array<QString, 2> lPsDirectory_{Bounds{0, 3}, Bounds{0, 3}};
    Array<QString> blanketHeader_{Bounds{0, 29}};
    Array<std::int16_t> blanketVisible_{Bounds{0, 29}};
    Array<std::int16_t, 2> blanketIndex_{Bounds{0, 29}, Bounds{0, 2}};
    Array<std::int16_t> blanketMLine_{Bounds{0, 29}};
    Array<QString> blanketOriginal_{Bounds{0, 21}};
    Array<std::int16_t> blanketOriginalLog_{Bounds{0, 21}};
    Array<QString> projectFileMemory_{Bounds{0, 15}};
    std::int32_t projectFileMemoryNrMax_ = 5;

    std::shared_ptr<void> source_;
    std::shared_ptr<kr7::Language> language_;
    std::shared_ptr<PrinterProp> prints_;
    std::shared_ptr<ScheduleSetPart> gs_;
    std::shared_ptr<SlabInputPart> uvalBase_;
    std::shared_ptr<ClimateLibPart> climate_;
    std::shared_ptr<ClimatInfoPart> climatInfo_;
};

// The regional separators the settings keep, as the number readers that ask about the decimal sign take them.
DecimalSigns DecimalSignsOf(const ProgramSettings& settings);

}  // namespace kr7
