// The class variable table of the latest calculation: up to 40 named quantities per outdoor-temperature
// class, shown in a scrolling grid and written as the tab-separated text file KR7_VAR.TXT, for checking
// the engine's values class by class.
#pragma once

#include "core/base/array.h"
#include "core/ui/form_translation.h"

#include <QByteArray>
#include <QString>

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QScrollBar;

namespace kr7 {

class Prompt;
class Texts;
class WindowOpeners;

// The table as the calculation left it.
struct ClassVariableTable {
    const Array<QString, 1>* names = nullptr;   // Pv_ClassValueText, columns 1..40
    const Array<float, 2>* values = nullptr;    // Pv_ClassValue (class -100..100, column 1..40)
    int minClass = 0;                           // Kv_MinTempClass(0)
    int maxClass = 0;                           // Kv_MaxTempClass(0)
};

// A number as text output lists it: the locale's decimal sign, a blank before a number of 0 and above
// (a minus sign otherwise) and one after it, up to 7 significant digits.
QString ListNumber(double value, QChar decimalSign);
// A number as the grid shows it: "." as decimal sign, a leading blank for 0 and above, no zero before the
// decimal point, up to 7 significant digits.
QString PlainNumber(double value);
// The file: a header line (text 810, then the 40 column names) and one line per class from one below the
// climate's lowest to one above its highest (within -100..100), every cell followed by a TAB, lines ended
// by CR LF; Windows-1252.
QByteArray VariableTableFile(const ClassVariableTable& table, const Texts& texts, QChar decimalSign);

struct VariableTableContext {
    Prompt& prompt;
    const Texts& texts;
    std::function<ClassVariableTable()> table;
    QString tempFolder;  // the program's temporary work folder
    QWidget* mainWindow = nullptr;
};

class VariableTableWindow : public QWidget, public LanguageFollower {
public:
    VariableTableWindow(VariableTableContext context, QWidget* parent = nullptr);
    void Form_Load();
    // The grid's head and the column names, which are the table's, in the language chosen now.
    void followLanguage() override { fill(); }
    void File_Click();
    QString filePath() const;

private:
    // The grid's heads and figures read from the table as it is now: four classes from the one VS shows
    // and six table columns from the one HS shows.
    void fill();

    VariableTableContext c_;
    QScrollBar* HS_ = nullptr;
    QScrollBar* VS_ = nullptr;
    // L_[k][r]: column 1 the temperatures, 2..7 the table columns; row 0 the heads, 1..4 the classes.
    QLabel* L_[8][5] = {};
    bool filling_ = false;
};

class VariableTableWindows {
public:
    explicit VariableTableWindows(VariableTableContext context);
    ~VariableTableWindows();
    void open();
    VariableTableWindow* window() { return window_.get(); }

private:
    VariableTableContext c_;
    std::unique_ptr<VariableTableWindow> window_;
};

// The entry "MNU_exportfil" opens the table.
void registerVariableTableWindows(WindowOpeners& openers, VariableTableWindows& windows);

}  // namespace kr7
