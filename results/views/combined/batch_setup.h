// The combined-run setup: the zone table of the project (time zones by area zones, one project file
// each), the zones' shares of time and floor area and the total floor area. The window edits a working
// copy; OK checks it (every zone has a file, several area zones have a total area of at least 0.5 m², an
// area zone of 100 % has files of one floor area, the time shares make a whole week), stores it into the
// project and starts the combined run. Cancel and the title bar change nothing.
#pragma once

#include "model/project/zone_list_data.h"
#include "runs/combined/zone_table.h"

#include <QDialog>

#include "core/base/array.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QGridLayout;
class QLineEdit;
class QRadioButton;

namespace kr7 {

class NumberFields;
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
    // The floor area a project file holds; nothing when it cannot be read.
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
};

// The message of the first wrong entry of a zone list, empty when it can be run. fileArea gives the
// floor area of a file (for area zones of 100 %); it sets TotArea of those zones.
QString CheckZoneList(zonelist::ZoneList& list, const Texts& texts,
                      const std::function<std::optional<float>(const QString&)>& fileArea);

class Batch : public QDialog {
public:
    explicit Batch(BatchContext context, QWidget* parent = nullptr);

    // Fills the window from the project's zone list.
    void Form_Load();
    void OK_Click();
    // The time check: a message when the files of an area zone differ in area, otherwise the
    // proposals that make the times fill the week, each a button of the correction panel.
    void CheckTid_Click();
    // A proposal taken: time zone t (1..) absorbs what the week misses; 0 keeps the times.
    void Korratgard_Click(int t);
    // The zone list of the window saved to and read from a list file.
    void Menuk_Click(int index);
    // Batch_New: the file of cell (t, a) calculated and its result kept; false after a message.
    bool calculateCell(int t, int a);
    // Batch_New: every used cell's kept result combined (cells not yet calculated first); the zone
    // list stored and the combined result shown. False after a message.
    bool RUN_Click();
    const ResultatClass* Result(int t, int a) const;
    const ResultatClass* combined() const { return combined_.get(); }
    const zonelist::ZoneList& workingCopy() const { return copy_; }
    // The area panel of area zone a (1..) and the time panel of time zone t (1..): each edits the
    // working copy on its own ok, which the window stores on its OK.
    void a2_Click(int a);
    void OK_EditArea_Click();
    void a3_Click(int t);
    void oks_Click();

private:
    void build();
    void readCells();
    void buildPanels();
    void Ytsort_Click(int kind);
    void DrawTimeBar();

    BatchContext c_;
    zonelist::ZoneList copy_;
    QGridLayout* table_ = nullptr;
    QWidget* tableBox_ = nullptr;
    QLineEdit* timeZones_ = nullptr;
    QLineEdit* areaZones_ = nullptr;
    QLineEdit* totArea_ = nullptr;
    QWidget* Korrigera = nullptr;
    Array<std::shared_ptr<ResultatClass>, 2> results_{{0, 10}, {0, 10}};
    Array<QString, 2> calculatedFile_{{0, 10}, {0, 10}};
    std::unique_ptr<ResultatClass> combined_;
    float combinedArea_ = 0;
    QWidget* proposals_ = nullptr;
    NumberFields* fields_ = nullptr;
    NumberFields* panelFields_ = nullptr;
    QWidget* EditArea = nullptr;
    QWidget* EditTime = nullptr;
    QLineEdit* Ytas = nullptr;
    QLineEdit* Tids = nullptr;
    QWidget* Simplef = nullptr;
    std::array<QRadioButton*, 3> Ytsort{};
    std::array<QRadioButton*, 2> TidSort{};
    std::array<QWidget*, 3> TS{};
    QWidget* TSg = nullptr;
    int EditAreaZone = 1;
    int EditTimeZone = 1;
};

}  // namespace kr7
