/*
 * Checks the values written for both modes and for an unknown one, using a table that records its
 * cells under column and row. The formatter joins its four arguments with slashes, so one expected
 * string proves the decimals, the scaled value, the digits and the format mode together. Table t
 * is reused between the calls, and each call overwrites the same six cells.
 */
#include "core/ui/day_night_total.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace kr7;

namespace {

struct Table : DayNightTable {
    std::int16_t NrOfDecimals() const override { return 1; }
    void setResdag(std::int16_t row, const QString& t) override { cells[QStringLiteral("dag%1").arg(row)] = t; }
    void setResnatt(std::int16_t row, const QString& t) override { cells[QStringLiteral("natt%1").arg(row)] = t; }
    void setRestot(std::int16_t row, const QString& t) override { cells[QStringLiteral("tot%1").arg(row)] = t; }
    QMap<QString, QString> cells;
};

struct Quantity {
    float Maxeff(int i) const { return float(10 + i); }   // whole day 10, day 11, night 12
    float Ene(int i) const { return float(100 + i); }
};

QString text(std::int16_t d, double v, std::int16_t digits, std::int16_t mode)
{
    // arg(double) keeps six significant digits by default, so 102 × 2400 = 244800 still prints in
    // full and not with an exponent.
    return QStringLiteral("%1/%2/%3/%4").arg(d).arg(v).arg(digits).arg(mode);
}

}  // namespace

TEST(DayNightTotal, PerSquareMetreAndTotals)
{
    Table t;
    ShowDayNightTotal(t, 2, 5, Quantity{}, 3, 4, 1, 0, 600.0f, text);
    EXPECT_EQ(t.cells.value(QStringLiteral("dag2")), QStringLiteral("1/11/3/0"));
    EXPECT_EQ(t.cells.value(QStringLiteral("natt2")), QStringLiteral("1/12/3/0"));
    EXPECT_EQ(t.cells.value(QStringLiteral("tot2")), QStringLiteral("1/10/3/0"));
    EXPECT_EQ(t.cells.value(QStringLiteral("tot5")), QStringLiteral("1/100/4/0"));

    // Totals: W/m² × m² = W of the building, Wh/m² × m² = Wh of the building.
    ShowDayNightTotal(t, 2, 5, Quantity{}, 3, 4, 2, 1, 600.0f, text);
    EXPECT_EQ(t.cells.value(QStringLiteral("dag2")), QStringLiteral("1/6600/3/1"));
    EXPECT_EQ(t.cells.value(QStringLiteral("natt5")), QStringLiteral("1/61200/4/1"));
    ShowDayNightTotal(t, 2, 5, Quantity{}, 3, 4, 2, 1, 2400.0f, text);
    EXPECT_EQ(t.cells.value(QStringLiteral("dag2")), QStringLiteral("1/26400/3/1"));   // 11 × 2400
    EXPECT_EQ(t.cells.value(QStringLiteral("tot2")), QStringLiteral("1/24000/3/1"));   // 10 × 2400
    EXPECT_EQ(t.cells.value(QStringLiteral("natt5")), QStringLiteral("1/244800/4/1")); // 102 × 2400

    // A fresh table, since t already holds cells: mode 3 is neither 1 nor 2, so nothing may be
    // written.
    Table untouched;
    ShowDayNightTotal(untouched, 2, 5, Quantity{}, 3, 4, 3, 0, 600.0f, text);
    EXPECT_TRUE(untouched.cells.isEmpty());
}
