// V_CAV_SFP_12: how the specific fan power (SFP) of the air-handling unit varies with the air flow. It
// edits the unit window's working copy of the curve settings (mode, limit, break flow) and its design
// flow, SFP and speed-control boxes; it draws the curve (SFPGraph) and tests the SFP at a chosen flow.
// OK and the two test buttons write into the unit window, which brings the values on with its own OK.
#pragma once

#include "core/ui/number_fields.h"

#include <QDialog>
#include <QPolygonF>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kr7 {

class Prompt;
class Texts;
class V_CAV;

// A nice axis for a positive value: its end, the step of its labels and of its grid.
struct SfpAxis {
    double end = 1, label = 1, grid = 0.1;
};
SfpAxis SfpNiceAxis(double v);

// The two legend lines of a chart.
struct SfpLegend {
    int legend[2] = {0, 0};   // language texts of the two legend lines (0: none)
    bool legendMark[2] = {false, false};  // the line begins with "(X)" or "( )" (mode 0 of a VAV system)
    bool legendChecked[2] = {false, false};
    bool legendBlank[2] = {false, false};  // the line ends with a blank (the first line of modes 4 and 5)
};

// What the chart shows: the axes, the curve (or line) in flow and SFP, and the tested point.
struct SfpChartData : SfpLegend {
    bool shown = false;
    SfpAxis x, y;
    QPolygonF curve;
    double testFlow = 0, testSfp = 0;
    // The language texts of the units written at the ends of the axes.
    int flowUnitText = 4602, sfpUnitText = 4612;
};

// The chart of a mode: flows in l/s m², SFP in kW/(m³/s). The test SFP is the curve's value at the
// test flow; a mode below 0, a design SFP or a design flow of 0 shows nothing.
SfpChartData SfpChart(int mode, int systemKind, float dimSfp, bool speedControl, float dimFlow, float testFlow,
                      float breakFlow, float limitSfp, const std::function<void(const QString&)>& unknownMode = {});

// A widget that draws the chart data it was last given.
template <class Data>
class SfpChartWidget : public QWidget {
public:
    SfpChartWidget(const Texts& texts, QWidget* parent) : QWidget(parent), texts_(texts) {}
    void setChart(Data chart)
    {
        chart_ = std::move(chart);
        update();
    }
    const Data& chart() const { return chart_; }

protected:
    const Texts& texts_;
    Data chart_;
};

class SfpGraph : public SfpChartWidget<SfpChartData> {
public:
    SfpGraph(const Texts& texts, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// The older window's chart: flow and SFP in percent of the design values, on a fixed scale.
struct SfpPercentChartData : SfpLegend {
    bool shown = false;
    QPolygonF curve;          // in percent
    double testPercent = 0;   // the test flow, % of the design flow (0: no test)
    double testSfpPercent = 0;
    double testSfp = 0;       // kW/(m³/s)
    float dimSfp = 0;
};

// The curve of a mode in percent: a design SFP or flow of 0 draws nothing and tests the design SFP.
// Below 25 % of the design flow in modes 4 and 5 the limit caps the whole SFP, not only the rise.
SfpPercentChartData SfpPercentChart(int mode, int systemKind, float dimSfp, bool speedControl, float dimFlow,
                                    float testFlow, float breakFlow, float limitSfp);

class SfpPercentGraph : public SfpChartWidget<SfpPercentChartData> {
public:
    SfpPercentGraph(const Texts& texts, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class V_CAV_SFP;

class V_CAV_SFP_12 : public QDialog {
public:
    // The unit window it edits, and the system kind of the day type the unit window shows.
    V_CAV_SFP_12(V_CAV& unit, int systemKind, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);
    ~V_CAV_SFP_12() override;

    // Fills the window from the unit window and shows it (not modal).
    void Show();
    // Draws the curve and sets TestSFP.
    void DrawCurve();

    float DimFlow = 0, DimSFP = 0, LimitSFP = 0, BreakFlow = 0, TestFlow = 0, TestSFP = 0;

private:
    void SelectSFPMode_Click();
    void dimChanged();
    void breakChanged();
    void TestFlöde_Change();
    void StoreSFPSettings(int what);
    float flowOf(QLineEdit* box, QComboBox* sort) const;

    V_CAV& unit_;
    int systemKind_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    bool loading_ = false;
    QComboBox* SelectSFPMode_ = nullptr;
    QCheckBox* FreqContr_ = nullptr;
    QLineEdit* DimFlow__ = nullptr;
    QComboBox* DimFlowSort_ = nullptr;
    QLineEdit* DimSFP__ = nullptr;
    QLabel* Label4_ = nullptr;
    QLineEdit* BreakSFP__ = nullptr;
    QLabel* godtalsort4_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLineEdit* BreakFlow__ = nullptr;
    QComboBox* BreakFlowSort_ = nullptr;
    QLabel* Flowinfo_[2] = {nullptr, nullptr};
    QLabel* Desc_[2] = {nullptr, nullptr};
    SfpGraph* SFPGraph_ = nullptr;
    QLineEdit* TestFlöde_ = nullptr;
    QComboBox* TestFlödeSort_ = nullptr;
    QLabel* TestResultat_ = nullptr;
    QLabel* HelpText_ = nullptr;
    std::unique_ptr<V_CAV_SFP> older_;
};

// V_CAV_SFP, the older fan-power window ("Äldre menyn"): the modes without "Konstant", the design flow
// and SFP taken from the unit window as they are, the chart in percent of them.
class V_CAV_SFP : public QDialog {
public:
    V_CAV_SFP(V_CAV& unit, int systemKind, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);

    void Show();
    void DrawCurve();

    float DimFlow = 0, DimSFP = 0, LimitSFP = 0, BreakFlow = 0, TestFlow = 0, TestSFP = 0;

private:
    void SelectSFPMode_Click();
    void SFPV1_Change();
    void TestFlöde_Change();
    void Ok_Click();
    void SaveTest_Click(int index);
    int modeCode() const;
    float flowOf(QLineEdit* box, QComboBox* sort) const;

    V_CAV& unit_;
    int systemKind_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    bool loading_ = false;
    int storedMode_ = 0;
    QComboBox* SelectSFPMode_ = nullptr;
    QCheckBox* FreqContr_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLineEdit* SFPV0_ = nullptr;
    QLabel* godtalsort4_ = nullptr;
    QLabel* Label6_ = nullptr;
    QLineEdit* SFPV1_ = nullptr;
    QComboBox* LowFlowSort_ = nullptr;
    QLabel* Flowinfo_[2] = {nullptr, nullptr};
    QLabel* Desc_[2] = {nullptr, nullptr};
    SfpPercentGraph* SFPGraph_ = nullptr;
    QLineEdit* TestFlöde_ = nullptr;
    QComboBox* TestSort_ = nullptr;
    QLabel* TestResultat_ = nullptr;
};

}  // namespace kr7
