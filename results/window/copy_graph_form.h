// The copy-graph window: the graph the results window shows (the energy or the power bar chart, or the
// result diagram of the current kind in one of six layouts), drawn again at a window size and in a font
// the user chooses, and handed on to the clipboard (as a chart object or as a picture) or to a picture
// file. Named size sets (font, window size, legend) are kept with the program settings; set 0 is the
// window's own from its last use. While the window is open the rest of the program waits for it.
#pragma once

#include <QFont>
#include <QMainWindow>

#include <memory>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QRadioButton;

namespace kr7 {

class MainModule;
class NumberFields;
class PictureBox;
class ProgramSettings;
class Prompt;
class Texts;
namespace charts {
class BarChartView;
}

struct CopyGraphContext {
    Prompt& prompt;
    const Texts& texts;
    ProgramSettings& settings;
    // The diagram state (kind, picture number), the diagram routines and the picture preparation.
    MainModule& module;
    // The results window's view: 1 energy bars, 2 power bars, 3 the result diagram, other nothing.
    std::function<int()> viewMode;
    // The results window's bar charts drawn on the given chart (automatic scale, unit).
    std::function<void(charts::BarChartView&, std::int32_t, std::int32_t)> drawEnergy;
    std::function<void(charts::BarChartView&, std::int32_t, std::int32_t)> drawPower;
    // The font dialog: the chosen font, nothing when cancelled.
    std::function<std::optional<QFont>(const QFont& current, QWidget* parent)> chooseFont;
};

class CopyGraphForm : public QMainWindow {
public:
    explicit CopyGraphForm(CopyGraphContext context, QWidget* parent = nullptr);
    ~CopyGraphForm() override;

    // Opening: the settings of set 0 into the controls and the diagram kind into its option, then drawn.
    void Form_Load();
    // Draws the current graph: a bar chart on the chart, a diagram on the picture.
    void DrawIt();
    // The current diagram kind on the picture in layout 1..6.
    void ScreenGraph(std::int16_t layout);

    void MNUCopy_Click();
    void MNUCopyBMP_Click();
    void MNUSaveAs_Click();
    void MNUOption_Click();
    void MNUCancel_Click();
    void FontBrows_Click();
    void TypeOfVarak_Click(int index);
    void OptionHolderOk_Click();
    void OptionHolderCancel_Click();
    void SaveData_Click();
    void LoadData_Click();
    void Deletedata_Click();
    void Storlekslista_Click();
    void Storlekslista_KeyUp();
    void SavePicOk_Click();
    void SavePicCancel_Click();

    PictureBox& Varak() { return *Varak_; }
    charts::BarChartView& Chart() { return *Chart_; }
    int SetIndex() const { return SetIndex_; }
    bool HoldSize() const { return HoldSize_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class SetMode { Save, Load, Delete };
    void build();
    void layoutPanels();
    void openSetPanel(SetMode mode);
    void fillSetList();
    QFont chosenFont() const;
    // The picture that the copy and the file take: the diagram when it is shown, else the chart.
    QImage shownPicture() const;
    void storeSlotZero();
    // The window's outer size in twips, and setting it from twips.
    std::pair<float, float> outerTwips() const;
    void setOuterTwips(float height, float width);
    SetMode setMode() const;

    CopyGraphContext c_;
    std::unique_ptr<NumberFields> fields_;
    bool HoldSize_ = true;
    bool SavedBW_ = false;
    std::int16_t SavedDiagramKind_ = 0;
    int SetIndex_ = 0;

    QWidget* holder_ = nullptr;
    QWidget* CopyHolder_ = nullptr;
    charts::BarChartView* Chart_ = nullptr;
    PictureBox* Varak_ = nullptr;
    QWidget* OptionHolder_ = nullptr;
    QScrollArea* optionScroll_ = nullptr;  // holds the options panel
    QLineEdit* FontNameData_ = nullptr;
    QLineEdit* FontSizeData_ = nullptr;
    QCheckBox* FontBoldData_ = nullptr;
    QCheckBox* FontItalicData_ = nullptr;
    QLineEdit* HeightData_ = nullptr;
    QLineEdit* WidthData_ = nullptr;
    QGroupBox* Frame4_ = nullptr;
    QGroupBox* Frame5_ = nullptr;
    QGroupBox* Frame6_ = nullptr;
    QCheckBox* LegendData_ = nullptr;
    QCheckBox* BW_ = nullptr;
    std::array<QRadioButton*, 6> VarakOption_{};
    std::array<QRadioButton*, 4> TypeOfVarak_{};
    QWidget* SavePic_ = nullptr;
    QLabel* SavePicText_ = nullptr;
    QComboBox* Storlekslista_ = nullptr;
    QLineEdit* SavePicName_ = nullptr;
    QLabel* forkl_ = nullptr;
    QPushButton* SavePicOk_ = nullptr;
    QAction* MNUSaveAs_ = nullptr;
    QAction* MNUCopy_ = nullptr;
};

}  // namespace kr7
