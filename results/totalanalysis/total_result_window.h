// The result window of a total analysis (TotalAnalysResultat): a table of the steps the run implemented,
// from the building without measures to the whole package, and a table of the measures left out with
// the reason. The window only reads the analysis; each showing after a run builds it afresh.
//
// Three tabs hold the diagrams: the profitability diagram, the energy use and the operating cost
// before and after each step. Print lays the title, the diagram of the tab shown and the two tables
// on one page.
//
// Controls (objectName): SSTab with GD, GL and GLE, CList_0 (the main table), CList_14 (the second
// table), Label1_0, Label2, Print.
//
// Print goes through the print layout TotalAnalysResultatPrint: a window laid out as a landscape page
// (title Label6, the diagram GL, the two tables and the group notes Comments_0 and Comments_1), filled
// afresh from the analysis for every print and printed on a sheet on its side as it is laid out: the
// diagram as its picture, the title, the tables and the notes as text, so that the figures of a
// printed or saved page can be searched and copied.
#pragma once

#include <QDialog>
#include <QLocale>
#include <QStringList>

#include "core/ui/form_translation.h"
#include "economy/measure_costs.h"
#include "output/charts/draw_object.h"

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QTabWidget;
class QTableWidget;

namespace kr7 {

class PictureBox;
class PrintEngine;
class PrintSurface;
class Prompt;
class Texts;
class TotalAnalysClass;

// The cells of the two tables as the window fills them: columns 0..13 the main table, 14..21 the
// second; rows by table.
struct TotalResultCells {
    std::vector<std::array<QString, 14>> main;
    std::vector<std::array<QString, 8>> second;
    QString count;  // "AntalSimulations - AntalÅtgärder"
    // The print layout's notes: the members of each group row, under the row's marker of stars.
    QStringList notes;
};
// The window names the members of a group in the group's row; the print layout (`forPrint`) marks the
// row with stars instead (** the first group row, *** the second, ...) and lists the members in a note
// under the same marker, and leaves the package's total rate empty.
// The second table's cost of a measure is its investment on `building` (the building as entered);
// without it the cell stays empty.
TotalResultCells TotalResultTable(const TotalAnalysClass& a, const Texts& texts, const QLocale& locale,
                                  bool forPrint = false, const MeasureBuilding* building = nullptr);

class TotalAnalysResultat : public QDialog, public LanguageFollower {
    Q_OBJECT
public:
    // `engine` may be null: the window then does not print. `prompt` shows a failure of the load or the
    // print (an analysis whose tables can't be read); without it the failure is only not shown.
    TotalAnalysResultat(const Texts& texts, PrintEngine* engine, QWidget* parent = nullptr, Prompt* prompt = nullptr);
    // Builds the tables of the analysis; the measures left out are costed on `building` when it is
    // given (the building as entered).
    void Form_Load(const TotalAnalysClass& analysis, std::optional<MeasureBuilding> building = std::nullopt);
    void Print_Click();
    // Open over a switch of language, the tables and diagrams are built again in the new one.
    void followLanguage() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void print();
    void failed(const std::exception& e);
    bool fillTables(const TotalAnalysClass& analysis);
    const Texts& texts_;
    PrintEngine* engine_ = nullptr;
    Prompt* prompt_ = nullptr;
    QTableWidget* main_ = nullptr;
    QTableWidget* second_ = nullptr;
    QLabel* count_ = nullptr;
    void drawDiagrams();
    QTabWidget* tabs_ = nullptr;
    std::array<PictureBox*, 3> pictures_{};  // GD, GL, GLE
    std::array<DrawO, 3> targets_;
    const TotalAnalysClass* analysis_ = nullptr;
    std::optional<MeasureBuilding> building_;
};

// The print layout of the result window: a landscape page of 17475 by 11790 twips. Never shown on the
// screen: it is filled, drawn and taken as a picture for one print.
class TotalAnalysResultatPrint : public QWidget {
    Q_OBJECT
public:
    static constexpr double WidthTwips = 17475;
    static constexpr double HeightTwips = 11790;
    // The page's width in centimetres: the unit the printer's width is compared with.
    static double ScaleWidthCm();

    explicit TotalAnalysResultatPrint(const Texts& texts, QWidget* parent = nullptr);
    // Fills the tables and the notes from the analysis; draws no diagram.
    void Form_Load(const TotalAnalysClass& analysis, const MeasureBuilding* building = nullptr);
    // 1 the energy-use bars, 2 the operating-cost bars, 3 the profitability diagram; others nothing.
    std::int16_t TypeOfDiagram = 0;
    // Shows the second table (show not 0) with notes of three lines, or hides it, giving the notes
    // twelve lines.
    void ShowDiss(int show);
    int CommentLineLimit() const { return commentLineLimit_; }
    // Draws the diagram of TypeOfDiagram on GL, enlarged by MasterScale; the page is laid out off the
    // screen first.
    void DrawDiagram(float MasterScale);
    // Prints the laid-out page into the box (left, top, width) of the surface, whose unit is the
    // centimetre; the height follows the page's proportions. The diagram is drawn first (DrawDiagram).
    void PrintPage(PrintSurface& surface, double left, double top, double width);

private:
    void layOut();
    const Texts& texts_;
    const TotalAnalysClass* analysis_ = nullptr;
    PictureBox* picture_ = nullptr;  // GL
    QTableWidget* main_ = nullptr;
    QTableWidget* second_ = nullptr;
    std::array<QListWidget*, 2> comments_{};
    int commentLineLimit_ = 12;
    DrawO target_;
};

}  // namespace kr7
