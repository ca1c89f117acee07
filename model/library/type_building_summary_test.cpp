/*
 * Tests the facade figures against hand-calculated cases and the summary text line by line. The
 * text test supplies its own labels by number and sets a Swedish default locale, because the
 * expected numbers have decimal commas.
 */
#include "model/library/type_building_summary.h"

#include "core/ui/test_texts.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(TypeBuildingSummary, FacadeUmAndWindowShare)
{
    struct Case {
        std::array<float, 4> area, u, windows;
        // In the first case the U-value is (20 + 20 + 40 + 40) / 400 = 0.3 and the window share 40
        // / 400 = 10 %. The second reaches the same results with unequal areas, where a plain mean
        // of the U-values would give 0.2.
        double um, share;
    } const cases[] = {
        {{100, 100, 100, 100}, {0.2f, 0.2f, 0.4f, 0.4f}, {10, 10, 10, 10}, 0.3, 10},
        {{300, 100, 0, 0}, {0.2f, 0.6f, 0, 0}, {40, 0, 0, 0}, 0.3, 10},
        {{0, 0, 0, 0}, {0.2f, 0.2f, 0.2f, 0.2f}, {10, 0, 0, 0}, 0, 0},  // no facade area: no division
    };
    for (const Case& c : cases) {
        TypeBuildingFigures f;
        f.wallArea = c.area, f.wallU = c.u, f.windowArea = c.windows;
        EXPECT_NEAR(FacadeUm(f), c.um, 1e-6);
        EXPECT_NEAR(WindowSharePercent(f), c.share, 1e-6);
    }
}

TEST(TypeBuildingSummary, TheLinesAppendedToTheDescription)
{
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    const testing::MapTexts texts{{5021, QStringLiteral("Um")},        {5022, QStringLiteral("Tyngd")},
                                  {2517, QStringLiteral("Kapacitet")}, {5024, QStringLiteral("Fönster")},
                                  {5025, QStringLiteral("av fasad")},  {5054, QStringLiteral("Laster:")},
                                  {879, QStringLiteral("Belysning")},  {481, QStringLiteral("Dag")},
                                  {5050, QStringLiteral("Natt")},      {5053, QStringLiteral("Personer")},
                                  {2295, QStringLiteral("Apparater")}, {369, QStringLiteral("Lätt")},
                                  {370, QStringLiteral("Medel")},      {371, QStringLiteral("Tung")}};
    TypeBuildingFigures f;
    f.wallArea = {100, 100, 100, 100};
    f.wallU = {0.2f, 0.2f, 0.4f, 0.4f};
    f.windowArea = {10, 10, 10, 10};
    // The two classes count from different bases: simpVal 2 is the heaviest, "Tung", while
    // heavyClass 1 is the lightest, "Lätt".
    f.simpVal = 2;
    f.heavyClass = 1;
    f.lighting = {8, 1};
    f.persons = {4.3f, 0};
    f.equipment = {5, 2.5f};
    const QStringList lines = TypeBuildingSummaryText(f, texts).split(QStringLiteral("\r\n"));
    // The text opens with a line end, so the first part of the split is empty. The power lines
    // keep their trailing blank.
    const QStringList expected{QString(),
                               QStringLiteral("Um = 0,3 W/m²·°C"),
                               QStringLiteral("Tyngd = Tung"),
                               QStringLiteral("Kapacitet = Lätt"),
                               QStringLiteral("Fönster = 10 % av fasad"),
                               QStringLiteral("Laster:"),
                               QStringLiteral("Belysning Dag = 8,0 W/m² Natt = 1,0 W/m² "),
                               QStringLiteral("Personer Dag = 4,3 W/m² Natt = 0,0 W/m² "),
                               QStringLiteral("Apparater Dag = 5,0 W/m² Natt = 2,5 W/m² ")};
    EXPECT_EQ(lines, expected);
    f.simpVal = 5;  // no class of its own: nothing after the sign
    EXPECT_TRUE(TypeBuildingSummaryText(f, texts).contains(QStringLiteral("Tyngd = \r\n")));
    // The default locale belongs to the whole process, so it is set back for the tests that
    // follow. A failed EXPECT does not stop the test before this line.
    QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace kr7
