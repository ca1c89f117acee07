// The files the results window writes: the results text file (the number table as text) and the Excel
// workbook of the shown result sets' yearly power and energy figures. Both ask for the file through the
// save dialog (which asks before it replaces a file) and write through a temporary file, so a failed
// write leaves an existing file as it was.
#pragma once

#include <QString>

namespace kr7 {

class Res;
namespace office {
class Sheet;
}

// Asks for a text file and writes the number table's text into it, followed by CR LF.
void WriteResultsTextFile(Res& res);

// The workbook sheet of the shown result sets (power and energy by day part, night part and whole day
// of the sixteen table rows, and of the net need when the settings show it).
// Returns the sheet's last row of the first set's figures: 38, or 39 when the solar cells' row stands
// under the energy rows.
int FillResultsSheet(Res& res, office::Sheet& sheet);

// Asks for a workbook file and writes the sheet into it; with ExcelExportToClipboard 1 the first set's
// block (A1:D38, A1:D39 with the solar cells' row) goes to the clipboard as tab-separated text instead.
void ExportResultsWorkbook(Res& res);

}  // namespace kr7
