// The order of the measures and the groups' costs: swapping two measures, the order by profitability,
// and the conversion of a group cost between its unit and kronor with the building areas a cost per
// square metre refers to.
#pragma once

namespace kr7 {

class Prompt;
class TotalAnalysClass;
namespace envelope {
struct BuildingValues;
}

// Swaps measures FromIndex and ToIndex (0..255); SubscriptError before anything changes.
void BytÅtgärd(TotalAnalysClass& a, int FromIndex, int ToIndex);

// Duplicates measure n (1..AntalÅtgärder): the copy follows it and the measures behind move one place
// back. False, and nothing done, for another n or when a project file could not hold one more measure.
bool Clone(TotalAnalysClass& a, int n);
// Removes measure n (1..AntalÅtgärder); the measures behind move one place up.
void Deldata(TotalAnalysClass& a, int n);

// PlatsIndex(1..AntalÅtgärderValda): 0 gives 1, 2, 3...; any other value the steps by falling
// profitability, the lower step first among equals.
void Sortera(TotalAnalysClass& a, int Storleksordning);

// The area of an area kind (0..7), m²; another kind shows "This is jet still tio come!" and gives 0.
float GroupArea(const TotalAnalysClass& a, const envelope::BuildingValues& b, int kind, Prompt* prompt);
// The cost of group (t, g) in kronor, and a cost in kronor stored in the group's unit.
float GruppKostnadNorm(const TotalAnalysClass& a, const envelope::BuildingValues& b, int t, int g, Prompt* prompt);
// False when the unit's area is 0 (the cost stays as it was).
bool SetGruppKostnadNorm(TotalAnalysClass& a, const envelope::BuildingValues& b, int t, int g, float value,
                         Prompt* prompt);

}  // namespace kr7
