// The scenario window: twelve count rows (climates, type buildings, parameter variants, scenario
// steps) with their estimates, the variant panels of the building stock's shares and factors, the
// quality of the calculation and the run, which calculates every case on a copy of its type building
// with the scenario climate, side by side, and shows a bar and a line per case. The open project is
// never changed.
#pragma once

#include "core/ui/form_translation.h"
#include "runs/scenario/scenario.h"

#include <QColor>
#include <QDateTime>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>
#include <utility>

class QButtonGroup;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;

namespace kr7 {

class BackgroundRun;
class NumberFields;
class Prompt;
class Texts;
class TypeBuildingGrid;

// What one case of a run gave.
struct ScenarioCaseValue {
    bool calculated = false;
    double value = 0;        // TotalHeat, whole day, Wh/m²
    QString climateName;
};

// A scenario's calculation, prepared on the window thread (its files read), run off it: fills `values`
// (sized to the cases) by case index, tells `caseDone(i)` on the calculating thread as soon as values[i]
// holds, and starts no case once `cancel` is set.
using ScenarioJob = std::function<void(std::vector<ScenarioCaseValue>& values, const std::atomic<bool>* cancel,
                                       const std::function<void(std::size_t)>& caseDone)>;

struct ScenarioContext {
    Prompt& prompt;
    const Texts& texts;
    // The program's variant table, which outlives the window.
    scenario::VariantTable& variants;
    // Prepares the calculation of the cases (quality 1 or 2: ScenarioQualityLevel 2 or 0). A type
    // building that cannot be read is told in `problems` and its cases are left uncalculated.
    std::function<ScenarioJob(const std::vector<scenario::Case>& cases, int qualityLevel, QStringList& problems)> prepare;
    // The open project's year result in memory (quality 0), with its climate's name.
    std::function<ScenarioCaseValue()> inMemory;
    // Seconds of one calculation of the open project, measured (may be empty).
    std::function<double()> measure;
    // The energy-supply editor on the window's spare heat-supply model (may be empty).
    std::function<void()> energySupply;
    // Where the run's output file SENARIO_KR7.txt goes.
    QString tempFolder;
    // Gives the main window its menus and the results window back when a run starts (may be empty).
    std::function<void()> unlockMenus = {};
    // The clock of the run's elapsed and remaining times (may be empty: the computer's).
    std::function<QDateTime()> now = {};
    // The window it stays in front of (may be empty): the main window, not the launcher that opens it
    // and closes at once.
    QWidget* owner = nullptr;
};

// The hooks of the window by name and whether each is set; the program sets every one of those it must.
inline std::vector<std::pair<const char*, bool>> HookStates(const ScenarioContext& c)
{
    return {{"prepare", bool(c.prepare)},
            {"inMemory", bool(c.inMemory)},
            {"measure", bool(c.measure)},
            {"energySupply", bool(c.energySupply)}};
}

// The bar chart of the cases: one red bar per case, a blue line before each climate and a light grey
// one before each type building after the first.
class ScenarioBars : public QWidget {
public:
    explicit ScenarioBars(QWidget* parent = nullptr);
    void clear(int total);
    void add(double value);
    void climateLine();
    void buildingLine();
    const std::vector<double>& values() const { return values_; }
    // The lines: where (the number of bars before each) and in which colour.
    const std::vector<std::pair<int, QColor>>& lines() const { return lines_; }
    // The title of the value axis, which says the quantity and its unit.
    void setValueTitle(const QString& title);
    const QString& valueTitle() const { return valueTitle_; }
    // The plotting area inside the axes, in the widget's pixels.
    QRectF plotArea() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString valueTitle_;
    int total_ = 1;
    std::vector<double> values_;
    std::vector<std::pair<int, QColor>> lines_;
};

class Scenario : public QWidget, public LanguageFollower {
public:
    explicit Scenario(ScenarioContext context, QWidget* parent = nullptr);
    ~Scenario() override;

    // The counts as the boxes hold them, each its text's leading number (a comma ends it; a box
    // without one counts 0).
    scenario::Counts counts() const;
    void setCount(int row, const QString& text);
    // The count change of a row: the estimate texts and the row's variant button.
    void Paramv_Change(int row);
    // The panel of row k + 2: the variant panel of the row's count (0 to 5), or for the primary heating
    // systems (k = 8) the split of the energy generation.
    void PrimRoul_Click(int k);
    // Standard values typed into panel n (6: the energy-generation panel, which has none yet).
    void StandardValue_Click(int n);
    // Panel n stored into the variant table's current row and closed; Cancel only closes it.
    void PrimTrim_Ok_Click(int n);
    void PrimTrim_Cancel_Click(int n);
    void PrimTrimEG_Ok_Click();
    void PrimTrimEG_Cancel_Click();
    void one_Click();
    // Starts the run, which goes on after Calc returns; false when the counts were refused.
    bool Calc_Click();
    BackgroundRun& background() { return *run_; }
    void CancelCalc_Click();
    // The building stock over the window, with the grid filled from the counts of climates and type
    // buildings; Ok and Cancel only close it.
    void SetSize_Click();
    void Stock_Ok_Click();
    void Stock_Cancel_Click();
    // The run's grid over the whole window, laid out for the counts; Hide closes it.
    void ReDraw_1_Click();
    void Hide_1_Click();
    TypeBuildingGrid& grid() { return *grid_; }
    // A language chosen while the window is open: the texts it composes itself, the last run's list
    // and progress text among them, in that language; the figures stay.
    void followLanguage() override;
    int CurrentVariantRow = 0;
    double SecondsPerRun = 0.15;

protected:
    void showEvent(QShowEvent* event) override;
    // While a run goes on the window stays open; Avbryt beräkning stops it. Closed, the window is as
    // freshly opened the next time: the design counts, no run shown, and a new time measurement.
    void closeEvent(QCloseEvent* event) override;

public:
    // What the window works with.
    const ScenarioContext& context() const { return c_; }

private:
    // Case i of the run in the bars, the list, the progress bars and the indicators, in case order.
    void showCase(std::size_t i);
    void endRun();
    // Shows a progress or closing text of the run and keeps how it is composed.
    void showProgress(std::function<QString(const Texts&)> text);
    // The window's fields as the design gives them.
    void unload();
    void paint(QWidget* indicator, const QColor& colour);
    QDateTime now() const;
    // The window grown to what its panels need and moved, as far as the screen allows, to lie wholly on
    // it.
    void fitToScreen();
    // The grid in one of the two panels, and that panel over the window.
    void showGridIn(QWidget* page, QVBoxLayout* area);
    // The counts of climates and type buildings for the grid; false after the message that they are
    // more than it shows.
    bool gridCounts(int& climates, int& buildings);
    ScenarioContext c_;
    QStackedLayout* pages_ = nullptr;
    QWidget* mainPage_ = nullptr;
    QWidget* stockPage_ = nullptr;
    QWidget* TypicalBuilding_Split = nullptr;
    QVBoxLayout* stockGridArea_ = nullptr;
    QVBoxLayout* splitGridArea_ = nullptr;
    QVBoxLayout* gridArea_ = nullptr;
    TypeBuildingGrid* grid_ = nullptr;
    NumberFields* fields_ = nullptr;
    std::vector<QLineEdit*> Paramv;
    std::vector<QPushButton*> PrimRoul;
    QPushButton* EDITBulid = nullptr;
    QLabel* Restext[3] = {};
    QButtonGroup* quality_ = nullptr;
    void panelTexts();
    QVBoxLayout* outer_ = nullptr;
    QGroupBox* PrimTrimPanel[6] = {};
    QLabel* PrimTrimHead[6] = {};
    QLabel* PrimTrimId[6] = {};
    std::vector<QLineEdit*> Part = std::vector<QLineEdit*>(15), Trim = std::vector<QLineEdit*>(15);
    QGroupBox* PrimTrimPanelEG = nullptr;
    std::vector<QLineEdit*> EGPart, EGTrim1, EGTrim2;
    std::vector<QComboBox*> EGType;
    QWidget* ResultView = nullptr;
    ScenarioBars* Staple = nullptr;
    QListWidget* ResList = nullptr;
    QProgressBar* MYl[2] = {};
    std::vector<QWidget*> ClimateTypeShow, BuildingTypeShow;
    // "Waiting for the calculations to end", from a stop until the cases under way are done.
    QWidget* besked = nullptr;
    QPushButton* Calc = nullptr;
    QPushButton* Cancel = nullptr;
    BackgroundRun* run_ = nullptr;
    // The run going on: its cases, their values as they come, which are in, and how far the view is.
    scenario::Cases running_;
    scenario::CaseCounts counted_{};
    std::shared_ptr<std::vector<ScenarioCaseValue>> values_;
    std::vector<bool> in_;
    std::size_t shown_ = 0;
    std::int32_t j_ = 0, k_ = 0;
    int lastClimate_ = 0, lastBuilding_ = 0;
    QDateTime start_;
    QStringList problems_;
    // The progress or closing text of the run as last shown, composed again in another language.
    std::function<QString(const Texts&)> progressText_;
    bool StopFlag = true;
    bool measured_ = false;
};

}  // namespace kr7
