// The curve export window: up to eight chosen quantities of the last calculation, for the chosen parts
// of the day, against the outdoor-temperature class for the whole year and the chosen months, or day by
// day; to the clipboard, a text file or a new workbook, or one block shown as a diagram. While it is
// open the rest of the program waits for it. The choices are remembered for the run of the program once
// an export has been made; the block boxes are kept with the project's other defaults.
#pragma once

#include "core/base/array.h"
#include "output/export/curve_export.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kr7 {

class Prompt;
class WindowOpeners;

// One block as the diagram shows it: the header row and the data rows of the day part and the night
// part, the block's caption and whether its rows are days.
struct CurvePreview {
    QList<CurveRow> rows;
    int box = 0;
    QString caption;
    int classCount = 0;  // classes of the climate, for a block of classes
};

struct CurveExportContext {
    Prompt& prompt;
    const Texts& texts;
    std::function<CurveSources()> sources;
    // The block boxes' states (0..13), kept with the project.
    std::function<Array<std::int16_t, 1>&()> blockMemory;
    std::function<void(const CurvePreview&)> showPreview;
    // Where the clipboard's text goes.
    std::function<void(const QString&)> setClipboard;
    // The per-user data folder: the file dialog starts there.
    QString dataFolder;
    QWidget* mainWindow = nullptr;
};

// What the window remembers between openings.
struct CurveExportMemory {
    int energy = 0;
    int reference = 0;
    std::array<int, 8> columns{};
    int referenceWeekPeriod = 0;
    std::array<int, 8> weekPeriods{};
};

class ExportFK12 : public QWidget {
public:
    ExportFK12(CurveExportContext& context, QWidget* parent = nullptr);

    void Form_Load();
    void Export_Click(int index);
    void PreShow_Click(int index);
    void SetAll_Click();
    void Cancel_Click();
    int FirstHotWaterIndex() const { return firstHotWater_; }
    const CurveExportMemory& memory() const { return memory_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CurveExportContext& c_;
    CurveExportMemory memory_;
    CurveSources sources_;
    int firstHotWater_ = 0;
    int SelectedColumnCount = 0;
    std::array<int, 9> WeekPeriodChoice{};
    std::array<QCheckBox*, 4> periods_{};
    QComboBox* reference_ = nullptr;
    QComboBox* referenceWeek_ = nullptr;
    std::array<QComboBox*, 8> columns_{};
    std::array<QComboBox*, 8> weeks_{};
    std::array<QCheckBox*, 14> blocks_{};
    std::array<QPushButton*, 14> preShow_{};
    QPushButton* setAll_ = nullptr;
    QCheckBox* energy_ = nullptr;
    std::array<QRadioButton*, 9> separators_{};
    QLineEdit* ownSeparator_ = nullptr;
    std::array<QPushButton*, 3> export_{};

    void build();
    QString T(int n) const;
    void UpdateExportButtons();
    CurveChoice choice() const;
    QString separator() const;
    void EndingExport();
};

class CurveExportWindows {
public:
    explicit CurveExportWindows(CurveExportContext context);
    ~CurveExportWindows();
    void open();
    ExportFK12* window() { return window_.get(); }

private:
    CurveExportContext c_;
    std::unique_ptr<ExportFK12> window_;
};

// The entry "MNUFileExportKurvs" opens the curve export.
void registerCurveExportWindows(WindowOpeners& openers, CurveExportWindows& windows);

}  // namespace kr7
