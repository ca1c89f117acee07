// The built-in table of detailed climate-control values, `Kr_DetailsDefault`(kind 0..9, component 1..6,
// parameter 0..6): the loss shares and fan values that a climate-control system of each kind starts
// with. New projects take the row of their system kind, and so do project files too old to store
// their own values. The program fills one table at start-up and hands it to whoever needs it.
#pragma once

#include "core/base/array.h"

namespace kr7 {

using DetailsDefaultTable = Array<float, 3>;

// The table as the program starts with it: for every kind the supply shares (1, 1..3) 0, 5, 35, the
// exhaust shares (2, 1..3) 25, 5, 0, both fans (3 and 4) with efficiencies 90 and 90, placed after the
// heat exchanger (1) with the motor in the duct (0); kind 0 (no losses) has no shares and efficiencies
// of 100, kind 4 (exhaust only) the exhaust share (2, 1) 100 and no others. Every other entry is 0.
DetailsDefaultTable MakeDetailsDefault();

// The entry of a kind; a kind outside 0..9 (a damaged or foreign file) has no defaults and gives 0.
float DetailsDefault(const DetailsDefaultTable& table, int kind, int component, int parameter);

}  // namespace kr7
