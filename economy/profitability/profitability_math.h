// The arithmetic of profitability: annuity factors, the calculation interest rate of a payback ratio,
// present values of investments and yearly savings, internal rates of return, and the small value
// operations of the profitability calculator (its number reading, number texts and unit conversions).
//
// Rates given and returned are in percent a year; amounts in any one money unit; times in years, which
// may be fractional. Every function is pure: no state between calls, no argument changed.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <span>

namespace kr7::profitability {

// The "no rate" result: the saving is too small to give a rate, or the search failed.
inline constexpr float NoRate = 99999.0f;

// The present-value annuity factor of a rate r (percent) over n years: what a yearly payment of 1 is
// worth today. A rate within 0.0001 of zero gives n; a period within 0.00001 of zero gives 0.
float AnnuityFactor(float r, float n);

// The rate (percent) at which a constant yearly saving running Kalkyltid years pays back an investment
// of X times that saving. Fixed results: -9999 for a period below 1e-22, -1e25 for one below 0.001,
// 99999 for |X| below 0.001, 0 when X equals the period. An arithmetic failure on the way (an invalid
// power, an overflow) gives NoRate, with the message the user is to read in `error` when it is given;
// a drawing that asks for many rates reports the first such message once.
float KalcylRänta(float X, double Kalkyltid, QString* error = nullptr);
// The same with the period as typed: empty reads as 0; a text that is no number is a failure.
float KalcylRänta(float X, const QString& Kalkyltid, QString* error = nullptr);

// The present value over År years of an investment lasting Livslängd years: renewed at the end of each
// life when Livslängd is positive, once only (lasting -Livslängd years) when it is not. RestValue 1
// subtracts the present value of what is left of the last investment when the period ends.
float NuValueInvest(float År, float Investment, float Livslängd, float Ränta, std::int16_t RestValue,
                    float Inflation = 0);
// The present value of a yearly amount paid at the end of each of År years, growing by
// Energiprisökning percent a year. A period or a real rate that is not positive gives the amount itself;
// a price increase equal to the real rate gives the limit of the closed form, År times the amount.
float NuValueEnergykost(float År, float Energikostnad, float Ränta, float Energiprisökning, float Inflation = 0);

// The internal rate (percent) at which the present value of the yearly saving over the calculation period
// equals the present value of the investment; 0 when the saving doesn't pay the investment back, -999
// when the search does not settle within 101 steps.
float Itteration_1(float Investment, float Besparing, float Kalkyltid, float Livslängd, float ReinvestRänta,
                   std::int16_t UseReinvestRänta, std::int16_t UseReinvest, std::int16_t UseRestvalue);

// One measure of the calculator's sheet, as the rates read it.
struct SheetMeasure {
    float saving = 0;      // yearly saving
    float investment = 0;  // investment cost
    float life = 0;        // service life, years
};
// The internal rate (percent) of the measures taken together: the rate at which their savings over their
// own service lives pay their summed investment. NoRate when the total saving or investment is below
// 0.001. At most 513 measures: more raise the subscript error.
float KalcylRäntaAccN(std::span<const SheetMeasure> measures);

// The rate (percent, 0 to 40) whose capital-recovery factor over N years equals P; 0 when there is none
// in that range.
float Calc(double P, double N);
// The number of years (0 to 40) whose capital-recovery factor at practically zero interest equals P. A P
// that no period in the range meets ends the search after 500 halvings, like Calc.
float Pcalc(double P);

// The calculator's number reading: a comma reads as a decimal point, then the leading number; a text
// without a number gives 0.
double NVal(const QString& TextStr);
// The base-10 logarithm; x <= 0 raises the invalid-argument error.
double Log10(double x);
// The largest whole number not above the value; outside the 16-bit range raises the overflow error.
std::int16_t FLOOR(double Value);
// A text for a number whose decimals follow its magnitude ("0.500", "12.3", "2500E+3", "25.00E+6").
QString NStr(double TAL, const QLocale& locale = QLocale::system());
// The next labelled interest-rate step after Index, thinned by the spacing Space.
std::int16_t NextR(std::int16_t Index, float Space);

// The calculator's unit conversions: a unit choice of 0 is thousands, 1 millions. ToBase multiplies an
// amount in the chosen unit up to the base unit, FromBase divides it down; any other choice gives -1e25.
float UnitToBase(int choice, float Data);
float UnitFromBase(int choice, float Data);

}  // namespace kr7::profitability
