/*
 * Builds each of the three FEBY12 windows when it is first asked for and returns that same object
 * afterwards. Opening refills a window only when it is hidden, so edits in one already on screen
 * survive a second click. A change of project refills the visible ones instead, and the launcher's
 * buttons reach the open functions through the lambdas registered last.
 */
#include "results/feby12/feby12_windows.h"

#include "core/ui/window_openers.h"

namespace kr7 {

// The windows keep a reference to c_, so it must outlive them. They are also children of parent_
// while the unique_ptrs own them, so this object has to be destroyed before the parent.
Feby12Windows::Feby12Windows(Feby12WindowContext context, QWidget* parent) : c_(std::move(context)), parent_(parent) {}

Feby12Windows::~Feby12Windows() = default;

FEBY12_MiniEnergihus& Feby12Windows::miniEnergyHouse()
{
    if (!mini_)
        mini_ = std::make_unique<FEBY12_MiniEnergihus>(c_, parent_);
    return *mini_;
}

FEBY12_Passivhus& Feby12Windows::passiveHouse()
{
    if (!passive_)
        passive_ = std::make_unique<FEBY12_Passivhus>(c_, parent_);
    return *passive_;
}

FEBY12_Nollenergihus& Feby12Windows::zeroEnergyHouse()
{
    if (!zero_)
        zero_ = std::make_unique<FEBY12_Nollenergihus>(c_, parent_);
    return *zero_;
}

void Feby12Windows::openZeroEnergyHouse()
{
    FEBY12_Nollenergihus& w = zeroEnergyHouse();
    if (!w.isVisible())
        w.Form_Load();
    w.show();
    w.raise();
    w.activateWindow();
}

namespace {

// A window that is open comes to the front as it stands; a closed one is filled afresh.
void Open(Feby12CriteriaWindow& w)
{
    if (!w.isVisible())
        w.Form_Load();
    w.show();
    w.raise();
    w.activateWindow();
}

}  // namespace

void Feby12Windows::openMiniEnergyHouse() { Open(miniEnergyHouse()); }

void Feby12Windows::projectReplaced()
{
    // A window not made yet gives a null pointer and is skipped; a hidden one needs nothing, since
    // its next opening refills it.
    for (Feby12CriteriaWindow* w : {static_cast<Feby12CriteriaWindow*>(mini_.get()),
                                    static_cast<Feby12CriteriaWindow*>(passive_.get())})
        if (w && w->isVisible())
            w->Form_Load();
    if (zero_ && zero_->isVisible())
        zero_->Form_Load();
}

void Feby12Windows::openPassiveHouse() { Open(passiveHouse()); }

void registerFeby12Windows(WindowOpeners& openers, Feby12Windows& windows)
{
    // The lambdas hold windows by reference, so it must live as long as these entries can be
    // called.
    openers.add(QStringLiteral("Feby Minienergihus"), [&windows] { windows.openMiniEnergyHouse(); });
    openers.add(QStringLiteral("Feby Passivhus"), [&windows] { windows.openPassiveHouse(); });
    openers.add(QStringLiteral("Feby Nollenergihus"), [&windows] { windows.openZeroEnergyHouse(); });
}

}  // namespace kr7
