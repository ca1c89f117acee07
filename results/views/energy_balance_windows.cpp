#include "results/views/energy_balance_windows.h"

#include "core/ui/window_openers.h"

namespace kr7 {

EnergyBalanceWindows::EnergyBalanceWindows(EnergyBalanceContext context, QWidget* parent)
    : c_(std::move(context)), parent_(parent)
{
    c_.showYear = [this] { openYear(true); };
    c_.showMonth = [this] { openMonth(true); };
    c_.showDay = [this] { openDay(); };
}

EnergyBalanceWindows::~EnergyBalanceWindows() = default;

EnergyBalance& EnergyBalanceWindows::year()
{
    if (!year_)
        year_ = std::make_unique<EnergyBalance>(c_, parent_);
    return *year_;
}

EnergyBalanceMonth& EnergyBalanceWindows::month()
{
    if (!month_)
        month_ = std::make_unique<EnergyBalanceMonth>(c_, parent_);
    return *month_;
}

EnergybalanceDay& EnergyBalanceWindows::day()
{
    if (!day_)
        day_ = std::make_unique<EnergybalanceDay>(c_, parent_);
    return *day_;
}

namespace {

// Each opening draws the window afresh from the last calculation; a window that already stands open
// (shown from the menu) comes to the front as it stands: it shows a later calculation only once it has
// been closed and opened again.
void Open(BalanceTableWindow& w, bool modal)
{
    if (!modal && w.isVisible()) {
        w.raise();
        w.activateWindow();
        return;
    }
    w.Form_Load();
    if (modal) {
        w.exec();
        return;
    }
    w.show();
    w.raise();
    w.activateWindow();
}

}  // namespace

void EnergyBalanceWindows::openYear(bool modal) { Open(year(), modal); }

void EnergyBalanceWindows::openMonth(bool modal) { Open(month(), modal); }

void EnergyBalanceWindows::openDay()
{
    EnergybalanceDay& w = day();
    w.Form_Load();
    w.exec();
}

void registerEnergyBalanceWindows(WindowOpeners& openers, EnergyBalanceWindows& windows)
{
    openers.add(QStringLiteral("MNUEnergyBalance"), [&windows] { windows.openYear(false); });
    openers.add(QStringLiteral("MNUEnergyBalanceMonth"), [&windows] { windows.openMonth(false); });
    openers.add(QStringLiteral("MNUEnergyBalanceDay"), [&windows] { windows.openDay(); });
}

}  // namespace kr7
