// The energy distribution window: how the year's heat losses of the last calculation divide among walls,
// windows, doors, ground slab, roof, air leakage, ventilation and drain losses, in per cent of the losses
// or in Wh/m², for the day, the night and the whole day of one day type, as a stacked bar chart, a small
// chart of the four loss groups and a table (a summary, or a detailed one by orientation). From it the
// table goes to the clipboard as text, the chart as a picture or a BMP file, the page to the printer, and
// the losses of every outdoor-temperature class to a workbook through a calculation of its own. It reads
// the last run only and changes nothing; without a calculation it says so.
//
// Controls (objectName): Detail, DayP, ABS_CH, TypeD, excel, CopyGraph, copytext, Printme, Command2,
// Chart, Chart2, Ok, NoResult, SummaryTable, Showdetal, DagValueL, NattValueL, TotValueL, DagValueL2,
// NattValueL2, TotValueL2, Benamning_<i>, Dagvarde_<i>, Nattvarde_<i>, Totvarde_<i> (i 0..30), Shape_<i>
// (0..16), ub1_<0..3>, Line1..Line5, Shape1_<0..3>, EnergySort_<0..1>, OptionScreen (Label1, FontSizes,
// Showlegends, Frame1, CopyOption_<0..2>, Vent, Check1, Command1), CopyHolder (Chart3, CopyGraphCancel,
// CopyGraphOk, CopyGraphOption); menus MNUEdit (mnuedit1, mnuedit2, MnuEdit3 with mnucopytext and
// MNUCopyGraph), MNUCopy, MNUCancel, mnuoption.
#pragma once

#include "core/ui/number_fields.h"
#include "core/ui/form_translation.h"
#include "output/charts/bar_chart.h"
#include "model/results/energy_distribution_values.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

class QResizeEvent;

namespace kr7 {

class PrintEngine;
class Prompt;
class ResultatClass;
class Texts;
struct SheetHeaderSource;
namespace casebalance {
struct DistributionExport;
}

struct EnergyDistributionWindowContext {
    Prompt& prompt;
    const Texts& texts;
    // The result set of the last calculation; nothing before the first one.
    std::function<const ResultatClass*()> results;
    PrintEngine* printEngine = nullptr;
    std::function<SheetHeaderSource()> header;
    // Opens the transmission calculator (the button is off without it).
    std::function<void()> openTransmission;
    // Calculates the project once more, apart from the program's own run, and gives the rows of every
    // outdoor-temperature class; nothing when that calculation did not finish.
    std::function<std::optional<casebalance::DistributionExport>()> exportRun;
    // The open project's file (empty before it is saved) and its change stamp, for the workbook's title.
    std::function<QString()> projectFile;
    std::function<double()> changeStamp;
    // The day types of the printed detailed page, kept from one print to the next: a print of that page from
    // here sets them, and the detailed page among the pages of a printout shows them.
    int* detailedPageTypeData = nullptr;
};

class EnergyDistribution : public QDialog, public LanguageFollower {
    Q_OBJECT
public:
    explicit EnergyDistribution(EnergyDistributionWindowContext context, QWidget* parent = nullptr);
    ~EnergyDistribution() override;

    // Loads the window afresh: the defaults (summary, total only, per cent, workdays, ventilation
    // counted) and the figures of the last calculation.
    void Form_Load();
    // After a change of language: the lists and the texts composed in code in the new one, the choices kept.
    void followLanguage() override;
    // Rebuilds table and charts from the options and the last calculation's results.
    void DrawAll();
    // Highlights the lines of the value rows first and second (second may be left out).
    void mark(int first, std::optional<int> second = std::nullopt);
    // A click on series n (from 1) of the bar chart or of the small chart.
    void chartSeriesClicked(int n);
    void chart2SeriesClicked(int n);

    // The day-type slot shown: 0 both day types, 1 workdays, 2 weekends.
    int TypeData = 1;

    // The copy layout and its command, the clipboard text, the printed page and the workbook export.
    void CopyGraph_Click();
    void CopyGraphOk_Click();
    void CopyGraphCancel_Click();
    void copytext_Click();
    void Printme_Click();
    void EXCEL_Click();

    // What the window shows, for the tests.
    const DistributionFigures& figures() const { return figures_; }
    const charts::BarChartSpec& chartSpec() const { return spec_; }
    DistributionTableTexts tableTexts() const;
    // The small chart's groups as drawn (shares, or energies), with their names.
    const std::vector<double>& groups() const { return figures_.groups; }
    bool inCopyLayout() const { return ResizeMode == 1; }

    // The bar chart's description for the options (the series of the summary or the detailed table, with
    // their names and fills) and the figures; categories day, night and total, or the total alone.
    static charts::BarChartSpec DistributionChart(const DistributionFigures& f, const DistributionOptions& o,
                                                  const std::array<QString, 31>& Benamning,
                                                  const std::array<QString, 4>& ub1, const QStringList& categories);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void buildSummary(QWidget* table);
    void buildDetail(QWidget* panel);
    void buildOptions();
    void buildCopyHolder();
    void buildMenus();
    DistributionOptions options() const;
    void clearMarks();
    void layoutCopyChart();
    // The normal layout's height: the summary's or the detailed table's, at least what the content
    // needs; the user changes only the width.
    int normalHeight() const;
    void keepNormalHeight();
    QImage copyPicture(bool framed);

    EnergyDistributionWindowContext c_;
    NumberFields fields_;
    DistributionFigures figures_;
    charts::BarChartSpec spec_;
    bool calculated_ = false;
    // 1 the copy layout, 2 the normal one (0 while switching).
    int ResizeMode = 0;
    QSize NormalSize, CopySize;
    bool keepingHeight_ = false;
    int VentOffset = 0;
    int fontSize_ = 10;
    // A picture copy has taken the edge lines off the copy chart's bars, for as long as the window lives.
    bool copyEdgesOff_ = false;

    QCheckBox *Detail = nullptr, *DayP = nullptr, *ABS_CH = nullptr;
    QComboBox* TypeD = nullptr;
    QPushButton *excel = nullptr, *CopyGraph = nullptr, *copytext = nullptr, *Printme = nullptr, *Command2 = nullptr,
                *Ok = nullptr;
    charts::BarChartView *Chart = nullptr, *Chart3 = nullptr;
    QWidget* Chart2 = nullptr;
    QWidget *normal_ = nullptr, *SummaryTable = nullptr, *Showdetal = nullptr, *OptionScreen = nullptr,
            *CopyHolder = nullptr;
    QLabel* NoResult = nullptr;
    QLabel *DagValueL = nullptr, *NattValueL = nullptr, *TotValueL = nullptr;
    QLabel *DagValueL2 = nullptr, *NattValueL2 = nullptr, *TotValueL2 = nullptr;
    std::array<QLabel*, 31> Benamning{}, Dagvarde{}, Nattvarde{}, Totvarde{};
    std::array<QWidget*, 17> Shape{};
    std::array<QLabel*, 4> ub1{};
    std::array<QWidget*, 4> Shape1{};
    std::array<QLabel*, 2> EnergySort{};
    QLineEdit* FontSizes = nullptr;
    QCheckBox *Showlegends = nullptr, *Vent = nullptr, *Check1 = nullptr;
    std::array<QRadioButton*, 3> CopyOption{};
    QMenuBar* menuBar_ = nullptr;
    class QVBoxLayout* tables_ = nullptr;
    QMenu* MNUEdit = nullptr;
    QAction *MNUEditAction = nullptr, *MNUCopy = nullptr, *MNUCancel = nullptr, *mnuoption = nullptr;
};

}  // namespace kr7
