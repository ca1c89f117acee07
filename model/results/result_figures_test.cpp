/*
 * Checks the exact texts that the result formatters give, both the shared ones in kr7::figures and
 * those in co_energy, which round and group by rules of their own. The first two tests walk a
 * table of calls and expected texts under the C locale, so the language of the machine plays no
 * part. The last test repeats three of the figures under Swedish. The expected texts pin down
 * rounding, digit groups, units and the dashes for an empty figure, so a change of layout in a
 * formatter shows up here.
 */
#include "model/results/result_figures.h"


#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace kr7::figures {
namespace {

// The C locale writes a decimal point. Passing it explicitly keeps the expected texts independent
// of the default locale of the process.
const QLocale point = QLocale::c();

// The label in call is only printed on failure. The function in text puts off the formatter call
// until the loop runs it, and shown must match to the last space.
struct Case {
    const char* call;
    std::function<QString()> text;
    QString shown;
};

// The cases sit on both sides of the limits: 1000000 stays a plain number while 1500000 turns into
// 1.5E+06, and 0.0004 becomes a bare 0 while 0.05 keeps three decimals.
TEST(ResultFigures, TextsOfTheFormatters)
{
    // In the AFstr and DFstr families the second argument goes in parentheses, and only when it
    // differs from the first: 5 and 7 give 5.0 (7.0), 5 and 5 give 5.0. DFstr writes it with a
    // minus sign. A first argument of 0 becomes dashes; AFstr then drops the second figure, DFstr
    // still shows it. CFstr tells two zeros apart: a price of 0 gives 0 kr, an amount of 0 gives
    // dashes.
    const std::vector<Case> cases = {
        {"Fstr 0.0004", [] { return Fstr(0.0004f, point); }, "0"},
        {"Fstr 0.05", [] { return Fstr(0.05f, point); }, "0.050"},
        {"Fstr 0.5", [] { return Fstr(0.5f, point); }, "0.50"},
        {"Fstr 5", [] { return Fstr(5, point); }, "5.0"},
        {"Fstr 50", [] { return Fstr(50, point); }, "50"},
        {"Fstr 2500000", [] { return Fstr(2500000, point); }, "2.5E+06"},
        {"Fstr 1000000", [] { return Fstr(1000000, point); }, "1000000"},
        {"Fstr 1500000", [] { return Fstr(1500000, point); }, "1.5E+06"},
        {"Fstr -5", [] { return Fstr(-5, point); }, "-5.0"},
        {"Fstr -0.05", [] { return Fstr(-0.05f, point); }, "-0.050"},
        {"FstrKr 999", [] { return FstrKr(999, point); }, "999"},
        {"FstrKr 1234", [] { return FstrKr(1234, point); }, "1 234"},
        {"FstrKr -1234", [] { return FstrKr(-1234, point); }, "-1 234"},
        {"FstrKr 1234567", [] { return FstrKr(1234567, point); }, "1 234 567"},
        {"FstrKr 999999.6", [] { return FstrKr(999999.6f, point); }, "1000 000"},
        {"FstrKr 2e12", [] { return FstrKr(2e12f, point); }, "2.0E+12"},
        {"Format1 9.96", [] { return Format1(9.96f, point); }, "10.0"},
        {"Format1 10", [] { return Format1(10, point); }, "10"},
        {"Format1 -50", [] { return Format1(-50, point); }, "-50.0"},
        {"AFstr 5 5", [] { return AFstr(5, 5, point); }, "5.0 kWh"},
        {"AFstr 5 7", [] { return AFstr(5, 7, point); }, "5.0 (7.0) kWh"},
        {"AFstr 0 7", [] { return AFstr(0, 7, point); }, "- - -"},
        {"AFstrM2 5 7", [] { return AFstrM2(5, 7, point); }, "5.0 (7.0) kWh/m²"},
        {"DFstr 0 7", [] { return DFstr(0, 7, point); }, "- - - (-7.0) kWh"},
        {"DFstr 4 7", [] { return DFstr(4, 7, point); }, "4.0 (-7.0) kWh"},
        {"DFstr 0 0", [] { return DFstr(0, 0, point); }, "- - -"},
        {"DFstr 4 4", [] { return DFstr(4, 4, point); }, "4.0 kWh"},
        {"DFstrM2 4 7", [] { return DFstrM2(4, 7, point); }, "4.0 (-7.0) kWh/m²"},
        {"DFstrM2 1234 1500", [] { return DFstrM2(1234, 1500, point); }, "1234 (-1500) kWh/m²"},
        {"CO2Fstr 1000", [] { return CO2Fstr(1000, point); }, "1000 kg co²"},
        {"CO2Fstr 1500", [] { return CO2Fstr(1500, point); }, "1.5 ton co²"},
        {"CO2Fstr 0", [] { return CO2Fstr(0, point); }, "- - -"},
        {"CO2FstrM2 2.5", [] { return CO2FstrM2(2.5f, point); }, "2.5 kg co²/m²"},
        {"CFstr price 0", [] { return CFstr(5, 0, point); }, "0 kr"},
        {"CFstr 2000 x 0.75", [] { return CFstr(2000, 0.75f, point); }, "1 500 kr"},
        {"CFstr nothing bought", [] { return CFstr(0, 0.75f, point); }, "- - -"},
        {"CFstrM2", [] { return CFstrM2(20, 1.5f, point); }, "30 kr/m²"},
        {"BFstr", [] { return BFstr(12, QStringLiteral("m³"), QStringLiteral("Gas"), point); }, "12 m³ Gas"},
        {"BFstrM2", [] { return BFstrM2(0.5f, QStringLiteral("kWh"), QStringLiteral("El"), point); },
         "0.50 kWh El/m²"},
        {"BFstr 0", [] { return BFstr(0, QStringLiteral("kWh"), QStringLiteral("El"), point); }, "- - -"},
        {"MoneyFstr", [] { return MoneyFstr(12345, false, point); }, "12 345 kr"},
        {"MoneyFstr m2", [] { return MoneyFstr(12, true, point); }, "12 kr/m²"},
        {"MoneyFstr 0", [] { return MoneyFstr(0, true, point); }, "- - -"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run lists every wrong text with its
    // label.
    for (const Case& c : cases)
        EXPECT_EQ(c.text(), c.shown) << c.call;
}

// The two namespaces are not interchangeable: Fstr drops 0.05 to a bare 0 here, where the shared
// one shows 0.050. FstrX gives one decimal more than Fstr, 5.00 against 5.0.
TEST(ResultFigures, TheHeatProductionWindowKeepsTheDecimalsOfSmallFiguresPerSquareMetre)
{
    // FstrKr sheds decimals as the figure grows: 5.00, 500.0, 12 345. From a million it cuts and
    // does not round, since 1234567 to the nearest thousand would be 1 235 000.
    const std::vector<Case> cases = {
        {"Fstr 0.05", [] { return co_energy::Fstr(0.05f, point); }, "0"},
        {"Fstr 0.5", [] { return co_energy::Fstr(0.5f, point); }, "0.50"},
        {"Fstr 5", [] { return co_energy::Fstr(5, point); }, "5.0"},
        {"Fstr 999", [] { return co_energy::Fstr(999, point); }, "999"},
        {"Fstr 1000000", [] { return co_energy::Fstr(1000000, point); }, "1000000"},
        {"Fstr 1500000", [] { return co_energy::Fstr(1500000, point); }, "1.5E+06"},
        {"Fstr -0.5", [] { return co_energy::Fstr(-0.5f, point); }, "-0.50"},
        {"FstrX 0.04", [] { return co_energy::FstrX(0.04f, point); }, "0.0"},
        {"FstrX 0.5", [] { return co_energy::FstrX(0.5f, point); }, "0.500"},
        {"FstrX 5", [] { return co_energy::FstrX(5, point); }, "5.00"},
        {"FstrX 50", [] { return co_energy::FstrX(50, point); }, "50.0"},
        {"FstrX 2000000", [] { return co_energy::FstrX(2000000, point); }, "2.00E+06"},
        {"FstrKr 0.005", [] { return co_energy::FstrKr(0.005f, point); }, "0"},
        {"FstrKr 5", [] { return co_energy::FstrKr(5, point); }, "5.00"},
        {"FstrKr 500", [] { return co_energy::FstrKr(500, point); }, "500.0"},
        {"FstrKr 12345", [] { return co_energy::FstrKr(12345, point); }, "12 345"},
        {"FstrKr -12345", [] { return co_energy::FstrKr(-12345, point); }, "-12 345"},
        // From a million kronor the first two groups, the rest as zeros.
        {"FstrKr 1234567", [] { return co_energy::FstrKr(1234567, point); }, "1 234 000"},
        {"FstrKr -1234567", [] { return co_energy::FstrKr(-1234567, point); }, "-1 234 000"},
        {"FstrKr 1234567890", [] { return co_energy::FstrKr(1234567890.0f, point); }, "1 234 000 000"},
        {"FstrKr 999999", [] { return co_energy::FstrKr(999999, point); }, "999 999"},
        {"FstrKr 2e12", [] { return co_energy::FstrKr(2e12f, point); }, "2.0E+12"},
        {"AFstr 0 7", [] { return co_energy::AFstr(0, 7, point); }, "- - -"},
        {"AFstr 1234 1234", [] { return co_energy::AFstr(1234, 1234, point); }, "1234 Wh/m²"},
        {"AFstr 1234 1500", [] { return co_energy::AFstr(1234, 1500, point); }, "1234 (1500) Wh/m²"},
        {"DFstr 1234 1500", [] { return co_energy::DFstr(1234, 1500, point); }, "1234 (-1500) Wh/m²"},
        {"DFstr 0 1500", [] { return co_energy::DFstr(0, 1500, point); }, "- - - (-1500) Wh/m²"},
        {"DFstr 0 0", [] { return co_energy::DFstr(0, 0, point); }, "- - -"},
        {"BFstr 12.4", [] { return co_energy::BFstr(12.4f, QStringLiteral("kWh"), QStringLiteral("Pell"), point); },
         "12.4 kWh/m² Pell"},
        {"BFstr 0", [] { return co_energy::BFstr(0, QStringLiteral("kWh"), QStringLiteral("Pell"), point); }, "- - -"},
        {"CFstr 2 x 1.25", [] { return co_energy::CFstr(2, 1.25f, point); }, "2.50 kr/m²"},
        {"CFstr 0", [] { return co_energy::CFstr(0, 1.25f, point); }, "- - -"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text(), c.shown) << c.call;
}

// Only the decimal sign follows the locale; the unit text stays as it is.
TEST(ResultFigures, TheLocaleGivesTheDecimalSign)
{
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    EXPECT_EQ(Fstr(0.05f, swedish), QStringLiteral("0,050"));
    EXPECT_EQ(CO2Fstr(1500, swedish), QStringLiteral("1,5 ton co²"));
    // A whole number has no decimal sign, so its groups look as they do under the C locale.
    EXPECT_EQ(FstrKr(1234567, swedish), QStringLiteral("1 234 567"));
}

}  // namespace
}  // namespace kr7::figures
