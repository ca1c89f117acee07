// Project mode of the Excel export: a series of runs of the same building collected in one workbook,
// one run after another to the right of the previous ones, each beside a saved copy of the project as it
// was calculated. The workbook is the user's once it exists: later runs write their cells into it and
// leave everything else of it (formats, formulas, charts, other sheets) as it was.
#pragma once

#include "output/excel/excel_export.h"

#include <QString>

#include <functional>

namespace kr7 {

class Prompt;
class Texts;

// What a series needs of the program beyond the export's sources.
struct ExcelSeriesHost {
    // Saves the current project under this path and makes it the project's file; false (with the reason)
    // when it was not written.
    std::function<bool(const QString& path, QString* error)> saveProjectAs;
};

// True when the project file and the run identity are both given.
bool CheckRunPossibility(const ExcelResults_Class& s);
// The text before the last path separator ("\" or "/"), empty without one; the text after it, empty
// without one.
QString GetDirPart(const QString& text);
QString GetFilePart(const QString& text);
// Creates the missing folders of the path of a file.
bool CreateDirs(const QString& fileName);
// id "KR7Fil" or "Exceldok": that file becomes text and the other moves into its folder under its own
// name; any other id changes nothing.
void SetProjektFiles(ExcelResults_Class& s, const QString& id, const QString& text);
// The name of the project copy of run n, as row 1 of the sheet shows it: the project file followed by
// "_1" for the first run; for later runs the project file's name alone, upper-cased, with "_n" before
// ".KR7" (C:\Sim\Proj.kr7, run 3: PROJ_3.KR7).
QString RunCopyName(const ExcelResults_Class& s, int n);
// Where that copy is saved: run 1's name as it is; a later run's name beside the project file, not in
// whatever folder the program happens to run in.
QString RunCopyPath(const ExcelResults_Class& s, int n);

// Creates the workbook Exceldok with run 1 and saves the project's copy of it. False when nothing was
// written (the user declined, or a message said why).
bool StartExcelDoc(ExcelResults_Class& s, const ExcelExportSources& sources, Prompt& prompt,
                   const ExcelSeriesHost& host);
// Adds the next run to Exceldok and saves the project's copy of it.
bool AddExcelDoc(ExcelResults_Class& s, const ExcelExportSources& sources, Prompt& prompt,
                 const ExcelSeriesHost& host);

}  // namespace kr7
