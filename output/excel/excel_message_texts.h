// Language texts of the messages and questions of the Excel transfer's windows and runs.
#pragma once

namespace kr7 {

inline constexpr int ExcelIncompleteTitleText = 4480;     // "Ofullständigt"
inline constexpr int ExcelRemoveValuesText = 4481;        // asks whether the current values go
inline constexpr int ExcelRemoveTitleText = 4482;
inline constexpr int ExcelUnsavedChangesText = 4483;      // %1 the first value that differs
inline constexpr int ExcelNoWorkbookText = 4484;
inline constexpr int ExcelStartSeriesText = 4485;         // %1 the workbook
inline constexpr int ExcelStartSeriesTitleText = 4486;
inline constexpr int ExcelExportStoppedText = 4487;
inline constexpr int ExcelNoProjectFileText = 4488;
inline constexpr int ExcelNoRunIdText = 4489;
inline constexpr int ExcelIncompleteMarkTitleText = 4490;  // "Ofullständigt!"
inline constexpr int ExcelCreateWorkbookText = 4491;      // %1 the workbook
inline constexpr int ExcelNewFileTitleText = 4492;
inline constexpr int ExcelWorkbookOpenText = 4493;        // %1 the workbook, %2 the reason
inline constexpr int ExcelWorkbookMissingText = 4494;     // %1 the workbook
inline constexpr int ExcelMissingFileTitleText = 4495;
inline constexpr int ExcelCloseTitleText = 4496;          // "AVSLUTA"
// Beside the chillers' electricity of the specific-energy group, which the regulation counts three times.
inline constexpr int ExcelChillerWeightText = 9521;

}  // namespace kr7
