// The two parametric study windows: one building parameter, or one parameter of a heat-production
// unit, varied from a minimum to a maximum in steps. Every step is calculated on a copy of the open
// project, side by side, so the project is never changed and needs no restoring; the results go into
// the study's table, its chart and, on request, a workbook.
#pragma once

#include "runs/parametric/parametric.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kr7 {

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
    std::function<std::vector<ParametricStep>(std::vector<ParametricCase>)> run;
    // Shows a written workbook (may be empty).
    std::function<void(const QString& path)> openDocument;
    QString folder;
};

// Shared by both windows: the range boxes, the step count and the chart.
class ParametricWindow : public QDialog {
public:
    const parametric::ResultTable& table() const { return table_; }
    std::vector<float> steps() const;
    // EXCEL: the study's sheet written where the user says, then shown; false after a message or cancel.
    bool EXCEL_Click();

protected:
    ParametricWindow(ParametricContext context, int caption, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    void addRange(class QGridLayout* grid, int row);
    // The chart and the buttons below it; the range boxes call rangeChanged.
    void addChartAndButtons(class QVBoxLayout* top, const std::function<void()>& draw, const std::function<void()>& rangeChanged);
    void showTable();
    float value(QLineEdit* box) const;
    virtual QString exportName() const = 0;
    virtual QString exportUnit() const = 0;
    virtual int exportColumns() const = 0;

    ParametricContext c_;
    NumberFields* fields_ = nullptr;
    QLineEdit* ParamMin = nullptr;
    QLineEdit* ParamMax = nullptr;
    QLineEdit* ParamStep = nullptr;
    QComboBox* Diagrphsel = nullptr;
    charts::BarChartView* ParamChart = nullptr;
    parametric::ResultTable table_;
};

class ParametricstudiesGenerell : public ParametricWindow {
public:
    explicit ParametricstudiesGenerell(ParametricContext context, QWidget* parent = nullptr);
    void Form_Load();
    void RitaRutor();
    // Rita: every step calculated; false when the range has no positive step.
    bool Draw_Click();

private:
    QString exportName() const override;
    QString exportUnit() const override;
    int exportColumns() const override { return 1; }
    QComboBox* Analys = nullptr;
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
    bool Draw_Click();
    int chosenUnit = 1;
    int chosenParameter = 1;

private:
    QString exportName() const override;
    QString exportUnit() const override;
    int exportColumns() const override { return outputs_; }
    QComboBox* SystemNr = nullptr;
    QComboBox* Variablelista = nullptr;
    QLabel* Selectedsys = nullptr;
    QLabel* Actval[2] = {};
    QLineEdit* ParamValue = nullptr;
    QLabel* Sortdescr = nullptr;
    QCheckBox* ShowOption[4] = {};
    QWidget* NoStud = nullptr;
    int outputs_ = 0;
};

}  // namespace kr7
