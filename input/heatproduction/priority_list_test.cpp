// The priority list: the arrows reorder the consumers, the used boxes cascade, and the list goes to and
// from a unit's priority matrix.
#include "input/heatproduction/priority_list.h"

#include "core/testing/scripted_prompt.h"
#include "core/ui/test_texts.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

using testing::MapTexts;
using testing::ScriptedPrompt;

struct List {
    MapTexts texts{{9039, "Radiatorer"}, {9040, "Ventilation"}, {9041, "Varmvatten"}};
    ScriptedPrompt prompt;
    QWidget window;
    PriorityList list{prompt, texts};
    List()
    {
        list.buildRows(0, &window);
        list.buildRows(3, &window);
        window.show();
    }
    QCheckBox* box(int i) { return window.findChild<QCheckBox*>(QStringLiteral("PrioUse_%1").arg(i)); }
    QString boxes()
    {
        QString s;
        for (int i = 0; i < 6; ++i)
            s += box(i)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    QStringList names(int first)
    {
        QStringList n;
        for (int i = first; i < first + 3; ++i)
            n << window.findChild<QLabel*>(QStringLiteral("PriorName_%1").arg(i))->text();
        return n;
    }
    void priorities(int rad, int vent, int water)
    {
        list.PriorRadHeatd = rad;
        list.PriorVentHeatd = vent;
        list.PriorHeatWaterd = water;
    }
    std::array<int, 3> order() const { return {list.PriorRadHeatd, list.PriorVentHeatd, list.PriorHeatWaterd}; }
    void allClear()
    {
        for (int i = 0; i < 6; ++i) {
            const QSignalBlocker quiet(box(i));
            box(i)->setChecked(false);
        }
    }
};

TEST(PriorityList, TheArrowsSwapNeighbouringRows)
{
    const struct {
        int arrow;
        std::array<int, 3> after;
    } cases[] = {{0, {2, 1, 3}}, {1, {1, 3, 2}}, {2, {2, 1, 3}}, {3, {1, 3, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arrow);
        List l;
        l.priorities(1, 2, 3);
        l.window.findChild<QToolButton*>(QStringLiteral("Chorc_%1").arg(c.arrow))->click();
        EXPECT_EQ(l.order(), c.after);
        EXPECT_TRUE(l.list.changed());
        l.list.Chorc_Click(c.arrow);
        EXPECT_EQ(l.order(), (std::array<int, 3>{1, 2, 3}));  // twice restores the order
    }
    List l;
    l.priorities(1, 2, 3);
    l.list.Chorc_Click(0);
    EXPECT_EQ(l.names(0), (QStringList{"Ventilation", "Radiatorer", "Varmvatten"}));
    EXPECT_EQ(l.names(3), (QStringList{"Ventilation", "Radiatorer", "Varmvatten"}));
    // Priorities that are no permutation: a message, nothing swapped.
    l.priorities(1, 1, 1);
    l.list.Chorc_Click(1);
    EXPECT_EQ(l.order(), (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(l.prompt.messages(), QStringList("Error in System.Chorc_Click label 2 (prior rad=1 vent=1 water=1)"));
}

TEST(PriorityList, TheUsedBoxesCascade)
{
    const struct {
        int box;
        const char* after;
    } cases[] = {{0, "100000"}, {1, "110000"}, {2, "111000"}, {3, "000000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        List l;
        l.allClear();
        l.box(c.box)->click();
        EXPECT_EQ(l.boxes(), QString::fromLatin1(c.after));
        // A row left out shows its name struck through.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(l.window.findChild<QLabel*>(QStringLiteral("PriorName_%1").arg(i))->font().strikeOut(),
                      !l.box(i)->isChecked());
    }
    // From all used, the rows are left out from the last upwards; the simple list follows the advanced
    // one, and a row 1 left out takes the arrows of the advanced list away.
    List l;
    EXPECT_EQ(l.boxes(), QStringLiteral("111111"));
    const struct {
        int box;
        const char* after;
        int produced;
    } steps[] = {{2, "110110", 2}, {1, "100100", 1}, {0, "000000", 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.box);
        l.box(s.box)->click();
        EXPECT_EQ(l.boxes(), QString::fromLatin1(s.after));
        EXPECT_EQ(l.list.ProduceRadHeatd + l.list.ProduceVentHeatd + l.list.ProduceHeatWaterd, s.produced);
    }
    EXPECT_FALSE(l.box(1)->isEnabled());
    EXPECT_FALSE(l.box(2)->isEnabled());
    EXPECT_FALSE(l.window.findChild<QToolButton*>(QStringLiteral("Chorc_0"))->isVisibleTo(&l.window));
    EXPECT_TRUE(l.window.findChild<QToolButton*>(QStringLiteral("Chorc_2"))->isVisibleTo(&l.window));
    // A row of the simple list cannot be used while its row of the advanced list is not.
    l.box(3)->click();
    EXPECT_EQ(l.boxes(), QStringLiteral("000000"));
}

TEST(PriorityList, SetPriorWritesTheRowsAndTheFlags)
{
    List l;
    l.priorities(2, 3, 1);
    l.list.SetPrior();
    EXPECT_EQ(l.names(0), (QStringList{"Varmvatten", "Radiatorer", "Ventilation"}));
    EXPECT_EQ(l.names(3), (QStringList{"Varmvatten", "Radiatorer", "Ventilation"}));
    EXPECT_EQ(l.list.ProduceHeatWaterd, 1);
    EXPECT_FALSE(l.list.changed());

    List r;
    r.priorities(2, 3, 1);
    r.list.ProduceRadHeatd = 0;
    r.list.SetPrior();
    EXPECT_EQ(r.list.ProduceVentHeatd, 0);
    EXPECT_FALSE(r.box(2)->isChecked());
}

TEST(PriorityList, TheListGoesToAndFromAUnitsMatrix)
{
    List l;
    Array<std::int16_t, 2> prior{{1, 3}, {1, 3}};
    // Hot water first, then the radiators; the ventilation coil served by none.
    prior(1, 3) = 1;
    prior(2, 1) = 1;
    l.list.takeFrom(prior);
    EXPECT_EQ(l.order(), (std::array<int, 3>{2, 3, 1}));
    EXPECT_EQ(l.list.ProduceVentHeatd, 0);
    Array<std::int16_t, 2> back{{1, 3}, {1, 3}};
    back(3, 2) = 1;
    l.list.giveTo(back);
    for (int k = 1; k <= 3; ++k)
        for (int u = 1; u <= 3; ++u)
            EXPECT_EQ(back(k, u), prior(k, u)) << k << ' ' << u;
}

}  // namespace
}  // namespace kr7
