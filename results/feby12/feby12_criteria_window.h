// The FEBY12 criteria windows of a mini-energy house (FEBY12_MiniEnergihus) and of a passive house
// (FEBY12_Passivhus): the inputs of the project's calculation record for that style, twelve energy and
// building values of which nine can follow the project and its last calculation ("Auto"), and after
// every change the requirements, the building's values and a two-bar result picture. The window edits a
// working copy; OK stores it in the project (and marks the project changed when it differs), Avbryt and
// the title bar's close leave the project as it was. Every caption is a language text of the window's
// own (numbers 9161 to 9195); a change of language rewrites them, the lists keeping their choice.
//
// Controls (objectName): CalcMethod_I_0/1, Klimatzon, DVUT_12, DVUT_12_Lista, Verksamhetstid,
// Verksamhetstid_Referensvärde, Verksamhetstid_RefLista, Verksamhetstid_Avbryt, Names_<r>, ET_<r>,
// Sort_<r>, AT_<r> (rows 0..12), El_värmd, Blandade, Select_E_and_F, ResPic, Label6_0..3, Print, Ok,
// Cancel; the e-and-f panel PCQLÄCK_Picture with CheckKoeff_1_0/1, CheckKoeff_2_0..2, Koeffs_0..7,
// Ok_1 and Cancel_1.
#pragma once

#include "core/ui/form_translation.h"
#include "rules/feby12/criteria.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kr7 {

class NumberFields;
class PictureBox;
class PrintEngine;
class Prompt;
class Texts;
struct SheetHeaderSource;

// What the FEBY12 windows need of the program.
struct Feby12WindowContext {
    Prompt& prompt;
    const Texts& texts;
    // The project's FEBY12 record.
    std::function<FEBY12_class&()> record;
    // What the criteria read of the project and its last calculation.
    std::function<feby12::CriteriaInputs()> inputs;
    // Marks the project as changed (no calculation).
    std::function<void()> stampChange;
    PrintEngine* printEngine = nullptr;
    std::function<SheetHeaderSource()> header;
    // The last calculation's result set and heat production as they stand now: a calculation makes a new
    // heat production, so an open window follows these rather than keep what it was opened with.
    std::function<feby12::RunFigures()> runFigures;
};

// The hooks of the FEBY12 windows by name and whether each is set; the program sets every one.
inline std::vector<std::pair<const char*, bool>> HookStates(const Feby12WindowContext& c)
{
    return {{"record", bool(c.record)},         {"inputs", bool(c.inputs)},
            {"stampChange", bool(c.stampChange)}, {"printEngine", c.printEngine != nullptr},
            {"header", bool(c.header)},          {"runFigures", bool(c.runFigures)}};
}

// Language texts: the message that a building without floor area has no heat-loss number to judge, and
// the four reasons a heat-loss number has no value (no floor area, no climate station, no envelope area,
// no leakage), numbers 6380 to 6384.
constexpr int Feby12NoFloorAreaText = 6380;
// The window's captions, lists and sentences, numbers 9161 to 9195 (feby12_criteria_window.cpp names them).
constexpr int Feby12CriteriaTexts = 9161;

class Feby12CriteriaWindow : public QDialog, public LanguageFollower {
    Q_OBJECT
public:
    static constexpr int Rows = 13;
    ~Feby12CriteriaWindow() override;

    // Fills the window from the project's record.
    void Form_Load();
    // The requirements, the building's values, the rows in use, the sum and the picture.
    void SkrivKrav();
    // Prints the inputs and the requirement text on one page.
    void Print_Click();
    const FEBY12_PAM_Class& workRecord() const { return work_; }
    // The text of a requirement sentence's value when the heat-loss number has none: why.
    QString missingHeatLoss() const;
    // The captions, lists and sentences in the language loaded now.
    void followLanguage() override;

protected:
    Feby12CriteriaWindow(Feby12WindowContext& context, int captionText, QString style, bool passive,
                         QWidget* parent);
    void closeEvent(QCloseEvent* event) override;

private:
    FEBY12_PAM_Class& projectRecord() const;
    void build();
    void buildCoefficientPanel();
    // Puts the language's texts into the captions; the lists are filled by fillLists.
    void setTexts();
    // Fills the climate-zone, station and reference lists, keeping the item chosen.
    void fillLists();
    // Text n of the window's language, and item i of a list text ("a|b|c").
    QString text(int n) const;
    QString item(int n, int i) const;
    QString rowLabel(int row) const;
    void refresh();
    // What the criteria read of the project and of the last calculation, read again at every reading.
    void followCalculation();
    feby12::Criteria criteria() const { return feby12::Criteria(stations_, work_, inputs_); }
    // The value a row shows: the record's value in use.
    float rowValue(int row) const;
    // Stores a typed value of a row (only while the row is not automatic).
    void storeRow(int row, float value);
    std::int16_t* autoFlag(int row);
    void ET_Change(int row);
    void AT_Click(int row);
    void heatingClicked(bool electric);
    void DVUT_12_Change();
    void Verksamhetstid_Change();
    void Verksamhetstid_RefLista_Click(int index);
    void Select_E_and_F_Click();
    void ShowChosenCoefficients();
    void Ok_1_Click();
    void Ok_Click();
    void Cancel_Click();

    Feby12WindowContext& c_;
    int captionText_;
    QString style_;
    bool passive_;
    FEBY12_class stations_;
    FEBY12_PAM_Class work_;
    feby12::CriteriaInputs inputs_;
    bool FormReady = false;
    std::unique_ptr<NumberFields> fields_;

    QRadioButton* CalcMethod_I[2] = {};
    QComboBox* Klimatzon = nullptr;
    QLineEdit* DVUT_12 = nullptr;
    QComboBox* DVUT_12_Lista = nullptr;
    QLineEdit* Verksamhetstid = nullptr;
    QPushButton* Verksamhetstid_Referensvärde = nullptr;
    QComboBox* Verksamhetstid_RefLista = nullptr;
    QPushButton* Verksamhetstid_Avbryt = nullptr;
    QLabel* Names[Rows] = {};
    QLineEdit* ET[Rows] = {};
    QLabel* Sort[Rows] = {};
    QCheckBox* AT[Rows] = {};
    QCheckBox* El_värmd = nullptr;
    QCheckBox* Blandade = nullptr;
    PictureBox* ResPic = nullptr;
    QLabel* Label6[4] = {};
    QLabel* zoneLabel_ = nullptr;
    QLabel* dvutLabel_ = nullptr;
    QLabel* dvutUnit_ = nullptr;
    QLabel* hoursLabel_ = nullptr;
    QLabel* hoursUnit_ = nullptr;
    QLabel* heading_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* cancel1_ = nullptr;
    QLabel* shieldingTexts_[3] = {};
    QLabel* coefficientF_ = nullptr;
    QFrame* PCQLÄCK_Picture = nullptr;
    QCheckBox* CheckKoeff_1[2] = {};
    QCheckBox* CheckKoeff_2[3] = {};
    QLabel* Koeffs[8] = {};
    QPushButton* Ok_1 = nullptr;
};

class FEBY12_MiniEnergihus : public Feby12CriteriaWindow {
    Q_OBJECT
public:
    FEBY12_MiniEnergihus(Feby12WindowContext& context, QWidget* parent = nullptr);
};

class FEBY12_Passivhus : public Feby12CriteriaWindow {
    Q_OBJECT
public:
    FEBY12_Passivhus(Feby12WindowContext& context, QWidget* parent = nullptr);
};

}  // namespace kr7
