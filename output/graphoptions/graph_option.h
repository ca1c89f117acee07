// The report-diagram editor: one chart definition of the Word report generator and its legend styles,
// edited in tabs (axes, files, options, series, font) and shown live on a chart, saved as a report
// diagram file (*.KR7ReportDiagram). The report generator opens it on the diagram chosen in its list and
// hands it the report's variables, files and values; nothing goes back but the file the editor saves.
//
// Each group of controls has a focus flag: its handlers change the definition only while one of the
// group's controls has the focus, so that what the definition writes into the controls does not feed
// back into it.
#pragma once

#include "output/charts/chart_definition.h"
#include "output/charts/chart_editor_form.h"
#include "output/charts/legend_list.h"

#include "core/files/file_reader.h"
#include "core/ui/number_fields.h"

#include <QPoint>
#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QClipboard;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace kr7 {

namespace charts {
class ChartControl;
}

struct GraphOptionContext {
    Prompt& prompt;
    const Texts& texts;
    std::function<QString()> reportsFolder;
    // Asks for a colour; an invalid colour when the user cancels. Empty: the colour dialog.
    std::function<QColor(const QColor&)> chooseColour;
    // Where Copy Graph puts the chart. Empty: the system's clipboard.
    std::function<QClipboard*()> clipboard;
    // The folder a save starts in, for the folder it would start in: a folder of the program's own is
    // only read and gives the user's reports folder. Empty: every folder is written.
    std::function<QString(const QString& folder)> writableFolder = {};
};

class GraphOption : public QWidget, public ChartEditorForm {
public:
    explicit GraphOption(GraphOptionContext context, QWidget* parent = nullptr);
    ~GraphOption() override;

    // ---- The three objects of the window ----
    Graph& graph() { return *graph_; }
    void setGraph(std::unique_ptr<Graph> graph) { graph_ = std::move(graph); }
    Legends& legend() { return *legend_; }
    void setLegend(std::unique_ptr<Legends> legend) { legend_ = std::move(legend); }
    FileReader& fileReader() { return *reader_; }

    QString FileToLoad;
    std::int16_t ProgramStatus = 0;
    std::int16_t AxisStatus = 0, FileStatus = 0, SerieStatus = 0, FontStatus = 0, OptionStatus = 0, ChartOption = 0;

    // ---- The owner's data, handed on to the definition ----
    void SetVariablelistData(int index, const QString& text) { graph_->SetVariablelistData(index, text); }
    void SetVariableValue(int i, int j, const QString& value) { graph_->SetVariableValue(i, j, value); }
    QString GetVariableValue(int i, int j) const { return graph_->GetVariableValue(i, j); }
    void SetFileInfoText(int i, int j, const QString& text) { graph_->SetFileData(i, j, text); }
    void SetFilelistData(int index, const QString& text) { graph_->SetFilelistData(index, text); }
    void SetFileParameterData(int index, const QString& text) { graph_->SetFileParameterData(index, text); }
    void SetNameVariable(int index, const QString& text) { graph_->SetNameVariable(index, text); }

    // The set-up each opening runs: the font list, the option lists, the definition in the controls,
    // the chart drawn.
    void InitMe();
    // Reads the file into the reader, the definition and the legend list from it, and shows them. A
    // damaged file raises its error and leaves the definition and the legend list as they were.
    void LoadDiagram(const QString& path);
    // LoadDiagram, and for a damaged file one message that names it; false then.
    bool LoadDiagramReported(const QString& path);

    // ---- Commands ----
    void MNUNEW_Click();
    void mnuLoad_Click();
    void Mnusave_Click();
    void MnusaveAs_Click();
    void MNUEXIT_Click();
    void CopyGraph_Click();
    void MNUPreView_Click();
    void PrevCan_Click();
    void Legent_Click() override;
    void EditLegend_Click();
    void SerieColorEdit_Click();
    // A click on a tab's handle moves the tabs to the next corner of the window.
    void Miveg1_Click();
    // The tabs dragged by their handle: moved by the offset, as far as the window reaches.
    void moveTabsBy(const QPoint& offset);
    std::int16_t Corner = 0;
    // The chart drawn again from the definition.
    void Redraw();
    // Runs the work; an error it raises is shown as a message. False then.
    bool reported(const std::function<void()>& work);

    // The report diagram file of the last Save As; empty before one.
    const QString& currentFile() const { return currentFile_; }
    charts::ChartControl& outChart() { return *OutChart; }

    // ---- The form the definition shows itself in ----
    QWidget* findControl(const QString& name) override;
    const Texts& texts() const override { return ctx_.texts; }
    Prompt& prompt() override { return ctx_.prompt; }
    charts::ChartControl& mschart() override { return *MSChart; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyLanguage();
    void build();
    QWidget* buildAxisTab(int axis);
    QWidget* buildCatAxisTab();
    QWidget* buildFilesTab();
    QWidget* buildOptionsTab();
    QWidget* buildSeriesTab();
    QWidget* buildTextBoxTab();
    QWidget* buildFontTab();
    QWidget* buildPreview();
    void connectHandlers();
    // The controls of a focus-flag group.
    void joinGroup(QWidget* control, std::int16_t* flag);
    bool writeDiagram(const QString& path);
    int shownSerie() const;
    // The values of four number boxes; nothing while one of them holds no accepted value.
    std::optional<std::array<double, 4>> fourValues(const std::array<QLineEdit*, 4>& boxes) const;
    void storeSize();
    void storeScale();
    // The window made large enough to show the whole chart, within the screen.
    void fitChart(bool opening);

    GraphOptionContext ctx_;
    std::unique_ptr<Graph> graph_;
    std::unique_ptr<Legends> legend_;
    std::unique_ptr<FileReader> reader_;
    NumberFields fields_;
    QString currentFile_;

    QScrollArea* chartArea_ = nullptr;
    QWidget* canvas_ = nullptr;
    QSize fittedChart_;  // the chart's size when the window was last fitted to it
    charts::ChartControl* MSChart = nullptr;
    charts::ChartControl* OutChart = nullptr;
    QTabWidget* SSTab = nullptr;
    QHBoxLayout* body_ = nullptr;
    std::vector<QWidget*> handles_;
    QWidget* Preview = nullptr;

    // Axes.
    std::array<QCheckBox*, 3> useAxis_{};  // UsePrimAxis, UseSecAxis, UseCatAxis
    std::array<QWidget*, 2> axisHide_{};   // PrimAxisHide, SecAxisHide
    std::array<QWidget*, 2> axisValues_{};
    std::array<std::array<QLineEdit*, 4>, 2> axis_{};
    std::array<std::array<QCheckBox*, 4>, 2> axisAuto_{};
    QLineEdit* PAXinfo = nullptr;
    QCheckBox* AutoCatLabel = nullptr;
    QComboBox* TextOrientCatLabel = nullptr;
    // Files.
    QLineEdit* FileCount = nullptr;
    QComboBox* SelectedFile = nullptr;
    QComboBox* SelectedFileIndex = nullptr;
    QComboBox* DefStapleInfoChoise = nullptr;
    QLineEdit* DefStapleInfo = nullptr;
    // Options.
    QComboBox* GraphType = nullptr;
    QCheckBox* Stacking = nullptr;
    QCheckBox* Legent = nullptr;
    QComboBox* LegentList0 = nullptr;
    QPushButton* EditLegend = nullptr;
    std::array<QLineEdit*, 4> PictureboxSize{};
    std::array<QLineEdit*, 4> PictureBoxScale{};
    QCheckBox* ScaleAuto = nullptr;
    // Series.
    QLineEdit* SerieCount = nullptr;
    QComboBox* SelectedSerie = nullptr;
    QComboBox* VariableList = nullptr;
    QLineEdit* presentValue = nullptr;
    QComboBox* SerieInfo = nullptr;
    QLineEdit* SerieInfoText = nullptr;
    QLabel* SerieColor = nullptr;
    QCheckBox* SerieAutoColor = nullptr;
    QPushButton* SerieColorEdit = nullptr;
    // Font.
    QComboBox* FontNameList = nullptr;
    QLineEdit* GFontSize = nullptr;
    QCheckBox* GFontBold = nullptr;
    QCheckBox* GFontItalic = nullptr;
    QCheckBox* GFontUnderLine = nullptr;
    QCheckBox* GFontStrikeThrue = nullptr;
    // Data preview.
    std::array<QLineEdit*, 60> MT{};
    std::array<QLineEdit*, 10> lt{};
    std::array<QLabel*, 10> ltc{};

    std::map<QObject*, std::int16_t*> groups_;
};

// Opens the editor on a report diagram, as the report generator's Options button does: the file read
// into the editor's objects, the owner's data handed over, the set-up run and the window shown.
void OpenGraphOption(GraphOption& editor, const QString& diagramPath, const std::function<void(Graph&)>& handOver);

}  // namespace kr7
