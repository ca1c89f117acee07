// Small system routines: free disk space, texts from zero-filled buffers, splitting a line at a
// separator, a compact time stamp for file names; and the program-wide HVAC objects of a run.
#pragma once

#include "core/base/array.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace kr7 {

// Bytes free for the user on the disk that holds the path; 0 when that cannot be found out (a
// missing drive or folder).
double DiskFreeSpace(const QString& path);

// The text before its first character of code 0; empty when it holds none.
QString TextBeforeNull(const QString& text);

// Splits the text at every occurrence of the one-character separator into parts(1), parts(2), ...
// and gives the number of pieces (at least 1). The list must hold entries 1 to that number: a shorter
// one raises SubscriptError before the entry would be written.
std::int16_t SplitToArray(const QString& text, Array<QString, 1>& parts, const QString& separator);

// The local date and time as "YYYYMMDDHHmmss" (hours 00 to 23).
QString TimeStampText();
QString TimeStampText(const QDateTime& at);

// The total-analysis object of the run and the three lists of HVAC data by day type (entries 0..2):
// the project's own, and the copies that the climate-control windows work on. The application
// object owns one of these for the whole run; the classes come from the HVAC and total-analysis code.
template <class TotalAnalysis, class Hvac>
class GlobalHvacObjects {
public:
    using HvacList = std::array<std::shared_ptr<Hvac>, 3>;

    std::shared_ptr<TotalAnalysis> TotalAnalysisGlobal;
    HvacList HvacDayData;
    HvacList HvacDayDataCopy;
    HvacList HvacDayDataWork;

    // Makes the total-analysis object and, for entries 0 to 2, one HVAC object in each list.
    void CreateGlobalHvacObjects()
    {
        TotalAnalysisGlobal = std::make_shared<TotalAnalysis>();
        for (std::size_t i = 0; i < 3; ++i) {
            HvacDayData[i] = std::make_shared<Hvac>();
            HvacDayDataCopy[i] = std::make_shared<Hvac>();
            HvacDayDataWork[i] = std::make_shared<Hvac>();
        }
    }
    // Empties the entries of the three lists (an object goes when nothing else holds it); the
    // total-analysis object stays.
    void ReleaseGlobalHvacObjects()
    {
        for (std::size_t i = 0; i < 3; ++i) {
            HvacDayData[i].reset();
            HvacDayDataCopy[i].reset();
            HvacDayDataWork[i].reset();
        }
    }
};

}  // namespace kr7
