/*
 * Checks the number formatting, the exported text and the scrolling grid of the class variable
 * table against small tables filled by hand. Each table spans classes -100 to 100 and columns 1 to
 * 40 with only a few cells set, and the tests expect 0 or an empty name elsewhere. The window test
 * passes its table through the context's callback, which the window calls again at each fill, so
 * the arrays must outlive the window.
 */
#include "output/export/variable_table.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QLabel>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(VariableTable, NumbersAreListedWithTheirSignPlaceAndSevenDigits)
{
    EXPECT_EQ(ListNumber(0, u','), QStringLiteral(" 0 "));
    EXPECT_EQ(ListNumber(-2.5, u','), QStringLiteral("-2,5 "));
    EXPECT_EQ(ListNumber(1234.56789, u'.'), QStringLiteral(" 1234.568 "));
    EXPECT_EQ(PlainNumber(0.25), QStringLiteral(" .25"));
    EXPECT_EQ(PlainNumber(-0.5), QStringLiteral("-.5"));
    EXPECT_EQ(PlainNumber(23.5), QStringLiteral(" 23.5"));
}

TEST(VariableTable, TheFileHasAHeaderAndOneLinePerClassOneBeyondTheClimateAtEachEnd)
{
    Array<QString, 1> names{{1, 40}};
    names(1) = QStringLiteral("Nyttjande");
    names(40) = QStringLiteral("Sist");
    Array<float, 2> values{{-100, 100}, {1, 40}};
    values(-10, 1) = 0.5f;
    values(-9, 40) = -12.25f;
    const testing::MapTexts texts{{810, QStringLiteral("Utetemperatur")}};
    // The climate's classes -10 to -8 widen by one at each end to -11 to -7, which gives five
    // lines.
    const QByteArray file = VariableTableFile({&names, &values, -10, -8}, texts, u',');
    const QList<QByteArray> lines = file.split('\n');
    ASSERT_EQ(lines.size(), 1 + 5 + 1);  // header, classes -11..-7, and the end after the last CR LF
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_TRUE(lines[0].startsWith("Utetemperatur\tNyttjande\t\t"));
    EXPECT_TRUE(lines[0].endsWith("\tSist\t\r"));
    // 41 tabs are one after the head or temperature and one after each of the 40 columns; the
    // empty piece after the last line end is left out.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[i].count('\t'), 41) << i;
    // A class is half a degree, so class -11 is listed as -5,5.
    EXPECT_TRUE(lines[1].startsWith("-5,5 \t 0 \t"));
    EXPECT_TRUE(lines[2].startsWith("-5 \t 0,5 \t 0 \t"));
    EXPECT_TRUE(lines[3].endsWith("\t-12,25 \t\r"));
    EXPECT_TRUE(lines[5].startsWith("-3,5 \t"));

    // A climate reaching the table's ends stays inside it.
    const QByteArray edge = VariableTableFile({&names, &values, -100, 100}, texts, u'.');
    // Widening would give -101 and 101, outside the array's bounds; clamping keeps 201 classes,
    // plus the header.
    EXPECT_EQ(edge.count('\n'), 1 + 201);
}

// The bar of the classes starts at -50 (-25 °C), or lower at the first class of a colder climate, and the
// window opens on the climate's first class.
TEST(VariableTable, TheClassBarReachesAColderClimatesFirstClass)
{
    Array<QString, 1> names{{1, 40}};
    names(1) = QStringLiteral("Nyttjande");
    Array<float, 2> values{{-100, 100}, {1, 40}};
    values(-60, 1) = 7.5f;
    // Lands in L7_2 when the window opens on class -20: row 2 shows -20 + 2 - 1 = -19, and label
    // column 7 shows table column 1 + 7 - 2 = 6.
    values(-19, 6) = -0.25f;
    const testing::MapTexts texts{{811, QStringLiteral("Ute")}};
    testing::ScriptedPrompt prompt;
    for (const auto& [lowest, barStart] : {std::pair{-60, -60}, std::pair{-20, -50}}) {
        SCOPED_TRACE(lowest);
        VariableTableWindow w(VariableTableContext{prompt, texts,
                                                   [&names, &values, lowest = lowest] {
                                                       return ClassVariableTable{&names, &values, lowest, 40};
                                                   },
                                                   QString(), nullptr});
        w.Form_Load();
        auto* vs = w.findChild<QScrollBar*>(QStringLiteral("VS"));
        ASSERT_NE(vs, nullptr);
        EXPECT_EQ(vs->minimum(), barStart);
        EXPECT_EQ(vs->maximum(), 46);
        EXPECT_EQ(vs->value(), lowest);
        const auto label = [&w](const char* name) { return w.findChild<QLabel*>(QString::fromLatin1(name))->text(); };
        EXPECT_EQ(label("L1_0"), QStringLiteral("Ute"));
        EXPECT_EQ(label("L2_0"), QStringLiteral("Nyttjande"));
        EXPECT_EQ(label("L1_1"), PlainNumber(lowest / 2.0));
        EXPECT_EQ(label("L2_1"), PlainNumber(lowest == -60 ? 7.5 : 0.0));
        EXPECT_EQ(label("L7_2"), PlainNumber(lowest == -20 ? -0.25 : 0.0));
    }
}

}  // namespace
}  // namespace kr7
