// The sheet-header editor: the up to 30 fields (10 rows by 3 columns) printed under the page header of
// every report page, each with its label, whether it is printed, what it shows (a project text, the
// building type, a report variable in a direction, ...) and its multi-line flag. The layout is a program
// setting; the window edits a working copy and stores it on OK. Reset writes the standard header at once.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kr7 {

class DataContainer;
class ProgramSettings;
class Prompt;
class Texts;

struct SheetHeaderEditorContext {
    ProgramSettings& settings;
    Prompt& prompt;
    const Texts& texts;
    // The report-variable catalogue the fields of kind 15 choose from (names, relation types, values).
    std::function<std::unique_ptr<DataContainer>()> catalogue;
    // The printed text of a field: kind, report variable and direction.
    std::function<QString(int kind, int variable, int direction)> value;
};

class OptionalBlankett : public QDialog {
    Q_OBJECT
public:
    static constexpr int Fields = 30;
    static constexpr int Kinds = 16;
    static constexpr int Variables = 91;

    explicit OptionalBlankett(SheetHeaderEditorContext context, QWidget* parent = nullptr);
    ~OptionalBlankett() override;

    std::array<QGroupBox*, Fields> FrameBox{};
    std::array<QComboBox*, Fields> FrameIndata{};
    std::array<QCheckBox*, Fields> Multiline{};
    std::array<QCheckBox*, Fields> FrameBoxVisible{};
    QPushButton* SetVisiblity;
    QFrame* SetVisiblityFrame;
    QPushButton* setvisok;
    QPushButton* Reset;
    QPushButton* PrewievL;
    QPushButton* ok;
    QPushButton* cancel;
    // The label panel.
    QFrame* IndataFrame;
    QLabel* IndataLabel;
    QLineEdit* IndataText;
    QListWidget* InsetStadard;
    // The variable panel.
    QFrame* INDATASELECTFRAME;
    QListWidget* SelecedIndata;
    QLineEdit* SelecedIndataIndex;
    QLabel* SelecedIndataValue;
    QGroupBox* DirsFrame;
    std::array<QRadioButton*, 4> Direction{};
    QPushButton* ok1;
    // The preview panel.
    QFrame* Prew;
    std::array<QGroupBox*, Fields> PrewFrB{};
    std::array<QLabel*, Fields> PreFrBC{};
    QPushButton* PrewOk;

    // The right mouse button on field i: the label panel (outside visibility mode).
    void FrameBox_MouseDown(int i);
    // A content kind chosen in field i's list by the user.
    void FrameIndata_Click(int i);
    void SetVisiblity_Click();
    void setvisok_Click();
    // Preview of the window's working state (stored: false) or of the stored settings (true).
    void preview(bool stored);
    void Reset_Click();
    void Ok_Click();
    // The field's working variable and direction of kind 15.
    int editVariable(int i) const { return edit_[std::size_t(i)][0]; }
    int editDirection(int i) const { return edit_[std::size_t(i)][1]; }
    // Where a field lies: its grid column span (1 to 3) under the sharing rule, from which fields of its
    // row are printed.
    static int fieldSpan(int i, const std::array<bool, Fields>& visible);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // A panel over the whole window, in front of the fields.
    void showOverlay(QWidget* panel);
    // Shows the label panel of the field `ActFrame` under that field, over the fields below it.
    void showLabelPanel();
    void Form_Load();
    void layoutFields();
    void SelecedIndataIndex_Change();
    void placeFieldsIn(QGridLayout* grid, const std::array<QWidget*, Fields>& boxes,
                       const std::array<bool, Fields>& visible);

    SheetHeaderEditorContext c_;
    std::unique_ptr<DataContainer> catalogue_;
    std::array<std::array<int, 2>, Fields> edit_{};
    QGridLayout* fieldsGrid_ = nullptr;
    QGridLayout* previewGrid_ = nullptr;
    int ActFrame = 0;
    bool visibilityMode_ = false;
};

}  // namespace kr7
