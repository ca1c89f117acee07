// The legend editor of the report-diagram editor: the styles of the diagram's legend list, one edited at
// a time and shown on the editor's chart as it changes. OK takes the edited style into the list and
// makes it the chart's legend; Cancel and the close box give the list back as it was.
#pragma once

#include "output/charts/chart_editor_form.h"

#include "core/ui/number_fields.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kr7 {

class Graph;
class GraphOption;
class Legends;

class OptionLegend : public QDialog, public ChartEditorForm {
    Q_OBJECT
public:
    OptionLegend(GraphOption& owner, Legends& legends, Graph& graph, std::function<void()> redraw,
                 std::function<QColor(const QColor&)> chooseColour);
    ~OptionLegend() override;

    void LegentList_Click(int index);
    void Addlegend_Click();
    void SubLegend_Click();
    void LegendSet_Click();
    void LegendCancel_Click();
    void BackgroundColor_Click();

    QWidget* findControl(const QString& name) override;
    const Texts& texts() const override;
    Prompt& prompt() override;
    charts::ChartControl& mschart() override;

    void reject() override;

private:
    void build();
    // One setting of the present style changed: shown on the chart at once.
    void applyLive(const std::function<void()>& change);

    GraphOption& owner_;
    Legends& legends_;
    Graph& graph_;
    std::function<void()> redraw_;
    std::function<QColor(const QColor&)> chooseColour_;
    NumberFields fields_;
    bool showing_ = false;
    bool done_ = false;

    QComboBox* LegentList1 = nullptr;
    QGroupBox* Legent_def = nullptr;
    QLineEdit* LegendStyleName = nullptr;
    QComboBox* LegendHorzAlignment = nullptr;
    QComboBox* LegendOrientation = nullptr;
    QComboBox* LegendVertAlignment = nullptr;
    QComboBox* LegendLocationType = nullptr;
    QCheckBox* LegendWordWrap = nullptr;
    std::array<QLineEdit*, 4> scal{};
    QLineEdit* LegendFontName = nullptr;
    QLineEdit* LegendFontsize = nullptr;
    QCheckBox* LegendBackground = nullptr;
    QPushButton* LegendBackgroundColor = nullptr;
    QPushButton* SubLegend = nullptr;
    QPushButton* Addlegend = nullptr;
};

}  // namespace kr7
