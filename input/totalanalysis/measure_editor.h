// The measure editor (TotalAnalysÅtgärd): edits one measure of the total-analysis window's working
// copy of the analysis. It opens on a copy of the measure and of the analysis's group tables; every
// field writes into those copies; Ok stores the measure and the groups in the analysis in one step,
// Avbryt and the close box store nothing.
//
// Each of the 17 measure types has an input screen (Indatascreen_i, i = type - 1) whose controls carry
// the screen's index (DataText_2_11 is DataText_2(11)). Choosing a sub-type sets up the screen from the
// measure's parameters; the value boxes store what they show back into the measure (parameter 1 and
// file names as typed, the other boxes as number texts).
#pragma once

#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "economy/measure_costs.h"
#include "economy/measure_descriptions.h"
#include "input/totalanalysis/measure_editor_rules.h"
#include "input/totalanalysis/total_analysis_texts.h"
#include "model/envelope/building_values.h"
#include "model/totalanalysis/total_analys.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace kr7 {

class Prompt;
class Texts;

// What the editor reads of the project at the moment it needs it.
struct MeasureEditorBuilding {
    envelope::BuildingValues values;
    MeasureBuilding costs;
    float roomTypes = 0;                        // Ll_Max_rumstyper
    std::int16_t shadeKind = 0;                 // Kr_ShadeFacadeSel: the window group whose shading is shown
    std::function<QString(int)> roomTypeName;   // Ps_Typename(t)
    // The project file of each area zone of the combined building's first time zone (from 1).
    std::function<QString(int)> areaZoneFile;
};

struct MeasureEditorContext {
    Prompt& prompt;
    const Texts& texts;
    std::function<TotalAnalysClass&()> analysis;          // the total-analysis window's working copy
    std::function<MeasureEditorBuilding()> building;
    std::function<int()> shownMeasures;                   // the window's measure count
    std::function<void()> stored;                         // after Ok: the window refreshes its list
    std::function<QString()> projectFolder;
    // Opens the window that adds a service-life class; when it adds one it calls ServiceLifeAdded.
    std::function<void()> addServiceLife;
    // The colour dialog (0x00BBGGRR in and out); nothing when the user cancels. QColorDialog when empty.
    std::function<std::optional<std::int32_t>(std::int32_t)> chooseColor;
    QLocale locale = QLocale::system();
};

class TotalAnalysÅtgärd : public QDialog, public LanguageFollower {
    // No Q_OBJECT: moc reads no letters beyond ASCII in a class name, and the editor has no signals of its own.
public:
    explicit TotalAnalysÅtgärd(MeasureEditorContext context, QWidget* parent = nullptr);
    ~TotalAnalysÅtgärd() override;

    // Set by the opener before Form_Load.
    int ÅtgärdsNr = 1;
    int NewItem = 0;
    int AnvändBrukstidsfärg = 0;
    bool BatchLoaded = false;
    int MyKr_ZonAntalTime = 0;
    int MyKr_ZonAntalArea = 0;

    // Opens on a copy of measure ÅtgärdsNr of the analysis (a new one when the number is beyond
    // the analysis's measures).
    void Form_Load();
    void Ok_Click();
    void Cancel_Click();

    const TotalAnalysÅtgärdClass& Åtgärd() const { return *work_; }
    int SelTypAvÅtgärd() const { return selType_; }
    int SubSelTypAvÅtgärd() const { return subSel_ + 1; }

    // Row routines of the screens; a row outside 1..6 shows a message and changes nothing.
    void showit(int row, int index, const QString& header, const QString& value, const QString& sort);
    void Hideit(int row, int index);
    void WrongRow(int row);
    QString Num(const QString& data) const { return measure_editor::Num(data, c_.locale); }

    void SetGruppKostnader(int index);
    // The service-life window added a class: the list shows it, chosen.
    void ServiceLifeAdded();
    static QString ShortName(const QString& path);
    // After a change of language: the captions made of entries of language texts follow it.
    void followLanguage() override { captions_.putAll(c_.texts); }

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Screen;
    void buildFrame();
    total_window_texts::KeptCaptions captions_;
    void buildScreen(int i);
    void buildPanels();

    TotalAnalysClass& analysis() { return c_.analysis(); }
    MeasureCosts costs(MeasureBuilding& b);
    // The costs with the treated area the measure has on this building.
    MeasureCosts treatedCosts(MeasureBuilding& b);

    void TypAvÅtgärdList_Click();
    void SubTypeCombo_Click(int index);
    // A data box whose number is too large to be held is refused with a message and shows `stored` again.
    bool refusedAsTooLarge(QLineEdit* box, const QString& stored);
    static constexpr int TooLargeNumberText = 1730, WrongNumberTitleText = 9801;
    void DataText_1_Change(int index);
    void DataText_n_Change(int n, int index);
    void effectTexts(int index);
    void showEffectLabels(Screen& s);
    void KostnadSortVal_Click();
    void DKostList_Click();
    // The running-cost total of the measure's running-cost unit.
    void showRunningCost();
    void Grupp_Click(int index);
    void GruppChance_Click(int index);
    void GruppÄndringKostnadSort_Click();
    void GruppÄndringOk_Click();
    void Detalj_Click();
    void DetaljOk_Click();
    void TotalAnalysÅtgärdSetRum_Click();
    void TotalAnalysÅtgärdSet_Click();
    void PartOfBatchOk_Click();
    void doit_Click(int index);
    void FilFetch_Click(int index);
    void SheildSet_Click();
    // A chosen file that can be read; any other is named in a message and refused.
    bool readable(const QString& file);
    void showPanel(QWidget* panel);
    void hidePanel();

    MeasureEditorContext c_;
    std::unique_ptr<TotalAnalysÅtgärdClass> work_;
    // A new analysis: its catalogue and group names are the standard ones.
    std::unique_ptr<TotalAnalysClass> standard_;
    int loadedNr_ = 0;
    bool loadedNew_ = true;
    int selType_ = 1;
    int subSel_ = 0;
    bool loaded_ = false;
    Array<QString, 2> EditGruppNamn{{1, 3}, {0, 25}};
    Array<float, 2> EditGruppKostnad{{1, 3}, {0, 25}};
    Array<std::int16_t, 2> EditGruppKostnadsSort{{1, 3}, {0, 25}};
    int GruppÄndringsIndex = 0;
    // The colour the swatch shows; the colour dialog starts from it.
    std::int32_t swatchColour_ = 0;
    QString selectionMode_;
    std::vector<int> roomBoxTypes_;
    NumberFields fields_;
    // The shares of the building parts on the type screens (checked on Ok for the screen shown) and the
    // values of the details panel (checked on its own Ok).
    NumberFields partFields_;
    NumberFields detailFields_;

    QStackedWidget* pages_ = nullptr;
    QWidget* main_ = nullptr;
    QComboBox* typeList_ = nullptr;
    QLabel* typeNr_ = nullptr;
    QLabel* subNr_ = nullptr;
    QLineEdit* namn_ = nullptr;
    QCheckBox* autoName_ = nullptr;
    QLineEdit* kostnad_ = nullptr;
    QComboBox* kostnadSort_ = nullptr;
    QLabel* kostnadLabel_ = nullptr;
    QLineEdit* dKostnad_ = nullptr;
    QComboBox* dKostList_ = nullptr;
    QLabel* dKostLabel_ = nullptr;
    QComboBox* brukstid_ = nullptr;
    QLabel* brukstidShape_ = nullptr;
    QPushButton* addBruksTid_ = nullptr;
    QLineEdit* andel_ = nullptr;
    std::array<QWidget*, 3> andelRow_{};
    QPushButton* färg_ = nullptr;
    QLabel* färgLabel_ = nullptr;
    QComboBox* fix_ = nullptr;
    QCheckBox* workDay_ = nullptr;
    QCheckBox* weekEnd_ = nullptr;
    QCheckBox* partOfRoom_ = nullptr;
    QPushButton* setRum_ = nullptr;
    QCheckBox* partOfBatch_ = nullptr;
    QPushButton* setZones_ = nullptr;
    QCheckBox* detajed_ = nullptr;
    QPushButton* detalj_ = nullptr;
    QLabel* horisontLabel_ = nullptr;
    QComboBox* sheild_ = nullptr;
    QPushButton* sheildSet_ = nullptr;
    QLineEdit* horisontFile_ = nullptr;
    std::array<QComboBox*, 4> grupp_{};
    std::array<QPushButton*, 4> gruppChance_{};
    std::array<QLabel*, 4> gruppFärg_{};
    QLabel* gruppBeskr_ = nullptr;
    std::array<QPlainTextEdit*, 4> infoText_{};
    QLabel* summaryLabel_ = nullptr;
    QLabel* summary_ = nullptr;
    std::vector<std::unique_ptr<Screen>> screens_;
    // Panels.
    QWidget* gruppÄndring_ = nullptr;
    QLabel* gruppHead_ = nullptr;
    QLineEdit* gruppNamn_ = nullptr;
    QLineEdit* gruppKostnad_ = nullptr;
    QComboBox* gruppSort_ = nullptr;
    QLabel* gruppSortLabel_ = nullptr;
    QWidget* detaljer_ = nullptr;
    std::array<QLabel*, 21> detaljLabel_{};
    std::array<QLineEdit*, 21> detaljData_{};
    std::array<QLabel*, 21> detaljSort_{};
    std::array<int, 27> detailRows_{};
    QWidget* infoScreen_ = nullptr;
    QWidget* selection_ = nullptr;
    std::array<std::array<QCheckBox*, 12>, 12> zoneChecks_{};
    std::array<QLabel*, 12> areaLabels_{};
    std::vector<QCheckBox*> roomBoxes_;
    QWidget* roomArea_ = nullptr;
    QWidget* textViewer_ = nullptr;
    std::array<QLineEdit*, 3> viewerText_{};
};

}  // namespace kr7
