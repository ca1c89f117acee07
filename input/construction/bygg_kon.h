// The building-construction window: the numeric description of the building envelope. It edits a
// working copy of the envelope (facades, windows, doors, roof, floor structure, ground slab, thermal
// bridges, internal mass, leakage, orientation, areas and volume) that the construction windows of the
// single parts share, shows the envelope's UA and the U-value summary by part, and on OK checks the whole
// copy, stores it into the project in one step and has the project recalculated. Cancel, Escape and the
// title bar's close drop the copy.
//
// Three pages: the building (part buttons, UA lines, internal mass, leakage with its curve, orientation
// and the house sketch), the areas and volumes, and the U-value summary, which comes to the front when
// the geometry comes from the drawing.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "input/thermal_bridges/um_itegated.h"
#include "model/envelope/construction_rules.h"
#include "model/project/construction_working_copy.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace kr7 {

namespace envelope {
class Walls_Class;
}

class ProjectModel;
class Prompt;
class Texts;
class HouseSketch;
class LeakagePicture;
class GroundWindow;

struct ByggKonHooks {
    // After OK stored the copy: stamp the change, name the calculation by origin, calculate once and
    // let the results window select the new result.
    std::function<void(const QString& origin)> stored;
    // After an OK that closed the window without storing anything: the results window selects the new
    // result bar, as after a stored OK.
    std::function<void()> resultPending;
    // True when other windows left input changes that are not stamped yet.
    std::function<bool()> pendingChange;
    // The climate-control system of the day type shown (5 natural draught).
    std::function<int()> systemOfDay;
    // True while the building's geometry comes from the drawing; the window then shows the U-value
    // summary with a switch back to the numeric input, which calls useNumericInput.
    std::function<bool()> geometryFromDrawing;
    std::function<void()> useNumericInput;
    // The window opens and closes: the main menus are locked meanwhile.
    std::function<void()> opened;
    std::function<void()> closed;
    // The option "Verifiering vid ändringar": a change of input mode that overwrites entered values in
    // the windows of the parts is confirmed first.
    std::function<bool()> verifyChanges;
    // The glass-reflection variants the climate's solar curves offer (digits 1, 10, 100).
    std::function<int()> reflectionVariants;
    // The ground windows: the climate's lowest and highest outdoor-temperature class of a day part, and
    // whether the marker file chooses the ground construction window over the slab-on-ground window.
    std::function<std::pair<int, int>(int dayPart)> climateClassRange;
    std::function<bool()> groundConstructionChosen;
    // Prints the U-value summary as the window shows it.
    std::function<void(const envelope::EnvelopeSummary&)> printSummary;
    // Starts the desktop's calculator.
    std::function<void()> startCalculator;
    // The outdoor temperatures below which 20 % and 80 % of the year's hours lie, for the standard
    // solar protection of the facade window.
    std::function<std::pair<float, float>()> shadeLimitTemps;
    // The solar-shading window's OK changed a shading parameter of the working copies: the project is
    // stamped as changed.
    std::function<void()> shadingChanged;
    // The slab-on-ground U-value calculator of the ground windows; its result goes to the receiver.
    std::function<void(std::function<void(const QString& uValue)> receiver)> slabCalculator;
    // The printers of the thermal-bridge window's sheets.
    UmItegatedPrint printThermalBridges;
    // The ground windows name their change among the last actions of the program backup.
    std::function<void(const QString& action)> recordAction;
    // The button bbrview: the regulation text window.
    std::function<void()> regulationText;
    // The windows of the single parts open over the middle of the main window; the ground windows'
    // floor-heating switch puts them there across only.
    std::function<void(QWidget& window)> centerInMain;
    std::function<void(QWidget& window)> centerAcrossMain;
};

// Whether each hook of the construction window is set, by name.
inline std::vector<std::pair<const char*, bool>> HookStates(const ByggKonHooks& h)
{
    return {{"stored", bool(h.stored)},
            {"resultPending", bool(h.resultPending)},
            {"pendingChange", bool(h.pendingChange)},
            {"systemOfDay", bool(h.systemOfDay)},
            {"geometryFromDrawing", bool(h.geometryFromDrawing)},
            {"useNumericInput", bool(h.useNumericInput)},
            {"opened", bool(h.opened)},
            {"closed", bool(h.closed)},
            {"verifyChanges", bool(h.verifyChanges)},
            {"reflectionVariants", bool(h.reflectionVariants)},
            {"climateClassRange", bool(h.climateClassRange)},
            {"groundConstructionChosen", bool(h.groundConstructionChosen)},
            {"printSummary", bool(h.printSummary)},
            {"startCalculator", bool(h.startCalculator)},
            {"shadeLimitTemps", bool(h.shadeLimitTemps)},
            {"shadingChanged", bool(h.shadingChanged)},
            {"slabCalculator", bool(h.slabCalculator)},
            {"printThermalBridges.input", bool(h.printThermalBridges.input)},
            {"printThermalBridges.summary", bool(h.printThermalBridges.summary)},
            {"recordAction", bool(h.recordAction)},
            {"regulationText", bool(h.regulationText)},
            {"centerInMain", bool(h.centerInMain)},
            {"centerAcrossMain", bool(h.centerAcrossMain)}};
}

class Bygg_kon : public QDialog, public LanguageFollower {
public:
    const ByggKonHooks& hooks() const { return hooks_; }
    Bygg_kon(ProjectModel& project, Prompt& prompt, const Texts& texts, ByggKonHooks hooks, QWidget* parent = nullptr);
    ~Bygg_kon() override;

    // Takes a new working copy from the project and shows the window (first opening and every later one).
    void Show();
    // The working copy the construction windows of the single parts edit while this window is open.
    ConstructionWorkingCopy& workingCopy() { return *copy_; }

    // The U·A and heaviness lines and the leakage flows join texts with figures, so a change of
    // language composes them again from the working copy.
    void followLanguage() override;

    // OK: checks, stores and recalculates; the window stays open when something is refused.
    void ok();
    // The refusal of an envelope without area (roof and facades below 0.1 m²), and the summary worked
    // out when the opaque parts have hardly any UA; false when the window stays open.
    bool envelopeAreaAccepted();
    // Cancel: the project stays as it was.
    void reject() override;

    // A window value of the standard values (target 0..3 the facades south, east, west, north, 4 the
    // roof; the U-value or the solar factor) goes into the box of the open window window or roof window
    // that edits it, as if typed there; false when no such window is open.
    bool putWindowValue(int target, bool uValue, float value);
    // A roof-window value (the U-value or the solar factor) into the roof data the roof window shows when
    // it opens, for while the roof window is closed.
    void putRoofWindowValueToCopy(bool uValue, float value);
    // The same with the value as the text the box is to show.
    bool putWindowText(int target, bool uValue, const QString& text);
    // The same for all four facades alike (the open window window shows the row as one value where it
    // can); false when no window window is open.
    bool putWindowTextAllFacades(bool uValue, const QString& text);
    // The construction window active for the U-value calculators: 2 while the wall window is open over
    // this one, 3 the roof window, 4 a ground window, else 1 (this window).
    int Pl_ActiveConstructForm() const;
    // A calculated U-value into the box of the open part window that edits it, as if typed there: the
    // ticked facades' walls (south, east, west, north), the roof, the slab. False when that window is
    // not open.
    bool putWallUValues(const std::array<bool, 4>& facades, const QString& text);
    // The open wall window's option set for its U-value row (1, 2 or 4; 0 none) and the name of its
    // control that has the focus; nothing when the wall window is not open.
    std::optional<std::pair<int, QString>> wallWindowUValueChoice() const;
    bool putRoofUValue(const QString& text);
    bool putSlabUValue(const QString& text);
    // True while the window of one part (walls, windows, roof, ...) is open over this window.
    bool partWindowOpen() const;

    // Edits facade 1..4 (south, east, west, north) of the working copy in the facade window of the
    // simple input; the facade list offers the four.
    void editFacade(int wallNr);
    // The facade list of the simple input (the "new" button), from which a facade is opened.
    void openFacadeList();
    // The project's facades of the simple input, made from the building values when there are none yet.
    envelope::Walls_Class& simpleFacades();

    // A window of one part (walls, windows, ...) stored its input into the working copy: the part is
    // named in the change text (name, or shortName after another part), its standard-values box
    // (defaultsBox: 0 facades, 1 windows, 2 floor structure, 3 roof, 4 ground slab) is cleared when the
    // part changed, and OK stores the copy when inputChanged.
    void partConfirmed(const QString& name, const QString& shortName, int defaultsBox, bool partChanged,
                       bool inputChanged);
    // The ground button: opens the ground window the marker file chooses on the working copy.
    void BFLOOR_Click();
    GroundWindow* groundWindow() const { return ground_.get(); }

    // Works out and shows the U-value summary of the working copy.
    void ShowEnvelopeSummary();
    // Brings the summary tab to the front with the summary worked out.
    void showSummaryTab();
    // Prints the summary, worked out afresh, on a sheet of its own.
    void UMPrint_Click();
    // Draws the leakage curve of the two leakage fields.
    void DrawLeaking();

    // 1 after OK ran the calculation, 0 after Cancel.
    int RecalcDone = 0;

private:
    void build();
    QWidget* buildMainPage();
    QWidget* buildAreasPage();
    QWidget* buildSummaryPage();
    void declareFields();
    void showCopy();
    void watchForChanges();
    void markChanged();
    // Derived values while the user types.
    void areaChanged();
    void heightChanged();
    void volumeChanged();
    void volumeClicked(bool twice);
    // A click into the room height hands the volume back to the program.
    void heightClicked();
    // The value the program derives shows in dark red, the one the user gives in black.
    void showVolumeColours();
    void storeysOrAreaChanged();
    void areaModeChanged(int box, bool checked);
    void massChosen(int index, bool checked);
    void massClicked(int index);
    void capacityChanged();
    void angleLeft();
    void showUALines();
    // The road through the main menus to the graphic input, in the language chosen.
    void showGraphicInputRoad();
    void showLeakageFlows();
    void drawHouse();
    void help(int textNumber);
    void openWalls();
    void openWindows();
    // The roof, storeys and doors windows: their OK names the part (name, or shortName after another
    // part) and clears its standard-values box when it changed; doors count as changed always.
    template <typename Part>
    void openPart(const QString& name, const QString& shortName, int defaultsBox, bool alwaysChanged);
    void openOrientation();
    QPushButton* calculatorButton(QWidget* parent, int index);
    // The thermal-bridge window on the working copy's average U-value record.
    void openThermalBridges();
    void openPartThermalBridges(QWidget& caller, envelope::UmClass& bridges, std::function<void()> accepted);
    QString areaText(double v) const;
    bool fromDrawing() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ProjectModel& project_;
    Prompt& prompt_;
    const Texts& texts_;
    ByggKonHooks hooks_;
    std::unique_ptr<ConstructionWorkingCopy> copy_;
    std::unique_ptr<GroundWindow> ground_;
    NumberFields fields_;
    EditMark loading_;
    bool changed_ = false;
    bool shownOnce_ = false;
    // The parts whose windows were confirmed since the window opened.
    QString changedParts_;
    // The capacity of the last preset class chosen, for the own time constant proposed after it.
    double storeEffectBefore_ = 0;
    QString lastAngleText_;

    QTabWidget* tabs_ = nullptr;
    QLineEdit* fleffekt_ = nullptr;
    QLineEdit* EValIM_ = nullptr;
    QLabel* EValIMSort_ = nullptr;
    QRadioButton* Tyngd_[4] = {};
    QLineEdit* leaking_ = nullptr;
    QLineEdit* leakfakt_ = nullptr;
    QLabel* leakingexpl_ = nullptr;
    QLabel* leakfaktexpl_ = nullptr;
    QLabel* HideLeakage_ = nullptr;
    QWidget* leakFrame_ = nullptr;
    LeakagePicture* LeakingPicture_ = nullptr;
    QLineEdit* vink_ = nullptr;
    QLineEdit* refl_ = nullptr;
    HouseSketch* Husbild_ = nullptr;
    UmItegated* thermalBridges_ = nullptr;
    QLabel* ua_text_[2] = {};
    // Tells where the graphic input of the building is chosen.
    QLabel* graphicInputWhere_ = nullptr;
    QCheckBox* AreaPerPlane_[2] = {};
    QWidget* kant_[2] = {};  // frames of the storey count and of the area per storey
    QLineEdit* fvarde0_ = nullptr;
    QLineEdit* fvarde3_ = nullptr;
    QLineEdit* hpp_ = nullptr;
    QLineEdit* totyta_ = nullptr;
    QLineEdit* voltext_ = nullptr;
    QCheckBox* Defval_[5] = {};
    QCheckBox* vind_ = nullptr;
    QLabel* GraphicdataActiveL_ = nullptr;
    QWidget* GraphicdataActiveCom_ = nullptr;
    QLabel* summaryCell_[envelope::SummaryRowCount][envelope::SummaryColumnCount] = {};
};

}  // namespace kr7
