/*
 * Tests the hot-water table through its public calls and reads the result back from the labels,
 * which are found by object name. The cases cover number rounding, the mapping from index triples
 * to columns, reports of bad indices, clearing, colours and translation. A scripted prompt records
 * the messages, so a test can also require that none came. The window is never shown, so
 * visibility is judged by isHidden().
 */
#include "results/views/show_hotwaterenergy.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_window_texts.h"
#include "core/ui/picture_box.h"

#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::ScriptedPrompt;

// A misspelt or missing object name fails the test with that name in the output.
QLabel* label(QWidget& w, const QString& name)
{
    auto* l = w.findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name.toStdString();
    return l;
}
QLabel* cell(QWidget& w, int column, int row) { return label(w, QStringLiteral("Data_%1_%2").arg(column).arg(row)); }
// Back to BBGGRR numbers, so the results compare directly with the entries of ColorTable.
std::uint32_t back(const QLabel* l) { return numberFromColor(l->palette().color(QPalette::Window)); }
std::uint32_t fore(const QLabel* l) { return numberFromColor(l->palette().color(QPalette::WindowText)); }

// The window keeps a reference to the prompt, so the prompt is declared first: it is built before
// the window and destroyed after it. The C locale fixes the decimal point whatever machine runs
// the tests.
struct Table {
    ScriptedPrompt prompt;
    ShowHotwaterenergy window;
    explicit Table(const QLocale& locale = QLocale::c()) : window(prompt, locale) {}
};

struct FormatCase {
    DynamicValue value;
    const char* shown;
};

TEST(HotWaterEnergyTable, ValuesLongerThanFiveCharactersAreRoundedBySize)
{
    // The cases sit on both sides of the five-character limit and of the size limits 1, 10 and
    // 1000. 12345 has exactly five characters and stays; 123456 has six and becomes "1.2E05".
    const FormatCase cases[] = {
        {1.0, "1"},
        {12.5, "12.5"},
        {-12.5, "-12.5"},
        {12345.0, "12345"},
        {std::int16_t{7}, "7"},
        {12.3456, "12"},
        {0.12345, "0.12"},
        {0.999999, "1.00"},
        {5.4321, "5.4"},
        {9.99999, "10.0"},
        {999.99, "1000"},
        {1234.5, "1.2E03"},
        {-1234.5, "-1.2E03"},
        {123456.0, "1.2E05"},
        // A Single keeps its own short text; the same number as a Double is longer and gets rounded.
        {0.3f, "0.3"},
        {double(0.3f), "0.30"},
        {29.76191f, "30"},
    };
    Table t;
    for (const auto& c : cases) {
        // The triple (1, 1, 1) is column 1. Colour 0 leaves the colours out of the test, and the
        // same cell is overwritten for each case.
        t.window.SetData(1, 1, 1, 0, 0, c.value);
        EXPECT_EQ(cell(t.window, 1, 0)->text(), QString::fromUtf8(c.shown)) << c.shown;
    }
    EXPECT_TRUE(t.prompt.messages().isEmpty());
}

TEST(HotWaterEnergyTable, RoundedValuesUseTheDecimalSignOfTheLocale)
{
    Table t(QLocale(QLocale::Swedish, QLocale::Sweden));
    t.window.SetData(0, 0, 0, 3, 0, 0.12345);
    EXPECT_EQ(cell(t.window, 27, 3)->text(), "0,12");
    // Short enough to skip the rounding, so this checks the decimal sign of the plain text, while
    // the values around it check that of the patterns.
    t.window.SetData(0, 0, 0, 3, 0, 12.5);
    EXPECT_EQ(cell(t.window, 27, 3)->text(), "12,5");
    t.window.SetData(0, 0, 0, 3, 0, 1234.5);
    EXPECT_EQ(cell(t.window, 27, 3)->text(), "1,2E03");
}

// Checks the index mapping against the screen: the headings that lie over a cell must name the
// season, week part and day part it was asked for.
TEST(HotWaterEnergyTable, CellsLieUnderTheirSeasonWeekAndDayHeadings)
{
    struct Case {
        std::int16_t y, w, d;
        int column;
        const char *season, *week, *day;
    };
    const Case cases[] = {
        {1, 1, 1, 1, "Vinter", "Vardag", "Dagtid"},
        {1, 0, 0, 9, "Vinter", "Medel", "Dygn"},
        {2, 2, 2, 14, "Sommar", "Helg", "Nattid"},
        {2, 1, 0, 12, "Sommar", "Vardag", "Dygn"},
        {0, 2, 1, 22, "Hela året", "Helg", "Dagtid"},
        {0, 0, 0, 27, "Hela året", "Medel", "Dygn"},
    };
    Table t;
    // The anchor at the start keeps the SuperHead labels out.
    const auto heads = t.window.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Head_\\d+$")));
    ASSERT_EQ(heads.size(), 39);
    for (const auto& c : cases) {
        QLabel* target = t.window.GetObject(c.y, c.w, c.d, 4);
        ASSERT_EQ(target, cell(t.window, c.column, 4)) << c.column;
        // The middle of the cell lies well inside one heading of each line, so shared edges cannot
        // bring in a neighbour.
        const int x = target->geometry().center().x();
        QStringList above;  // the heading texts of the three lines over the cell
        for (QLabel* h : heads)
            if (h->geometry().left() <= x && x < h->geometry().right())
                above << h->text();
        // The order also counts. findChildren() lists children as they were created, and build()
        // makes a season heading before its week parts and a week part before its day parts.
        EXPECT_EQ(above, (QStringList{QString::fromUtf8(c.season), QString::fromUtf8(c.week), QString::fromUtf8(c.day)}))
            << c.column;
    }
}

TEST(HotWaterEnergyTable, BadIndicesAreReportedAndWriteNothing)
{
    struct Case {
        std::int16_t y, w, d, row;
        const char* message;
    };
    const Case cases[] = {
        {3, 0, 0, 0, "Cant access index for YearData 3"},
        {-1, 7, 0, 0, "Cant access index for YearData -1"},
        {0, -1, 0, 0, "Cant access index for WeekData -1"},
        {0, 0, 5, 0, "Cant access index for DayData 5"},
        {0, 0, 0, 10, "Cant access row 10"},
        {0, 0, 0, -1, "Cant access row -1"},
    };
    for (const auto& c : cases) {
        // A new table for each case, so the message list holds that case's message alone and no
        // cell has been written before.
        Table t;
        t.window.SetData(c.y, c.w, c.d, c.row, 1, 42.0);
        EXPECT_EQ(t.prompt.messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(t.prompt.shown().front().buttons, Buttons::Ok);
        // Looks at all the cells, because a wrong mapping could write to another one; "0.0" is the
        // text they get in build().
        for (QLabel* l : t.window.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Data_"))))
            ASSERT_EQ(l->text(), "0.0") << l->objectName().toStdString();
    }
}

TEST(HotWaterEnergyTable, ClearRowsHidesEveryRowAndKeepsTheColumnHeadings)
{
    Table t;
    // The captions start with a placeholder text, but distinct ones set here show that all three
    // are emptied.
    t.window.SuperHead(0)->setText("a");
    t.window.SuperHead(1)->setText("b");
    t.window.SuperHead(2)->setText("c");
    t.window.SetHead(3, 1, "x");
    t.window.ClearRows();
    for (int g = 0; g < 3; ++g)
        EXPECT_TRUE(t.window.SuperHead(g)->text().isEmpty());
    int hidden = 0;
    for (QLabel* l : t.window.findChildren<QLabel*>()) {
        const QString n = l->objectName();
        const bool rowLabel = n.startsWith("Data_") || n.startsWith("Descrp_") || n.startsWith("Sort_");
        // isHidden() tells whether the label itself was hidden. isVisible() would be false for all
        // of them, since their window is not shown.
        EXPECT_EQ(l->isHidden(), rowLabel) << n.toStdString();
        hidden += rowLabel;
    }
    // The exact count, 290, catches a grid with missing labels, which the comparison in the loop
    // would pass.
    EXPECT_EQ(hidden, 10 * 27 + 10 + 10);
    // Only what is written afterwards shows.
    t.window.SetData(2, 1, 2, 6, 0, 0.25);
    t.window.SetSort(6, 0, "%");
    // The triple (2, 1, 2) is 9 * 1 + 3 * 0 + 1 + 1 = 11, the night-time cell; column 10 is the
    // daytime cell beside it and must stay hidden.
    EXPECT_FALSE(cell(t.window, 11, 6)->isHidden());
    EXPECT_TRUE(cell(t.window, 10, 6)->isHidden());
    EXPECT_FALSE(label(t.window, "Sort_6")->isHidden());
    // Writing a cell and a unit does not bring back the row's heading.
    EXPECT_TRUE(label(t.window, "Descrp_6")->isHidden());
}

TEST(HotWaterEnergyTable, HeadAndUnitOutsideTheTenRowsChangeNothing)
{
    Table t;
    // With all rows hidden, a row touched by mistake would show up as visible.
    t.window.ClearRows();
    t.window.SetHead(10, 1, "ten");
    t.window.SetSort(-1, 2, "minus");
    // The largest 16-bit value, far past the grid, must be refused like row 10.
    t.window.SetHead(32767, 1, "far");
    EXPECT_EQ(t.prompt.messages(),
              (QStringList{"Cant access row 10", "Cant access row -1", "Cant access row 32767"}));
    for (int row = 0; row < 10; ++row) {
        EXPECT_TRUE(label(t.window, QStringLiteral("Descrp_%1").arg(row))->isHidden());
        // Still the design text: clearing hides a heading without emptying it, and the refused
        // calls wrote nothing.
        EXPECT_EQ(label(t.window, QStringLiteral("Descrp_%1").arg(row))->text(), "Descrp");
        EXPECT_TRUE(label(t.window, QStringLiteral("Sort_%1").arg(row))->isHidden());
        EXPECT_EQ(label(t.window, QStringLiteral("Sort_%1").arg(row))->text(), "%");
    }
    // Row 9 is the last valid row, so the limit is tested from both sides.
    t.window.SetHead(9, 0, "nine");
    EXPECT_FALSE(label(t.window, "Descrp_9")->isHidden());
    EXPECT_EQ(label(t.window, "Descrp_9")->text(), "nine");
}

TEST(HotWaterEnergyTable, ColourOneAndTwoSetTheSchemeOtherColoursKeepIt)
{
    Table t;
    t.window.Color3D();
    // Normal row 0 and emphasis row 2 after the colour scheme.
    EXPECT_EQ(back(cell(t.window, 1, 0)), 0xFFFF00u);   // winter
    EXPECT_EQ(fore(cell(t.window, 1, 0)), 0x000000u);
    EXPECT_EQ(back(cell(t.window, 1, 2)), 0xFF0000u);
    EXPECT_EQ(fore(cell(t.window, 1, 2)), 0xFFFFFFu);
    // Column 14 is summer, weekend, night-time, and row 5 is the second emphasis row.
    EXPECT_EQ(back(cell(t.window, 14, 5)), 0x0000FFu);  // summer, emphasis
    EXPECT_EQ(back(cell(t.window, 27, 8)), 0x00FFFFu);  // whole year, emphasis
    EXPECT_EQ(fore(cell(t.window, 27, 8)), 0x000000u);
    EXPECT_EQ(back(cell(t.window, 27, 9)), 0xC0FFFFu);
    // Row headings follow the winter colours and units the whole-year ones, in emphasis and normal
    // rows alike.
    EXPECT_EQ(back(label(t.window, "Descrp_5")), 0xFF0000u);
    EXPECT_EQ(back(label(t.window, "Descrp_4")), 0xFFFF00u);
    EXPECT_EQ(back(label(t.window, "Sort_8")), 0x00FFFFu);
    EXPECT_EQ(back(label(t.window, "Sort_7")), 0xC0FFFFu);
    EXPECT_EQ(back(label(t.window, "Head_0")), 0xFFFF00u);
    // Head_7 is 3 + 3 * 1 + 1, a week-part heading of summer, and Head_21 is 12 + 9 * 1, summer's
    // first day-part heading. With Head_0 and Head_38 all three heading lines are covered.
    EXPECT_EQ(back(label(t.window, "Head_7")), 0xC0C0FFu);
    EXPECT_EQ(back(label(t.window, "Head_21")), 0xC0C0FFu);
    EXPECT_EQ(back(label(t.window, "Head_38")), 0xC0FFFFu);

    struct Case {
        std::int16_t y, colour, row;
        int column;
        std::uint32_t back, fore;
    };
    // The week and day indices are 1 in every case, so winter, summer and the whole year land in
    // columns 1, 10 and 19.
    const Case cases[] = {
        {1, 1, 2, 1, 0xFFFF00, 0x000000},   // colour 1 overrides the emphasis row
        {1, 2, 0, 1, 0xFF0000, 0xFFFFFF},
        {2, 2, 0, 10, 0x0000FF, 0xFFFFFF},
        {0, 1, 5, 19, 0xC0FFFF, 0x000000},
        {0, 0, 5, 19, 0x00FFFF, 0x000000},  // colour 0 keeps the scheme's emphasis colours
        {1, 3, 2, 1, 0xFF0000, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        // Restores the scheme, so a colour set by one case cannot carry over into the next.
        t.window.Color3D();
        t.window.SetData(c.y, 1, 1, c.row, c.colour, 1.0);
        QLabel* l = cell(t.window, c.column, c.row);
        EXPECT_EQ(back(l), c.back) << c.y << " " << c.colour;
        EXPECT_EQ(fore(l), c.fore) << c.y << " " << c.colour;
    }

    t.window.Color3D();
    t.window.SetHead(0, 2, "h");
    t.window.SetSort(0, 2, "s");
    EXPECT_EQ(back(label(t.window, "Descrp_0")), 0xFF0000u);
    EXPECT_EQ(fore(label(t.window, "Descrp_0")), 0xFFFFFFu);
    EXPECT_EQ(back(label(t.window, "Sort_0")), 0x00FFFFu);
    // The reverse of the calls before: normal colours on an emphasis row.
    t.window.SetHead(2, 1, "h");
    t.window.SetSort(2, 1, "s");
    EXPECT_EQ(back(label(t.window, "Descrp_2")), 0xFFFF00u);
    EXPECT_EQ(fore(label(t.window, "Descrp_2")), 0x000000u);
    EXPECT_EQ(back(label(t.window, "Sort_2")), 0xC0FFFFu);
    // Neither 7 nor 0 is a colour choice, so the emphasis colours of row 5 must remain, and no
    // message may come.
    t.window.SetHead(5, 7, "h");
    t.window.SetSort(5, 0, "s");
    EXPECT_EQ(back(label(t.window, "Descrp_5")), 0xFF0000u);
    EXPECT_EQ(back(label(t.window, "Sort_5")), 0x00FFFFu);
    EXPECT_TRUE(t.prompt.messages().isEmpty());
}

TEST(HotWaterEnergyTable, CaptionAndDesignTexts)
{
    Table t;
    EXPECT_EQ(t.window.windowTitle(), "Varmvatten");
    EXPECT_EQ(t.window.objectName(), "ShowHotwaterenergy");
    // Headings are numbered by position, so Head_2 is the whole year, although callers know it as
    // index 0. SuperHead() takes the caller's index instead.
    EXPECT_EQ(label(t.window, "Head_2")->text(), "Hela året");
    EXPECT_EQ(label(t.window, "Head_11")->text(), "Medel");
    EXPECT_EQ(label(t.window, "Head_13")->text(), "Nattid");
    EXPECT_EQ(t.window.SuperHead(1)->objectName(), "SuperHead_1");
    EXPECT_EQ(t.window.SuperHead(3), nullptr);
    // The winter caption sits over the winter group, the whole year's over the last.
    EXPECT_LT(t.window.SuperHead(1)->x(), t.window.SuperHead(2)->x());
    EXPECT_LT(t.window.SuperHead(2)->x(), t.window.SuperHead(0)->x());
}

TEST(HotWaterEnergyTable, TheCaptionAndHeadingsFollowTheLanguage)
{
    struct Expected {
        const char* file;
        const char* caption;
        const char* season;   // Head_0, the winter group
        const char* week;     // Head_5, the first group's average
        const char* day;      // Head_14, the first group's whole day
    };
    for (const Expected& e : {Expected{"English.cod", "Hot water", "Winter", "Mean", "Whole day"},
                              Expected{"Svenska.cod", "Varmvatten", "Vinter", "Medel", "Dygn"}}) {
        testing::ShippedLanguage language{QString::fromLatin1(e.file)};
        ASSERT_TRUE(language.loaded()) << e.file;
        // A new table per language, so the texts of one cannot pass for those of the other.
        Table t;
        t.window.translate(language.texts());
        EXPECT_EQ(t.window.windowTitle(), QString::fromUtf8(e.caption)) << e.file;
        // Head_0, Head_5 and Head_14 take one heading from each of the three lines; the last two
        // are 3 + 2 and 12 + 2, both in the first group.
        EXPECT_EQ(label(t.window, "Head_0")->text(), QString::fromUtf8(e.season)) << e.file;
        EXPECT_EQ(label(t.window, "Head_5")->text(), QString::fromUtf8(e.week)) << e.file;
        EXPECT_EQ(label(t.window, "Head_14")->text(), QString::fromUtf8(e.day)) << e.file;
        // The caller's texts stay what the caller writes.
        EXPECT_EQ(label(t.window, "Descrp_0")->text(), "Descrp") << e.file;
    }
}

}  // namespace
}  // namespace kr7
