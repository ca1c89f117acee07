#include "input/economy/economy_windows.h"

#include "core/settings/program_settings.h"
#include "core/ui/window_openers.h"
#include "input/economy/costs_konstants.h"

#include <QAction>

namespace kr7 {

EconomyWindows::EconomyWindows(EkonomiContext context, QWidget* parent) : c_(std::move(context)), parent_(parent) {}

EconomyWindows::~EconomyWindows() = default;

Ekonomi& EconomyWindows::ekonomi()
{
    if (!ekonomi_)
        ekonomi_ = std::make_unique<Ekonomi>(c_, parent_);
    return *ekonomi_;
}

void EconomyWindows::openEkonomi()
{
    Ekonomi& w = ekonomi();
    w.Form_Activate();
    w.exec();
}

bool EconomyWindows::openPrices(QWidget* over)
{
    c_.settings.Wait1 = 1;
    CostsKonstants prices(c_.settings, c_.prompt, c_.texts, over ? over : parent_, c_.resultPending);
    return prices.exec() == QDialog::Accepted;
}

void registerEconomyWindows(WindowOpeners& openers, EconomyWindows& windows)
{
    // The economy entry is kept out of sight in the menu tree until its window exists.
    openers.add(QStringLiteral("MNUEkonomiF"), [&windows] { windows.openEkonomi(); },
                [](QAction& entry) { entry.setVisible(true); });
    openers.add(QStringLiteral("MNUCosts"), [&windows] { windows.openPrices(); });
}

}  // namespace kr7
