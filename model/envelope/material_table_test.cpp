/*
 * Checks the editor's working copy against a small library built in memory: the sort order, the
 * rounding at load, the renumbering after rows are removed and sorted, and the limit on rows. The
 * helper library builds the input, and names reads the row order back out.
 */
#include "model/envelope/material_table.h"

#include "model/envelope/material.h"

#include <gtest/gtest.h>

using namespace kr7::envelope;

namespace {

Material library(const QStringList& names)
{
    Material m;
    for (int i = 0; i < names.size(); ++i) {
        m.Lists(i)->Name = names[i];
        m.Lists(i)->Thickness = 10.0f * i;
        // Colour and pattern are derived from the first place, so a test can tell where a moved
        // material came from: colour 1002 means place 2.
        m.Lists(i)->BaseColor = 1000 + i;
        m.Lists(i)->Pattern = std::int16_t(i);
    }
    m.NrOfMaterial = std::int16_t(names.size());
    return m;
}

QStringList names(const MaterialTable& t)
{
    QStringList out;
    for (const MaterialRow& r : t.rows)
        out << r.Name;
    return out;
}

}  // namespace

TEST(MaterialTable, SortsByCharacterCodeOfTheUpperCasedName)
{
    struct Case {
        QStringList in, out;
    };
    // A and a are equal once upper-cased, so they keep the order they came in, ahead of b. A space
    // (20) sorts before a digit (31 for 1), and that before a letter (54 for T).
    for (const Case& c : {Case{{"b", "A", "a"}, {"A", "a", "b"}}, Case{{"Östra", "Ärt", "Åk"}, {"Ärt", "Åk", "Östra"}},
                          Case{{"Tegel", "1 Betong", " Puts"}, {" Puts", "1 Betong", "Tegel"}}}) {
        Material m = library(c.in);
        MaterialTable t;
        t.load(m);
        t.sort();
        EXPECT_EQ(names(t), c.out);
    }
}

TEST(MaterialTable, LoadRoundsThicknessAndReadsTypeMinusOneAsAirGap)
{
    Material m = library({"a", "b"});
    // Both values are halves that a float holds exactly, so the tie rule decides: 12.5 goes down
    // to 12 and 13.5 up to 14.
    m.Lists(0)->Thickness = 12.5f;
    m.Lists(1)->Thickness = 13.5f;
    m.Lists(1)->Types = -1;
    MaterialTable t;
    t.load(m);
    EXPECT_EQ(t.rows[0].Thickness, 12);
    EXPECT_EQ(t.rows[1].Thickness, 14);
    EXPECT_EQ(t.rows[1].Types, 1);
}

TEST(MaterialTable, LayersAndColoursFollowTheirMaterials)
{
    Material m = library({"c", "b", "a", "d", "e", "f"});
    MaterialTable t;
    t.load(m);
    t.remove(3);  // "d"
    t.sort();
    // The rows are now a, b, c, e, f with load numbers 2, 1, 0, 4, 5, so moved begins 2, 1, 0,
    // -99, 3, 4.
    const std::vector<std::int16_t> moved = t.writeBack(m);
    EXPECT_EQ(m.NrOfMaterial, 5);
    EXPECT_EQ(m.Lists(0)->Name, "a");
    // The colours and pattern stay with the material, not with its old place.
    EXPECT_EQ(m.Lists(0)->BaseColor, 1002);
    EXPECT_EQ(m.Lists(0)->Pattern, 2);
    EXPECT_EQ(m.Lists(3)->Name, "e");
    EXPECT_EQ(m.Lists(3)->BaseColor, 1004);
    EXPECT_EQ(MaterialTable::newNumber(0, moved), std::optional<std::int16_t>(2));  // "c" is now row 2
    EXPECT_EQ(MaterialTable::newNumber(5, moved), std::optional<std::int16_t>(4));
    EXPECT_EQ(MaterialTable::newNumber(3, moved), std::nullopt);  // removed
    EXPECT_EQ(MaterialTable::newNumber(-1, moved), std::optional<std::int16_t>(-1));
    EXPECT_EQ(MaterialTable::newNumber(300, moved), std::nullopt);
}

TEST(MaterialTable, AddsUpTo250Rows)
{
    MaterialTable t;
    for (int i = 0; i < MaterialTable::MaxRows; ++i)
        ASSERT_TRUE(t.add("Nytt material"));
    EXPECT_FALSE(t.add("Nytt material"));
    EXPECT_EQ(t.rows.back().Thickness, 1);
    EXPECT_FLOAT_EQ(t.rows.back().Lambda, 1);
    EXPECT_EQ(t.rows.back().Types, 0);
    EXPECT_EQ(t.rows.back().loadNr, -1);
}
