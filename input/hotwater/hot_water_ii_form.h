// The detailed hot-water window: the hot-water system in full (use and its split over the year, the
// week and the day; the water heater, maximum flow and tank; losses; water temperatures). It works on
// a copy of the project's system, recalculates and redraws at every input, and hands the copy back on
// OK. In standard mode the detailed inputs are hidden and held at standard values.
#pragma once

#include "input/hotwater/hot_water_window_hooks.h"

#include "model/hotwater/hot_water_project.h"

#include "model/hotwater/hot_water.h"

#include "core/ui/number_fields.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace kr7 {

class HotWaterPicture;
class Prompt;
class Texts;


// The project's day-type flags and the services the detailed window's OK uses.
struct DetailedHotWaterHooks : HotWaterWindowHooks {
    std::int16_t* ClimateWorkdayHolidaySplit = nullptr;
    std::int16_t* UseWorkdayWeekendSplit = nullptr;
    std::int16_t* TwoDayTypeCalc = nullptr;
    std::function<void()> CopySystemWorkdayToHoliday;
    std::function<void()> CopySchedulesWorkdayToHoliday;
    std::function<void()> openSimpleWindow;  // the hot-water window, shown modally
};

class HotWater_II_Form : public QDialog {
    Q_OBJECT
public:
    HotWater_II_Form(HotWaterProject project, const HotWaterEnvironment& env, const Texts& texts, Prompt& prompt,
                     DetailedHotWaterHooks hooks, QWidget* parent = nullptr);

    void Form_Load();
    // Copies the result controls into the working copy's mirror, calculates, writes them back and
    // redraws the three diagrams.
    void CalcAndUpdate();
    void DoCommandWhithList(const QString& command);
    void DoCommandWhithOne(const QString& command, QWidget* control, int hide);
    void SetBackground(std::uint32_t colour);

    const HotWater_Class& workingCopy() const { return MyHotWater_II; }
    bool Loaded() const { return loaded_; }

    template <typename T> T* control(const QString& name) const { return findChild<T*>(name); }

private:
    void build();
    QWidget* buildSummaryTab();
    QWidget* buildEnergyTab();
    QWidget* buildDimTab();
    QWidget* buildAckTab();
    QWidget* buildLossTab();
    QWidget* buildTempTab();
    void buildYearParts(QWidget* parent);
    void buildHelpPanel();
    double num(const QString& text) const;
    // Declares a number field of the working copy: checked on leave and on OK, named by a language text.
    void numberField(QLineEdit* box, int nameText, double min, double max, float& target);
    QString plain(float v) const;
    void recalc();
    // Draws the three diagrams from the working copy as the last calculation left it.
    void drawDiagrams();
    // A picture that changed its size asks for the diagrams once the layout has settled.
    void redrawSoon();
    void resetToStandard();

    void DetaledInputs_MouseUp(bool fromLoad);
    void Ok_Click();
    void Menu_Click();
    void Define_Click();
    void SetYearParts_OkCancel_Click(int index);
    void Help1_AntLäg_Change();
    void VVC_Click();
    void DistributionOverTimeAuto_Click(int index);
    void DistributionOverTimeCaption_Change(int index);
    void Dimensioneringstyp_Click(int index);
    void VolumeOfAcumulatorAuto_Click();
    void MaxFlowAuto_Click();
    void DimPowerAuto_Click();
    void TempDef_Change(int index);
    void Draw_Temp();
    void ShowCop_Click();

    HotWaterProject project_;
    const HotWaterEnvironment& env_;
    const Texts& texts_;
    Prompt& prompt_;
    DetailedHotWaterHooks hooks_;

    HotWater_Class MyHotWater_II;
    bool loaded_ = false;
    bool calculating_ = false;
    bool pending_ = false;
    bool redrawQueued_ = false;
    std::int16_t MY_WATERDAY = 0;
    std::int16_t MY_TWODAYCALC = 0;
    float SavedSommerTemp = 0, SavedWinterTemp = 0;
    float HelpApartments_ = 0;  // the help panel's last accepted apartment count

    QTabWidget* Flikar = nullptr;
    HotWaterPicture* Lossisgraph = nullptr;
    HotWaterPicture* Distrub_graph = nullptr;
    HotWaterPicture* Watertempgraph = nullptr;
    HotWaterPicture* OutDoorTemp = nullptr;
    QFrame* SetYearParts = nullptr;
    QFrame* Help1_Frame = nullptr;
    NumberFields fields_{prompt_, texts_, this};
};

}  // namespace kr7
