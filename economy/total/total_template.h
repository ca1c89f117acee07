// The total-analysis template (*.tot): an analysis's section alone, without header or version of its
// own. Saving writes a whole new file (a longer old file leaves no tail); loading reads into a copy that
// replaces the analysis only when the whole section was read.
#pragma once

#include <QString>

#include <cstdint>

namespace kr7 {

class TotalAnalysClass;

// False with the reason in `error` when the file could not be written.
bool SaveTotalTemplate(const TotalAnalysClass& a, const QString& path, std::int32_t fileVersion, QString& error);
// False with the reason when the file could not be read; the analysis is then as it was.
bool LoadTotalTemplate(TotalAnalysClass& a, const QString& path, std::int32_t fileVersion, QString& error);

}  // namespace kr7
