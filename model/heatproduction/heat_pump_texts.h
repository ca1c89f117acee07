// The heat-pump data of a unit as the energy supply editor shows them: 26 numbered text entries (the
// COP table over brine and heat-carrier temperatures, their limits, the system-temperature curve and
// the outdoor range of operation) and the solar-cell export state as entry 26. A unit is the store;
// these functions move one entry between the unit and its text.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>

namespace kr7 {

class PrimärEnergiUnits;

inline constexpr int HpTextCount = 26;        // entries 0..25 are texts
inline constexpr int HpSellElEntry = 26;      // entry 26 is the export check box
// The message of an entry number outside the table: the number follows it.
inline const QString HpTextIndexMessage = QStringLiteral("Erro in Class EnergySupply:Read_Htext_UnoData. case=");

// The text of entry 0..25 of the unit: a float in the system's plain text form (up to seven significant
// digits, the locale's decimal sign), entry 2 (NoLoEff) as a whole number. Throws SubscriptError for
// another entry.
QString HpEntryText(const PrimärEnergiUnits& unit, int entry, const QLocale& locale = QLocale::system());

// Stores the number of `text` (read leniently: empty gives 0, a comma is a decimal sign) into entry
// 0..25 of the unit: entry 2 rounded to a whole number (halves to even), the others as floats.
// Throws SubscriptError for another entry and OverflowError for a number the field cannot hold, which
// then stays as it was.
void SetHpEntry(PrimärEnergiUnits& unit, int entry, const QString& text);

}  // namespace kr7
