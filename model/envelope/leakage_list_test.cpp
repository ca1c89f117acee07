/*
 * Checks the leakage formulas against worked values and the working list against a small project.
 * The model cases cover a normal pair, the flat curves and the refused pairs. The list tests load,
 * edit and store, then look at both the stored descriptions and the constructions' references, and
 * finally try the lower and upper limits of the list's length.
 */
#include "model/envelope/leakage_list.h"

#include "model/envelope/descriptions.h"

#include <gtest/gtest.h>

namespace kr7::envelope {
namespace {

TEST(LeakageModel, CurveAndScale)
{
    struct Case {
        double L0, L20;
        bool valid;
        double k, Lmax, top, step;
    };
    // The third case has L0 below the 0.01 threshold, so k is 0 despite the large L20, and its
    // Lmax of 0.005 falls under the lowest scale band. The last two are invalid and leave the
    // diagram at its zero defaults.
    const Case cases[] = {
        {0.1, 0.2, true, 22.3607, 0.2581, 0.5, 0.05},
        {0, 0, true, 0, 0, 1000, 100},
        {0.005, 0.3, true, 0, 0.005, 1000, 100},
        {0.4, 0.4, true, 0, 0.4, 0.5, 0.05},
        {0.3, 0.2, false, 0, 0, 0, 0},
        {-0.1, 0.2, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.L0 << " " << c.L20);
        const LeakageDiagram d = LeakageDiagramOf(c.L0, c.L20);
        EXPECT_EQ(d.valid, c.valid);
        EXPECT_NEAR(d.k, c.k, 1e-4);
        EXPECT_NEAR(d.Lmax, c.Lmax, 1e-4);
        EXPECT_DOUBLE_EQ(d.scale.top, c.top);
        EXPECT_DOUBLE_EQ(d.scale.step, c.step);
    }
    const LeakageDiagram d = LeakageDiagramOf(0.1, 0.2);
    EXPECT_NEAR(d.leakage[0], 0.2581, 1e-4);   // -30 °C
    // Point i lies at -30 + 5i °C, so point 10 has no temperature difference and shows L0 itself.
    EXPECT_NEAR(d.leakage[10], 0.1, 1e-12);    // 20 °C
    // Only the size of the difference counts: 40 °C is 20 degrees from the indoor air, which gives
    // L20.
    EXPECT_NEAR(d.leakage[14], 0.2, 1e-12);    // 40 °C
    EXPECT_DOUBLE_EQ(LeakageScaleFor(1000.5).top, 10000);
    EXPECT_DOUBLE_EQ(LeakageScaleFor(1.5).step, 0.2);
}

TEST(LeakageWorkingList, StoringRenumbersTheConstructionsReferences)
{
    KR7ArchLists lists;
    lists.setLeakageNr(3);
    for (int i = 1; i <= 3; ++i)
        lists.Leakage(i).Name = QStringLiteral("L%1").arg(i);
    lists.setConstructNrInternt(3);
    // References count from 0 while the descriptions are numbered from 1.
    lists.Construct(1).LeakageRef = 0;  // L1
    lists.Construct(2).LeakageRef = 1;  // L2
    lists.Construct(3).LeakageRef = 2;  // L3

    LeakageWorkingList work;
    work.load(lists);
    EXPECT_TRUE(work.add(QStringLiteral("new")));
    // The list was L1, L2, L3, new; removing slot 2 moves L3 to slot 2 and the new one to slot 3.
    EXPECT_TRUE(work.remove(2));
    ASSERT_EQ(work.count(), 3);
    EXPECT_EQ(work.at(2).name, "L3");
    work.store(lists);
    EXPECT_EQ(lists.LeakageNr(), 3);
    EXPECT_EQ(lists.Leakage(2).Name, "L3");
    EXPECT_EQ(lists.Leakage(3).Name, "new");
    EXPECT_EQ(lists.Construct(1).LeakageRef, 0);
    EXPECT_EQ(lists.Construct(2).LeakageRef, -1);  // its description is gone
    EXPECT_EQ(lists.Construct(3).LeakageRef, 1);   // still L3

    // A second store of the same list changes nothing more.
    work.store(lists);
    // The first store set the origin of L3 to 2, so reference 1 finds slot 2 again and stays 1.
    EXPECT_EQ(lists.Construct(3).LeakageRef, 1);
}

TEST(LeakageWorkingList, TheLastCannotBeDeletedAndTheListIsLimited)
{
    KR7ArchLists lists;
    lists.setLeakageNr(1);
    LeakageWorkingList work;
    work.load(lists);
    EXPECT_FALSE(work.remove(1));
    // One entry is loaded, so 254 additions fill the list to 255.
    for (int i = 2; i <= LeakageWorkingList::Capacity; ++i)
        ASSERT_TRUE(work.add(QStringLiteral("n")));
    EXPECT_FALSE(work.add(QStringLiteral("n")));
    EXPECT_EQ(work.count(), 255);
}

}  // namespace
}  // namespace kr7::envelope
