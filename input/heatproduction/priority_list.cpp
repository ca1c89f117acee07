/*
 * Keeps the order in which radiators, ventilation and hot water are served, and whether each is
 * served at all. The rows exist twice, boxes 0 to 2 in the advanced list and 3 to 5 in the simple
 * one, and both show the same positions (1 to 3) and produce flags (0 or 1). takeFrom() loads
 * these fields from a table, SetPrior() shows them, clicks change them, and giveTo() writes them
 * back. buildRows() has to run with 0 and with 3 first, since SetPrior() and the box cascade do
 * nothing until both copies exist.
 */
#include "input/heatproduction/priority_list.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/form_translation.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace kr7 {

namespace {

constexpr int TextPriority = 9043;
constexpr int TextUsed = 5907;
constexpr int TextProducesFor = 5908;
// The order matters: the same index stands for the same consumer in the arrays of SetPrior(),
// takeFrom() and giveTo().
constexpr int TextNames[3] = {9039, 9040, 9041};  // radiators, ventilation, hot water

}  // namespace

PriorityList::PriorityList(Prompt& prompt, const Texts& texts, QObject* parent)
    : QObject(parent), prompt_(prompt), texts_(texts)
{
}

// first is 0 or 3, the index of the copy's first row. The widgets are stored under first + r,
// which is how the other methods tell the copies apart.
QWidget* PriorityList::buildRows(int first, QWidget* parent)
{
    auto* rows = Named(new QWidget(parent), QStringLiteral("PriorRows_%1").arg(first / 3));
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(Named(new QLabel(rows), QStringLiteral("PriorHead_%1").arg(first), TextPriority), 0, 0, 1, 2);
    grid->addWidget(Named(new QLabel(rows), QStringLiteral("PriorHead_%1").arg(first + 1), TextUsed), 0, 2);
    grid->addWidget(Named(new QLabel(rows), QStringLiteral("PriorHead_%1").arg(first + 2), TextProducesFor), 0, 3);
    for (int r = 0; r < 3; ++r) {
        const int i = first + r;
        auto* number = Named(new QLabel(rows), QStringLiteral("PriorNr_%1").arg(i));
        number->setProperty("DataText", true);
        number->setText(QString::number(r + 1));
        grid->addWidget(number, 1 + r, 0);
        PrioUse_[std::size_t(i)] = Named(new QCheckBox(rows), QStringLiteral("PrioUse_%1").arg(i));
        // Ticked before the signal is connected, so building the rows neither runs the cascade nor
        // counts as a change.
        PrioUse_[std::size_t(i)]->setChecked(true);
        grid->addWidget(PrioUse_[std::size_t(i)], 1 + r, 2);
        PriorName_[std::size_t(i)] = Named(new QLabel(rows), QStringLiteral("PriorName_%1").arg(i));
        PriorName_[std::size_t(i)]->setProperty("DataText", true);
        PriorName_[std::size_t(i)]->setText(texts_.Strings(TextNames[r]));
        grid->addWidget(PriorName_[std::size_t(i)], 1 + r, 3);
        connect(PrioUse_[std::size_t(i)], &QCheckBox::toggled, this, [this, i] {
            // Ticks set by SetPrior() are not the user's, so they leave changed_ alone. The
            // cascade runs in both cases.
            if (quiet_ == 0)
                changed_ = true;
            PrioUse_Click(i);
        });
    }
    // Arrow k swaps the row beside it with the row below it.
    for (int k = 0; k < 2; ++k) {
        // The copy at 0 gets arrows 0 and 1, the copy at 3 gets arrows 2 and 3.
        const int index = first == 0 ? k : 2 + k;
        auto* arrow = Named(new QToolButton(rows), QStringLiteral("Chorc_%1").arg(index));
        arrow->setArrowType(Qt::DownArrow);
        Chorc_[std::size_t(index)] = arrow;
        grid->addWidget(arrow, 1 + k, 1);
        connect(arrow, &QToolButton::clicked, this, [this, index] {
            changed_ = true;
            Chorc_Click(index);
        });
    }
    grid->setColumnStretch(4, 1);
    return rows;
}

bool PriorityList::value(int box) const
{
    // A box that has not been built yet counts as not ticked.
    const QCheckBox* b = PrioUse_[std::size_t(box)];
    return b && b->isChecked();
}

void PriorityList::set(int box, bool on)
{
    // A changed value runs the box's cascade at once through its signal; the same value runs nothing.
    if (QCheckBox* b = PrioUse_[std::size_t(box)])
        b->setChecked(on);
}

void PriorityList::Chorc_Click(int index)
{
    // k is the upper of the two positions to swap: 1 for arrows 0 and 2, 2 for arrows 1 and 3.
    // With radiators 1, ventilation 2 and hot water 3, arrow 1 gives k = 2 and leaves ventilation
    // at 3 and hot water at 2. The produce flags belong to the consumer, so they move with it.
    const int k = index == 0 || index == 2 ? 1 : 2;
    int& rad = PriorRadHeatd;
    int& vent = PriorVentHeatd;
    int& water = PriorHeatWaterd;
    if (vent == k + 1 && rad == k) {
        rad = k + 1;
        vent = k;
    } else if (rad == k && water == k + 1) {
        rad = k + 1;
        water = k;
    } else if (vent == k && rad == k + 1) {
        vent = k + 1;
        rad = k;
    } else if (water == k + 1 && vent == k) {
        vent = k + 1;
        water = k;
    } else if (rad == k + 1 && water == k) {
        water = k + 1;
        rad = k;
    } else if (vent == k + 1 && water == k) {
        water = k + 1;
        vent = k;
    } else {
        // Reached only when no two consumers hold positions k and k + 1, so the three positions
        // are no longer 1, 2 and 3 in some order. Nothing is swapped then.
        prompt_.message(QStringLiteral("Error in System.Chorc_Click label %1 (prior rad=%2 vent=%3 water=%4)")
                            .arg(k)
                            .arg(rad)
                            .arg(vent)
                            .arg(water),
                        Buttons::Ok);
    }
    SetPrior();
}

void PriorityList::PrioUse_Click(int index)
{
    if (!PrioUse_[0] || !PrioUse_[3])
        return;  // both copies of the list exist before any cascade
    // Read once at the start, because the set() calls below can change this box again. Each of
    // them that changes a box runs this whole method for that box before it returns, and the
    // nesting ends because setting an equal value sends no signal.
    const bool on = value(index);
    if ((index == 0 || index == 3) && !on) {
        set(1, false);
        set(2, false);
    }
    if ((index == 1 || index == 4) && !on)
        set(2, false);
    if ((index == 2 || index == 5) && on) {
        set(1, true);
        set(2, true);
    }
    if ((index == 1 || index == 4) && on)
        set(2, true);
    // A consumer the advanced list leaves out is left out of the simple list too.
    for (int i = 0; i < 3; ++i)
        if (!value(i))
            set(i + 3, false);
    for (QToolButton* a : Chorc_)
        if (a)
            a->setVisible(true);
    // Everything is enabled first and then limited again for the clicked row. No null check is
    // needed here, as both copies are known to be built.
    for (QCheckBox* b : PrioUse_)
        b->setEnabled(true);
    if (!value(1))
        PrioUse_[2]->setEnabled(false);
    for (int i = 0; i < 6; ++i) {
        QFont font = PriorName_[std::size_t(i)]->font();
        font.setStrikeOut(!value(i));
        PriorName_[std::size_t(i)]->setFont(font);
    }
    switch (index) {
    case 0:
        if (!value(0)) {
            set(1, false);
            set(2, false);
            PrioUse_[1]->setEnabled(false);
            PrioUse_[2]->setEnabled(false);
            Chorc_[0]->setVisible(false);
            Chorc_[1]->setVisible(false);
        }
        break;
    case 1:
        set(0, true);
        set(2, false);
        PrioUse_[2]->setEnabled(false);
        Chorc_[1]->setVisible(false);
        break;
    case 2:
        set(0, true);
        set(1, true);
        break;
    case 3:
        set(4, false);
        set(5, false);
        PrioUse_[4]->setEnabled(false);
        PrioUse_[5]->setEnabled(false);
        Chorc_[0]->setVisible(false);
        Chorc_[1]->setVisible(false);
        break;
    case 4:
        set(3, true);
        set(5, false);
        PrioUse_[5]->setEnabled(false);
        break;
    case 5:
        set(3, true);
        set(4, true);
        break;
    default: break;
    }
    // Comes last, after the nested cascades have stored their own state, so the flags end up
    // matching the final ticks of the clicked copy.
    storeFlags(index);
}

void PriorityList::storeFlags(int index)
{
    // Turns a position from 1 to 3 into a box index: 0 to 2 for the advanced list, 3 to 5 for the
    // simple one. Hot water at position 3 is read from box 2 after a click on box 1, and from box
    // 5 after a click on box 4.
    const int offset = index <= 2 ? -1 : 2;
    ProduceRadHeatd = value(PriorRadHeatd + offset) ? 1 : 0;
    ProduceVentHeatd = value(PriorVentHeatd + offset) ? 1 : 0;
    ProduceHeatWaterd = value(PriorHeatWaterd + offset) ? 1 : 0;
}

void PriorityList::SetPrior()
{
    if (!PrioUse_[0] || !PrioUse_[3])
        return;
    // Keeps the ticks set below from counting as the user's change. A counter rather than a flag,
    // so that nested calls would not end the quiet period too early.
    ++quiet_;
    const int priorities[3] = {PriorRadHeatd, PriorVentHeatd, PriorHeatWaterd};
    for (int first : {-1, 2})
        for (int c = 0; c < 3; ++c)
            if (QLabel* name = PriorName_.at(std::size_t(priorities[c] + first)))
                name->setText(texts_.Strings(TextNames[c]));
    // Each consumer in turn, with the two others in the order the list walks them.
    int* prior[3] = {&PriorRadHeatd, &PriorVentHeatd, &PriorHeatWaterd};
    int* produce[3] = {&ProduceRadHeatd, &ProduceVentHeatd, &ProduceHeatWaterd};
    static const int others[3][2] = {{1, 2}, {0, 2}, {1, 0}};
    for (int c = 0; c < 3; ++c) {
        const int p = *prior[c];
        // The consumer in first place is served whatever its flag said before.
        if (p == 1) {
            *produce[c] = 1;
        } else if (p == 2) {
            set(1, *produce[c] == 1);
            set(4, *produce[c] == 1);
            // When second place is not served, third place cannot be either, so its flag and its
            // box are cleared too.
            for (int o : others[c])
                if (*prior[o] == 3 && *produce[c] == 0) {
                    *produce[o] = 0;
                    set(2, false);
                }
        } else if (p == 3) {
            set(2, *produce[c] == 1);
            set(5, *produce[c] == 1);
        }
    }
    --quiet_;
}

void PriorityList::takeFrom(const Array<std::int16_t, 2>& prior)
{
    // The lowest level at which each use is served; 4 when it is served at none.
    int level[3];
    // The table is indexed from 1, level first and use second. Walking the levels from 3 down to 1
    // leaves the lowest one that is set.
    for (int u = 1; u <= 3; ++u) {
        level[u - 1] = 4;
        for (int k = 3; k >= 1; --k)
            if (prior(k, u) != 0)
                level[u - 1] = k;
    }
    int order[3] = {0, 1, 2};
    // Stable, so uses on the same level keep the order radiators, ventilation, hot water. Levels
    // 2, 4 and 1 give hot water position 1, radiators 2 and ventilation 3, the last with produce 0
    // because level 4 means not served.
    std::stable_sort(order, order + 3, [&](int a, int b) { return level[a] < level[b]; });
    int* priority[3] = {&PriorRadHeatd, &PriorVentHeatd, &PriorHeatWaterd};
    int* produce[3] = {&ProduceRadHeatd, &ProduceVentHeatd, &ProduceHeatWaterd};
    for (int r = 0; r < 3; ++r) {
        *priority[order[r]] = r + 1;
        *produce[order[r]] = level[order[r]] <= 3 ? 1 : 0;
    }
    // Loaded values are not an edit. The boxes and names still show the old state until SetPrior()
    // is called.
    changed_ = false;
}

void PriorityList::giveTo(Array<std::int16_t, 2>& prior) const
{
    const int priority[3] = {PriorRadHeatd, PriorVentHeatd, PriorHeatWaterd};
    const int produce[3] = {ProduceRadHeatd, ProduceVentHeatd, ProduceHeatWaterd};
    // All nine cells are written, so nothing old remains. A served use gets a 1 at its own
    // position only, and one that is not served gets none. Uses that shared level 1 when loaded
    // are therefore written to levels 1 and 2.
    for (int k = 1; k <= 3; ++k)
        for (int u = 1; u <= 3; ++u)
            prior(k, u) = priority[u - 1] == k && produce[u - 1] == 1 ? 1 : 0;
}

}  // namespace kr7
