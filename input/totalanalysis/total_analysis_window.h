// The total analysis window (TotalAnalys): starts the stepwise analysis of the open project's building
// on a working copy of the program's analysis, shows its progress and result list while the cases are
// calculated on every core, stops it on "Avbryt", and opens the result, service-life and reset windows.
// OK copies the analysis into the program's and, after a run, offers the building reset; Cancel and the
// close box leave the program's analysis as it was. The window is modal while it is open, so nothing
// the run reads changes under it.
//
// Controls (objectName): AutoAnalyse_0, AutoAnalyse_2 (each measure alone), CancelCalc, ShowResult, Brukstid, Runindic, RunindicSiffX,
// ResCoop, Resultatlista (columns 0..14), Resultatlista_15, Ok, Cancel. The menu bar: MNU_File (the
// templates, MNUImportText, MNU_Print_Report, MNUOptions, MNUPriser, MNUBrukstioder, MNUCalcyl, MNUExit),
// MNUEdit (MNU_Copy_Total, MNU_Copy_BA_Energy, MNU_Copy_BA_Costs) and mnuFav (mnuSubItem_0.., MNUAdminFavorits,
// which opens the favourites panel AdminFavorits).
#pragma once

#include "economy/total/total_run.h"

#include "core/base/prompt.h"
#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "input/totalanalysis/measure_editor.h"
#include "input/totalanalysis/total_analysis_texts.h"
#include "model/totalanalysis/total_analys.h"

#include <QDialog>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;

namespace kr7 {

class PictureBox;
class PrintEngine;
class ProgramSettings;
class Prompt;
class Texts;
struct SheetHeaderSource;

struct TotalAnalysisWindowContext {
    Prompt& prompt;
    const Texts& texts;
    std::function<TotalAnalysClass&()> analysis;                     // the program's analysis
    std::function<std::shared_ptr<const ProjectModel>()> building;   // a copy of the open project's building
    std::function<CaseShared()> shared;                              // climate, site, schedules, texts
    // Stores the cases of a finished run, each under its TotalCaseFileName. Gives the file of each, or
    // nothing when they could not be stored (the message is shown).
    std::function<std::optional<QStringList>(const std::vector<StoredCase>& cases)> storeCases;
    // Reads the combined building of a zone-list file: the list and every zone's project file. Nothing
    // when one can't be read (the message, naming the file, is shown).
    std::function<std::shared_ptr<const CombinedZones>(const QString& file)> combinedBuilding{};
    std::function<void(const TotalAnalysClass&)> openResult;
    // Opens the window that adds a service-life class to the analysis, beside the measure editor whose
    // "Lägg till" asked for it; the class it adds shows chosen in that editor's list.
    std::function<void(TotalAnalysClass&, TotalAnalysÅtgärd& editor)> openServiceLife;
    std::function<void(const TotalAnalysClass&)> openReset;
    int threads = 0;
    // The measure list, the measure editor, the templates and the favourites.
    std::function<MeasureEditorBuilding()> measureBuilding{};  // the project as the measure editor reads it
    std::function<QString()> projectFolder{};
    ProgramSettings* settings = nullptr;                     // the favourites
    std::function<float()> roofArea{};                       // Kr_Roof(0), the preset packages' solar area
    std::int32_t fileVersion = 0;                            // of the template files written
    // Puts measure m of the analysis into the open project (one change), and recalculates it when asked.
    std::function<void(const TotalAnalysClass&, int m, bool recalculate)> applyMeasure{};
    // Opens the profitability calculator on the analysis' chosen measures.
    std::function<void(const TotalAnalysClass&)> openCalcyl{};
    // The printed report: the program's print engine and the sheet header's source.
    PrintEngine* printEngine = nullptr;
    std::function<SheetHeaderSource()> header{};
    // True while a combined-run set-up window is open.
    std::function<bool()> Kr_BatchOpen{};
    // The combined building of the program's zone list (the one the combined-run window shows), or
    // nothing when it can't be read (the message is shown).
    std::function<std::shared_ptr<const CombinedZones>()> combinedRunBuilding{};
    // Asks for a zone-list file and reads it into `list`: the path chosen (empty when the dialog was
    // cancelled), and in `read` whether the file could be read (the message is shown when not).
    std::function<QString(zonelist::ZoneList& list, bool& read)> chooseZoneList{};
    // The program's zone list, and storing a zone list into it.
    std::function<const zonelist::ZoneList&()> zoneList{};
    std::function<void(const zonelist::ZoneList&)> storeZoneList{};
    // Hides the main window while this one is open and shows it again when it closes.
    std::function<void(bool shown)> showMainWindow{};
    // Closes the result window, when it is open.
    std::function<void()> closeResult{};
    // OK took measures the user changed in the editor into the program's analysis: the project changed.
    std::function<void()> analysisEdited{};
};

// The hooks of the window by name and whether each is set; the program sets every one.
inline std::vector<std::pair<const char*, bool>> HookStates(const TotalAnalysisWindowContext& c)
{
    return {{"analysis", bool(c.analysis)},
            {"building", bool(c.building)},
            {"shared", bool(c.shared)},
            {"storeCases", bool(c.storeCases)},
            {"combinedBuilding", bool(c.combinedBuilding)},
            {"openResult", bool(c.openResult)},
            {"openServiceLife", bool(c.openServiceLife)},
            {"openReset", bool(c.openReset)},
            {"measureBuilding", bool(c.measureBuilding)},
            {"projectFolder", bool(c.projectFolder)},
            {"roofArea", bool(c.roofArea)},
            {"applyMeasure", bool(c.applyMeasure)},
            {"openCalcyl", bool(c.openCalcyl)},
            {"header", bool(c.header)},
            {"Kr_BatchOpen", bool(c.Kr_BatchOpen)},
            {"combinedRunBuilding", bool(c.combinedRunBuilding)},
            {"chooseZoneList", bool(c.chooseZoneList)},
            {"zoneList", bool(c.zoneList)},
            {"storeZoneList", bool(c.storeZoneList)},
            {"showMainWindow", bool(c.showMainWindow)},
            {"closeResult", bool(c.closeResult)},
            {"analysisEdited", bool(c.analysisEdited)}};
}

class TotalAnalys : public QDialog, public LanguageFollower {
    Q_OBJECT
public:
    TotalAnalys(TotalAnalysisWindowContext context, QWidget* parent = nullptr);
    ~TotalAnalys() override;

    // Opens on a copy of the program's analysis.
    void Form_Load();
    const TotalAnalysClass& My_TotalAnalysVärde() const { return work_; }

    void AutoAnalyse_Click();
    // Every measure alone, then one combination built stage by stage.
    void SingleAnalyse_Click();
    // Applies the stop rates again to the steps of the last run, without simulating anew.
    void Reassess_Click();
    void CancelCalc_Click();

    // The measure list and the options from the working copy.
    void SetData();
    void CheckAnalyseTime();
    void Add_Click();
    void MeasureList_Click();
    void MeasureList_DblClick();
    void Delete_Click();
    void Clone_Command_Click();
    void Sort_Click();
    void CommandMove_Click(int index);
    void SortOk_Click();
    void CommandCancel_Click();
    void mnuLoad_Click();
    void MnusaveAs_Click();
    void Mnusave_Click();
    void mnuSubItem_Click(int index);
    void MNUBrukstioder_Click();
    void BrukstidsOk_Click();
    void MNUPriser_Click();
    void PriceOk_Click();
    void MNUOptions_Click();
    void LowestRentAct_Click(int index);
    void SplitHeat_Click();
    // Only the roof for the solar measures: the area is the building's roof area.
    void SolfångarAreaRoof_Click();
    void fillOptions();
    // Puts the chosen measure into the open project, recalculates it and closes the window.
    void GoTox_Click();
    // Copies diagram 0 (profitability), 1 (energy use) or 2 (operating cost) of the last run.
    void CopyDiagram(int which);
    // Prints the measures' descriptions and the three diagrams of the working copy.
    void MNU_Print_Report_Click();
    void MNUExit_Click();
    // Hides the price, option and service-life panels.
    void HideOptionPanels();
    // The favourites panel.
    void MNUAdminFavorits_Click();
    void FavoritLista_Click();
    void FavAdmOption_Click();
    void SelFile_Click();
    void AddFav_Click();
    void DeleteFavorit_Click();
    void Reset_Click();
    void AdminFavoritsClose_Click();
    int FavouriteCount() const { return int(FavouriteNames.size()); }
    // The window's favourites, as the panel has left them (stored in the settings on OK).
    const QStringList& favouriteNames() const { return FavouriteNames; }
    const QStringList& favouriteFiles() const { return FavouriteFiles; }
    // After a change of language: the captions made of pieces of one text, the composed lines and the
    // favourites follow it.
    void followLanguage() override;
    void PotIn_Click();
    // The analysis method, the way of working, the priority and the composite-building file.
    void Analysmetod_Click(int index);
    void Combine_Click();
    void ValKod_Click(int index);
    void BatchFile_Click();
    void BatchRunDescriptionFile_Change();
    void BatchRunDescriptionFileCommand_Click();
    // True while the analysis method "Analys på samansatt byggnad" is chosen.
    bool BatchLoaded = false;
    // Locks the window (false) while the sort panel is open, so that only the panel can change the
    // list, and unlocks it (true) when the panel closes.
    void ZETA(bool enable);
    bool SortMode = false;
    TotalAnalysÅtgärd* measureEditor() { return editor_.get(); }
    // The working copy, for the measure editor.
    TotalAnalysClass& workingCopy() { return work_; }
    bool running() const { return worker_.joinable(); }
    // Waits for the run under way to end and takes its results (for tests; the window itself is told
    // when the run ends).
    void waitForRun();

    // Every time the window becomes active: the estimate, the run buttons, the result window closed,
    // and the first measure chosen when none is.
    void Form_Activate();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    // The favourites panel keeps the window's width.
    void resizeEvent(QResizeEvent* event) override;

public:
    // What the window works with.
    const TotalAnalysisWindowContext& context() const { return c_; }

private:
    // The steps of the last stepwise run priced at the prices the analysis is priced at now (the
    // central prices while they hold in every window, as a run takes them), without a new calculation.
    void priceStoredSteps();
    // The summary line of a finished run again, from the steps the analysis holds now.
    void showSummary();
    // The number of the measure chosen in the list when the user answers yes to question `question`
    // (with its title the entry after it) about it; 0 when none is chosen or the answer is no.
    int chosenAfterQuestion(int question) const;
    // False, after saying so, when the analysis holds as many measures as it can.
    bool roomForAMeasure() const;
    // The menu bar: "Arkiv", "Redigera" and "Favoriter".
    void buildMenus(QVBoxLayout* layout);
    void buildFavouriteMenu();
    void buildFavouritesPanel();
    // The name of favourite i as the menu and the panel show it: a standard favourite under its standard
    // name in the window's language.
    QString shownFavouriteName(int i) const;
    void refreshCopies();
    // The price, option and service-life panels are drawn over the window's top left corner.
    void placePanel(QWidget* panel);
    void showPanel(QWidget* panel);
    // "Visa resultat" and "Bedöm körningar igen" stand while the copy holds steps of a run.
    void showRunButtons();
    // The run panel: its bars and progress line show while a run goes on; the zone bar only for a
    // combined building.
    void showRunPanel(bool shown);
    // The result columns of the steps (0 to 8); a stopped run hides them.
    void showStepColumns(bool shown);
    // Puts entry `entry` of text `text` into the control's caption, now and after every change of language.
    void keepCaption(QObject* control, int text, int entry);
    // The window's caption: entry of the captions text (-1 the plain title) with its file or name.
    void setTitle(int entry, const QString& arg);
    // The file choice of the package templates, with entry `titleEntry` of the template texts as its title.
    FileChoice templateChoice(int titleEntry) const;
    void start(TotalRunOutcome (*method)(TotalAnalysClass&, const TotalRunInputs&));
    void buildEditing(QVBoxLayout* layout);
    void setEditingEnabled(bool enabled);
    void openEditor(int nr, int newItem);
    void loadFavourites();
    void storeFavourites();
    void showServiceLives();
    void AntalÅtgärder_Change();
    void finish();
    void showList(const TotalResultList& list);
    void stopRun();
    // The analysis method and the composite-building file.
    void buildBuildingChoice(QVBoxLayout& layout);
    void showBuildingChoice();
    void selectValKod();
    bool stepping() const;
    // The way of working into the analysis, at a run's start.
    void storeWayOfWorking();
    // The combined building a run of the composite-building method works on; nothing (with the
    // message shown) when there is none to analyse.
    std::shared_ptr<const CombinedZones> compositeBuilding();
    // The zone list shown to the measure editor: the one chosen in this window, or the program's.
    const zonelist::ZoneList* zonesShown() const;

    TotalAnalysisWindowContext c_;
    TotalAnalysClass work_;
    bool analysed_ = false;
    // The price panel shows the shared central prices (Ekonomi > Priser: the same values in every window).
    bool pricesShared_ = false;
    std::int64_t finishedSeconds_ = 0;  // how long the last completed run took
    bool stepwise_ = true;
    // The run under way.
    std::unique_ptr<TotalAnalysClass> running_;
    std::unique_ptr<TotalRunInputs> inputs_;
    std::shared_ptr<const ProjectModel> building_;
    std::shared_ptr<const CombinedZones> combined_;  // the combined building of the run, when it is one
    std::optional<TotalRunOutcome> outcome_;
    std::atomic<bool> cancel_{false};
    std::thread worker_;
    // The number of the last run started: what a run posts to the window carries it, and posts of an
    // earlier run are dropped.
    unsigned runNumber_ = 0;

    QPushButton* analyse_ = nullptr;
    QPushButton* single_ = nullptr;
    QPushButton* reassess_ = nullptr;  // "Bedöm körningar igen"
    QPushButton* stop_ = nullptr;
    QPushButton* show_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QProgressBar* zoneBar_ = nullptr;  // the zones of a combined building's cases being calculated
    QLabel* progress_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableWidget* list_ = nullptr;
    QListWidget* failures_ = nullptr;

    // The measure list and its editing.
    std::unique_ptr<TotalAnalysÅtgärd> editor_;
    QListWidget* measures_ = nullptr;
    QLineEdit* count_ = nullptr;
    QLabel* calcTid_ = nullptr;
    QWidget* sortFrame_ = nullptr;
    QListWidget* newOrder_ = nullptr;
    QWidget* lifeFrame_ = nullptr;
    QLineEdit* lifeCount_ = nullptr;
    std::vector<QWidget*> editing_;
    std::vector<QWidget*> hiddenWhileSorting_;  // Add, Delete, Sort, Edit and GoTox
    QPushButton* sort_ = nullptr;
    total_window_texts::KeptCaptions captions_;
    QMenu* favMenu_ = nullptr;
    std::array<QAction*, 3> copies_{};
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    int titleEntry_ = -1;
    QString titleArg_;
    // The hidden picture the diagrams are drawn on for the clipboard and the report.
    std::unique_ptr<PictureBox> PictureX;
    // The favourites panel.
    QWidget* adminFav_ = nullptr;
    QListWidget* favList_ = nullptr;
    QLineEdit* favName_ = nullptr;
    std::array<QRadioButton*, 2> favOption_{};
    QComboBox* stdList_ = nullptr;
    QLineEdit* favFile_ = nullptr;
    QPushButton* selFile_ = nullptr;
    QPushButton* addFav_ = nullptr;
    QPushButton* deleteFav_ = nullptr;
    int SelectedFavourite = 0;
    // Set while the window itself fills the panel's boxes: only what the user types or picks is stored.
    EditMark favMark_;
    int MeasureCountShown = 0;
    bool TemplateLoaded = false;
    // A measure was changed in the measure editor since the window opened.
    bool EditValues = false;
    // The price panel.
    QWidget* priceFrame_ = nullptr;
    std::array<QLineEdit*, 3> prices_{};
    std::array<QCheckBox*, 3> usePrice1_{};
    std::array<QCheckBox*, 3> usePrice2_{};
    std::unique_ptr<NumberFields> priceFields_;
    // The option panel: stop rates, heat measures last, the solar area.
    QWidget* options_ = nullptr;
    std::array<QCheckBox*, 4> lowestRentAct_{};
    std::array<QLineEdit*, 4> lowestRent_{};
    std::array<QLabel*, 4> lowestRentLabel_{};
    QCheckBox* splitHeat_ = nullptr;
    QCheckBox* sortAfter_ = nullptr;  // the steps of a run are shown by falling profitability
    QLineEdit* solarArea_ = nullptr;
    QCheckBox* solarRoof_ = nullptr;
    // Set after a favourite of the user's own: the next save asks for a name.
    bool askName_ = false;
    QStringList FavouriteNames, FavouriteFiles;
    struct LifeRow {
        QLabel* label;
        QLineEdit* years;
        QPushButton* colour;
    };
    std::vector<LifeRow> lifeRows_;
    std::array<std::int32_t, 26> lifeColours_{};
    // The analysis method, the way of working, the priority and the composite-building file.
    std::array<QRadioButton*, 3> analysmetod_{};
    std::array<QRadioButton*, 2> combine_{};
    std::array<QRadioButton*, 2> valKod_{};
    QCheckBox* batchFile_ = nullptr;
    QLabel* batchFileLabel_ = nullptr;
    QLineEdit* batchFileName_ = nullptr;
    QPushButton* batchFileCommand_ = nullptr;
    QWidget* hideStart_ = nullptr;
    // A zone list chosen with the file button: the program's on OK.
    std::optional<zonelist::ZoneList> chosenZones_;
};

}  // namespace kr7
