// The layered-construction editor: one row per layer (up to 12) with name, type, thickness, lambda,
// stud share, stud lambda, resistance and U-value, a mark for moving rows, and below it a thermal-bridge
// table shown by the check box "Köldbryggor". Rows 2..12 are built and removed at run time as the count
// changes. Each cell edit goes into the layer list the window was given at once and the row shows the
// layer's new U-value; a number cell left with a text that is no number is refused and the layer keeps the
// value the cell held before the typing. OK checks the cells and closes; Cancel and the title bar's close
// close with what the list already holds.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "model/envelope/uval_construction.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kr7 {

class Prompt;
class Texts;

class UvalueMenu : public QDialog, public LanguageFollower {
public:
    UvalueMenu(envelope::UVal_Construction& list, Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);

    // Starts from the given list: as many rows as it has layers (1..12), filled.
    void Form_Load();
    void NrOfLayer_Change();
    void NameIt();
    void ChangeTextbox(int column, int row);
    void ClickTextbox(int column, int row);
    void AddRow_Click(int index);
    void SubRow_Click(int index);
    void MoveUp_Click(int index);
    void MoveDown_Click(int index);
    void Set_Lambda_Click(int index);
    void Thermalbridge_Check_Click();
    void MNU_Save_Click();
    void MNU_Load_Click();
    void MNU_Exit_Click();
    // Checks every number cell; on the first bad one shows the message and keeps the window open.
    void Ok_Click();

    // After a change of language: the column headers and the layer types, which the window composes from
    // language texts of several parts, in the loaded language.
    void followLanguage() override;

    // The text box of grid cell (row, column), columns 1..7; none outside the rows shown.
    QLineEdit* GetTextBox(int row, int column) const;

    const envelope::UVal_Construction& work() const { return list_; }
    int Rows_Wanted = 1;
    int Rows_Shown = 0;

    static constexpr int Columns = 7;

private:
    struct Row {
        QFrame* band = nullptr;
        QLabel* number = nullptr;
        QComboBox* type = nullptr;
        std::array<QLineEdit*, Columns> cells{};
        QCheckBox* mark = nullptr;
    };

    void build();
    QWidget* buildThermalBridgeTable();
    // The move buttons, the count buttons and the count box of table index (0 layers, 1 thermal bridges).
    QGridLayout* countButtons(QWidget* parent, int index);
    void AddRow_U(int row);
    void RemoveRow_U(int row);
    void MoveTB();
    void moveMarked(int step);
    void showU(int row);
    // The name of a number cell in the refusal message.
    QString fieldName(int column, int row) const;
    // The header of a grid column (1..7) and of the type column, in the chosen language.
    QString header(int column) const;
    QString typeHeader() const;
    // Checks a number cell as on leaving it: true when it holds a number in range (or a list entry).
    bool checkCell(int column, int row);
    bool showsListEntry(int column, int row) const;
    // The layer's value of a number column (2..7), and the value put back into it.
    static float& valueOf(envelope::UVal_LayerData& layer, int column);
    // The layer's values of a row as its cells now accept them: what a refused text gives back.
    void acceptRow(int row);

    // The layer list handed to the window: every cell edit is written into it at once.
    envelope::UVal_Construction& list_;
    Prompt& prompt_;
    const Texts& texts_;
    EditMark filling_;
    // The row whose lambda or stud-lambda cell was clicked last: the list buttons act on its layer.
    int clickedRow_ = 1;
    // Each number cell's last accepted value (row 1..12, column 2..7): the value the window wrote into
    // the cell or the user left in it. The keystrokes on the way to a text that is refused store their
    // numbers in the layer as the user types; the refusal gives the layer this value back.
    std::array<std::array<float, Columns + 1>, envelope::UVal_Construction::MaxLayers + 1> accepted_{};

    QGridLayout* grid_ = nullptr;
    std::array<Row, envelope::UVal_Construction::MaxLayers + 1> rows_{};
    QLineEdit* NrOfLayer = nullptr;
    QLineEdit* NrOfLayer_TB = nullptr;
    QPushButton* Set_Lambda[2] = {};
    QCheckBox* Thermalbridge_Check = nullptr;
    QWidget* thermalBridgeTable_ = nullptr;
};

}  // namespace kr7
