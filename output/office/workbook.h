// The program's spreadsheet files: a workbook of named sheets whose cells hold numbers or texts, read
// from and written to real .xlsx files (Office Open XML over libzip), so that exports open in any
// spreadsheet program and the program can read back sheets that a user edited.
//
// Only what the program's exports and imports use is kept: cell values (number or text), sheet names
// and order, column widths, and of a cell's look whether it is bold, its number format and its alignment. Formulas
// are read as their cached values, and a read does not take the looks of the cells; a workbook the user
// edited keeps everything of its own when cells are written into it with UpdateXlsx.
#pragma once

#include "core/base/prompt.h"
#include "core/base/texts.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace kr7::office {

// Where a cell's content sits; General puts texts left and numbers right, Bottom is the default.
enum class HorizontalAlignment { General, Left, Center, Right };
enum class VerticalAlignment { Bottom, Center, Top };

// The look of a cell: bold, a number format ("0.00"; empty keeps the spreadsheet's general format) and
// the alignment.
struct CellStyle {
    bool bold = false;
    QString numberFormat;
    HorizontalAlignment horizontal = HorizontalAlignment::General;
    VerticalAlignment vertical = VerticalAlignment::Bottom;
    bool isPlain() const
    {
        return !bold && numberFormat.isEmpty() && horizontal == HorizontalAlignment::General
               && vertical == VerticalAlignment::Bottom;
    }
    bool operator==(const CellStyle&) const = default;
};

// One sheet: cells by (row, column), both counted from 1 as a spreadsheet shows them ("A1" is 1,1).
class Sheet {
public:
    explicit Sheet(QString name = {}) : name_(std::move(name)) {}

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    void setNumber(int row, int column, double value);
    void setText(int row, int column, const QString& text);
    // A logical value, which a spreadsheet shows as TRUE or FALSE.
    void setLogical(int row, int column, bool value);
    // Empties the cell; written into a file with UpdateXlsx, the cell the file holds there is emptied too.
    void clear(int row, int column);

    // Empty QVariant for an empty cell, a double for a number, a QString for a text, a bool for a logical value.
    QVariant value(int row, int column) const;
    // The number of a cell: a number cell as it is, a logical value as 1 or 0, a text that reads as a
    // number (point or comma) as that number, otherwise nothing.
    std::optional<double> number(int row, int column) const;
    // The text of a cell: a text as it is, a number in its shortest exact form, a logical value as TRUE
    // or FALSE, empty for an empty cell.
    QString text(int row, int column) const;

    // The highest row and column that hold a value (0 for an empty sheet).
    int lastRow() const;
    int lastColumn() const;

    // The look of a cell; it shows once the cell holds a value.
    void setBold(int row, int column, bool bold = true);
    void setNumberFormat(int row, int column, const QString& format);
    void setAlignment(int row, int column, HorizontalAlignment horizontal, VerticalAlignment vertical);
    CellStyle style(int row, int column) const;
    const std::map<std::pair<int, int>, CellStyle>& styles() const { return styles_; }

    // Column width in characters; 0 leaves the spreadsheet's default.
    void setColumnWidth(int column, double characters);
    double columnWidth(int column) const;
    // The columns that have a width of their own, with it.
    const std::map<int, double>& columnWidths() const { return widths_; }
    // The width the column's longest value needs, as a spreadsheet's fit to the contents measures it
    // in its default font (a bold text is a little wider); 0 for a column without values.
    double fittingColumnWidth(int column) const;
    // Gives the column that width; a column without values keeps its width. Gives the width.
    double fitColumnWidth(int column);
    // The look of a whole column, which its empty cells take (its cells with a value have their own).
    void setColumnStyle(int column, const CellStyle& style);
    CellStyle columnStyle(int column) const;
    const std::map<int, CellStyle>& columnStyles() const { return columnStyles_; }

    // Cells in row-major order (row, then column); for writers and tests.
    const std::map<std::pair<int, int>, QVariant>& cells() const { return cells_; }
    // The cells emptied by clear (or an empty text) that hold no value since.
    const std::set<std::pair<int, int>>& emptied() const { return emptied_; }

private:
    QString name_;
    std::map<std::pair<int, int>, QVariant> cells_;
    std::map<int, double> widths_;
    std::map<std::pair<int, int>, CellStyle> styles_;
    std::map<int, CellStyle> columnStyles_;
    std::set<std::pair<int, int>> emptied_;
    void setStyle(int row, int column, const CellStyle& style);
};

// The name of a new workbook's first sheet as the spreadsheet program of the user's language names it
// ("Blad1", "Sheet1"): the program's workbooks look like those the user makes.
QString FirstSheetName(const Texts& texts);

class Workbook {
public:
    // Adds a sheet at the end; a name already used (case-insensitively, as spreadsheets compare them)
    // or not allowed in a spreadsheet (empty, longer than 31, one of : \ / ? * [ ]) is made valid by
    // replacing the bad characters, cutting it and numbering it.
    Sheet& addSheet(const QString& name);
    // The sheet of that name (case-insensitive), or nullptr.
    Sheet* sheet(const QString& name);
    const Sheet* sheet(const QString& name) const;
    QList<Sheet>& sheets() { return sheets_; }
    const QList<Sheet>& sheets() const { return sheets_; }
    // Removes the sheet of that name; false when there is none.
    bool removeSheet(const QString& name);

private:
    QList<Sheet> sheets_;
};

// Writes the workbook as an .xlsx file in place of the file at path, safely: the old file stays as it
// was unless the whole new one reached the disk. A workbook without sheets is written with one empty
// sheet, since a spreadsheet program refuses a workbook with none. False with the reason in *error.
bool WriteXlsx(const Workbook& book, const QString& path, QString* error = nullptr);

// Reads an .xlsx file: every sheet with its cell values (shared and inline strings, numbers, booleans
// as 1/0, formulas as their cached values). A file that is missing, not a zip archive or without a
// readable workbook gives nothing, with the reason in *error.
std::optional<Workbook> ReadXlsx(const QString& path, QString* error = nullptr);

// Writes the cells of `cells` (values and looks; its name is not used) into the first worksheet of the
// workbook file at path, keeping everything else of the file as the user left it: other cells with their
// formulas and formats, row settings, other sheets, charts and styles. A cell written over keeps its
// format unless `cells` gives it a look of its own; a cell that `cells` empties loses its value and keeps
// its format. The column widths and column looks of `cells` replace
// those of their columns; the other settings of those columns (hidden, grouped) stay. Written safely: a file that cannot be read as a
// workbook is left as it was. False with the reason in *error.
bool UpdateXlsx(const QString& path, const Sheet& cells, QString* error = nullptr);

// Changes of a user's workbook, made in this order: sheets renamed (old name, new name), new empty sheets
// added at the end, then the cells of each sheet in `cells` written into the sheet of its name (an empty
// name: the first worksheet). Everything else of the file stays as the user left it; a sheet that is not
// there, or a file that cannot be read as a workbook, leaves the file as it was.
struct WorkbookChanges {
    QList<std::pair<QString, QString>> renames;
    QStringList added;
    QList<Sheet> cells;
};
bool UpdateXlsx(const QString& path, const WorkbookChanges& changes, QString* error = nullptr);
// The names of a workbook file's sheets in order; nothing when it cannot be read.
std::optional<QStringList> SheetNames(const QString& path, QString* error = nullptr);

// The name a workbook is saved under: the chosen one, with ".xlsx" added when it has no suffix.
QString WorkbookFileName(const QString& chosen);

// Saves a workbook where the user says: asks for the file through the prompt's save choice, adds
// ".xlsx" to a name without a suffix and writes the workbook there. The dialog asked about replacing
// only the name as typed, so a workbook the added suffix names that exists already is replaced only
// after `replaceQuestion` is answered yes. Gives the path written; nothing when the user cancelled, said
// no or the file could not be written, in which case `failed` gets the path and the reason so that the
// caller shows its own message.
using WorkbookWriteFailed = std::function<void(const QString& path, const QString& error)>;
std::optional<QString> SaveWorkbookAs(const Workbook& book, Prompt& prompt, const FileChoice& choice,
                                      const QString& replaceQuestion, const WorkbookWriteFailed& failed);

}  // namespace kr7::office
