#include "project/file/number_text.h"

#include "core/base/texts.h"
#include "core/numbers/arithmetic.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

class ExportTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

TEST(NumberToText, DecimalsSignificantDigitsAndZero)
{
    const QLocale sv(QLocale::Swedish, QLocale::Sweden);
    struct Case { int decimals; double value; const char* text; };
    const Case cases[] = {
        {0, 1234.5, "1235"}, {2, 1234.5, "1234,50"}, {-3, 1234.5, "1230"}, {-3, 0.12345, "0,123"},
        {0, 0.0, "0"}, {-1, 0.0, "0"}, {-3, 0.0, "0,00"}, {2, 0.0, "0,00"}, {25, 12.0, "?"},
        {1, -2.25, "-2,2"}, {-2, -0.0456, "-0,05"},
        // Halves go upward also where the mantissa is no exact Single (0.35, 0.45, 0.65), and a Single
        // result that stands for a half (0.35f) counts as it; a value below the half stays below.
        {0, 3.5, "4"}, {0, 4.5, "5"}, {0, 6.5, "7"}, {0, -3.5, "-3"}, {1, double(0.35f), "0,4"}, {2, 1.005, "1,01"},
        {0, 3.4999, "3"}, {1, 0.3499, "0,3"},
        // So do halves of significant digits (the mantissa 1.15 of 115 is no exact Single either).
        {-2, 115.0, "120"}, {-2, 1.15, "1,2"}, {-2, double(1.15f), "1,2"}, {-2, -115.0, "-110"}, {-2, 114.99, "110"},
        {-3, 2.345, "2,35"}, {-3, 11.95, "12,0"}, {-2, 0.135, "0,14"},
        {-4, 1.0045, "1,005"}, {-2, 1550.0, "1600"}, {-3, -11.95, "-11,9"},
        // Whole and short figures keep their digits, large ones too (a building's kWh, a result in Wh).
        {2, 48000.0, "48000,00"}, {1, 500000.0, "500000,0"}, {0, 5000000.0, "5000000"}, {3, 5000.0, "5000,000"},
        {2, 123456.0, "123456,00"}, {0, 1e20, "100000000000000000000"}, {1, -3.41, "-3,4"}, {1, -3.46, "-3,5"},
        {0, -3.51, "-4"}, {0, double(3.4999998f), "3"}, {2, 12345.5, "12345,50"}, {0, 12345.5, "12346"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberToText(c.decimals, c.value, 0, 40, sv), QString::fromUtf8(c.text)) << c.decimals << " " << c.value;
    EXPECT_EQ(NumberToText(2, 1234.5, 0, 40, QLocale::c()), QStringLiteral("1234.50"));
}

TEST(NumberToText, ClassesAndExportCodes)
{
    EXPECT_EQ(GetIndoorHeavyClass(300000.0), 2);
    EXPECT_EQ(GetIndoorHeavyClass(1250000.0), 2);
    EXPECT_EQ(GetIndoorHeavyClass(1250000.5), 3);
    EXPECT_EQ(GetIndoorHeavyClass(299999.0), 1);
    ExportTexts t;
    EXPECT_EQ(FormatExportValue(2.0, t, QLocale::c()), QStringLiteral("T371"));
    EXPECT_EQ(FormatExportValue(3.456, t, QLocale::c()), QStringLiteral("3.46"));
    // Rounding to a step is the shared one.
    EXPECT_FLOAT_EQ(RoundToStep(2.37f, 0.5f), 2.0f);
    EXPECT_FLOAT_EQ(RoundToStep(2.36f, 0.1f), 2.4f);
}

}  // namespace
}  // namespace kr7
