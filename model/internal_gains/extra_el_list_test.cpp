/*
 * Checks the power rule of each input type, the energy and totals, and the list operations at
 * their limits. The list tests go through copyIn, differs and commit as a window would, and look
 * at both the count and the entries, since entries past the count may hold anything.
 */
#include "model/internal_gains/extra_el_list.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr7 {
namespace {

ExtraElUser user(std::int16_t typ, float d1, float d2, float d3, float antal = 1, float drifttid = 8760)
{
    ExtraElUser u;
    u.typ = typ;
    u.Data_1 = d1;
    u.Data_2 = d2;
    u.Data_3 = d3;
    u.Antal = antal;
    u.Drifttid = drifttid;
    return u;
}

TEST(ExtraElPowerRule, EachTypeGivesItsPowerCutDownToThreeDecimals)
{
    // The pairs around 1e-6 pin the efficiency limit: 1e-6 itself counts as zero, while 2e-6 is
    // divided by and gives 1 / 2e-6 / 10 = 50000. The value -0.0005 shows that the cut goes down
    // to -0.001, not towards zero.
    struct Case {
        ExtraElUser in;
        float effekt;
    } cases[] = {
        {user(1, 2, 0.5f, 0, 3), 3.0f},
        {user(2, 500, 2, 50), 2.0f},
        {user(2, 500, 2, 0), 0.0f},
        {user(2, 500, 2, 1e-6f), 0.0f},
        {user(2, 1, 1, 2e-6f), 50000.0f},
        {user(0, 1.2349f, 0, 0), 1.234f},
        {user(0, -0.0005f, 0, 0), -0.001f},
        // A power of whole thousandths keeps them, though its Single lies a shade below: 10 W, 20 W, 9 W a
        // unit, a 0.5 share of 40 W, 100 Pa x 0.1 m³/s at 50 % (0.02 kW).
        {user(0, 0.01f, 0, 0), 0.01f},
        {user(0, 0.02f, 0, 0), 0.02f},
        {user(0, 0.009f, 0, 0), 0.009f},
        {user(1, 0.04f, 0.5f, 0), 0.02f},
        {user(2, 100, 0.1f, 50), 0.02f},
    };
    for (auto& c : cases) {
        ApplyPowerRule(c.in);
        EXPECT_FLOAT_EQ(c.in.Effekt, c.effekt) << c.in.typ << " " << c.in.Data_1;
    }
    // An unknown type must leave a power that was set by other means.
    ExtraElUser other = user(3, 9, 9, 9);
    other.Effekt = 7.5f;
    ApplyPowerRule(other);
    EXPECT_FLOAT_EQ(other.Effekt, 7.5f);
}

TEST(ExtraElPowerRule, EnergyAndTotalsCountTheEntriesOnly)
{
    ExtraElList list;
    EXPECT_FLOAT_EQ(list.totals().power, 0);
    EXPECT_FLOAT_EQ(list.totals().energy, 0);
    ExtraElUser u = user(1, 2, 0.5f, 0, 3);
    ApplyPowerRule(u);
    // 3 kW over 8760 hours is 26.28 MWh.
    EXPECT_NEAR(EntryEnergy(u), 26.28f, 1e-4);
    list.append();
    list.Krt_ExtraEl(0) = u;
    // This slot lies inside the array but at the count, so counting it would double both totals.
    list.Krt_ExtraEl(1) = u;  // past the entries
    EXPECT_FLOAT_EQ(list.totals().power, 3);
    EXPECT_NEAR(list.totals().energy, 26.28f, 1e-4);
}

TEST(ExtraElList, AppendStopsAtWhatTheProjectHoldsAndRemoveTouchesOnlyEntries)
{
    ExtraElList list;
    for (int i = 0; i < ExtraElProjectCapacity; ++i)
        ASSERT_TRUE(list.append());
    EXPECT_FALSE(list.append());
    EXPECT_EQ(list.Krt_Antal_ExtraEl, ExtraElProjectCapacity);

    ExtraElList small;
    for (int i = 0; i < 3; ++i) {
        small.append();
        small.Krt_ExtraEl(i).Beskriv = QString::number(i);
    }
    // With three entries the last index is 2, so 3 is the first that must be refused.
    EXPECT_FALSE(small.remove(3));
    EXPECT_FALSE(small.remove(-1));
    EXPECT_EQ(small.Krt_Antal_ExtraEl, 3);
    ASSERT_TRUE(small.remove(0));
    EXPECT_EQ(small.Krt_Antal_ExtraEl, 2);
    EXPECT_EQ(small.Krt_ExtraEl(0).Beskriv, QStringLiteral("1"));
    EXPECT_EQ(small.Krt_ExtraEl(1).Beskriv, QStringLiteral("2"));
    // Removing the last entry moves nothing; the count alone drops it.
    ASSERT_TRUE(small.remove(1));
    EXPECT_EQ(small.Krt_Antal_ExtraEl, 1);
    EXPECT_EQ(small.Krt_ExtraEl(0).Beskriv, QStringLiteral("1"));
}

TEST(ExtraElList, CommitWritesOnlyADifferentList)
{
    ProjectBuilding kr;
    kr.Kr_Antal_ExtraEl = 2;
    kr.Kr_ExtraEl(0).Beskriv = QStringLiteral("Fläkt");
    ExtraElList list;
    list.copyIn(kr);
    EXPECT_FALSE(list.differs(kr));
    EXPECT_FALSE(list.commit(kr));
    // A change of letter case alone has to count as a difference.
    list.Krt_ExtraEl(0).Beskriv = QStringLiteral("fläkt");
    EXPECT_TRUE(list.differs(kr));
    list.Krt_ExtraEl(0).Beskriv = QStringLiteral("Fläkt");
    // Equality goes by the values held, so writing the same value again must not mark the list as
    // changed.
    list.Krt_ExtraEl(1).Drifttid = 8760;  // re-typed as it was
    EXPECT_FALSE(list.differs(kr));
    list.append();
    ASSERT_TRUE(list.commit(kr));
    EXPECT_EQ(kr.Kr_Antal_ExtraEl, 3);
    // The appended user arrives in the project with its default operating time.
    EXPECT_FLOAT_EQ(kr.Kr_ExtraEl(2).Drifttid, 8760);
}

}  // namespace
}  // namespace kr7
