// The print dialog `printview`: the user chooses the report pages (page kinds), the result tables with
// their units and result sets, and the duration diagrams and bar charts of a printout; the dialog counts
// the pages the choice gives, keeps a standard printout, offers the one-job option and the diagram page
// scale, and runs the print. While a print runs it carries the progress panel `gholder` ("Utskrift
// pågår", "Sida nr" `nowpage` "av totalt" `totpage`, and the shapes `vier`(0..3): 0 and 1 the bar of the
// steps of a page, 2 and 3 the bar of the pages).
//
// One instance, owned by the print engine and created (hidden) on first use; creating it runs its load
// and activation set-up. What it reads of the project comes through the context that the application
// gives the engine, and the pages it prints are the context's page routines: a kind whose routine the
// program does not have is not offered.
#pragma once

#include "output/print/print_page_count.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace kr7 {

class PrintEngine;
class PrintView;
class PrinterProp;
class ProgramSettings;

// The pages a print run prints, each drawn on the current page after the run has started the job; the
// run ends the pages (unless said otherwise). An empty routine: the kind is not offered.
struct PrintRunPages {
    // The full sheet header with a title and, when given, a second title line.
    std::function<void(const QString& title, const std::optional<QString>& second)> header;
    // Sets the day type that day-type pages and the header's system field follow (USERDAY_I); the run
    // leaves it as its last day-type page set it.
    std::function<void(std::int16_t)> setDayType;

    std::function<void()> construction;      // with its own header
    std::function<void()> internalUse;       // with its own headers; breaks between its pages itself
    std::function<void()> system;            // with its own headers; ends its inner pages itself
    std::function<void()> extraElectrical;   // with its own headers; ends its inner pages itself
    // One result table of result set `run` (0: the live result) with a power and an energy unit.
    std::function<void(std::int16_t run, std::int16_t powerUnit, std::int16_t energyUnit)> resultTable;
    std::function<void()> schedules;         // with its own headers; ends its inner pages itself
    std::function<void()> setpointHeat;      // with its own header
    std::function<void()> productionResults; // below header 3610
    std::function<void(int unit)> productionUnit;  // below header 3611, unit 1..UnitNr
    std::function<void()> drawing;           // prints and ends its own pages
    std::function<void()> thermalBridges;    // below header 3604
    std::function<void()> energyDistribution;  // below header 3613
    std::function<void()> uValueSummary;     // below header 3614
    // The ventilation-loss picture of day index 1 or 2 below the caller's header.
    std::function<void(int dayIndex)> ventilationLosses;
    std::function<void()> buildingHorizon;   // with its own header
    std::function<void()> collectorHorizon;  // with its own header
    // The diagrams of diagram box k (0..11, 14..25) on the page below the header that the run printed:
    // `GraphPagePos` 1 the whole page, 2 the upper half, 3 the lower half, for the day type and day
    // part given. Empty: no diagram pages are offered.
    std::function<void(int box, std::int16_t dayType, std::int16_t dayPart, float pagePosition)> diagram;
    // The bar-chart page of box 12 (energy) or 13 (power), with its own header.
    std::function<void(int box)> barChart;
};

// What the dialog reads of the program besides the settings.
struct PrintViewContext {
    std::function<PrintProjectFacts()> facts;
    // The name of stored result set n (1..StaplesPropNrOfCol), possibly blank.
    std::function<QString(int n)> GetStaplename;
    // The main window's hourglass (true) or normal pointer (false).
    std::function<void(bool busy)> setBusy;
    PrintRunPages pages;
};

// A print that a window makes of its own pages shows its progress on the print dialog's panel, as the
// dialog's own run does: progress is shown from then on, and while the job goes to paper the dialog
// (loaded hidden when it is not yet) has its panel shown and is disabled. The dialog is put back as it
// was when the object goes. In preview mode a dialog not yet loaded is left so: loading it would switch
// the preview off in the middle of the job.
class WindowPrintProgress {
public:
    explicit WindowPrintProgress(PrintEngine& engine);
    ~WindowPrintProgress();
    WindowPrintProgress(const WindowPrintProgress&) = delete;
    WindowPrintProgress& operator=(const WindowPrintProgress&) = delete;

private:
    // Guarded: the events a print lets run may unload the dialog.
    QPointer<PrintView> view_;
    bool panelWasVisible_ = false;
    bool viewWasEnabled_ = false;
};

class PrintView : public QDialog {
    Q_OBJECT
public:
    // Creating the dialog runs its load set-up, which runs the activation set-up.
    PrintView(PrintEngine& engine, const PrintViewContext& context, QWidget* parent = nullptr);

    void Form_Load();
    void Form_Activate();

    // The page total of the current choice as text; sets `ToBeWr` and enables OK only above 0.
    QString Totalpage(std::int16_t& internalPages, std::int16_t& extraPages);
    // The pages of result list 0, 1 or 2.
    std::int16_t Resantal(int list) const;
    // The run choice of result list 0..2 as the count takes it: -1 when no run choice is offered.
    int runChoiceOf(int list) const;
    // Recounts into `totpage` (what every click of a page-kind or diagram box does).
    void recount();
    // The print run of the current choice; the dialog is unloaded when it ends.
    void Ok_Button_Click();
    // The result table of result list 0..2 by its run choice: one set, or every stored set; the job must
    // be open. `PrintResultatTab` prints one table and ends its page.
    void PrintResultatTabAll(int list, std::int16_t powerUnit, std::int16_t energyUnit);
    void PrintResultatTab(std::int16_t powerUnit, std::int16_t energyUnit, std::int16_t run);
    // 0 applies the standard printout, 1 stores the current choice as the standard printout.
    void Standardutskrift_Click(int index);
    void SetAll_Click();
    void ResetAll_Click();
    void Chancel_button_Click();
    void mm_scale_Click();

    // The choice as the controls hold it.
    PrintChoice choice() const;
    // Whether the program has the page routine of page kind i.
    bool offered(int kind) const;
    // Whether a print run is under way (it lets events run, so a command may arrive meanwhile).
    bool printing() const { return running_; }
    // Whether the dialog has asked to be unloaded (the engine drops it then).
    bool unloaded() const { return unloaded_; }

    // Form variables.
    std::int16_t SeparateHolidays = 0;
    std::int16_t InternalPages = 1;
    std::int16_t ExtraPages = 1;

    // Controls, named as the window's objectNames.
    QTabWidget* SSTab1 = nullptr;
    std::array<QCheckBox*, PrintKind::Count> Qption{};
    std::array<QCheckBox*, PrintKind::Count> AutoPrint{};
    std::array<QLabel*, PrintKind::Count> klar{};
    std::array<QCheckBox*, DiagramBoxCount> DurationCheck{};
    std::array<QLabel*, 6> Label7{};
    QLabel* Label2 = nullptr;
    QLabel* Label14 = nullptr;
    QFrame* MLo = nullptr;
    QGroupBox* DurationFrame = nullptr;
    QLabel* EneVal0 = nullptr;
    QLabel* EffVal0 = nullptr;
    QComboBox* EneVal1 = nullptr;
    QComboBox* EneVal2 = nullptr;
    QComboBox* EffVal1 = nullptr;
    QComboBox* EffVal2 = nullptr;
    std::array<QComboBox*, 3> SelectUnit{};
    QLabel* SelectUnitLabel = nullptr;
    QPushButton* SetAll = nullptr;
    QPushButton* ResetAll = nullptr;
    QCheckBox* Allsides = nullptr;
    QCheckBox* mm_scale = nullptr;
    std::array<QPushButton*, 2> Standardutskrift{};
    QPushButton* Ok_button = nullptr;
    QPushButton* Chancel_button = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* ToBeWr = nullptr;

    QWidget* gholder = nullptr;
    QLabel* nowpage = nullptr;
    QLabel* totpage = nullptr;
    QFrame* vier[4] = {nullptr, nullptr, nullptr, nullptr};

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void reject() override;

private:
    void build();
    QString yearWord() const;
    void pageFrameRule(std::int16_t m);
    void setPageNumber(int page);
    void unload();
    // The page routines of the run (print_run.cpp).
    void printDiagramPages(int& page, int& index);
    void printReportStep(int step, int& page);
    void endPage(bool count);
    void header(int text, const std::optional<QString>& second = QString());
    // Puts back what the run changed and lets the dialog be used or closed.
    void finishRun();

    PrintEngine& engine_;
    ProgramSettings& settings_;
    PrintViewContext context_;
    PrintProjectFacts facts_;
    bool unloaded_ = false;
    bool running_ = false;
    // The activation lets waiting events through (Form_Activate); a Cancel or Escape among them unloads
    // the dialog only once the activation has ended, so that the dialog is never deleted under it.
    int activating_ = 0;
    bool unloadWaiting_ = false;
    // What the run restores at its end.
    std::int16_t savedResPer_ = 0;
};

}  // namespace kr7
