/*
 * Checks the count readers on typed texts and the list edits on small supplies of units named by
 * letter. supplyOf builds a supply and namesOf reads its places back as names, so an expected
 * order is written as a list of letters. The edits are judged by that order together with the
 * counts and the returned values.
 */
#include "model/heatproduction/unit_list_edit.h"

#include "model/heatproduction/primar_energi.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace kr7 {
namespace {

struct CountCase {
    const char* text;
    int count;
    int message;
};

TEST(UnitCountOnLeaving, HoldsTheCountToZeroTo25WithItsMessage)
{
    // 2.5 and 3.5 go to 2 and 4, the even neighbours. 1e40 lies far beyond the limit and still
    // names the upper message, while 25 itself is within range and names none.
    const CountCase cases[] = {
        {"-2", 0, UnitCountBelowZeroText}, {"30", 25, UnitCountAboveMaxText}, {"2,6", 3, 0},
        {"2.5", 2, 0},                     {"3.5", 4, 0},                     {"", 0, 0},
        {"abc", 0, 0},                     {"1e40", 25, UnitCountAboveMaxText}, {"25", 25, 0},
    };
    for (const CountCase& c : cases) {
        const UnitCountEntry e = ReadUnitCountOnLeaving(QString::fromLatin1(c.text));
        EXPECT_EQ(e.count, c.count) << c.text;
        EXPECT_EQ(e.message, c.message) << c.text;
    }
}

TEST(UnitCountWhileTyping, TheListHoldsOneTo25Units)
{
    EXPECT_EQ(ReadUnitCountWhileTyping(QStringLiteral("0")), 1);
    // A lone minus is what the box holds just before a negative number is typed; it counts as no
    // number and is raised to 1.
    EXPECT_EQ(ReadUnitCountWhileTyping(QStringLiteral("-")), 1);
    EXPECT_EQ(ReadUnitCountWhileTyping(QStringLiteral("4")), 4);
    EXPECT_EQ(ReadUnitCountWhileTyping(QStringLiteral("300")), 25);
    // OK keeps a count of 0, which the list shown while typing raises to 1.
    EXPECT_EQ(ReadUnitCountOnOk(QStringLiteral("0")), 0);
    EXPECT_EQ(ReadUnitCountOnOk(QStringLiteral("1e40")), 25);
}

// A supply of named units A, B, C ...
Primärenergi supplyOf(const QStringList& names)
{
    Primärenergi s;
    for (int i = 0; i < names.size(); ++i) {
        auto u = s.newUnit();
        u->Name = names[i];
        s.setUnit(i + 1, u);
    }
    // Both counts are set, since inserting reads NrOfUnits and removing writes UnitNr.
    s.NrOfUnits = s.UnitNr = static_cast<std::int16_t>(names.size());
    return s;
}

QStringList namesOf(const Primärenergi& s, int count)
{
    QStringList out;
    // An empty place gets a name of its own, so a gap shows up in the comparison instead of a null
    // being followed.
    for (int i = 1; i <= count; ++i)
        out << (s.Unit(i) ? s.Unit(i)->Name : QStringLiteral("<none>"));
    return out;
}

TEST(InsertUnit, BeforeOrAfterTheChosenUnit)
{
    struct Case {
        int row;
        bool after;
        QStringList expected;
    };
    // Rows 0 and 2 are the two ends of the list: before the first unit gives place 1, after the
    // last gives place 4.
    const Case cases[] = {
        {1, false, {"A", "N", "B", "C"}},
        {1, true, {"A", "B", "N", "C"}},
        {0, false, {"N", "A", "B", "C"}},
        {2, true, {"A", "B", "C", "N"}},
    };
    for (const Case& c : cases) {
        Primärenergi s = supplyOf({"A", "B", "C"});
        const int p = NewUnitPosition(c.row, c.after, s.NrOfUnits);
        auto unit = InsertUnitAt(s, p);
        ASSERT_TRUE(unit);
        // Naming the unit only after the insert shows that the returned pointer is the object
        // standing in the list.
        unit->Name = QStringLiteral("N");
        EXPECT_EQ(s.NrOfUnits, 4);
        EXPECT_EQ(namesOf(s, 4), c.expected) << c.row << c.after;
    }
}

TEST(InsertUnit, IntoAListWithNoChosenRowBecomesUnitOne)
{
    Primärenergi s = supplyOf({});
    s.NrOfUnits = 0;
    // With no row chosen the after flag has no effect.
    const int p = NewUnitPosition(-1, true, s.NrOfUnits);
    EXPECT_EQ(p, 1);
    auto unit = InsertUnitAt(s, p);
    ASSERT_TRUE(unit);
    EXPECT_EQ(s.NrOfUnits, 1);
    EXPECT_EQ(s.Unit(1), unit);
}

TEST(InsertUnit, ReusesAUnitLeftBehindALoweredCountAndStopsAt25)
{
    Primärenergi s = supplyOf({"A", "B", "C"});
    // C still stands in place 3, so the insert that raises the count back to 3 finds it there and
    // moves it to place 1.
    s.NrOfUnits = 2;
    auto unit = InsertUnitAt(s, 1);
    EXPECT_EQ(unit->Name, "C");
    EXPECT_EQ(namesOf(s, 3), (QStringList{"C", "A", "B"}));

    // The count alone decides whether the supply is full, so 25 real units aren't needed.
    s.NrOfUnits = 25;
    EXPECT_EQ(InsertUnitAt(s, 1), nullptr);
    EXPECT_EQ(s.NrOfUnits, 25);
}

TEST(RemoveUnit, TheOthersCloseUp)
{
    Primärenergi s = supplyOf({"A", "B", "C"});
    EXPECT_EQ(RemoveUnitAt(s, 2, 3), 2);
    EXPECT_EQ(namesOf(s, 2), (QStringList{"A", "C"}));
    EXPECT_EQ(s.Unit(3), nullptr);
    EXPECT_EQ(s.UnitNr, 2);

    Primärenergi t = supplyOf({"A", "B"});
    // Place 7 lies outside the two listed, so the count comes back unchanged.
    EXPECT_EQ(RemoveUnitAt(t, 7, 2), 2);
    EXPECT_EQ(namesOf(t, 2), (QStringList{"A", "B"}));
}

TEST(MoveUnit, OnePlaceAndNothingAtTheEnds)
{
    Primärenergi s = supplyOf({"A", "B", "C"});
    // The moves build on one another: each starts from the order the one before it left. Row 1 is
    // unit 2, so B changes places with A.
    MoveUnitUp(s, 1);
    EXPECT_EQ(namesOf(s, 3), (QStringList{"B", "A", "C"}));
    MoveUnitUp(s, 0);
    EXPECT_EQ(namesOf(s, 3), (QStringList{"B", "A", "C"}));
    MoveUnitDown(s, 1);
    EXPECT_EQ(namesOf(s, 3), (QStringList{"B", "C", "A"}));
    // Row 2 is the last unit; the place after it is empty, and C must not trade with it.
    MoveUnitDown(s, 2);
    EXPECT_EQ(namesOf(s, 3), (QStringList{"B", "C", "A"}));
}

}  // namespace
}  // namespace kr7
