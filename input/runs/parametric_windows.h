// The two parametric study windows: one building parameter, or one parameter of a heat-production
// unit, varied from a minimum to a maximum in steps. Every step is calculated on a copy of the open
// project, side by side, so the project is never changed and needs no restoring; the results go into
// the study's table, its chart and, on request, a workbook.
#pragma once

#include "runs/parametric/parametric.h"

#include <QDialog>
#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>
#include <utility>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace kr7 {

class BackgroundRun;
class NumberFields;
class Primärenergi;
class ProjectModel;
class Prompt;
class Texts;
struct CalcResultSets;
namespace charts {
class BarChartView;
}

// One step to calculate: a copy of the project, the step's factors and, for the unit study, the heat
// model with the step's parameter value.
struct ParametricCase {
    std::unique_ptr<ProjectModel> project;
    parametric::ParamCorrections corrections;
    std::shared_ptr<Primärenergi> heat;
};
// What a step gave; empty when it could not be calculated.
struct ParametricStep {
    std::shared_ptr<CalcResultSets> results;
    std::shared_ptr<Primärenergi> heat;
};

struct ParametricContext {
    Prompt& prompt;
    const Texts& texts;
    std::function<const ProjectModel&()> project;
    std::function<int()> dayType;
    // Calculates the steps, off the window thread: reads only what stays fixed while the modal study is
    // open, stops early when `cancel` is set (the steps not reached stay empty), tells its progress and
    // hands over each step as it ends (on the thread that ran it, in no particular order).
    std::function<std::vector<ParametricStep>(std::vector<ParametricCase>, const std::atomic<bool>* cancel,
                                              std::function<void(int percent)> progress,
                                              std::function<void(std::size_t index, const ParametricStep&)> stepDone)>
        run;
    // Shows a written workbook (may be empty).
    std::function<void(const QString& path)> openDocument;
    QString folder;
    // Calculates the open project once more, as it stands, naming the run by `origin`: after a building
    // study the project's results are those of the project as it stands. With `resultBar` the run is
    // kept as a result bar, as the main window's recalculation is; the unit study's runs keep none.
    std::function<void(const QString& origin, bool resultBar)> recalculate;
};

// The hooks of the window by name and whether each is set; the program sets every one.
inline std::vector<std::pair<const char*, bool>> HookStates(const ParametricContext& c)
{
    return {{"project", bool(c.project)},
            {"dayType", bool(c.dayType)},
            {"run", bool(c.run)},
            {"openDocument", bool(c.openDocument)},
            {"recalculate", bool(c.recalculate)}};
}

// Shared by both windows: the range boxes, the step count and the chart.
class ParametricWindow : public QDialog {
public:
    const parametric::ResultTable& table() const { return table_; }
    std::vector<float> steps() const;
    // EXCEL: the study's sheet written where the user says, then shown; false after a message or cancel.
    bool EXCEL_Click();
    // Stop: the running study ends after the steps under way; the rest stay at 0.
    void Stop_Click();
    // The study's run, which goes on after Draw returns.
    BackgroundRun& background() { return *run_; }
    // While a run goes on the window closes neither by Cancel nor by its close box.
    void reject() override;

public:
    // What the window works with.
    const ParametricContext& context() const { return c_; }

protected:
    ParametricWindow(ParametricContext context, int caption, QWidget* parent);
    ~ParametricWindow() override;
    void showEvent(QShowEvent* event) override;
    void addRange(QGridLayout* grid, int row);
    // A window loaded afresh: the range boxes hold their first texts again and the tables are empty
    // until the load builds them.
    void loadRange();
    void fitChoicesToTheirTexts();
    // The chart and the buttons below it; the range boxes call rangeChanged.
    void addChartAndButtons(QVBoxLayout* top, const std::function<void()>& draw, const std::function<void()>& rangeChanged);
    void showTable();
    // The table the chart shows, and the one the export writes.
    virtual const parametric::ResultTable& shownTable() const { return table_; }
    virtual const parametric::ResultTable& exportTable() const { return shownTable(); }
    // The legend's name of a table's series in column k, and the value axis's title with its unit.
    virtual QString seriesCaption(const parametric::ResultTable& table, int k) const { return table.at(0, k).toString(); }
    virtual QString valueAxisTitle() const { return {}; }
    float value(QLineEdit* box) const;
    // False, after telling so, when the range has more steps than a study takes.
    bool stepsAccepted() const;
    // What a step gave, written into its row of the tables; on the window thread.
    using StepFill = std::function<void(std::size_t index, const ParametricStep&)>;
    // Starts the steps' calculation. As steps end, `fill` takes them in step order (a step waits for
    // the ones before it) and the chart is redrawn; at the end it takes every step once more from the
    // run's own outcome, so the figures shown last are those of the whole run.
    // `ended`, when given, runs once the run is over, stopped or not.
    void startRun(std::vector<ParametricCase> cases, StepFill fill, std::function<void()> ended = {});
    // A step has ended: fills and shows every step now in, up to the first one still running.
    void stepIn(int index);
    void closeEvent(class QCloseEvent* event) override;
    virtual QString exportName() const = 0;
    virtual QString exportUnit() const = 0;
    // The export's column headings, one per result column it writes from column B on: "Producerad
    // energi" over every series of the table.
    virtual QStringList exportCaptions() const;
    // The quantities the export's columns hold, named in the row under their unit; none by default.
    virtual QStringList exportQuantities() const { return {}; }

    ParametricContext c_;
    NumberFields* fields_ = nullptr;
    QLineEdit* ParamMin = nullptr;
    QLineEdit* ParamMax = nullptr;
    QLineEdit* ParamStep = nullptr;
    QComboBox* Diagrphsel = nullptr;
    charts::BarChartView* ParamChart = nullptr;
    QPushButton* Draw = nullptr;
    QPushButton* Stop = nullptr;
    QPushButton* EXCEL = nullptr;
    QPushButton* Cancel = nullptr;
    QProgressBar* Progress = nullptr;
    BackgroundRun* run_ = nullptr;
    parametric::ResultTable table_;
    // The run going on: the steps handed over so far (each written once, by the thread that ran it,
    // before it is reported), which of them are in, and how many are filled in.
    std::shared_ptr<std::vector<ParametricStep>> arrived_;
    std::vector<bool> in_;
    std::size_t filled_ = 0;
    // The controls a run disables (all but Stop), given back when it ends.
    std::vector<QPointer<QWidget>> lockedDuringRun_;
    StepFill fill_;
};

class ParametricstudiesGenerell : public ParametricWindow {
public:
    explicit ParametricstudiesGenerell(ParametricContext context, QWidget* parent = nullptr);
    void Form_Load();
    void RitaRutor();
    // Rita: every step calculated; false when the range has no positive step.
    bool Draw_Click();
    // The kind of analysis: the first offers the choice of a system when there are several.
    void Analys_Click();
    void SystemNr_Change_ValueChange(int index);
    const parametric::ResultTable& second() const { return second_; }
    // The system chosen in SystemNr (its list index), -1 while none is chosen.
    int chosenSystem = -1;

private:
    QString exportName() const override;
    QString exportUnit() const override;
    // The sum displays show the second table; the export always writes the result table.
    const parametric::ResultTable& shownTable() const override;
    const parametric::ResultTable& exportTable() const override { return table_; }
    QStringList exportQuantities() const override;
    QString seriesCaption(const parametric::ResultTable& table, int k) const override;
    QString valueAxisTitle() const override;
    QComboBox* Analys = nullptr;
    QLabel* AnalysLabel_1 = nullptr;
    QComboBox* SystemNr = nullptr;
    QComboBox* Variablelista = nullptr;
    QLabel* Sortdescr = nullptr;
    QLabel* Actval = nullptr;
    parametric::ResultTable second_;
};

class ParametricstudiesPrimHeat : public ParametricWindow {
public:
    explicit ParametricstudiesPrimHeat(ParametricContext context, QWidget* parent = nullptr);
    void Form_Load();
    void RitaRutor();
    void Variablelista_Click();
    // The chosen unit's parameters, and for a solar collector its three displays in Diagrphsel.
    void Analys_Click();
    bool Draw_Click();
    const parametric::ResultTable& second() const { return second_; }
    int chosenUnit = 1;
    int chosenParameter = 1;

private:
    QString exportName() const override;
    QString exportUnit() const override;
    QString valueAxisTitle() const override;
    const parametric::ResultTable& shownTable() const override { return display_ == 1 ? second_ : table_; }
    // A collector's displays write as many columns as they give, at most six, under "Producerad energi"
    // (its own energy and the added display their first one); the run of another unit every ticked output
    // under its name, so that the sheet holds what the run gave.
    QStringList exportCaptions() const override;
    QComboBox* Analys = nullptr;
    QWidget* NoDo = nullptr;
    QComboBox* SystemNr = nullptr;
    QComboBox* Variablelista = nullptr;
    QLabel* Selectedsys = nullptr;
    QLabel* Actval[2] = {};
    QLineEdit* ParamValue = nullptr;
    QLabel* Sortdescr = nullptr;
    QCheckBox* ShowOption[4] = {};
    QWidget* NoStud = nullptr;
    int outputs_ = 0;
    // The solar collector's display of the last run (0 its own energy, 1 every unit's, 2 every unit's
    // added up); -1 after a parameter run.
    int display_ = -1;
    parametric::ResultTable second_;
};

}  // namespace kr7
