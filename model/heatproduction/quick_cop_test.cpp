#include "model/heatproduction/quick_cop.h"

#include "core/testing/shipped_language.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class QuickCop : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A ground-source pump: system temperatures at -20 and +20 °C, its COP table over brine -6..10 °C
        // and heat carrier 35..55 °C.
        const double values[HpTextCount] = {5,  -20, 0,  0,  8,   55,  55,  45, 55, 39, 29,  -20, 20,
                                            -6, 10,  55, 35, 2.5, 3.6, 3.5, 5.2, 60, -10, 25, 15, 25};
        for (int e = 0; e < HpTextCount; ++e)
            entries[std::size_t(e)] = QString::number(values[e]);
    }
    QuickCopTest run(const QString& outdoor)
    {
        QuickCopTest t(swedish.texts());
        t.setEntries(entries);
        t.write(5, outdoor);
        return t;
    }
    // A computed number with the system's decimal sign.
    static QString shown(const char* number)
    {
        return QString::fromLatin1(number).replace(u'.', QLocale::system().decimalPoint());
    }
    QString text(int n) { return swedish.texts().Strings(n); }

    testing::ShippedLanguageTable swedish{QStringLiteral("Svenska.cod")};
    std::array<QString, HpTextCount> entries;
};

TEST_F(QuickCop, TheFirstRunComputesBothPanelsAtMinus10)
{
    QuickCopTest t(swedish.texts());
    for (int b = 0; b < QuickCopTest::Boxes; ++b)
        EXPECT_EQ(t.box(b), "-");
    t.setEntries(entries);
    t.write(5, QStringLiteral("-10"));
    // By hand: at -10 °C a quarter of the way along the curve; the heat carriers 55, 51 and 41 °C and
    // the brine 2 °C, half way between the table's brine temperatures. COP of the radiators: 3.5 - 0.8 =
    // 2.70 at -6 °C and 5.2 - 1.6 * 0.8 = 3.92 at 10 °C, 3.31 between them.
    const char* expected[QuickCopTest::Boxes] = {"-10",  "55.00", "51.00", "41.00", "2.00", "-10", "2.00",
                                                 "55.00", "51.00", "41.00", "2.50", "2.70", "3.20", "3.60",
                                                 "3.92", "4.72", "3.05", "3.31", "3.96"};
    for (int b = 0; b < QuickCopTest::Boxes; ++b)
        EXPECT_EQ(t.box(b), b == 0 || b == 5 ? QString::fromLatin1(expected[b]) : shown(expected[b])) << b;
}

TEST_F(QuickCop, TypingIntoEitherOutdoorBoxRecomputesBothPanels)
{
    QuickCopTest t = run(QStringLiteral("-10"));
    t.write(0, QStringLiteral("20"));
    EXPECT_EQ(t.box(5), "20");
    EXPECT_EQ(t.box(2), shown("39.00"));
    EXPECT_EQ(t.box(8), shown("39.00"));
    EXPECT_EQ(t.box(6), shown("8.00"));
    t.write(5, QStringLiteral("-20"));  // the lowest outdoor temperature of operation is interpolated
    EXPECT_EQ(t.box(0), "-20");
    EXPECT_EQ(t.box(1), shown("55.00"));
    EXPECT_EQ(t.box(4), shown("0.00"));
    // A letter reads as 0 °C.
    t.write(0, QStringLiteral("x"));
    EXPECT_EQ(t.box(2), shown("47.00"));
}

TEST_F(QuickCop, OutOfRangeStatesPassOn)
{
    // Below the lowest outdoor temperature of operation.
    QuickCopTest t = run(QStringLiteral("-25"));
    for (int b : {1, 2, 3, 4, 6, 7, 8, 9})
        EXPECT_EQ(t.box(b), text(5347)) << b;
    for (int b = 10; b <= 18; ++b)
        EXPECT_EQ(t.box(b), text(5349)) << b;
    t.write(0, QStringLiteral("30"));
    EXPECT_EQ(t.box(7), text(5344));
    EXPECT_TRUE(t.holdsNoValue(7));

    // A hot-water heat carrier below the lowest of the pump, the brine within its limits.
    entries[5] = entries[8] = QStringLiteral("20");
    t = run(QStringLiteral("-10"));
    EXPECT_EQ(t.box(10), text(5348));
    EXPECT_EQ(t.box(13), text(5348));
    EXPECT_EQ(t.box(16), text(5350));
    EXPECT_EQ(t.box(17), shown("3.31"));

    // The brine between the table's upper brine temperature and the pump's limit, then above the limit.
    entries[5] = entries[8] = QStringLiteral("55");
    entries[3] = entries[4] = QStringLiteral("12");
    t = run(QStringLiteral("-10"));
    for (int b = 16; b <= 18; ++b)
        EXPECT_EQ(t.box(b), text(5345)) << b;
    entries[3] = entries[4] = QStringLiteral("16");
    t = run(QStringLiteral("-10"));
    for (int b = 16; b <= 18; ++b)
        EXPECT_EQ(t.box(b), text(5343)) << b;
    entries[3] = entries[4] = QStringLiteral("-11");
    t = run(QStringLiteral("-10"));
    EXPECT_EQ(t.box(16), text(5346));
}

TEST_F(QuickCop, EqualCurveTemperaturesGiveTheLeftOrTheRightColumn)
{
    entries[11] = entries[12] = QStringLiteral("0");
    EXPECT_EQ(run(QStringLiteral("0")).box(2), shown("55.00"));
    EXPECT_EQ(run(QStringLiteral("-5")).box(2), shown("55.00"));
    EXPECT_EQ(run(QStringLiteral("0,5")).box(2), shown("39.00"));
}

TEST_F(QuickCop, ATypedBrineTemperatureRecomputesTheResults)
{
    QuickCopTest t = run(QStringLiteral("-10"));
    t.write(6, QStringLiteral("10"));
    EXPECT_EQ(t.box(16), shown("3.60"));
    EXPECT_EQ(t.box(17), shown("3.92"));
    EXPECT_EQ(t.box(4), shown("2.00"));  // the other panel keeps its own
}

TEST_F(QuickCop, EveryNoValueTextBeginsAsTheMarkOfNoValue)
{
    for (const char* language : {"Svenska.cod", "English.cod"}) {
        testing::ShippedLanguageTable texts{QString::fromLatin1(language)};
        for (int n = 5343; n <= 5350; ++n)
            EXPECT_EQ(texts.texts().Strings(n).left(8), texts.texts().Strings(5342).left(8)) << language << n;
    }
}

}  // namespace
}  // namespace kr7
