// The zone list of a combined run (up to 10 area zones by up to 7 time zones, each cell one project
// file with its share of area and time) and its text file "*.krs": "key<TAB>value" lines through the
// typed value file, eight fixed lines beginning with the file type "KRS0701", then eight lines for
// each element (t, a), a = 0..Kr_ZonAntalArea outer, t = 0..Kr_ZonAntalTime inner.
#pragma once

#include "core/base/array.h"
#include "model/project/zone_list_data.h"

#include <QString>

#include <cstdint>

namespace kr7 {
class Prompt;
class Texts;
class TypedValueFile;
}  // namespace kr7

namespace kr7::zonelist {

// Writes (direction 1) or reads (direction 2) the lines of an open zone-list file. Reading takes the
// lines by position; elements beyond the counts read keep their contents. Stops filing at the first
// line that the file routine does not file (the end of the file) and gives that routine's result
// (1 when every line was filed). A count beyond the array raises SubscriptError.
std::int16_t FilingBatchList(TypedValueFile& file, std::int16_t direction, ZoneList& list);

// Copies a whole zone list array element by element.
void CopyArray2D(BatchFileArray& destination, const BatchFileArray& source);

// Copies a zone list, its counts and its array: the combined-run windows keep such a copy while they are
// open and give it back only on their OK.
void CopyZoneList(ZoneList& destination, const ZoneList& source);

// Reads the zone-list file at path into list. A file that is missing, ends early or whose counts are
// beyond the list is reported and leaves the list unchanged (false).
bool ReadBatchList(ZoneList& list, const QString& path, Prompt& prompt, const Texts& texts, const Texts& startupTexts);

// The file commands. The dialogs start in projectsFolder; texts gives the dialog texts; startupTexts
// the typed value file's end-of-file question. A cancelled dialog does nothing. A damaged file (it
// ends early or its counts are beyond the list) is reported and leaves the list unchanged; a failed
// write leaves an existing file unchanged. Both give the path chosen (empty when none).
// `read`, when given, tells whether the chosen file was read.
QString OpenBatchList(ZoneList& list, Prompt& prompt, const Texts& texts, const Texts& startupTexts,
                      const QString& projectsFolder, bool* read = nullptr);
QString SaveBatchList(const ZoneList& list, Prompt& prompt, const Texts& texts, const Texts& startupTexts,
                      const QString& projectsFolder);

}  // namespace kr7::zonelist
