/*
 * Checks the numbered text entries of a heat pump by writing texts into a unit with SetHpEntry and
 * reading them with HpEntryText or straight from the fields. Covered are the mapping from entry to
 * field, exact round trips under two locales, lenient reading and rounding, and the refusal of bad
 * entries and numbers.
 */
#include "model/heatproduction/heat_pump_texts.h"

#include "core/base/errors.h"
#include "model/heatproduction/production_unit.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(HeatPumpTexts, EveryEntryReachesItsOwnFieldAndBack)
{
    PrimärEnergiUnits u;
    for (int e = 0; e < HpTextCount; ++e)
        if (e != 2)
            SetHpEntry(u, e, QString::number(100 + e));
    // Direct field checks are needed because reading and writing use the same entry table: two
    // swapped entries would still pass the round trip below. The consumers run 3, 1, 2, so entry 5
    // is hot water and entry 6 radiators.
    EXPECT_FLOAT_EQ(u.UMinDt, 100);
    EXPECT_FLOAT_EQ(u.SysTempHeatCircLow(3), 105);
    EXPECT_FLOAT_EQ(u.SysTempHeatCircLow(1), 106);
    EXPECT_FLOAT_EQ(u.SysTempHeatCircHigh(2), 110);
    EXPECT_FLOAT_EQ(u.HeatCircHigh, 115);
    EXPECT_FLOAT_EQ(u.COPBrineLowHeatCircHigh, 117);
    EXPECT_FLOAT_EQ(u.COPBrineHighHeatCircLow, 120);
    EXPECT_FLOAT_EQ(u.HeatCircLowLimit, 125);
    PrimärEnergiUnits back;
    for (int e = 0; e < HpTextCount; ++e)
        SetHpEntry(back, e, HpEntryText(u, e));
    for (int e = 0; e < HpTextCount; ++e)
        EXPECT_EQ(HpEntryText(back, e), HpEntryText(u, e)) << e;
}

// An entry shows all seven digits of its Single with the locale's decimal sign, and reads back unchanged.
TEST(HeatPumpTexts, AnEntryShowsSevenDigitsWithTheLocalesDecimalSign)
{
    PrimärEnergiUnits u;
    u.COPBrineLowHeatCircHigh = 1234.567f;
    u.HeatCircHigh = 0.1234567f;
    const struct {
        QLocale::Language language;
        const char *cop, *heat;
    } cases[] = {{QLocale::C, "1234.567", "0.1234567"}, {QLocale::Swedish, "1234,567", "0,1234567"}};
    for (const auto& c : cases) {
        const QLocale locale(c.language, c.language == QLocale::C ? QLocale::AnyTerritory : QLocale::Sweden);
        EXPECT_EQ(HpEntryText(u, 17, locale), QString::fromLatin1(c.cop));
        EXPECT_EQ(HpEntryText(u, 15, locale), QString::fromLatin1(c.heat));
        PrimärEnergiUnits back;
        // SetHpEntry takes no locale, so the Swedish comma and the C locale's point must both be
        // read by the same call.
        SetHpEntry(back, 17, HpEntryText(u, 17, locale));
        SetHpEntry(back, 15, HpEntryText(u, 15, locale));
        // Compared exactly, since a text cut to six digits, 1234.57, would come back as another
        // float.
        EXPECT_EQ(back.COPBrineLowHeatCircHigh, u.COPBrineLowHeatCircHigh);
        EXPECT_EQ(back.HeatCircHigh, u.HeatCircHigh);
    }
}

TEST(HeatPumpTexts, TextsReadLenientlyAndTheWholeNumberEntryRoundsHalvesToEven)
{
    PrimärEnergiUnits u;
    const struct {
        int entry;
        const char* text;
        // The entry 2 rows tell halves to even from halves upwards, which would give 1 for 0.5 and
        // 3 for 2.5.
        double stored;
    } cases[] = {{17, "", 0}, {17, "2,5", 2.5}, {17, "2.5", 2.5}, {2, "1.5", 2}, {2, "0.5", 0}, {2, "2.5", 2}};
    for (const auto& c : cases) {
        SetHpEntry(u, c.entry, QString::fromLatin1(c.text));
        const double v = c.entry == 2 ? u.NoLoEff : u.COPBrineLowHeatCircHigh;
        EXPECT_DOUBLE_EQ(v, c.stored) << c.entry << " " << c.text;
    }
}

TEST(HeatPumpTexts, AnEntryOutsideTheTableOrANumberTheFieldCannotHoldIsRefused)
{
    PrimärEnergiUnits u;
    // Values other than 0, so that a refused number that still cleared or changed its field would
    // show at the end.
    u.NoLoEff = 1;
    u.BrineLow = -3;
    EXPECT_THROW(SetHpEntry(u, 26, QStringLiteral("1")), SubscriptError);
    EXPECT_THROW(HpEntryText(u, -1), SubscriptError);
    EXPECT_THROW(SetHpEntry(u, 2, QStringLiteral("40000")), OverflowError);
    // 1e40 fits a double but not a float, so the text is read and the conversion refuses it before
    // the field is assigned.
    EXPECT_THROW(SetHpEntry(u, 13, QStringLiteral("1e40")), OverflowError);
    EXPECT_EQ(u.NoLoEff, 1);
    EXPECT_FLOAT_EQ(u.BrineLow, -3);
}

}  // namespace
}  // namespace kr7
