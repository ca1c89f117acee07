// The results window: the kept result sets side by side as energy or power bar charts, the duration
// diagrams, the number panel with the series list and the building-regulation panel, and the copies,
// prints, results file and Excel workbook made from the shown sets. It is created once by the
// application object and lives in the main window's MDI area; the result sets themselves live in the
// store that the application object owns.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/main_module.h"
#include "engine/case_balance/case_views.h"
#include "model/results/bar_chart_data.h"
#include "model/results/curve_identification.h"
#include "model/results/figures_refresh.h"
#include "model/results/number_table.h"
#include "model/results/result_set_store.h"

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <memory>

#include <array>

#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QTimer;

namespace kr7 {

class EnergySupplyPanel;
class NumberTableView;
class OptionRes;
class CopyGraphForm;
class PictureBox;
class Primärenergi;
namespace charts {
class BarChartView;
}

// The names and markers of the building-regulation check that judged the latest result.
struct RegulationNames {
    QString edition;   // the edition's name
    QString category;  // the building category
    QString zone;      // the climate zone
    bool electricallyHeated = false;
    bool aboveFiftySquareMetres = false;  // the heated floor area is above 50 m²
};

// What the window reads of the program besides its shared routines; set by the application object.
struct ResultsSources {
    ResultSetStore* store = nullptr;
    // The latest calculation; nothing before the first run.
    std::function<std::optional<LatestResult>()> latest;
    std::function<float()> totalArea;             // Kr_Totalyta, m²
    std::function<QString()> climateName;
    std::function<QString()> projectFileName;     // empty while the project has no file
    std::function<double()> changeStamp;          // yymmddhhnnss; 999999999999 for a new project
    std::function<std::int16_t&()> lastStaple;    // the column picked last (-1 none)
    // 1 while a result of changed input (or of a project read) has not been offered a column yet;
    // may be empty.
    std::function<std::int16_t&()> newResultPending;
    std::function<bool()> busy;                   // a batch or parametric run is going on
    // Why the latest run is not complete; empty after a complete run.
    std::function<QStringList()> incompleteReasons;
    // The building-regulation figures of the latest result: specific energy, edition, requirement.
    std::function<std::optional<std::array<float, 3>>()> regulation;
    // The check's installed electric power and average U-value of the latest result: the power limit,
    // the power (kW), the U-value limit and the U-value (W/m²·°C); nothing when the check has not
    // judged them. May be empty.
    std::function<std::optional<std::array<float, 4>>()> regulationPowerAndUm;
    // The building's specific energy as the check that judged the latest result works it out with its
    // own settings (kWh/m², a year), which the panel's energy row shows against the requirement;
    // nothing when the check has not judged it. May be empty.
    std::function<std::optional<float>()> regulationEnergy;
    // The names and markers of that check; nothing before it has judged a result. May be empty.
    std::function<std::optional<RegulationNames>()> regulationNames;
    // Opens the settings window of the regulation check; may be empty.
    std::function<void()> openRegulationSettings;
    // Prints a sheet with the title and the chart picture; false with the reason when it could not.
    std::function<bool(const QString& title, const QImage& chart, QString* error)> printChart;
    // Opens the price window over the given window and waits for it; true when its OK stored the prices.
    std::function<bool(QWidget* over)> editPrices;
    // The energy supply editor's choice to show the heat-production figures per m² of floor; the whole
    // building's when empty.
    std::function<bool()> energySiffPerM2;
    // The design-power window's lock of the power figures (Bl_DimLocked); not 0 while it holds. May be
    // empty.
    std::function<std::int16_t()> designPowerApplied;
    // The heat-production model of the latest calculation; null before the first.
    std::function<const Primärenergi*()> heatModel;
    // Opens the tariff window on the project's tariff of unit n (1..25); unset until that window exists.
    std::function<void(int n)> editTariff;
    // The project tells weekday and holiday apart.
    std::function<bool()> dayTypeSplit;
    // The user's hover-box switches (1 tables and panels, 2 bar chart, 3 diagrams); shown when empty.
    std::function<bool(int)> showHelpBox;
    // What the diagram routines drew last, for the curve under the pointer; null: nothing drawn.
    std::function<const CurveRegister*()> curveRegister;
    // The climate's class tables, for the outdoor temperatures of a pointed duration.
    std::function<ClassTables()> classTables;
    // The program option "show information on a click in a graph"; off when empty.
    std::function<bool()> showInfoOnClick;
    // How the project came to be and its change stamps, for the state line of the results file.
    std::function<figures::StartState()> startState;
    // The calculation's switch of the stored heat (1 shown, 0 not) and a new calculation with it; the
    // check box "Visa lagrad värme" shows the switch and a click runs the calculation twice.
    std::function<std::int16_t&()> storedHeat;
    std::function<void()> calculate;
    // The project commands of the result options window: save under a chosen name (the proposed name
    // given; the file saved to, empty when none was) and open a project file (the proposed name given).
    std::function<QString(const QString& proposed)> saveProjectAs;
    std::function<void(const QString& proposed)> openProject;
    // The main window, which stays disabled while the result options window is open; may be null.
    std::function<QWidget*()> mainWindow;
    // The latest calculation found solar cells in the project; their row of the number table is shown
    // then. None when empty.
    std::function<bool()> solarCellsInUse;
    // The heat-production check diagram the latest calculation left (how the production units covered
    // the demand class by class); null before the first calculation or when empty.
    std::function<const casebalance::HeatProductionDiagramData*()> heatProductionDiagram;
};

class Res : public QWidget, public ResultsWindowAccess, public LanguageFollower {
    Q_OBJECT
public:
    explicit Res(QWidget* parent = nullptr);
    ~Res() override;

    // The shared routines (diagram redraw, day type, texts, prompt, settings) this window calls; the
    // window becomes their results window and is translated. Set by the application object.
    void setMainModule(MainModule* module);
    void setSources(ResultsSources sources);
    ResultsSources& sources() { return sources_; }

    // ResultsWindowAccess
    QWidget& widget() override { return *this; }
    PictureBox& Varak(int index) override;
    void ViewSystemSelect_Click() override;
    QWidget* copiedView() override;

    // Shows the diagrams of a day type (1 weekday, 2 holiday) and redraws them.
    void chooseDayType(std::int16_t dayType);
    // A duration diagram of the panel's row index for the day type (1 workday, 2 holiday).
    void chooseDuration(int index, std::int16_t dayType);

    // ---- Frame ----
    // The window became the active one of the main window: translated again and back at the energy bars.
    void Form_Activate();
    // The building-regulation panel is shown only once the window has been up a while (2 s after its
    // load); the timer's tick, which tests may call.
    void TimerToViewBBR_Timer();
    bool BBRViewReady() const { return bbrViewReady_; }

    // ---- Views ----
    void SetMeAt(std::int32_t view, std::int32_t figures);
    // The duration view's number table shows energy (3) or power (4) figures.
    void ViewEnergy_Click();
    void ViewPower_Click();
    // The check box "Visa lagrad värme" released: its value becomes the calculation's switch and the
    // calculation runs twice.
    void ViewInput_MouseUp();
    void ViewEnergyStapleSelect_Click();
    // The row of quick-choice view buttons is shown while the switch is on (the main window's menu
    // toggles it); Form_Resize lays the window out again after a change.
    bool ShowButton() const { return showButton_; }
    void setShowButton(bool on) { showButton_ = on; }
    // The two duration pictures: side by side (mode 0) or one above the other (any other mode).
    void setsizeforvarak(int mode);
    void Form_Resize();
    void ViewPowerStapleSelect_Click();
    void ViewDurationSelect_Click();
    void TypeOfDurSelV_Click(int index);
    void TypeOfDurSelH_Click(int index);
    // Brings the whole window in line with the store and the latest calculation.
    void Redisplay();
    // A change of language: the caption, the identification lines and the figures and charts say it
    // in the language chosen.
    void followLanguage() override;
    void showProjectCaption();

    // ---- Heat-production check diagram ----
    // The picture of how the production units covered the demand class by class; shown only while the
    // latest calculation was asked to draw it (the command window's ShowPrimHeatTemp).
    PictureBox& DrawHP() { return *drawHP_; }
    // Draws the diagram the latest calculation left, or hides the picture when it drew none.
    void DrawHeatProductionDiagram();

    // ---- Duration diagrams ----
    // The pointer over picture index (1 or 2) at (x, y) in the picture's scale.
    void Varak_MouseMove(int index, float x, float y);
    // The button released over a picture: the information window of the pointed duration.
    void Varak_MouseUp(int index, float x, float y);
    // Describes the curve nearest the pointer in the description box.
    void ShowCurvID(int VarakIndex, float XPos, float YPos);
    // The last pointer position over a diagram picture, in the picture's scale.
    QPointF LastPointer;
    QWidget* informationWindow() const { return inoomdiagram_; }

    // ---- The store ----
    // After each calculation (the driver's results-window hook).
    void Staples_NewData();
    // When an input window closes: stores a waiting result, asking for the column where needed.
    void select_staple();

    // ---- Charts ----
    void DrawEnergy(charts::BarChartView& chart, std::int32_t autoscale, std::int32_t sortNr);
    void DrawPower(charts::BarChartView& chart, std::int32_t autoscale, std::int32_t sortNr);
    // The chart of the energy (true) or power figures as a picture, laid out at layoutSize (the
    // picture's own size when empty) and scaled into it.
    QImage chartImage(bool energy, const QSize& size, const QSizeF& layoutSize = {});
    charts::BarChartView& chartEP() { return *chartEP_; }
    // The figure tables of the copied figures (shown sets 1..N).
    FigureTables DrawEnergyFig();
    // Puts the figures of the shown result sets on the clipboard as tab-separated text.
    void SetToString();

    // ---- Number table ----
    // What the number table's rows are made from, for that latest result.
    figures::NumberTableSource numberTableSource(const ResultatClass& latest) const;
    // The number table as one text for the results file: tab-separated fields, lines ended by a
    // carriage return.
    QString OUT_Text();
    // The table; null until the window has its shared routines.
    NumberTableView* numberTable() const { return numberTable_; }
    // The caption of row r (0..15) of the number table as the window shows it.
    QString Desc_E(int row) const;
    // Rows 0..15 of the number table are captioned by the short names of the latest result's quantities,
    // in the language they were last named in; the translation puts the design captions back first.
    void Disp_E();
    // The energy-supply view's panel; null until the window has its shared routines.
    EnergySupplyPanel* energySupply() const { return supply_; }

    // ---- Building-regulation panel ----
    void BBR_Calc();
    // The check run once more from the main window's activation; a click on a name or a marker of the
    // panel reruns it only while no check is running.
    void SETBBR();
    bool BBRReady() const { return bbrReady_; }
    // The pointer over the requirement (simulated false) or the building's value of row 0..2: the help
    // box with the requirement in words and the verdict.
    void showRegulationHelp(int row, bool simulated);

    // ---- Copy panel, results file, prints, Excel ----
    // Opens the copy panel centred in the window.
    void CopyP_Click();
    // The copy panel: draw the power (0) or the energy (1) chart into the copy chart; copy the chart
    // as a picture on a filled, framed backdrop with bars without edges, which it keeps, and close;
    // close.
    void Selection_Click(int index);
    void CopyPanelOk_Click();
    void CopyPanelCancel_Click();
    // The copy-graph window (made on first use), shown with the graph the window shows.
    CopyGraphForm& copyGraph();
    void MNU_CopyGraph_Click();
    void CopyResToFile_Click();
    void CopyToExcel_Click();
    void printmu2_Click();
    // Prints the chart the window shows on a sheet with the page header and the title.
    void printShownChart(const QString& title);

    // ---- Name editor and move panel ----
    void openNameEditor();
    void openMovePanel(int sourceColumn);

    // ---- The result options ----
    // Opens the result options window (one instance; opening it again shows it).
    void OptionRes_Show();
    OptionRes* optionRes() const { return optionRes_; }
    // Stores the latest calculation into a slot (1..25; 0 is never shown) and shows it.
    void StoreData(int slot);
    // The result options' mirror fields for one shown column and for several.
    void setOneStaple();
    void setseveralStaple();
    // Rebuilds the window from the store and captions it with the project: the new-project text while
    // the project has no file, else the file's name (a text saying the file is gone when it is).
    void StoredataAreaCancel_Click();
    // Lays out the bar area after a change of the comparison switch; the charts fill their holder, so
    // nothing moves.
    void Staples_Resize() {}

    std::int16_t ViewMode = 1;
    // The kind of number table shown (0 none, 1..6), set at each refresh from the view settings.
    std::int32_t myPrecentation_Mode_D = 0;

    MainModule* mainModule() const { return module_; }
    ProgramSettings& settings() const;
    const Texts& texts() const;

signals:
    // The energy-supply view was chosen.
    void systemViewSelected();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Translated from outside (the main window translates its active child): the rows take the short
    // names again.
    void changeEvent(QEvent* event) override;
    bool redrawPending_ = false;  // a redraw after a resize of the pictures is on its way

private:
    void buildChooser();
    void buildCopyPanel();
    void buildNameEditor();
    void buildMovePanel();
    void buildRegulationPanel(QWidget* parent);
    void redraw();
    // Shows the energy (1) or power (2) bars, leaving the duration figures of the table.
    void showBars(std::int32_t view);
    void refreshSeriesList();
    // Shows or hides the number panel by the table kind.
    void layOutPanels();
    void fillNumberTable();
    void fillEnergySupply();
    void drawHeatProduction(bool autoscale);
    void refreshNotices();
    // The project's identification lines and the bold button of the view shown.
    void refreshIdentification();
    void markViewButton();
    BarChartSource chartSource() const;
    void drawBars(charts::BarChartView& chart, bool energy, std::int32_t autoscale, std::int32_t sortNr);
    void reportError(const QString& where, const std::exception& e);
    // Asks for the column of a waiting result; the chosen column, or 0 when none was chosen.
    int askColumn();
    void buildTighily(QWidget* parent);
    // Shows the duration view's energy and power buttons with the marker of the figures shown.
    void showFigureSwitch();

    MainModule* module_ = nullptr;
    ResultsSources sources_;
    std::unique_ptr<CopyGraphForm> copyGraph_;

    QPushButton* viewButtons_[4]{};
    bool showButton_ = true;
    QFrame* typeOfDuration_ = nullptr;
    QPushButton* durSelV_[5]{};
    QPushButton* durSelH_[5]{};
    QScrollArea* numberScroll_ = nullptr;
    QListWidget* serie_ = nullptr;
    QLabel* serieLabel_ = nullptr;
    QWidget* tableHolder_ = nullptr;
    NumberTableView* numberTable_ = nullptr;
    EnergySupplyPanel* supply_ = nullptr;
    ResultatClass noResult_;  // what the results file's table shows before the first calculation
    QLabel* siteShowLabel_ = nullptr;
    // The project's file and how it came to be, at the top of the number panel.
    QLabel* text1_ = nullptr;
    QLabel* text2_ = nullptr;
    QLabel* incomplete_ = nullptr;
    QStackedWidget* chartHolder_ = nullptr;
    charts::BarChartView* chartEP_ = nullptr;
    QWidget* durationPage_ = nullptr;
    PictureBox* varak_[2]{};
    PictureBox* drawHP_ = nullptr;
    bool drawHPPending_ = false;  // a redraw of the check diagram after a resize is on its way
    QWidget* figureSwitch_ = nullptr;
    QPushButton* viewEnergy_ = nullptr;
    QPushButton* viewPower_ = nullptr;
    QFrame* viewEnergyFr_ = nullptr;
    QFrame* viewPowerFr_ = nullptr;
    QCheckBox* viewInput_ = nullptr;
    QFrame* tighily_ = nullptr;
    QTimer* starter_ = nullptr;
    QTimer* timerToViewBBR_ = nullptr;
    bool bbrViewReady_ = false;
    OptionRes* optionRes_ = nullptr;
    QFrame* descriptionBox_ = nullptr;
    QLabel* descriptionText_[5]{};
    QDialog* inoomdiagram_ = nullptr;
    QLabel* ftemp_[6] = {};
    void buildInformationWindow();

    // Building-regulation panel.
    QFrame* bbrFrame_ = nullptr;
    QLabel* bbrVersion_ = nullptr;
    QLabel* bbrDemand_[3]{};
    QLabel* bbrSimulated_[3]{};
    QLabel* bbrNote_ = nullptr;
    QLabel* bbrCategory_ = nullptr;
    QLabel* bbrZone_ = nullptr;
    QLabel* bbrElCheck_ = nullptr;
    QLabel* bbrStorCheck_ = nullptr;
    QFrame* bbrShowHelp_ = nullptr;
    QLabel* bbrShowHelpText_ = nullptr;
    bool bbrReady_ = false;
    // What the last check showed, for the help box: the specific energy and its limit, the power and
    // its limit (kW), the average U-value and its limit; the last two pairs only once judged.
    std::optional<std::array<float, 2>> bbrEnergy_;
    std::optional<std::array<float, 4>> bbrPowerAndUm_;

    // Column chooser.
    QDialog* chooser_ = nullptr;
    QPushButton* stapleName_[18]{};
    QCheckBox* autoGraphSelect_ = nullptr;
    int chosenStaple_ = 0;

    // The hidden print panel of the figures: the marker of figures locked to the design power and the
    // description of the figures.
    QWidget* sifferRes_ = nullptr;
    QLabel* lockp_ = nullptr;
    QLabel* description_ = nullptr;

    // Copy panel.
    QDialog* copyPanel_ = nullptr;
    charts::BarChartView* myCopyChart_ = nullptr;
    bool copyChartPlain_ = false;  // the copy chart was copied once: its look of the copy stays
    void plainCopyChart();
    QRadioButton* selection_[2]{};
    QRadioButton* wop_[2]{};

    // Name editor.
    QDialog* editNameBase_ = nullptr;
    QListWidget* editNameList_ = nullptr;
    QLineEdit* editNameText_ = nullptr;
    QLabel* editNameDesc_ = nullptr;

    // Move panel.
    QFrame* flyttaruta_ = nullptr;
    QPushButton* flytta_[12]{};
    QTimer* flyttaTimer_ = nullptr;
    int moveSourceColumn_ = 0;
};

}  // namespace kr7
