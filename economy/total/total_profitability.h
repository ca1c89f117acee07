// The internal rates of the total analysis: of one measure from its profitability (kr of yearly saving
// per kr invested) and its service life, and of packages of steps from the analysis's step tables.
// Rates are in percent a year; 0 means no profit and 99999 that no rate can be found.
#pragma once

namespace kr7 {

struct TotalAnalysData;

// The rate of one measure: bisection on the annuity factor, at most 101 halvings.
float GetRent(float Lönsamhet, float Brukstid);
float GetRentI(const TotalAnalysData& a, float Lönsamhet);

// The rate of steps 0..nr taken together (investments, yearly savings and lives of the steps).
float KalcylRäntaAccA(const TotalAnalysData& a, int nr);
// The four further package rates (present-value and annuity forms, over the objects' lives or the
// accumulated tables).
float KalcylRäntaTotNx(const TotalAnalysData& a, int nr);
float KalcylRäntaTotN(const TotalAnalysData& a, int nr);
float KalcylRäntaTotAx(const TotalAnalysData& a, int nr);
float KalcylRäntaTotA(const TotalAnalysData& a, int nr);

}  // namespace kr7
