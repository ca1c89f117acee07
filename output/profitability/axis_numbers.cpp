/*
 * Rounds and formats the value first, then sets blanks among the digits before the decimal mark.
 */
#include "output/profitability/axis_numbers.h"

#include "core/numbers/number_format.h"

namespace kr7 {

QString AxisNumber(double value, int decimals, const QLocale& locale)
{
    const QString pattern = decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0");
    QString text = Format(value, pattern, locale);
    const qsizetype sign = text.startsWith(u'-') ? 1 : 0;
    qsizetype end = sign;
    while (end < text.size() && text[end].isDigit())
        ++end;
    // Working leftwards keeps the remaining positions valid: 1250000 ends at 7, so blanks go in at
    // 4, then 1.
    for (qsizetype at = end - 3; at > sign; at -= 3)
        text.insert(at, u' ');
    return text;
}

}  // namespace kr7
