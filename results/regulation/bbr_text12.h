// The specific-energy window: the building's specific energy use by heat, cooling, property and
// business or household electricity (year, day and night) against the requirement of the chosen
// regulation edition, climate zone and building category, with the allowances for a high outdoor-air
// flow, a large floor area and the installed electric power, and the average U-value. Its settings panel
// edits a working copy of the project's regulation choices; every change redraws the report at once.
// OK stores the choices in one step, takes them into the regulation settings and calculates; Cancel
// and the title bar's close leave the project as it was.
#pragma once

#include "core/ui/form_translation.h"
#include "rules/bbr/specific_energy.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QResizeEvent;


namespace kr7 {

class NumberFields;
class Primärenergi;
class Prompt;
class ResultatClass;
class Texts;

// The project's regulation choices as the window keeps them: the 15 stored values (choice n at index
// n: 0 lighting share, 1 equipment share, 2 building code, 3 installed power, 4 edition code, 5 zone
// option, 6 flow kind, 7 electric heating, 8 show requirements, 9 heat from the units, 10 flow at DVUT,
// 11 mean flow, 12 own cooling), the building index, zone choice and flow kind, and the zones of the 2006
// and 2008 divisions.
struct SpecificEnergyChoices {
    std::array<float, 15> values{};
    std::array<std::int16_t, 3> choice{};
    std::int16_t zone2006 = 0, zone2008 = 0;
    bool operator==(const SpecificEnergyChoices&) const = default;
};

struct BBRText12Context {
    Prompt& prompt;
    const Texts& texts;
    std::function<SpecificEnergyChoices()> load;
    // OK: the choices into the project and the regulation settings, then calculate where they changed
    // either (a settings OK may have stored them in the project before).
    std::function<void(const SpecificEnergyChoices&)> store;
    std::function<float()> Kr_Totalyta;
    std::function<int()> svebyPlace;                 // 0: none
    std::function<int(int place)> placeZone;         // 1..4, 0 unknown
    std::function<std::array<float, 3>()> averageFlows;  // of the last calculation, l/s,m²
    // The outdoor-air flow at DVUT of the building the last result is of when that is not the open project
    // (a combined run's combined building), l/s,m²; nothing: the project's own stored flow holds.
    std::function<std::optional<float>()> dvutFlow;
    std::function<const ResultatClass*()> result;    // nothing before the first calculation
    std::function<const Primärenergi*()> heat;       // the units as the project holds them
    std::function<const Primärenergi*()> heatOfRun;  // the last calculation's; nothing before the first
    std::function<bool()> coolingFactorOne;          // the unit's cooling factor of the current day type is 1
    std::function<double(bool& overfull)> averageU;  // W/m²K; overfull: a part's openings exceed it
    std::function<QString()> climateName;
    std::function<int()> siteSetting;                // above 1: the edition list is locked
    std::function<void(const QImage& page, const QString& title)> print;
    std::function<bool()> choosePrinter;             // the printer dialog; false when cancelled
    std::function<bool()> debugMode;                 // the developer switch of the command console
    std::function<void()> openRegulationPage;
    std::function<QString()> mapOutlines;            // the outline file of the zone map
    // The settings panel's OK: the choices into the project only. They stay there however the window
    // is closed afterwards; the regulation settings take them at the window's OK.
    std::function<void(const SpecificEnergyChoices&)> storeChoices;
};

class BBRText12 : public QDialog, public LanguageFollower {
public:
    explicit BBRText12(BBRText12Context context, QWidget* parent = nullptr);
    ~BBRText12() override;

    // Loads the window afresh from the project's choices and shows it (not modal).
    void Show();
    // Composes the window's lists and lines in the language chosen now, when it is open.
    void followLanguage() override;
    void Form_Load();
    // Redraws the report from the panel.
    void BuildingTypeAuto();
    void OK_Settings_Click();
    void ok_Click();
    // Prints the report page as it stands.
    void Print_Click();
    // Prints the report page without the window's buttons and input panels, after the printer dialog;
    // in developer mode only shows the bare window for a second.
    void CmdPrint_Click();
    // Shows (true) or hides (false) the window's buttons and input panels at once; showing brings
    // back what was shown before they were hidden.
    void SetMenuEs(bool valt);
    bool PrintPending() const { return printPending_; }
    // The help of a setting row (0 lighting share, 1 equipment share, 2 building type, 3 zone,
    // 4 the regulation's requirements for premises or dwellings, 5 mean flow, 6 heat from the units,
    // 7 electric heating); closes by itself after ten seconds.
    void Help_Click(int index);
    // The buttons of the help panels: 0..2 close all three, 3 shows the premises text, 4 the dwellings'.
    void Helpok_Click(int index);
    // The information on edition 19 for dwellings or premises, by the button's context number.
    void ViewInfo_Click();

    const SpecificEnergyChoices& working() const { return work_; }
    const RequirementFigures& figures() const { return figures_; }
    double AverageU() const { return averageU_; }
    int ZoneOption() const { return zoneOption_; }
    int BuildingTypeIndex() const { return buildingTypeIndex_; }

    void done(int result) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A panel that covers the window: a heading, a scrolling rich text and its buttons.
    QFrame* makePanel(const QString& name, const QString& headingName, int headingText, QLabel*& body,
                      const QString& bodyName);
    void Fyll(QWidget* panel);
    // Every text of the window in the program's current language.
    void retranslate();
    void showPanel(QWidget* panel, bool shown);
    void buildSettings(QGridLayout* grid);
    void buildReport(QGridLayout* grid);
    void addEnergyRow(int gridRow, int value, int headingText, int captionText, bool dayNight, const char* sign = nullptr);
    int edition() const;
    // The flow at DVUT of a building other than the open project's (a combined run's), l/s,m².
    std::optional<float> dvutFlowOfRun() const;
    float number(QLineEdit* box, int index) const;
    void Site_Click();
    void zoneClicked(int option);
    void markZoneOption(int option);
    void layoutForEdition();
    void fillCategoryList();
    void composeRequirement();
    void composeShareLine(QLabel* line, QLineEdit* box, int wordText);
    // The Estonian rules: one limit for every building, read as a dwelling's, and none of the Swedish
    // allowance, power or U-value lines.
    void SetFormForEstonia();
    void PrintEne();
    void storePanel();
    void setValue(int row, int part, const QString& text, bool visible = true);

    BBRText12Context c_;
    SpecificEnergyChoices work_;
    // The choices as the project held them when the window was loaded, and as the window showed them.
    SpecificEnergyChoices heldAtLoad_, shownAtLoad_;
    SpecificEnergyLimitTables tables_;
    RequirementFigures figures_;
    NumberFields* fields_ = nullptr;
    double averageU_ = 0;
    int zoneOption_ = 0;
    int buildingTypeIndex_ = CategoryPremises;
    bool loading_ = false;
    // The zone options have been laid out for an edition once.
    bool zonesLaidOut_ = false;
    int zonesEdition_ = EditionBBR24;  // the edition whose zone division the options show
    bool refreshing_ = false;
    bool printPending_ = false;
    // The mean-flow kind the box showed last (-1 before the first refresh) and the user's own mean flow.
    int flowKind_ = -1;
    float ownMeanFlow_ = 0;
    std::vector<std::pair<QWidget*, bool>> hiddenForPrint_;

    QGroupBox* Settings = nullptr;
    QComboBox* Site = nullptr;
    QLabel* ValInfo = nullptr;
    QLineEdit* LightPartFVal = nullptr;
    QLineEdit* AuxPartFVal = nullptr;
    QLabel* LightPartFLabX = nullptr;
    QLabel* AuxPartFLabX = nullptr;
    std::array<QRadioButton*, 2> BuildingTypes{};
    QComboBox* BuildType_Combo = nullptr;
    std::array<QRadioButton*, 4> ZonSel{};
    std::array<QFrame*, 4> Picture3{};
    QLabel* ZonD = nullptr;
    class ZoneMap* Image3 = nullptr;
    QCheckBox* BBRhelp = nullptr;
    QCheckBox* Primenergy = nullptr;
    QCheckBox* ElectricHeat = nullptr;
    QWidget* InstdPw = nullptr;
    QLineEdit* InstallPower = nullptr;
    std::array<QCheckBox*, 2> Edi{};
    QWidget* AtempData = nullptr;
    QLineEdit* Atemp = nullptr;
    QWidget* qData = nullptr;
    QLineEdit* q = nullptr;
    QCheckBox* qsame = nullptr;
    QWidget* FlowSelCH = nullptr;
    std::array<QRadioButton*, 4> FlowSel{};
    QLineEdit* AvFlow = nullptr;
    QLineEdit* MyCool = nullptr;

    std::array<QPushButton*, 8> Help{};
    QFrame* HelpRuta = nullptr;
    std::array<QFrame*, 2> BBRTEXTLOKALER{};  // 0 premises, 1 dwellings
    std::array<QLabel*, 2> BBRTextBody{};
    QFrame* BostadInfo = nullptr;
    QFrame* Lokalinfo = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QPushButton* ViewInfo = nullptr;
    QLabel* TextInHelp = nullptr;
    QTimer* HelpTimer = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* ShowSetting = nullptr;
    QWidget* PicBox = nullptr;
    QLabel* ShowType = nullptr;
    QLabel* Dayc3 = nullptr;
    QLabel* Dayc7 = nullptr;
    QLabel* BuildingTypesLa = nullptr;
    QLabel* ZonSelLa = nullptr;
    QLabel* LightPartSelLa = nullptr;
    QLabel* AuxPartSelLa = nullptr;
    std::array<QLabel*, 5> FlowSelLa{};
    std::array<QLabel*, 3> mx{};
    QLabel* Spec15 = nullptr;
    QLabel* Spec20 = nullptr;
    QLabel* Spec21 = nullptr;
    QLabel* Label1_0 = nullptr;
    // Beside the two chillers' rows: their electricity counts three times, as the regulation counts cooling.
    std::array<QLabel*, 2> chillerWeight_{};
    QGridLayout* table_ = nullptr;
    std::map<int, std::array<QLabel*, 3>> values_;
    std::map<int, std::vector<QWidget*>> rowWidgets_;
};

}  // namespace kr7
