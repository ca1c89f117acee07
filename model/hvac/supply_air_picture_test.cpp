/*
 * Checks the choice of pieces and captions through DrawSupplyAirPicture alone, comparing sets of
 * piece numbers; the geometry tables are not covered.
 */
#include "model/hvac/supply_air_picture.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace kr7::ahu {
namespace {

// Stands in for the program's reader: a text that is no number, such as an empty box, gives 0.
double Lenient(const QString& text)
{
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    return ok ? v : 0.0;
}

SupplyAirPicture Draw(std::array<QString, 8> texts, bool demand = false, int kind = 1, bool cooling = true)
{
    // The braces fill SupplyAirPictureInputs by position, so the order of its fields matters here.
    return DrawSupplyAirPicture({texts, demand, kind, cooling}, &Lenient);
}

std::bitset<SupplyAirLineCount> Lines(std::initializer_list<int> l)
{
    std::bitset<SupplyAirLineCount> b;
    for (int i : l)
        b.set(i);
    return b;
}

TEST(SupplyAirPicture, EachCaseShowsOneConsistentDrawing)
{
    struct Case {
        const char* what;
        std::array<QString, 8> texts;
        bool demand;
        std::bitset<SupplyAirLineCount> lines;
    };
    // The place in each list is the box number: 1 and 3 are the temperatures, 2 and 4 the
    // breakpoints, and demand control uses 0, 6 and 7. Boxes left out at the end stay empty and
    // read as 0.
    const Case cases[] = {
        {"falling between two breakpoints", {"", "16", "-5", "20", "15"}, false, Lines({Lin0, Lin2, Lin3, Lin5, Lin6})},
        {"single breakpoint, step down", {"", "16", "10", "20", "10"}, false, Lines({Lin0, Lin2, Lm0, Lm2, Lm3, Lm4})},
        {"rising, single breakpoint", {"", "20", "10", "16", "10"}, false, Lines({Lin1, Lin2, Lm1, Lm2, Lm3, Lm5})},
        {"equal temperatures", {"", "17", "-5", "17", "15"}, false, Lines({Lin2, Lin7})},
        {"no cooling", {"", "17", "-5", "-999", "15"}, false, Lines({Lin6, Lin7, Vv0, Vv1, Vv2, Vv3})},
        {"demand control, falling with deviation", {"20", "16", "", "20", "", "", "16", "1"}, true,
         Lines({Lin0, Lin2, Lin3, Lin8, Lin9, Lin10})},
        {"demand control, constant", {"16.005", "16", "", "", "", "", "16", "0"}, true, Lines({Lin2, Lin7})},
        {"empty breakpoints are equal", {"", "16", "", "20", ""}, false, Lines({Lin0, Lin2, Lm0, Lm2, Lm3, Lm4})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Draw(c.texts, c.demand).lines, c.lines) << c.what;
}

TEST(SupplyAirPicture, LabelsCarryTheBoxTexts)
{
    SupplyAirPicture p = Draw({"", "16", "-5", "20", "15"});
    EXPECT_EQ(p.captions[T_n0], QStringLiteral("20 [°C]"));
    EXPECT_EQ(p.captions[T_n2], QStringLiteral("16 [°C]"));
    EXPECT_EQ(p.captions[T_g0], QStringLiteral("-5 [°C]"));
    // Two different breakpoints show their own two labels, and the one for a single breakpoint
    // stays hidden although it has a caption.
    EXPECT_TRUE(p.labels[T_g0] && p.labels[T_g1] && !p.labels[T_g2]);

    p = Draw({"", "17", "-5", "-999", "15"}, false, 1, false);
    EXPECT_EQ(p.captions[T_n3], QStringLiteral("17 [°C]"));  // without a cooling machine the supply temperature

    // 16.005 lies within 0.01 of the lowest temperature, so a single label is left, with the bare
    // box text and no unit.
    p = Draw({"16.005", "16", "", "", "", "", "16", "0"}, true);
    EXPECT_EQ(p.labels.count(), 1u);
    EXPECT_EQ(p.captions[T_n2], QStringLiteral("16.005"));

    // Kind 4 returns before anything is drawn, which tells the caller to keep the previous
    // picture.
    EXPECT_FALSE(Draw({"", "16"}, false, 4).changed);
}

}  // namespace
}  // namespace kr7::ahu
