// The texts of the results window's figures: numbers whose decimals follow their size, money amounts
// with grouped digits, and the heat-production figures with their units (produced heat against the
// demand, bought fuel, CO2, fuel cost). The printed heat-production page writes its figures the same
// way. A value-with-unit figure of exactly 0 shows "- - -".
//
// Figures are 32-bit floats, as the heat-production model keeps them; the locale gives the decimal sign
// (no thousands separator).
#pragma once

#include <QLocale>
#include <QString>

namespace kr7::figures {

// The figure of nothing produced or bought.
inline const QString NoFigure = QStringLiteral("- - -");

// A number with decimals by its size: below 0.001 none, below 0.1 three, below 1 two, below 10 one,
// above 1 000 000 in scientific form ("2.5E+06"), otherwise none.
QString Fstr(float value, const QLocale& locale = QLocale::system());
// A money amount: whole, with its digits grouped by three with blanks from 1000 on ("1 234 567"); from
// 10^12 on in scientific form. The size is judged before rounding, so 999 999.6 shows "1000 000".
QString FstrKr(float value, const QLocale& locale = QLocale::system());
// One decimal below 10 (so every negative value), else whole.
QString Format1(float value, const QLocale& locale = QLocale::system());

// Produced heat with the demand the unit had to meet in parentheses when the two differ:
// "5.0 kWh", "5.0 (7.0) kWh"; the M2 twins write kWh/m².
QString AFstr(float produced, float demand, const QLocale& locale = QLocale::system());
QString AFstrM2(float produced, float demand, const QLocale& locale = QLocale::system());
QString AFstrWhM2(float produced, float demand, const QLocale& locale = QLocale::system());
// Bought fuel in the unit's measure with the fuel's short name: "12.0 m³ Gas"; the twin adds "/m²".
QString BFstr(float bought, const QString& measure, const QString& fuelShortName,
              const QLocale& locale = QLocale::system());
QString BFstrM2(float bought, const QString& measure, const QString& fuelShortName,
                const QLocale& locale = QLocale::system());
// CO2 in kg, in tonnes strictly above 1000 kg: "1000 kg co²", "1.5 ton co²"; the twin writes "/m²".
QString CO2Fstr(float kilograms, const QLocale& locale = QLocale::system());
QString CO2FstrM2(float kilograms, const QLocale& locale = QLocale::system());
// The cost of the bought fuel at the unit's plain price: "1 234 kr"; the twin adds "/m²". "- - -" when
// nothing was bought.
QString CFstr(float bought, float price, const QLocale& locale = QLocale::system());
QString CFstrM2(float bought, float price, const QLocale& locale = QLocale::system());
// A money amount that is already money (a tariff's cost): "- - -" for 0, else "1 234 kr" ("/m²" when
// perM2).
QString MoneyFstr(float amount, bool perM2, const QLocale& locale = QLocale::system());
// The sum of the produced heat against a demand that was not met: the demand with its sign reversed in
// parentheses ("4.0 (-7.0) kWh", "- - - (-7.0) kWh"); the twin writes kWh/m².
QString DFstr(float produced, float demand, const QLocale& locale = QLocale::system());
QString DFstrM2(float produced, float demand, const QLocale& locale = QLocale::system());
QString DFstrWhM2(float produced, float demand, const QLocale& locale = QLocale::system());

// The heat production results window's own figures, all per m² of floor: small amounts keep more
// decimals than the results window's, since a figure per m² is small where the building's is large.
namespace co_energy {
// Below 0.1 none, below 1 two decimals, below 10 one, above 1 000 000 scientific ("1.5E+06"), else none.
QString Fstr(float value, const QLocale& locale = QLocale::system());
// Fuel amounts: below 0.1 one decimal, below 1 three, below 10 two, above 1 000 000 "2.00E+06", else one.
QString FstrX(float value, const QLocale& locale = QLocale::system());
// Kronor: below 0.01 "0", below 10 two decimals, below 1000 one, from 1000 on whole and grouped by three
// ("12 345", "1 234 567"), from 10^12 on "2.0E+12".
QString FstrKr(float value, const QLocale& locale = QLocale::system());
// "- - -", "1234 Wh/m²" or "1234 (1500) Wh/m²".
QString AFstr(float produced, float demand, const QLocale& locale = QLocale::system());
// "- - -" or "12.4 kWh/m² Pellets": the amount per m² in the unit's measure and the fuel's short name.
QString BFstr(float bought, const QString& measure, const QString& fuelShortName,
              const QLocale& locale = QLocale::system());
// "- - -" or the cost of the fuel per m² at the unit's price: "5.00 kr/m²".
QString CFstr(float bought, float price, const QLocale& locale = QLocale::system());
// The produced-heat sum when the demand was not met: "1234 (-1500) Wh/m²", "- - - (-1500) Wh/m²".
QString DFstr(float produced, float demand, const QLocale& locale = QLocale::system());
}  // namespace co_energy

}  // namespace kr7::figures
