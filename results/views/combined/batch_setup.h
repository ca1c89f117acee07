// The combined-run setup: the zone table of the project (time zones by area zones, one project file
// each) drawn as a diagram: one row per area zone in its colour, one column per time zone, a file button
// in every cell, the zones' shares on the row and column buttons, and a bar of the area shares. The
// window edits the project's zone table itself: the zone counts, the area and time panels, the file
// panel and the time check change it as they are used, so that the main window's list commands see
// every edit while the window is open. OK checks it (every zone has a file; with several area zones the
// files of one own-area zone have one floor area and the total area is at least 0.5 m²) and starts the
// combined run. Cancel puts back the zone table the window opened on (a RUN's table included); any
// other closing, the title bar's among them, leaves the edits in the table.
#pragma once

#include "model/project/zone_list_data.h"
#include "runs/combined/zone_table.h"
#include "core/ui/form_translation.h"

#include <QDialog>

#include "core/base/array.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kr7 {

class NumberFields;
class PictureBox;
class Prompt;
class ResultatClass;
class Texts;

// A zone file calculated for its cell: its year result, its floor area and its change stamp.
struct CalculatedCell {
    std::shared_ptr<ResultatClass> result;
    float area = 0;
    double changeStamp = 0;
};

struct BatchContext {
    Prompt& prompt;
    const Texts& texts;
    std::function<zonelist::ZoneList&()> zones;  // the project's zone list
    // The floor area a project file holds; nothing when it cannot be read. It names a missing file itself.
    std::function<std::optional<float>(const QString&)> fileArea;
    // Runs the combined calculation of the stored zone list.
    std::function<void()> run;
    QString projectsFolder;
    // The texts of the zone-list file's end-of-file question (the language's start-up texts).
    const Texts* startupTexts = nullptr;
    // The newer window (Batch_New): each file is calculated when it is chosen and its result kept by
    // cell; RUN combines the kept results and shows them. Empty for the first window.
    std::function<std::optional<CalculatedCell>(const QString& path, QString& error)> calculateCell = {};
    // Shows the combined result; `combination` holds the combined area and the area zones' areas.
    std::function<void(ResultatClass& combined, float& area, const combined::Combination& combination)> showCombined = {};
    // Batch_New: the result editor on the kept result of cell (t, a) and its floor area; the editor
    // writes both back on its own OK only.
    std::function<void(ResultatClass& result, float& area, int t, int a)> editResult = {};
    // The project folder of the folder table, asked at each file choice (projectsFolder when empty),
    // and what a chosen project file tells it.
    std::function<QString()> projectFolder = {};
    std::function<void(const QString& path)> projectChosen = {};
};

class Batch : public QDialog, public LanguageFollower {
public:
    explicit Batch(BatchContext context, QWidget* parent = nullptr);

    // Fills the window from the project's zone list, keeps that list for cancel and shows the warning.
    void Form_Load();
    // The window drawn again from the project's zone list stored while it is open.
    void Reload();
    // The time-sum state from the zone table, then the diagram drawn again.
    void UpdateData();
    // The project's zone list read again (read from a list file while the window is open), then
    // UpdateData; the total area box keeps what it shows.
    void UpdateFromProject();
    // Draws the diagram from the zone table and derives its cell areas and total area.
    void DrawZones();
    // The summary panel's lists from the zone table.
    void SetData();
    void OK_Click();
    // The time check: a message when the files of an area zone differ in area, otherwise the
    // proposals that make the times fill the week, each a button of the correction panel.
    void CheckTid_Click();
    // Proposal button i taken: time zone i (1..N_T) absorbs what the week misses; any other button
    // keeps the times. Either way the week counts as whole until the times are edited again.
    void Korratgard_Click(int i);
    // The zone list of the window saved to and read from a list file.
    void Menuk_Click(int index);
    // Batch_New: the file of cell (t, a) calculated and its result kept; false after a message.
    bool calculateCell(int t, int a);
    // Batch_New: every used cell's kept result combined (cells not yet calculated first); the zone
    // list stored and the combined result shown. False after a message.
    bool RUN_Click();
    const ResultatClass* Result(int t, int a) const;
    const ResultatClass* combined() const { return combined_.get(); }
    // The zone table the window edits: the project's own.
    const zonelist::ZoneList& zoneTable() const { return c_.zones(); }
    // The zone counts: option aran(i) gives i + 1 area zones, tran(i) i + 1 time zones; the two
    // buttons divide an undivided area or week in two.
    void aran_Click(int i);
    void tran_Click(int i);
    void AddAreaZones_Click();
    void AddTimeZones_Click();
    // The area panel of area zone a (1..) and the time panel of time zone t (1..): each edits the
    // zone table on its own ok.
    void a2_Click(int a);
    void OK_EditArea_Click();
    void a3_Click(int t);
    void oks_Click();
    // The file button k = 10 (t - 1) + (a - 1) pressed with a mouse button: the file panel of its
    // cell, or in Batch_New the result editor when another button than the left one is pressed on a
    // cell that holds a result.
    void a1_MouseDown(int k, Qt::MouseButton button);
    void SelectFilename_Click();
    void OK_SFN_Click();
    // The help text of help button i (0..6).
    void ask_Click(int i);

    int TimeSumOff = 0;
    double TimeShareSum = 0;

    void done(int result) override;
    // An open window words again what it composes of texts and figures, in the language loaded now.
    void followLanguage() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The project's zone table, with at least one zone of either kind.
    void takeZones();
    zonelist::ZoneList& zones() const { return c_.zones(); }
    void buildDiagram(QWidget* diagram);
    void buildCounts(QLayout* layout);
    void buildPanels();
    void buildFilePanel();
    void buildStatusPanel();
    void buildWarning();
    void showPanel(QWidget* panel, int x, int y);
    void Ytsort_Click(int kind);
    void DrawTimeBar();
    void describeFileCell();
    void DrawShareBar(const std::vector<float>& share, int N);
    void RowLabels(const std::vector<float>& share, int N, int T);
    void showCounts();
    void showWarnings();
    bool missingFile() const;
    QString folder() const;
    void computeTimeSum();

    BatchContext c_;
    bool newer_ = false;
    // The project's zone table as the window opened on it, put back by cancel.
    zonelist::ZoneList saved_;
    bool cancelling_ = false;
    Array<std::shared_ptr<ResultatClass>, 2> results_{{0, 10}, {0, 10}};
    Array<QString, 2> calculatedFile_{{0, 10}, {0, 10}};
    std::unique_ptr<ResultatClass> combined_;
    float combinedArea_ = 0;
    float editedArea_ = 0;
    NumberFields* fields_ = nullptr;
    NumberFields* panelFields_ = nullptr;

    // The diagram.
    QWidget* diagram_ = nullptr;
    std::array<QPushButton*, 70> a1{};
    std::array<QPushButton*, 10> a2{};
    std::array<QPushButton*, 7> a3{};
    std::array<QLabel*, 10> AreaLabel{};
    PictureBox* Yta = nullptr;
    QWidget* TidsFordFrame = nullptr;
    QWidget* AreaFordFrame = nullptr;
    std::array<QWidget*, 2> totytaV{};
    QLineEdit* SumArea = nullptr;
    std::array<QPushButton*, 7> ask{};
    std::array<QRadioButton*, 10> aran{};
    std::array<QRadioButton*, 7> tran{};
    QWidget* NrOZ = nullptr;
    QWidget* NrOT = nullptr;
    QWidget* AddAreaZones = nullptr;
    QWidget* AddTimeZones = nullptr;
    QWidget* NotAllFile = nullptr;
    QWidget* Timeno = nullptr;
    std::vector<float> shares_;

    // The correction panel of the time check.
    QWidget* Korrigera = nullptr;
    std::array<QPushButton*, 13> Korråtgärd{};

    // The area and time panels.
    QWidget* EditArea = nullptr;
    QWidget* EditTime = nullptr;
    QLineEdit* Ytas = nullptr;
    QLineEdit* Tids = nullptr;
    QWidget* Simplef = nullptr;
    QLabel* Sort = nullptr;
    std::array<QRadioButton*, 3> Ytsort{};
    std::array<QRadioButton*, 2> TidSort{};
    PictureBox* TSg = nullptr;
    int EditAreaZone = 1;
    int EditTimeZone = 1;

    // The file panel.
    QWidget* Select_File_Box = nullptr;
    QLabel* FilnamnBeskrivning = nullptr;
    QLineEdit* Filename = nullptr;
    int FileCellTime = 1;
    int FileCellArea = 1;

    // The summary panel.
    QWidget* StatusW = nullptr;
    QLabel* Tidszoner = nullptr;
    std::array<QLabel*, 7> TidszonDef{};
    QLabel* Areazoner = nullptr;
    std::array<QLabel*, 10> AreaZonDef{};
    QListWidget* FilesList = nullptr;

    // The first window's note on the heat production of merged files.
    QWidget* Warning = nullptr;
};

}  // namespace kr7
