// The integrated thermal-bridge window: the point, linear and area thermal bridges of the envelope as
// named groups with a heat-loss value and a count on each of the six surfaces (roof, the four walls,
// ground slab), and a summary of each surface's UA and average U-value Um with and without them.
//
// The window edits a copy of the caller's average U-value record; OK hands the copy back into the
// caller's record in one step, Cancel and the title bar's close drop it. A group is typed into its
// kind's entry panel; a new group reaches the copy only through the panel's OK, so a cancelled Add
// leaves nothing behind. The group lists are tables: every group is a row and row i is group i + 1
// however far the list is scrolled.
#pragma once

#include "core/ui/number_fields.h"
#include "model/envelope/construction_rules.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QWidget;

namespace kr7 {

class Prompt;
class Texts;

namespace envelope {
class UmClass;
struct BuildingValues;
struct BuildingEditValues;
}  // namespace envelope

// The summary's table on a page: the column headings, a row heading per row and a label per cell,
// which `cells` receives (the construction window and the thermal-bridge window show the same table).
// With rowLetters the rows are lettered A to O in front of their headings (labels ID_0..ID_14), the
// letters the rows' formulas name.
void BuildEnvelopeSummaryTable(QWidget& page, QGridLayout& grid,
                               QLabel* cells[envelope::SummaryRowCount][envelope::SummaryColumnCount],
                               bool rowLetters = false);
// The language text of the summary's row heading.
int EnvelopeSummaryRowText(int row);
// Shows a summary in its table of labels, a label per row and column, hiding the cells it has no value
// for (the construction window and the thermal-bridge window show the same table).
void ShowEnvelopeSummaryCells(QLabel* const cells[envelope::SummaryRowCount][envelope::SummaryColumnCount],
                              const envelope::EnvelopeSummary& summary);

// The printers of the window's two sheets: the input tables with the summary, and the summary alone.
struct UmItegatedPrint {
    std::function<void(envelope::UmClass& copy, const envelope::EnvelopeSummary& summary)> input;
    std::function<void(const envelope::EnvelopeSummary& summary)> summary;
};

class UmItegated : public QDialog {
    Q_OBJECT
public:
    // The kinds of thermal bridge, the tab of each and the index of its panel controls.
    enum Kind { Point = 0, Linear = 1, Area = 2 };

    UmItegated(Prompt& prompt, const Texts& texts, QWidget* parent = nullptr);
    ~UmItegated() override;

    // Feeds the window: the caller's window name (it decides which surfaces are marked), the record OK
    // stores into, and the envelope values the summary reads (the project's and the construction
    // windows' working copies). The references must outlive the open window. Takes a fresh copy of the
    // record and shows it.
    void setSupervice(const QString& callerName, envelope::UmClass& callerRecord,
                      const envelope::BuildingValues& model, const envelope::BuildingEditValues& edit);
    // The working copy.
    envelope::UmClass& LocalCooldbrige() { return *copy_; }

    // Computes the summary of the working copy and shows it; warns once when windows, doors and area
    // bridges of a surface exceed its area.
    void ShowSummary();
    // The surface marks: surface i (0..5) framed in every list and panel when marked.
    void MarkRect();
    bool marked(int surface) const { return marks_[surface] != 0; }

    // The kind's entry panel filled with group nr of the working copy (SkrivPunkt, SkrivLinje, SkrivArea).
    void fillPanel(int kind, int nr);
    // The group lists of a kind rebuilt from the working copy.
    void rebuildList(int kind);

    // The print buttons appear once the printers are given.
    void setPrint(UmItegatedPrint print);

    void ok();
    void reject() override;

private:
    void build();
    void translate();
    QWidget* buildGroupTab(int kind);
    QWidget* buildSummaryTab();
    QWidget* buildSidePanels();
    QWidget* buildAdminPanel();
    void keepOnScreen();
    void existLayout();
    void add(int kind);
    void edit(int kind);
    void remove(int kind);
    void panelOk(int kind);
    void hidePanels();
    void selectionChanged(int kind);
    int groupCount(int kind) const;
    // The window shows its own sums; what it prints sums as every printed U-value page does.
    envelope::EnvelopeSummary summarize();
    void showPrintButtons();

    Prompt& prompt_;
    const Texts& texts_;
    std::unique_ptr<envelope::UmClass> copy_;
    envelope::UmClass* callerRecord_ = nullptr;
    const envelope::BuildingValues* model_ = nullptr;
    const envelope::BuildingEditValues* edit_ = nullptr;
    QString caller_;
    std::array<int, 6> marks_{};
    // The group number each panel works on, and whether it is a group that Add has just begun.
    std::array<int, 3> current_{};
    std::array<bool, 3> newData_{};

    UmItegatedPrint print_;
    QPushButton* PrinHole_ = nullptr;
    QPushButton* UMPrint_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QCheckBox* exist_ = nullptr;
    std::array<QTableWidget*, 3> list_{};
    std::array<QLabel*, 3> count_{};
    std::array<QPushButton*, 3> editButton_{}, deleteButton_{};
    std::array<QGroupBox*, 3> panel_{};
    std::array<QLineEdit*, 3> name_{}, value_{}, size_{};
    std::array<std::array<QLineEdit*, 6>, 3> surface_{};
    std::array<std::unique_ptr<NumberFields>, 3> panelFields_;
    QLabel* summary_[envelope::SummaryRowCount][envelope::SummaryColumnCount] = {};
    QWidget* descript_ = nullptr;
    QWidget* typicalValues_ = nullptr;
    // The help panel of the "?" buttons, one on each tab; it tells what the tab's figures mean.
    QWidget* helpruta_ = nullptr;
    QLabel* helprutaText_ = nullptr;
    QWidget* adminPanel_ = nullptr;
    QPushButton* adminCancel_ = nullptr;
    void showHelp(int tab);
};

}  // namespace kr7
