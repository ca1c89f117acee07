/*
 * Reads two shipped tables and one path that cannot be opened, and checks row counts, heat texts
 * and the decoding of a Swedish letter.
 */
#include "model/schedules/people_table.h"

#include "core/testing/paths.h"

#include <gtest/gtest.h>

namespace kr7 {
namespace {

TEST(PeopleTable, ShippedTablesReadInBothLanguages)
{
    for (const char* name : {"data/People_Descript/People [Svenska].KRI", "data/People_Descript/People [English].KRI"}) {
        PeopleTable t;
        ASSERT_TRUE(t.read(testing::sourcePath(QString::fromLatin1(name)), QStringLiteral("end")));
        EXPECT_EQ(t.rowsInUse(QStringLiteral("end")), 12) << name;
        EXPECT_EQ(t.rows(0).heat, QStringLiteral("65"));
        // With 12 rows in use, row 11 is the last one and row 12 holds the marker.
        EXPECT_FALSE(t.rows(11).activity.isEmpty());
    }
    PeopleTable sv;
    sv.read(testing::sourcePath(QStringLiteral("data/People_Descript/People [Svenska].KRI")), QStringLiteral("end"));
    EXPECT_EQ(sv.rows(1).activity, QStringLiteral("Sittande, mycket lätt arbete"));
}

TEST(PeopleTable, MissingFileGivesAnEmptyTable)
{
    PeopleTable t;
    EXPECT_FALSE(t.read(QStringLiteral("/nonexistent/People.KRI"), QStringLiteral("end")));
    // The failed read still puts the marker in row 0; without it the count would be 100.
    EXPECT_EQ(t.rowsInUse(QStringLiteral("end")), 0);
}

}  // namespace
}  // namespace kr7
