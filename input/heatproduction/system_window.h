// The heat-production system window: the number of primary heat sources, each unit's properties in a
// simple or an advanced panel, and the supply and return temperature curves of the radiator and the
// ventilation circuit and the hot-water supply temperature. It edits a working copy of the project's
// heat-production model; Ok puts the copy in the model's place in one step, Cancel and the title bar's
// close drop it. Panels open over the window, and while one is open the rest of the window waits.
#pragma once

#include "core/base/array.h"
#include "core/base/prompt.h"
#include "model/heatproduction/primar_energi.h"

#include <QDialog>

#include <array>
#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedLayout;

namespace kr7 {

class NumberFields;
class PriorityList;
class SupplyCurveChart;
class Systemprint;
class PrimärEnergiUnits;
class Prompt;
class Texts;
class UnitPanel;

struct SystemWindowContext {
    Prompt& prompt;
    const Texts& texts;
    // The project's heat-production model.
    std::function<Primärenergi&()> heat;
    // The folder of the stored heat-plant units (*.kr7heatp).
    std::function<QString()> heatPlantFolder;
    // The model was replaced by the window's copy: the project has changed.
    std::function<void()> stored;
    // A whole calculation of the project with the given model on tables of its own, the project's results
    // untouched; the model comes back with the run's energies. solar false asks to reuse the last solar gains,
    // which the program works out afresh all the same.
    std::function<bool(std::shared_ptr<Primärenergi>& model, bool solar)> calculate;
    // The project's own calculation with the given model, its results shown in the results window.
    std::function<void(const Primärenergi& model)> recalculate;
    // The heat-pump selection window, without blocking (may be empty: the button waits for a later
    // version).
    std::function<void()> selectHeatPump = {};
};

class System : public QDialog {
public:
    explicit System(SystemWindowContext context, QWidget* parent = nullptr);
    ~System() override;

    // Start-up: a fresh working copy of the project's model, the unit list, the unit count, the system
    // option and the advanced box.
    void Form_Load();

    Primärenergi& Working() { return *work_; }
    const PrimärEnergiUnits& TestUnit() const { return *test_; }
    PriorityList& priority();
    int CurrentUnit() const { return current_; }

    // The system option: 0 one source, 1 two sources, 2 any number; any other index hides the tables.
    void SystemOption_Click(int index);
    void Advanced_Click();
    // Opens unit n in the panel its Advance flag names.
    void OpenSystem(int n);
    void UnitOptionSet_Click(int index);
    void UnitOptionOk_Click();
    void UnitOptionOkSim_Click();
    void UnitOptionCancel_Click();
    // Fills the advanced panel from the current unit.
    void UnitOptionSets_Click();
    // The switch between the simple and the advanced panel; the designation, fuel, fuel unit and
    // efficiency go along.
    void Avancerat_Click();
    void simple_Click();
    // The simple panel's efficiency unit after a change of its fuel unit: "kW/" and the unit.
    void FuelSortsim_Change();
    // The test unit takes over what the advanced panel holds, and the power curve (TestPC) or the
    // efficiency curve (TestEC) is evaluated at the test box's x; the working copy stays as it is.
    void TestPC_Click();
    void TestEC_Click();
    // The unit choice of the base-load (0) and peak-load (1) rows: "Nytt" opens the unit in the advanced
    // panel, a stored unit is read into it first.
    void Change_Click(int index);
    void BaseEnergyProd_Click();
    void ChangeOk_Click();
    void ChangeCancel_Click();
    // Fetches a stored heat-plant unit into the current unit; stores the current unit in a file.
    void LoadPrimSource_Click();
    void SavePrimSource_Click();
    // Applies the unit count of the box (1..25); a count the model cannot hold is refused with a message.
    bool UnitNr_Change();
    void Framledninsopt_Click(int index);
    void FramLedningsBryt_Change();
    void VScroll2_Change();
    void FramledningOk_Click();
    // Redraws the curve panel's chart from its boxes and the working table.
    void DrawFramledning();
    // The page of the supply and return curves of both circuits and the hot-water supply temperature.
    void PrintBuild_Click();
    Systemprint* printPage() const { return printPage_.get(); }
    void FramledningCancel_Click();
    void FramWaterOk_Click();
    void FramWaterCancel_Click();
    void OkGen_Click();
    void Cancelgen_Click();
    // Calculates with the working copy and fills table 1, 2 or 3; any other index does nothing.
    void Update_Click(int index);
    // Fills the lower block of the many-unit table with the unit its selector names.
    void SelSys3_Change();
    void DayAndNight_Click();
    void SamePrimEnergi_Click();
    // Swaps units 1 and 2 of the working copy.
    void ChangeSys_Click();
    // The project's calculation with the working copy, then a fresh start from the project's model.
    void Command1_Click();

    // A label of energy table 1..3 by its number; nullptr where the table has none.
    QLabel* tableText(int table, int index) const;

    // The working table of the curve panel (quantity 1..3, point -1..256).
    float pFRCurvTemp(int quantity, int point) const { return curve_(quantity, point); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Moves the window back onto its screen where it has grown past the screen's edge.
    void keepOnScreen();
    void testCurve(bool power);
    void build();
    FileChoice heatPlantChoice(int title) const;
    QWidget* buildMain();
    QWidget* buildTable(int table, QWidget* parent);
    void fillBlock(int table, int firstCell, int unit, bool plain);
    void applySolarRule(int table, int unit, bool lowerBlock);
    QWidget* buildSimplePanel();
    QWidget* buildAdvancedPanel();
    QWidget* buildCurvePanel();
    QWidget* buildWaterPanel();
    void showPanel(QWidget* panel);
    void relayout();
    void hidePanel();
    // The system option a unit panel's OK applies again.
    int optionAfterUnitOk() const;
    // The unit the many-unit table's lower block shows: the number in its selector box, nearest whole
    // number (a half to the even one), no larger than the unit count and at least 1.
    int lowerBlockUnit() const;
    void showReturnColumn();
    // The number of break points of the curve panel.
    int breakCount() const;
    void writeCurveRow(int row);
    void readCurveBox(QLineEdit* box, int quantity, int row);
    // The unit of the working copy, made new when the copy has none.
    PrimärEnergiUnits& unitAt(int n);
    // Reads a heat-plant unit file into unit n; false (the unit unchanged) when it cannot be read.
    bool fetchInto(int n, const QString& path);
    // Shows or hides a panel's fuel row under its cover "Sort, se system 1".
    void coverFuel(bool covered);

    SystemWindowContext c_;
    std::shared_ptr<Primärenergi> work_;
    std::unique_ptr<PrimärEnergiUnits> test_;
    int current_ = 1;
    int circuit_ = 0;
    Array<float, 2> curve_{{1, 3}, {-1, 256}};
    bool loading_ = false;

    QStackedLayout* pages_ = nullptr;
    QWidget* main_ = nullptr;
    QCheckBox* Advanced_ = nullptr;
    QWidget* SystemFrame_ = nullptr;
    QWidget* Building_ = nullptr;
    std::array<QRadioButton*, 3> SystemOption_{};
    QLineEdit* UnitNr_ = nullptr;
    QCheckBox* SamePrimEnergi_ = nullptr;
    std::array<QWidget*, 3> tables_{};
    std::array<std::map<int, QLabel*>, 3> tableText_;
    QCheckBox* DayAndNight_ = nullptr;
    QLineEdit* SelSys3_ = nullptr;
    QScrollBar* SelSys3Scroll_ = nullptr;
    QListWidget* BaseEnergyProd_ = nullptr;
    QWidget* Simples_ = nullptr;
    QWidget* ChangeFrame_ = nullptr;
    QPushButton* ChangeOk_ = nullptr;

    QWidget* simple_ = nullptr;
    QLabel* idtext0_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* fuel_ = nullptr;
    QLineEdit* SEffisim_ = nullptr;
    QLabel* hidesort0_ = nullptr;
    QLabel* fuelSortSimL_ = nullptr;
    QLineEdit* fuelSortSim_ = nullptr;
    QLabel* SEffisiml_ = nullptr;

    QWidget* advanced_ = nullptr;
    QLabel* idtext1_ = nullptr;
    UnitPanel* unitPanel_ = nullptr;

    QWidget* curvePanel_ = nullptr;
    QLabel* Namv_ = nullptr;
    std::array<QLineEdit*, 3> OutDTemp_{}, FramTemp_{}, ReturTemp_{};
    std::array<QLabel*, 3> FrLeLabel_{};
    std::array<QLabel*, 9> Sort_{};
    QLabel* ReturC_ = nullptr;
    QFrame* Line2_ = nullptr;
    QLabel* Snnr_ = nullptr;
    QScrollBar* VScroll2_ = nullptr;
    QLineEdit* FramLedningsBryt_ = nullptr;
    QCheckBox* LowConst_ = nullptr;
    QCheckBox* HighConst_ = nullptr;
    QCheckBox* ReturShow_ = nullptr;
    SupplyCurveChart* MyChartFra_ = nullptr;
    std::unique_ptr<Systemprint> printPage_;

    QWidget* waterPanel_ = nullptr;
    QLineEdit* FramWater_ = nullptr;

    NumberFields* fields_ = nullptr;
    NumberFields* simpleFields_ = nullptr;
    NumberFields* advancedFields_ = nullptr;
    NumberFields* curveFields_ = nullptr;
    NumberFields* waterFields_ = nullptr;
    NumberFields* testFields_ = nullptr;
    float simpleEffi_ = 0;
    float water_ = 0;
};

}  // namespace kr7
