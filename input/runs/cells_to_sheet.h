// The runs' plain cells into a workbook sheet.
#pragma once

#include "runs/multirun/multirun_sheet.h"

namespace kr7::office {
class Sheet;
}

namespace kr7 {

// Numbers as numbers, texts as texts, a logical value as TRUE or FALSE and an empty value as a cleared cell,
// with their bold and number format.
void WriteCells(office::Sheet& sheet, const multirun::Cells& cells);

}  // namespace kr7
