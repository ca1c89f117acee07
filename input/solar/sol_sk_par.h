// The solar-shading parameters window: the external shading of one facade (roof, south, east, west,
// north) or of a construction specification, with the standard solutions of each compass direction and
// the principle picture of the parameter set. It works on the construction windows' working copies,
// which reach the project when the construction window is confirmed.
#pragma once

#include "core/ui/number_fields.h"
#include "model/project/shading_parameters.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;

namespace kr7 {

class Prompt;
class Texts;
struct ConstructionWorkingCopy;

struct SolSkParInputs {
    ShadingArrays arrays;
    std::int16_t& same;               // 1: one parameter set for all facades
    std::int16_t& facade;             // the facade being edited, -1..4
    std::array<float, 5>& standard;   // the standard option chosen per compass group 1..4
    // The outdoor temperatures below which 20 % and 80 % of the year's hours lie (day part), -999 before
    // a calculation.
    float p20 = ShadeClimateUnset;
    float p80 = ShadeClimateUnset;
    // OK changed a parameter.
    std::function<void()> changed;
};

class SolSkPar : public QDialog {
public:
    SolSkPar(SolSkParInputs inputs, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);

    // Loads the editor for the current facade.
    void Form_Load();
    void Ok_Click();
    // Picks standard option `option` of compass group `group` (1..4).
    void ApplyStdSel(int option, int group);
    // "Look at all facades": offers the editor's set to the checked facades, then shows the table of all
    // facades with the graph of the current one.
    void Lookatall_Click();
    // The table's OK: after an edit every cell goes into the working copies and the window closes;
    // without one only the table is hidden.
    void OK2_Click();
    const ShadeSet& editorSet() const { return set_; }

protected:
    // The window, and its table of all facades, lie wholly on the screen.
    void showEvent(QShowEvent* event) override;

private:
    void fitOnScreen();
    class Principle;
    class PointerLine;
    class FacadeGraph;
    class AllDataPanel;
    void build();
    void Same_Click();
    void TA_Change();
    void showEditor();
    void showStandardValues(int group);
    void redraw();
    void buildTable();
    void DrawGraph2(int row);
    void tableEdited(int row, int column);
    float tableValue(int row, int column) const;

    SolSkParInputs in_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    ShadeSet set_;       // the editor's set (TempLowVal, TempHighVal, SolvVal)
    int taFacade_ = 0;   // the facade the value boxes of the standard tab show
    bool loading_ = false;

    QTabWidget* SSTab1 = nullptr;
    std::array<QButtonGroup*, 5> StdSel{};  // groups 1..4
    QLabel* Direction = nullptr;
    // The value boxes of the standard tab lie under a cover until a standard option names their facade.
    QStackedWidget* standardValues_ = nullptr;
    QWidget* Hideit = nullptr;
    QWidget* valuesPanel_ = nullptr;
    std::array<QLineEdit*, 6> TA{};
    std::array<QLineEdit*, 4> Solv{};
    QLineEdit* Temp_Low = nullptr;
    QLineEdit* Temp_High = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QCheckBox* Same = nullptr;
    QLabel* Facadedescript = nullptr;
    std::array<QCheckBox*, 5> Facade{};
    std::array<QPushButton*, 5> ShowData{};
    Principle* Pic = nullptr;
    // The pointer lines from the temperature boxes to the picture: l1 for one switching temperature
    // (both boxes to x 0), l2 for two (the boxes to x -30 and x 30).
    std::array<PointerLine*, 3> l1{};
    std::array<PointerLine*, 4> l2{};
    void placePointerLines();
    QPushButton* Lookatall = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    // The all-facades table: rows roof, south, east, west, north; columns direct cold, diffuse cold,
    // start, stop, direct warm, diffuse warm.
    QWidget* AllData = nullptr;
    std::array<std::array<QLineEdit*, 6>, 5> cells_{};
    FacadeGraph* Graph2 = nullptr;
    std::array<QString, 6> CopyRow;
    bool GridChanged = false;
    int graphRow_ = 0;
};

// Opens the window modally on facade `facade` of the construction windows' working copies, with the
// standard options `standard` and the climate's 20 % and 80 % temperatures; returns when it closes,
// telling whether the shading parameters of the working copy changed. changed runs when the window's OK
// changed a parameter.
bool OpenShadingParameters(ConstructionWorkingCopy& copy, int facade, std::array<float, 5>& standard,
                           std::pair<float, float> limits, Prompt& prompt, const Texts& texts, QWidget* parent,
                           std::function<void()> changed);

}  // namespace kr7
