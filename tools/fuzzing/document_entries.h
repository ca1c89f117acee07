// The entries of the readers of documents and workbooks (notes, report files, .docx templates, .xlsx
// imports and updates) and of the smaller files of the input windows (climate-control systems, heat-plant
// units, district-heating tariffs, Excel selections, Sveby hour files, the update's information file and
// log). They need a text document, so the program that runs them has a (headless) Gui application.
#pragma once

#include "tools/fuzzing/reader_entries.h"

#include <vector>

namespace kr7::fuzzing {

std::vector<ReaderKind> documentReaderKinds();

// The update check's readers (update_entries.cpp), in the programs that are built with that file and the
// program's own layer; elsewhere the symbol is missing and the kinds are not there.
std::vector<ReaderKind> updateReaderKinds() __attribute__((weak));
// The readers of the windows and the rules (app_entries.cpp), in the same programs.
std::vector<ReaderKind> appReaderKinds() __attribute__((weak));

}  // namespace kr7::fuzzing
