// The result window of a total analysis (TotalAnalysResultat): a table of the steps the run implemented,
// from the building without measures to the whole package, and a table of the measures left out with
// the reason. The window only reads the analysis; each showing after a run builds it afresh.
//
// Print lays the title and the two tables, as the window shows them, on one page.
//
// Controls (objectName): CList_0 (the main table), CList_14 (the second table), Label1_0, Label2, Print.
#pragma once

#include <QDialog>
#include <QLocale>
#include <QStringList>

#include <array>
#include <vector>

class QLabel;
class QTableWidget;

namespace kr7 {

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

private:
    const Texts& texts_;
    PrintEngine* engine_ = nullptr;
    QTableWidget* main_ = nullptr;
    QTableWidget* second_ = nullptr;
    QLabel* count_ = nullptr;
};

}  // namespace kr7
