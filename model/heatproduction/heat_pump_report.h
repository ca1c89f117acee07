// What the heat-pump split met during a calculation that the user should hear of, told once after
// the run instead of inside it.
#pragma once

#include <QString>

namespace kr7 {

class Primärenergi;
class Texts;

// One sentence per heat pump of the model whose split shared a too small budget under a priority
// setting that none of its orders foresees (PrimärEnergiUnits::UnforeseenSplitCount), joined by line
// breaks; empty when there is nothing to tell.
QString HeatPumpSplitReport(const Primärenergi& model, const Texts& texts);

}  // namespace kr7
