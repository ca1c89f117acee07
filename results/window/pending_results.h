// Routines of the number table that the results window calls: the heading of a chart's value axis, the
// table as one text for the results file, and the copy of the shown result sets' figures.
#pragma once

#include <QString>

namespace kr7 {

class ProgramSettings;
class Res;
class Texts;

// The heading of the energy (Mode1 1) or power (any other Mode1) figures: a text and the unit in
// brackets; Mode2 0 the plain heading, any other the table heading.
QString HeadWithSort(const ProgramSettings& settings, const Texts& texts, int Mode1, int Mode2);
// The number table as one text: tab-separated fields, lines ended by a carriage return.
QString OUT_Text(Res& res);
// Puts the figures of the shown result sets on the clipboard as tab-separated text.
void SetToString(Res& res);

}  // namespace kr7
