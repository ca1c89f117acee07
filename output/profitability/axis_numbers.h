// The numbers along the axes of the profitability diagrams: whole numbers (or two decimals on a short
// axis) with their thousands set apart by a blank, "12 500", "1 250 000", as the diagrams' pattern
// "### ### ### ##0" writes them.
#pragma once

#include <QLocale>
#include <QString>

namespace kr7 {

QString AxisNumber(double value, int decimals, const QLocale& locale);

}  // namespace kr7
