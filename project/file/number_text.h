// Number texts of the result tables and the input-data export, and the heat-capacity class of the
// simplified input. Rounding to a step lives with the shared arithmetic (RoundToStep in
// core/numbers/arithmetic.h).
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace kr7 {

class Texts;

// Value as text with `decimals` decimals (0: whole number; negative: -decimals significant digits;
// 20 or more: "?"), relative to 10^referenceExponent, for mode 40; any other mode rounds to `mode`
// significant digits. Halves round upward; the locale gives the decimal sign.
QString NumberToText(int decimals, double value, int referenceExponent, int mode = 3,
                     const QLocale& locale = QLocale::system());

// Code values of the input-data export: 0, 1 and 2 as their language texts (369 to 371), any other
// value with two decimals.
QString FormatExportValue(double value, const Texts& texts, const QLocale& locale = QLocale::system());

// Heat-capacity class of the building's inside: 1 light (below 300000), 3 heavy (above 1250000), else 2.
std::int16_t GetIndoorHeavyClass(double value);

}  // namespace kr7
