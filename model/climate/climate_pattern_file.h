// Climate pattern files: the outdoor-temperature curves a user has set in the window of user-defined
// curves, kept to be used again with another project or climate. A tagged text file (Windows-1252, CR
// LF) of these lines, in this order:
//
//   <ClimatePattern>1</>                          the format's version
//   <Hours_p_s>h(-100);h(-99);...;h(100)</>       for day part p = 1 (day), 2 (night) and series s = 1
//                                                 (the outdoor temperature) .. 5 (the smoothed ones):
//                                                 the hours of the year of each class, 201 whole numbers
//   <Extremes_v>e(0);e(1);...;e(40)</>            for v = 0..3 the extreme-temperature curves, °C, 41
//                                                 numbers with "." as decimal sign
//
// A file that is not complete and in range is refused as a whole; nothing of it is taken.
#pragma once

#include <QString>

namespace kr7 {

struct ClimateTables;

// What a read gives: the tables with the pattern taken over, or the reason it was refused.
struct ClimatePatternRead {
    bool ok = false;
    QString error;  // the file system's message when the file could not be read; empty for bad content
};

// Writes the day and night hours of series 1..5 and the extreme curves of `tables`. False (with the file
// system's message in *error) when the file cannot be written; an older file then stays as it was.
bool WriteClimatePattern(const ClimateTables& tables, const QString& path, QString* error = nullptr);

// Reads a pattern file into the day and night hours of series 1..5 and the extreme curves of `tables`;
// nothing else of them changes. A file that cannot be read or holds no complete pattern (a line missing
// or damaged, hours outside 0..8760 or more than 8760 in one series, a temperature outside -50..50 °C)
// changes nothing.
ClimatePatternRead ReadClimatePattern(ClimateTables& tables, const QString& path);

// Reads a pattern file and takes only the curves of one day part (1 day, 2 night) and kind: the real
// outdoor temperature is series 1; the fictitious one is series 2..5 with the part's two extreme curves.
// kind is CurveKind (1 fictitious, 2 real). A file that ReadClimatePattern refuses changes nothing.
ClimatePatternRead ReadClimatePatternCurve(ClimateTables& tables, const QString& path, int part, int kind);

}  // namespace kr7
