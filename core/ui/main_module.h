// The shared routines of the windows: project activation, change stamps and save questions, the redraw
// of the result diagrams and the window, menu and clipboard helpers. They work on state objects that the
// application object owns and hands in (nothing here is global), on the main window and the results
// window through small interfaces, and on the parts of the program that come later (the calculation,
// the project-file writer, the diagram routines) through hooks the application object fills in.
#pragma once

#include "core/base/array.h"
#include "core/base/set_if_changed.h"
#include "core/ui/active_project.h"
#include "core/ui/program_run_state.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>
#include <optional>
#include <set>

class QAction;
class QDateTime;
class QPainter;
class QTextEdit;

namespace kr7 {

class Texts;
class Prompt;
class ProgramSettings;
class PictureBox;
class RecentFilesMenu;

// Program-wide values of the window routines.
struct UiState {
    ProgramRunState runState;
    std::int16_t DialogClosed = 0;        // 1 when the window waited for has closed
    QPointer<QWidget> CurrentForm;        // the window the Edit menu works on
    QPointer<QWidget> PreviousForm;
    float ScreenAreaWidth = 0.0f;         // usable screen size in twips, stored at start-up
    float ScreenAreaHeight = 0.0f;
    // 1 while the building is entered through the geometry editor, 0 through the construction window.
    std::int32_t GraphicInputMode = 0;
    std::int16_t DiagramKind = -1;        // -3, -2, -1, 0, 1 or 4 draw; 2 and 3 show empty pictures; -1 at start
    std::int16_t VarakIndex = 1;          // the diagram picture being drawn, 1 or 2
    std::int16_t DisplayDayType = 1;      // 1 weekday, 2 holiday
    std::int16_t USERDAY_I = 1;           // the day type the calculation works on
    std::int16_t Pv_PowerScale = 100;     // upper end of the power diagram's value axis
    std::int16_t TraceStep = 0;           // position counter shown when an activation fails
    QString FoundClimateFileName;         // the climate file found last
    // The program's mode text: empty from start-up; the climate-control window puts its unit-window text
    // into it while it opens the air-handling unit window.
    QString Ps_RunMode;
    // 1 once the heat-pump test has fetched the building's power needs in this run of the program: from
    // then on a typed need recalculates, in every later test window too.
    std::int16_t HeatPumpTestGuard = 0;
    // The developer switches of the command console, for the run only: 1 shows the developer controls
    // of the windows that have them; the step simulation's primary-heat display (0 none, 1 duration,
    // 2 outdoor temperature).
    std::int16_t DebugFlag = 0;
    std::int16_t ShowPrimHeatTemp = 0;
    // The debug window's flags 0 to 30, all 0 at start: flag 0 draws the operating-mode band in the
    // diagram of day-part building temperatures.
    Array<std::int16_t, 1> DebugFlags{{0, 30}};
    // The choices of the temperature balance window, kept for the run and never saved: 0 day part, 1 and
    // 2 the chart's lower and upper temperature °C, 3 the table's temperature °C, 5 the unit (4 unused).
    Array<float, 1> TempBalanceOption = [] {
        Array<float, 1> option{{0, 5}};
        option(1) = -20;
        option(2) = 20;
        option(3) = 2;
        return option;
    }();
};

// The main window as the shared routines see it. Its menu items are found by objectName.
class MainWindowAccess {
public:
    virtual ~MainWindowAccess() = default;
    virtual QWidget& widget() = 0;
    // Lays out the main window and the results window again.
    virtual void Resize() = 0;
    // The activation handler: rebuilds the menus.
    virtual void MDIForm_Activate() = 0;
    // Ends the program at once.
    virtual void End_Program_Execute() = 0;
    // The recent-project entries of the File menu; null when the window has none.
    virtual RecentFilesMenu* recentFilesMenu() { return nullptr; }
};

// The results window as the shared routines see it.
class ResultsWindowAccess {
public:
    virtual ~ResultsWindowAccess() = default;
    virtual QWidget& widget() = 0;
    // The diagram pictures, 1 and 2.
    virtual PictureBox& Varak(int index) = 0;
    // Rebuilds the system view.
    virtual void ViewSystemSelect_Click() = 0;
    // What the Edit menu's copy takes from the window when the control with the focus has no copy of its
    // own: the chart or the diagrams it shows; null when it shows no result yet.
    virtual QWidget* copiedView() { return nullptr; }
};

// The parts of the program that the shared routines call and that come with later subsystems. The
// application object fills them in; a hook left empty is not called (a save without its hook fails).
struct ProjectHooks {
    std::function<float()> envelopeArea;        // Kr_Roof(0) + Kr_Wall(0..3, 0), m²
    std::function<float()> heatLossFactor;      // sum of the two totals of the UA table, W/K
    std::function<void()> CalcSunFactors;
    std::function<void()> calculate;            // the calculation driver with the global heat-production model
    std::function<bool()> SaveProject;          // true when the project file was written
    std::function<bool(const QString&)> WriteArchFile;   // the project as a template file
    std::function<UserIdentity()> installationIdentity;
    std::function<void()> unloadStartForm;
};

// The hooks of the shared routines by name and whether each is set; the program sets every one.
inline std::vector<std::pair<const char*, bool>> HookStates(const ProjectHooks& h)
{
    return {{"envelopeArea", bool(h.envelopeArea)},       {"heatLossFactor", bool(h.heatLossFactor)},
            {"CalcSunFactors", bool(h.CalcSunFactors)},   {"calculate", bool(h.calculate)},
            {"SaveProject", bool(h.SaveProject)},         {"WriteArchFile", bool(h.WriteArchFile)},
            {"installationIdentity", bool(h.installationIdentity)}, {"unloadStartForm", bool(h.unloadStartForm)}};
}

// The menu item of the main window with that name (a menu's own entry for a menu); null when missing.
QAction* menuItem(QWidget& mainWindow, const QString& name);

// The diagram routines that draw into the result pictures (frames and curves), and the calculation's
// per-class power tables that the automatic scale reads. Filled in by the application object.
struct DiagramHooks {
    // Frame routines: (picture number, background, frame and grid colour numbers).
    std::function<void(std::int16_t, std::uint32_t, std::uint32_t, std::uint32_t)> Axlar;
    std::function<void(std::int16_t, std::uint32_t, std::uint32_t, std::uint32_t)> AxlarIndoorTempSpec;
    // Curve routines, each with the two arguments the redraw passes.
    std::function<void(std::int16_t, bool)> DrawIndoorTempSpec;  // kind -3
    std::function<void(std::int16_t, bool)> DrawIndoorTemp;      // kind -2
    std::function<void(std::int16_t, bool)> Draw_Build_Temp;     // kind -1
    std::function<void(std::int16_t, bool)> DrawKlimatTemp;      // kind 0: (marked sub-area 0..4, -1 none)
    std::function<void(std::int16_t, bool)> DrawBuilding;        // kind 1
    std::function<void(std::int16_t, bool)> Draw_Klimat_FTemp;   // kind 4
    // Per-class power tables: P(row 1..20, class), Q(row 1..4, class), lowest and highest class lo(k), hi(k).
    std::function<float(int, int)> P;
    std::function<float(int, int)> Q;
    std::function<std::int16_t(int)> lo;
    std::function<std::int16_t(int)> hi;
    // Line and text primitives of the current graph target (used by DrawAxisTicks).
    std::function<void(double, double, double, double, std::uint32_t)> GraphLine;
    std::function<void(std::int16_t, double, double, const QString&)> GraphText;
    // The picture of the graph-copy window (layouts 1..6).
    std::function<PictureBox*()> copyGraphPicture;
};

// The diagram hooks by name and whether each is set. The graph-copy window's picture is set only while
// that window is open.
inline std::vector<std::pair<const char*, bool>> HookStates(const DiagramHooks& h)
{
    return {{"Axlar", bool(h.Axlar)},
            {"AxlarIndoorTempSpec", bool(h.AxlarIndoorTempSpec)},
            {"DrawIndoorTempSpec", bool(h.DrawIndoorTempSpec)},
            {"DrawIndoorTemp", bool(h.DrawIndoorTemp)},
            {"Draw_Build_Temp", bool(h.Draw_Build_Temp)},
            {"DrawKlimatTemp", bool(h.DrawKlimatTemp)},
            {"DrawBuilding", bool(h.DrawBuilding)},
            {"Draw_Klimat_FTemp", bool(h.Draw_Klimat_FTemp)},
            {"P", bool(h.P)},
            {"Q", bool(h.Q)},
            {"lo", bool(h.lo)},
            {"hi", bool(h.hi)},
            {"GraphLine", bool(h.GraphLine)},
            {"GraphText", bool(h.GraphText)}};
}

class MainModule {
public:
    MainModule(UiState& state, ActiveProject& project, const Texts& texts, Prompt& prompt);

    UiState& state;
    ActiveProject& project;
    const Texts& texts;
    Prompt& prompt;
    ProgramSettings* settings = nullptr;
    MainWindowAccess* main = nullptr;
    ResultsWindowAccess* res = nullptr;
    ProjectHooks hooks;
    DiagramHooks diagrams;

    // ---- Windows, menus and clipboard ----
    // Makes the window current, normal, optionally resized (pixels), centred on the main window.
    void CenterFormInMain(QWidget& window, std::optional<int> width = {}, std::optional<int> height = {});
    // Puts the window over the middle of the main window across only, never left of it; its height
    // and size stay.
    void CenterFormAcrossMain(QWidget& window);
    // Mode 1: centred on the main window (an MDI child not above its top left corner); else on the screen.
    void PlaceForm(std::int16_t mode, QWidget& window);
    void SetCurrentForm(QWidget* window);
    // 1 copy, 2 cut, 3 paste, 4 clear, on the focused control of the active window.
    void EditClipboard(std::int16_t action);
    // The main menus File, Project id, Location, Building and Data stay locked while any window that
    // locked them (owner) is open: the unlock of one window leaves them locked for another that is
    // still open. A window locking twice holds one lock.
    void LockMainMenus(const void* owner = nullptr);
    void UnlockMainMenus(const void* owner = nullptr);
    // Unlocks whatever windows locked (the emergency command).
    void ReleaseMainMenuLocks();
    void SetMainMenusVisible(bool visible = true);
    void RefreshSystemView();
    void RequestProgramEnd() { state.runState.RequestProgramEnd(); }
    // Reports the start-up's error (its description) and ends the program.
    void ShowStartErrorAndEnd(const QString& errorDescription);

    // ---- Project activation ----
    // fromFile is True (-1) when the project was just read from or written to its file: the results
    // window is then captioned with the file's name. Any other value (0, or the 1 of the start) names
    // the project text 222, a new project, unless the program was started with a text.
    // The path under which the open project goes into the recent-project list.
    QString recentListPath() const;
    void AktivateProj(std::int16_t fromFile, bool show);
    void AktivateProjPresent(std::int16_t fromFile, bool show);
    void AktivateProjAtStart(bool show) { AktivateProj(1, show); }

    // ---- Change stamp and save questions ----
    void StampProjectChange();
    // The stamp of a moment: yymmddhhnnss as a number.
    static double changeStampOf(const QDateTime& moment);
    template <typename T, typename U>
    void SetIfChanged(T& target, const U& value)
    {
        bool changed = false;
        kr7::SetIfChanged(target, value, changed);
        if (changed)
            project.PendingChange = true;
    }
    // True: the caller may go on. answer 0 asks; 6 (Yes), 7 (No) or 2 (Cancel) answers without asking.
    bool AskSaveChanges(std::int16_t mode, std::int16_t answer = 0);
    // The same question in the caller's words and under its title (empty: the program's), the name
    // dialog of a project without a file proposing `proposedName`.
    bool SaveChangesFirst(const QString& question, const QString& title, QString& proposedName, std::int16_t mode,
                          std::int16_t answer = 0);
    // Save As: a name ending in "kr7" (or typed bare with the project filter) writes the project and makes
    // it the project's file; any other name (or a bare one with the template filter) writes a template
    // and leaves the open project as it is.
    bool SaveProjectAs(QString& fileName, std::int16_t mode);
    // Writes the project as a template to path and says what the template holds and what it does not; the
    // open project stays as it is. False after a message.
    bool writeTemplate(const QString& path);
    bool CopyFileAskingName(const QString& source, QString& target, const QString& what, const QString& extension);

    // ---- Result diagrams ----
    void RedrawResultDiagrams();
    // Both result pictures drawn again on the grey ground of the sub-area choice, the climate-control
    // diagram with sub-area `part` marked (-1: none); the next ordinary redraw brings the white ground back.
    void DrawClimateDiagramPart(std::int16_t part);
    void PrepareDiagramPicture(std::uint32_t background, std::uint32_t frame);
    void AutoScaleDiagrams();
    void DrawAxisTicks(std::int16_t axisKind, std::int16_t scaleKind, std::uint32_t color);

    // The clock of the change stamp; tests set a fixed one.
    std::function<QDateTime()> now;

private:
    std::set<const void*> menuLocks_;
    void raiseTraceStep(int by, int limit);
    void setPointer(bool busy);
    void setMainCaption(const QString& caption);
    void setResultsCaption(const QString& caption);
    // The area and heat-loss checks; `trace` keeps the activation's position counter.
    bool activationChecks(bool show, bool trace);
    QString projectFolder() const;
    void recordInRecentList();
};


// The hour axis of a result diagram (axis kind -1, 0, 1 or 2 places its ticks; the code names the hours
// of the period), drawn through the given line and text primitives of the graph target; powerScale is
// the power diagrams' Pv_PowerScale.
void DrawAxisTicks(const Texts& texts, double powerScale, std::int16_t axisKind, std::int16_t scaleKind,
                   std::uint32_t colour,
                   const std::function<void(double, double, double, double, std::uint32_t)>& GraphLine,
                   const std::function<void(std::int16_t, double, double, const QString&)>& GraphText);

// Prints the whole text of a rich-text box into a rectangle (twips) of the page the painter is on.
// Text that does not fit into the rectangle is not printed.
void PrintRichText(const QTextEdit& box, QPainter& painter, std::int32_t left, std::int32_t top,
                   std::int32_t width, std::int32_t height);

// A filled box with its outline, hatched at nearly 45° on the screen: pattern 4 rising, 5 falling,
// any other none. Positions and spacing in the picture's units; colours are colour numbers.
void DrawHatchedBox(PictureBox& picture, std::int16_t pattern, float top, float height, float left, float width,
                    float spacing, std::uint32_t fillColour, std::uint32_t lineColour, float lineWidth);

}  // namespace kr7
