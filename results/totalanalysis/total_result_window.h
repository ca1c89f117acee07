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
#pragma once

#include <QDialog>
#include <QLocale>
#include <QStringList>

#include "output/charts/draw_object.h"

#include <array>
#include <vector>

class QLabel;
class QTabWidget;
class QTableWidget;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Texts& texts_;
    PrintEngine* engine_ = nullptr;
    QTableWidget* main_ = nullptr;
    QTableWidget* second_ = nullptr;
    QLabel* count_ = nullptr;
    void drawDiagrams();
    QTabWidget* tabs_ = nullptr;
    std::array<PictureBox*, 3> pictures_{};  // GD, GL, GLE
    std::array<DrawO, 3> targets_;
    const TotalAnalysClass* analysis_ = nullptr;
};

}  // namespace kr7
