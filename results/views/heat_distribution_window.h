// The heat production distribution window: the heat the production units delivered in the last
// calculation, or the energy they bought for it, by month, for one unit or all, one consumer or all,
// optionally split into workdays and weekends and into day and night, as a table of the twelve months
// and their sum beside a monthly picture stacked by unit and consumer. It reads the last run only and
// changes nothing; without a calculation it says so.
//
// Controls (objectName): SelectUnit_Label, SelectUnit, SelectConsumerLabel, SelectConsumer, Label3,
// EnergyType, WeekDaySplit, DayAndNightSplit, Curve, NameOfUnit_0..3, UnitShape_0..3, LegendPB_0..2,
// LegendLabel_0..2, TableHead_1_0..2, TableHead_21_0..2, TableHead_22_0..2, TableHead_23_0..2,
// TableHead_Sort, TableMonth_0..12, TableValue_<g>_<c>_<row> (g week position, c day position 1..3),
// TableSort_0..12, Slach, EXCEL_Command, NoResult.
#pragma once

#include "results/views/heat_production_values.h"
#include "core/ui/form_translation.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace kr7 {

class PictureBox;
class Primärenergi;
class Prompt;
class Texts;

// What the window reads of the last calculation.
struct HeatDistributionRun {
    HeatGenInputs inputs;
    std::shared_ptr<const Primärenergi> heat;  // the run's heat-production model, kept while shown
    float Kr_Totalyta = 0;               // floor area, m²
};

struct HeatDistributionWindowContext {
    Prompt& prompt;
    const Texts& texts;
    // The last calculation; nothing before the first one.
    std::function<std::optional<HeatDistributionRun>()> results;
    // The open project's file (empty before it is saved) and its change stamp, for the workbook's title.
    std::function<QString()> projectFile;
    std::function<double()> changeStamp;
};

class Heatdiffracton : public QDialog, public LanguageFollower {
    Q_OBJECT
public:
    explicit Heatdiffracton(HeatDistributionWindowContext context, QWidget* parent = nullptr);
    ~Heatdiffracton() override;

    void Form_Load();
    // After a change of language: the lists and the texts composed in code in the new one, the choices kept.
    void followLanguage() override;
    void SetTable();
    void GetValue(int Unit, int Consumer, int EnergyType);
    void DrawPicture();
    // The table cell of row 0..12 (0 the sum) at a week and a day position 1..3 (3 the sum).
    QLabel* GetTable(int row, int weekPosition, int dayPosition) const;
    // The text a cell gives the export: empty for a hidden cell or "-", a number as the number.
    static QString CellValue(const QLabel* label);
    // Writes the table, a summary by unit and consumer and the list of every value to a workbook the
    // user names.
    void EXCEL_Command_Click();

    const HeatValueStore& HeatValues() const { return HeatValues_; }
    int unitCount() const;

private:
    // A calculation made since the window was opened: its figures are the ones tabulated from now on.
    void followCalculation();
    void build();
    void choiceChanged();
    void SetPos_Head_1(int level);
    void SetVisible_Head_1(bool week, bool day);

    HeatDistributionWindowContext c_;
    std::optional<HeatDistributionRun> run_;
    HeatValueStore HeatValues_;
    bool loading_ = false;

    QLabel *SelectUnit_Label = nullptr, *SelectConsumerLabel = nullptr, *Label3 = nullptr, *Slach = nullptr;
    QLabel* NoResult = nullptr;
    QComboBox *SelectUnit = nullptr, *SelectConsumer = nullptr, *EnergyType = nullptr;
    QCheckBox *WeekDaySplit = nullptr, *DayAndNightSplit = nullptr;
    PictureBox* Curve = nullptr;
    QLabel* NameOfUnit[4] = {};
    QLabel* UnitShape[4] = {};
    QGridLayout* table_ = nullptr;
    QLabel* TableHead_1[3] = {};
    QLabel* TableHead_21[3] = {};
    QLabel* TableHead_22[3] = {};
    QLabel* TableHead_23[3] = {};
    QLabel* TableHead_Sort = nullptr;
    QLabel* TableMonth[13] = {};
    QLabel* TableValue[4][4][13] = {};  // [week position 1..3][day position 1..3][row]
    QLabel* TableSort[13] = {};
    QPushButton* EXCEL_Command = nullptr;
};

}  // namespace kr7
