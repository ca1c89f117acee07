// The result window of a total analysis (TotalAnalysResultat): a table of the steps the run implemented,
// from the building without measures to the whole package, and a table of the measures left out with
// the reason. The window only reads the analysis; each showing after a run builds it afresh.
//
// Three tabs above the tables show the profitability diagram (GD), the energy use (GL) and the operating
// cost (GLE) of each step. Print lays the title, the diagram of the tab shown and the two tables, as the
// window shows them, on one page.
//
// Controls (objectName): SSTab with GD, GL, GLE, CList_0 (the main table), CList_14 (the second table),
// Label1_0, Label2, Print.
#pragma once

#include "model/totalanalysis/total_analys.h"
#include "output/charts/draw_object.h"

#include <QDialog>
#include <QLocale>
#include <QStringList>

#include <array>
#include <vector>

class QLabel;
class QTableWidget;
class QTabWidget;

namespace kr7 {

class PictureBox;
class PrintEngine;
class Texts;
class TotalAnalysClass;

// The cells of the two tables as the window fills them: columns 0..13 the main table, 14..21 the
// second; rows by table.
struct TotalResultCells {
    std::vector<std::array<QString, 14>> main;
    std::vector<std::array<QString, 8>> second;
    QString count;  // "AntalSimulations - AntalÅtgärder"
};
TotalResultCells TotalResultTable(const TotalAnalysClass& a, const Texts& texts, const QLocale& locale);

class TotalAnalysResultat : public QDialog {
    Q_OBJECT
public:
    // `engine` may be null: the window then does not print.
    TotalAnalysResultat(const Texts& texts, PrintEngine* engine, QWidget* parent = nullptr);
    // Builds the tables of the analysis.
    void Form_Load(const TotalAnalysClass& analysis);
    void Print_Click();
    // The diagram kind of the tab shown: 1 energy use, 2 operating cost, 3 profitability.
    int TypeOfDiagram() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Draws the diagram of a kind on a target with the scale.
    void DrawDiagram(int kind, DrawO& target, float scale) const;
    void drawAll();

    const Texts& texts_;
    PrintEngine* engine_ = nullptr;
    QTableWidget* main_ = nullptr;
    QTableWidget* second_ = nullptr;
    QLabel* count_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    // GD, GL, GLE and their drawing targets.
    std::array<PictureBox*, 3> pictures_{};
    std::array<DrawO, 3> targets_;
    TotalAnalysClass analysis_;
    bool loaded_ = false;
};

}  // namespace kr7
