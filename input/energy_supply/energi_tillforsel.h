// The energy supply editor: the heat supply's units one at a time, on a working copy that OK hands back
// to the heat supply in one step. A unit's edits are marked in yellow until they are stored into the
// working copy or dropped; leaving an edited unit asks which.
#pragma once

#include "core/base/prompt.h"
#include "core/ui/binding.h"
#include "core/ui/number_fields.h"
#include "model/heatproduction/fuel_pick.h"
#include "model/heatproduction/heat_pump_on_building.h"
#include "model/heatproduction/prior_page.h"
#include "model/heatproduction/quick_cop.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;

namespace kr7 {

class PrimEnergyData;
class Primärenergi;
class PrimärEnergiUnits;
class Prompt;
class Taxesystem_Class;
class Texts;

struct EnergySupplyContext {
    Prompt& prompt;
    const Texts& texts;
    // The heat-plant library the choice lists come from (may be null: the lists stay empty).
    std::function<const PrimEnergyData*()> library;
    // The program speaks English.
    std::function<bool()> english;
    // The heat supply was handed back: stamp the project and calculate once.
    std::function<void()> stored;
    // The calculation help of the heat source's power (may be empty: the button waits for a later
    // version). It gives the winter and the summer power to enter, each when chosen.
    std::function<std::pair<std::optional<float>, std::optional<float>>()> sourcePowerHelp;
    // The district-heating tariff window on a unit's own tariff, modal; it writes the tariff on its OK
    // and tells whether it was confirmed (may be empty: the button waits for a later version).
    std::function<bool(Taxesystem_Class&)> editTariff;
    // The folder the unit files are looked for in first: the project folder (may be empty).
    std::function<QString()> projectFolder;
    // The name of the currency the prices are in (may be empty: kr).
    std::function<QString()> currency;
    // 1: the results show the heat-production figures per m² of floor; set on OK (may be empty).
    std::function<std::int16_t&()> energySiffM2;
    // The developer switch of the command console: shows the editor's developer controls (may be
    // empty: off).
    std::function<bool()> debugMode = {};
    // The heat-pump test window on a copy of `unit`, modal to `parent` (may be empty: the button waits
    // for a later version).
    std::function<void(const PrimärEnergiUnits& unit, QWidget* parent)> heatPumpTest = {};
    // What the last calculation left for the building tests of a unit: the class demand, the class
    // hours and the class tables (may be empty: the tests show no demand).
    std::function<BuildingClassDemand()> buildingDemand = {};
    // The window of the solar collectors' own horizon, modal (may be empty: the button waits for a
    // later version).
    std::function<void()> editCollectorHorizon = {};
    // Prints the solar unit's page for `unit`, the shown unit number `nr`, with the collector's ten gain
    // figures (may be empty: the button waits for a later version).
    std::function<void(const PrimärEnergiUnits& unit, int nr, const std::array<QString, 10>& gains)> printSolar = {};
};

class EnergiTillforsel : public QDialog {
public:
    EnergiTillforsel(EnergySupplyContext context, QWidget* parent = nullptr);
    ~EnergiTillforsel() override;

    // The power description under the power limit (the heat-pump powers it gives).
    void DescribePower();
    void LimetedSourcePower_SetRest();

    // The heat-pump data texts: entry 0..25 of HPtext and the export box SellEl as entry 26, between
    // any unit and the texts shown. A number a field cannot hold stops the reading there.
    void Read_HPtext_UnoData(PrimärEnergiUnits& unit, int index);
    void Read_HPtext_AllData(PrimärEnergiUnits& unit);
    void Print_HPtext_UnoData(const PrimärEnergiUnits& unit, int index);
    void Print_HPtext_AllData(const PrimärEnergiUnits& unit);
    // The heat factors of the unit's rating lines and the Carnot efficiency of its rating point.
    QString HeatPumpTestText(const PrimärEnergiUnits& unit) const;

    // Loads a working copy of `target`; OK hands the edited units back to it.
    void Form_Load(Primärenergi& target);

    // The cycle of the shown unit.
    void Update_Click();
    void SaveEdits_Click();
    void DisscardEdits_Click();
    bool Check_HitchUnit();
    void SetEdit(QWidget* control);
    void ResetAllEditMarks();
    // Arranges the priority page for the shown unit, its ticks and its work mode.
    void PriorSet();
    const PriorPage& priorPage() const { return priorPage_; }

    void SelectSystem_Click();
    void NrOfUnits_Change();
    void NrOfUnits_LostFocus();
    void AddUnit_Click();
    // Opens or closes the add panel in place of the shown unit.
    void showAddPanel(bool open);
    // Opens or closes the standard-fuel pick in place of the shown unit.
    void showFuelPick(bool open);
    void SelectANewUnitPicOk_Click();
    void SubUnit_Click();
    void MoveUp_Click();
    void MoveDown_Click();
    void Ok_Click();

    // The file menu: one unit or the whole set, kept outside the project in a file of its own.
    void MNUFile_LoadUnit_Click();
    void MNUFile_LoadUnits_Click();
    void MNUFile_SaveUnit_Click();
    void MNUFile_SaveUnits_Click();

    // The COP menu: the value rows and the COP table of the mode; the system-temperature menu: the
    // curve and its consumers; the input selector: the COP table's axes.
    void COPmenyLista_Click();
    void SysTempMenyLista_Click();
    void InputSelector_Option_Click(int index);
    void ShowDetailRow(int row, const QString& caption, float value, const QString& unitText, bool editable);
    void Read_SolarDetails(PrimärEnergiUnits& unit);
    static constexpr int DetailRows = 12;

    // The fuel menu: a purchased fuel's boxes or the panel that says no fuel is bought.
    void FuelMenyLista_Click();
    // Selects the shown unit's sort in the sort box, or writes it there when no library sort has its name.
    void SetSortEdits();
    // The standard-fuel pick: opened, filled, previewing the highlighted fuel, applied or cancelled.
    void fetch_Click();
    void ShowALL_Click();
    void StdFuels_Click();
    void SelectThis_Click();
    void Cancelby_Click();

    // The quick COP test of the heat-pump texts: started and stopped from either panel.
    void VPTest_Click(int index);
    void StopTestX_Click(int index)
    {
        if (quickTestRunning_)
            VPTest_Click(index);
    }
    void ShowTest(bool visible);
    // A typed or written result box recomputes the boxes that depend on it.
    void res_Change(int index);
    bool QuickTestRunning() const { return quickTestRunning_; }

    // The scratch unit of the heat-pump tests: what the last test took from the controls.
    PrimärEnergiUnits& oMyUnit() { return *oMyUnit_; }
    // Takes the heat pump the controls describe into `unit`: power limit and compressor power, the
    // heat-pump texts, the heater kind, the fuel and the tariff kind.
    void TakeTestUnit(PrimärEnergiUnits& unit);
    // The heat-pump test on the building, over the last calculation's demand; its panel covers the
    // tabs until it is cancelled.
    void VPTest2_Click(int index);
    void VPTest2Cancel_Click();
    // The heat-pump test window on the heat pump the controls describe.
    void TestHP_Click();
    bool DebugMode() const { return debugMode_; }

    // The solar panel: a scratch unit made from what the panel shows, its test on the building and its
    // printout; the collector's own horizon; the two views, redrawn from the boxes' texts.
    void Read_SolarData(PrimärEnergiUnits& unit);
    void TestSolarcolectorkn_Click();
    void PrinSolar_Click();
    void SheildSet_Click();
    void RedrawSolarViews();
    // The solar panel's captions that name the surface: a collector's, or the solar cells' own.
    void labelSolarPanel(bool cells);

    bool EditsPending() const { return editsPending_; }
    int UnitIndex() const { return unitIndex_; }
    Primärenergi& WorkPrim() { return *workPrim_; }
    PrimärEnergiUnits& EditUnit() { return *editUnit_; }
    int RememberCount() const { return remembered_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void build();
    void fillChoiceLists();
    void refillList(int count);
    void PowerMenyLista_Click();
    void HeaterType_Click();
    bool SetStd_Click();
    void SelectANewUnitTypelist_Click();
    void showListControls(int n);
    bool unitCountIsNumber() const;
    void refuseBoxesLeftUnchecked();
    int listedCount() const;
    float numberOf(QLineEdit* box) const;
    void markOnEdit(QLineEdit* box);
    void markOnEdit(QComboBox* box);
    void markOnEdit(QAbstractButton* box);
    bool solarKindChosen() const;
    FileChoice unitFileChoice(int title, const QString& extension) const;
    bool settlePendingBeforeSaving();
    void readPriorPage();
    void showPriorPage();
    void ShowSortCaptions();
    QWidget* buildQuickTestPanel(QWidget* parent, int frame);
    void showQuickTestBoxes();
    void quickTestAfterHpText();
    QString currencyName() const;
    QWidget* buildBuildingTestPanel(QWidget* parent);
    void buildSolarPanel(QWidget* panel);
    void connectSolarPanel();
    void showSolarPanel(const PrimärEnergiUnits& u);
    void storeSolarPanel(PrimärEnergiUnits& u);
    // The ten gain figures of a scratch solar unit on the last calculation (solar cells: the fast
    // table); nothing when the calculation failed, which is reported.
    std::optional<std::array<QString, 10>> solarGains(const PrimärEnergiUnits& unit, bool cells);

    EnergySupplyContext c_;
    NumberFields fields_;
    EditMark showing_;

    Primärenergi* target_ = nullptr;
    std::unique_ptr<Primärenergi> workPrim_;
    std::unique_ptr<PrimärEnergiUnits> editUnit_;
    int unitIndex_ = 1;
    int shownUnitIndex_ = -99;
    bool editsPending_ = false;
    bool selectReentry_ = false;
    bool skipNextSelection_ = false;
    bool nameEdited_ = false;
    bool loading_ = false;
    int shownOnce_ = 0;
    // The count box's text as last written by the window or accepted on leaving the box.
    QString countAccepted_ = QStringLiteral("0");
    bool debugMode_ = false;
    std::unique_ptr<PrimärEnergiUnits> oMyUnit_;

    struct Remembered {
        QPointer<QWidget> control;
        QString styleSheet;
    };
    QList<Remembered> remembered_;

    QLineEdit* NrOfUnits_ = nullptr;
    QCheckBox* EnergySiff_M2_Check_ = nullptr;
    QListWidget* SelectSystem_ = nullptr;
    QLabel* NrI_ = nullptr;
    QList<QWidget*> listControls_;
    QPushButton *AddUnit_ = nullptr, *SubUnit_ = nullptr, *MoveUp_ = nullptr, *MoveDown_ = nullptr;
    QComboBox* HeaterType_ = nullptr;
    QLineEdit* HeaterName_ = nullptr;
    QLabel* Help2_ = nullptr;
    QTabWidget* SSTab2_ = nullptr;
    QComboBox* PowerMenyLista_ = nullptr;
    QLabel* LimetedPowerLabel_ = nullptr;
    QLineEdit* LimetedPower_ = nullptr;
    QLabel *LimetedPowerCap_ = nullptr, *LimetedPowerSort_ = nullptr;
    QGroupBox* LimetedPowerInputTypeFrame_ = nullptr;
    std::array<QRadioButton*, 2> LimetedPowerInputType_{};
    QLineEdit* LimetedPowerInputTypeData_ = nullptr;
    std::array<QRadioButton*, 2> InputSelector_Option_{};
    QCheckBox* LimetedSourcePower_ = nullptr;
    std::array<QLabel*, 2> Label30_{};
    QLineEdit *LimetedSourcePowerValue_v_ = nullptr, *LimetedSourcePowerValue_s_ = nullptr;
    QLabel* Label29_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QLabel* ProdHeat_ = nullptr;
    QWidget* Solarcollector_ = nullptr;
    std::array<QLineEdit*, 26> HPtext_{};
    QCheckBox* SellEl_ = nullptr;
    QLabel* Solartext_ = nullptr;
    QComboBox* COPmenyLista_ = nullptr;
    QLineEdit* Efficiency_ = nullptr;
    std::array<std::array<QCheckBox*, 4>, 4> Prior_{};  // level 1..3, consumer 1..3
    std::array<QGroupBox*, 4> PriorSimFrame_{};          // rows 1..3
    std::array<QLabel*, 2> ImageSplit_{};
    std::array<QLabel*, 3> ImageNoSplit_{};
    QLabel* ImageOff_ = nullptr;
    QGroupBox* ModeFrame_ = nullptr;
    QStackedWidget* priorStack_ = nullptr;
    QLabel* Infotext45_ = nullptr;
    QWidget* SolarCells_ = nullptr;
    std::array<QCheckBox*, 2> SolarCell_{};
    std::array<QRadioButton*, 4> WorkMode_{};
    std::array<QCheckBox*, 3> DayAcc_{};
    PriorPage priorPage_;
    QLineEdit *FuelName_ = nullptr, *FuelNameShort_ = nullptr, *FuelEnergy_ = nullptr, *FuelCO2_ = nullptr,
              *FuelPrice_ = nullptr;
    QComboBox* FuelSort_ = nullptr;
    QComboBox* FuelMenyLista_ = nullptr;
    QStackedWidget* fuelStack_ = nullptr;
    QWidget* NoFuel_ = nullptr;
    QPushButton* fetch_ = nullptr;
    QLabel *FuelEnergySort_ = nullptr, *FuelNrIn_ = nullptr, *FuelPriceLabel_ = nullptr, *FuelPriceSort_ = nullptr;
    QCheckBox* UseOwnFuelName_ = nullptr;
    QGroupBox* SelectFuel_ = nullptr;
    QListWidget* StdFuels_ = nullptr;
    QCheckBox* ShowAll_ = nullptr;
    QLabel* HelpLine_ = nullptr;
    QPushButton* SelectThis_ = nullptr;
    FuelPickList pickList_;
    QuickCopTest quickTest_;
    std::array<QLabel*, DetailRows + 1> DetailDataLabel_{};
    std::array<QLineEdit*, DetailRows + 1> DetailDataText_{};
    std::array<QLabel*, DetailRows + 1> DetailDataSort_{};
    QGroupBox* VPPic_ = nullptr;
    QGroupBox* SysTempPic_ = nullptr;
    QWidget* sysTempCurve_ = nullptr;
    bool quickTestRunning_ = false;
    bool quickTestShowing_ = false;
    std::array<QLineEdit*, QuickCopTest::Boxes> res_{};
    std::array<QPushButton*, 2> VPTest_{};
    std::array<QGroupBox*, 2> Res_S_{};
    QLabel* HPTestText_ = nullptr;
    bool pickFilling_ = false;
    // What the pick's preview changes, as it was when the pick opened: Cancel puts it back.
    struct FuelPickSaved {
        int sortRow = -1;
        QString energy, sort, price, sortAgain, energyCaption;
        int taxeOption = -1;
    } fuelPickSaved_;
    std::array<QRadioButton*, 2> TaxeOption_{};
    QPushButton* TaxaEdit_ = nullptr;
    QComboBox* SysTempMenyLista_ = nullptr;
    QGroupBox* SelectANewUnitPic_ = nullptr;
    QWidget* unitPanel_ = nullptr;
    QPushButton* addOk_ = nullptr;
    QPushButton* windowOk_ = nullptr;
    QListWidget* SelectANewUnitTypelist_ = nullptr;
    QLineEdit* SelectANewUnitText_ = nullptr;
    QListWidget* SelectANewUnitReorder_ = nullptr;
    std::array<QRadioButton*, 2> SelectANewUnitPrioritet_{};
    QPushButton* TestHP_ = nullptr;
    std::array<QPushButton*, 2> VPTest2_{};
    QWidget* VPTest2Pic_ = nullptr;
    std::array<QLabel*, 31> ResVPt_{};
    std::array<QLabel*, 25> ResVPtp_{};
    QPushButton *SaveEdits_ = nullptr, *DisscardEdits_ = nullptr, *Update_ = nullptr, *SetStd_ = nullptr;
    QLineEdit *SolarArea_ = nullptr, *RiktningDegree_ = nullptr, *InclinationDegree_ = nullptr;
    QComboBox* Sheild_ = nullptr;
    QPushButton *SheildSet_ = nullptr, *TestSolarcolectorkn_ = nullptr, *PrinSolar_ = nullptr;
    std::array<QLabel*, 10> TestResLabel_{}, TestRes_{}, TestResSort_{};
    QWidget *Picture2_ = nullptr, *Picture3_ = nullptr;
    QLabel *FrontT_ = nullptr, *BackT_ = nullptr;
};

}  // namespace kr7
