#include "output/excel/excel_series.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "output/excel/excel_message_texts.h"
#include "output/office/workbook.h"

#include <QDir>
#include <QFileInfo>

namespace kr7 {

namespace {

constexpr int CopyNotSavedText = 7601;    // "The project's copy of the run could not be saved: "
constexpr int WorkbookNotWrittenText = 7602;  // "The run could not be written into the workbook "

qsizetype lastSeparator(const QString& text)
{
    return std::max(text.lastIndexOf(u'\\'), text.lastIndexOf(u'/'));
}

QString separatorOf(const QString& text)
{
    const qsizetype i = lastSeparator(text);
    return i < 0 ? QStringLiteral("/") : text.mid(i, 1);
}

QString text(const ExcelExportSources& src, int n)
{
    return src.texts ? src.texts->Strings(n) : QString();
}

bool reportMissing(const ExcelResults_Class& s, const ExcelExportSources& src, Prompt& prompt)
{
    if (CheckRunPossibility(s))
        return false;
    prompt.message(text(src, s.KR7Fil.isEmpty() ? ExcelNoProjectFileText : ExcelNoRunIdText), Buttons::Ok, Icon::None,
                   text(src, ExcelIncompleteMarkTitleText));
    return true;
}

// The copy of the project beside the series; a failure is told, the run in the workbook stays.
void saveCopy(const QString& name, const ExcelExportSources& src, Prompt& prompt, const ExcelSeriesHost& host)
{
    if (!host.saveProjectAs)
        return;
    QString error;
    if (!host.saveProjectAs(name, &error))
        prompt.message(text(src, CopyNotSavedText) + name + QLatin1Char('\n') + error, Buttons::Ok, Icon::Exclamation);
}

// A cell of the series header: in rows 1..3 above the run's column, or, when a run is a row of the
// sheet, in columns 1..3 before the run's row, so that it never meets the cells of a run.
void headerCell(office::Sheet& sheet, const ExcelResults_Class& s, int row, int column, const QString& text)
{
    if (s.landscape())
        sheet.setText(column, row, text);
    else
        sheet.setText(row, column, text);
}

// The series header of a run: the copy's name, the run identity and the comment.
void writeHeader(office::Sheet& sheet, int column, const QString& copyName, const ExcelResults_Class& s)
{
    headerCell(sheet, s, 1, column, copyName);
    headerCell(sheet, s, 2, column, s.KörningsID);
    headerCell(sheet, s, 3, column, s.Kommentar);
}

// Runs one after another: the next run begins where this one's description, value and unit columns end.
// A run laid out as a row takes as many sheet rows as a run in a column takes columns.
void exportRun(ExcelResults_Class& s, const ExcelExportSources& sources, ExcelCells& cells, Prompt& prompt, int c)
{
    Export(s, sources, cells, prompt, 4, c);
    if (s.landscape())
        s.NextFreeColumn = std::int16_t(c + CountCols(s, c));
}

}  // namespace

bool CheckRunPossibility(const ExcelResults_Class& s)
{
    return !s.KR7Fil.isEmpty() && !s.KörningsID.isEmpty();
}

QString GetDirPart(const QString& text)
{
    const qsizetype i = lastSeparator(text);
    return i < 0 ? QString() : text.left(i);
}

QString GetFilePart(const QString& text)
{
    const qsizetype i = lastSeparator(text);
    return i < 0 ? QString() : text.mid(i + 1);
}

bool CreateDirs(const QString& fileName)
{
    const QString folder = GetDirPart(QDir::fromNativeSeparators(fileName));
    return folder.isEmpty() || QDir().mkpath(folder);
}

void SetProjektFiles(ExcelResults_Class& s, const QString& id, const QString& text)
{
    if (id == u"KR7Fil") {
        s.KR7Fil = text;
        s.Exceldok = GetDirPart(text) + separatorOf(text) + GetFilePart(s.Exceldok);
    } else if (id == u"Exceldok") {
        s.Exceldok = text;
        s.KR7Fil = GetDirPart(text) + separatorOf(text) + GetFilePart(s.KR7Fil);
    }
}

QString RunCopyName(const ExcelResults_Class& s, int n)
{
    if (n <= 1)
        return s.KR7Fil + QStringLiteral("_1");
    QString name = GetFilePart(s.KR7Fil).toUpper();
    name.replace(QStringLiteral(".KR7"), QStringLiteral("_%1.KR7").arg(n));
    return name;
}

QString RunCopyPath(const ExcelResults_Class& s, int n)
{
    const QString name = RunCopyName(s, n);
    if (n <= 1)
        return name;
    const QString folder = GetDirPart(s.KR7Fil);
    if (!folder.isEmpty())
        return folder + separatorOf(s.KR7Fil) + name;
    // A project file typed without a folder has no name part to show; its copy still needs a file of
    // its own rather than an empty path.
    QString bare = s.KR7Fil.toUpper();
    bare.replace(QStringLiteral(".KR7"), QStringLiteral("_%1.KR7").arg(n));
    return bare;
}

bool StartExcelDoc(ExcelResults_Class& s, const ExcelExportSources& sources, Prompt& prompt,
                   const ExcelSeriesHost& host)
{
    if (reportMissing(s, sources, prompt))
        return false;
    const QString path = QDir::fromNativeSeparators(s.Exceldok);
    if (!QFileInfo::exists(path)
        && prompt.message(text(sources, ExcelCreateWorkbookText).arg(s.Exceldok), Buttons::YesNo, Icon::None,
                          text(sources, ExcelNewFileTitleText))
               == Answer::No)
        return false;

    const std::int16_t runsBefore = s.Act_NrOfRun;
    const std::int16_t columnBefore = s.NextFreeColumn;
    s.NextFreeColumn = 1;
    s.Act_NrOfRun = 1;
    const QString copyName = RunCopyName(s, 1);
    office::Workbook book;
    // Without texts (a caller that has none) the sheet keeps the English default.
    office::Sheet& sheet = book.addSheet(sources.texts ? office::FirstSheetName(*sources.texts) : QStringLiteral("Sheet1"));
    headerCell(sheet, s, 1, 1, QStringLiteral("KR7 filer"));
    headerCell(sheet, s, 2, 1, QStringLiteral("KörningsID'er"));
    headerCell(sheet, s, 3, 1, QStringLiteral("Kommentarer"));
    writeHeader(sheet, 2, copyName, s);
    s.Test = 0;
    SheetCells cells(sheet);
    exportRun(s, sources, cells, prompt, 1);

    // The new series takes the place of the old file only once it is whole; a file the spreadsheet
    // program holds is asked about until it is free or the user gives up.
    CreateDirs(path);
    for (;;) {
        QString error;
        if (office::WriteXlsx(book, path, &error))
            break;
        if (prompt.message(text(sources, ExcelWorkbookOpenText).arg(s.Exceldok, error), Buttons::OkCancel, Icon::None,
                           text(sources, ExcelNewFileTitleText))
            == Answer::Cancel) {
            s.Act_NrOfRun = runsBefore;
            s.NextFreeColumn = columnBefore;
            return false;
        }
    }
    saveCopy(copyName, sources, prompt, host);
    return true;
}

bool AddExcelDoc(ExcelResults_Class& s, const ExcelExportSources& sources, Prompt& prompt,
                 const ExcelSeriesHost& host)
{
    if (reportMissing(s, sources, prompt))
        return false;
    const QString path = QDir::fromNativeSeparators(s.Exceldok);
    if (!QFileInfo::exists(path)) {
        prompt.message(text(sources, ExcelWorkbookMissingText).arg(s.Exceldok), Buttons::Ok, Icon::None,
                       text(sources, ExcelMissingFileTitleText));
        return false;
    }
    const std::int16_t columnBefore = s.NextFreeColumn;
    const int n = s.Act_NrOfRun + 1;
    const QString copyName = RunCopyName(s, n);
    const QString copyPath = RunCopyPath(s, n);
    const int c = std::max<int>(1, s.NextFreeColumn);
    office::Sheet cells;
    writeHeader(cells, c, copyName, s);
    s.Test = 0;
    SheetCells sink(cells);
    exportRun(s, sources, sink, prompt, c);
    QString error;
    if (!office::UpdateXlsx(path, cells, &error)) {
        s.NextFreeColumn = columnBefore;
        prompt.message(text(sources, WorkbookNotWrittenText) + s.Exceldok + QLatin1Char('\n') + error, Buttons::Ok,
                       Icon::Exclamation);
        return false;
    }
    s.Act_NrOfRun = std::int16_t(n);
    saveCopy(copyPath, sources, prompt, host);
    return true;
}

}  // namespace kr7
