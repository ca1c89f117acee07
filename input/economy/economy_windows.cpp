/*
 * Opens the economy windows and passes the shared context to them. The economy window and the
 * comparison are made on first use and kept, so they are refilled before they are shown again,
 * while the price window is built anew for each opening.
 */
#include "input/economy/economy_windows.h"

#include "core/settings/program_settings.h"
#include "core/ui/window_openers.h"
#include "input/economy/costs_konstants.h"

#include <QAction>

namespace kr7 {

EconomyWindows::EconomyWindows(EkonomiContext context, MultiCalkyl& global, std::function<void()> refreshEconomy,
                               std::function<std::optional<MultiFetchSource>()> fetchSource, QWidget* parent)
    : c_(std::move(context)), parent_(parent), global_(global), refreshEconomy_(std::move(refreshEconomy)),
      fetchSource_(std::move(fetchSource))
{
}

EconomyWindows::~EconomyWindows() = default;

Ekonomi& EconomyWindows::ekonomi()
{
    // Later calls return the same window, so a reference stays valid as long as this object lives.
    if (!ekonomi_)
        ekonomi_ = std::make_unique<Ekonomi>(c_, parent_);
    return *ekonomi_;
}

void EconomyWindows::openEkonomi()
{
    Ekonomi& w = ekonomi();
    // The kept window still holds the figures of its last use, cancelled ones included; this
    // refills it.
    w.Form_Activate();
    w.exec();
}

MultiCalcyl& EconomyWindows::multiCalcyl()
{
    if (!multi_)
        multi_ = std::make_unique<MultiCalcyl>(MultiCalcylContext{c_.prompt, c_.texts, c_.settings, global_, refreshEconomy_, fetchSource_,
                                                                  c_.printEngine, c_.header},
                                               parent_);
    return *multi_;
}

void EconomyWindows::openMultiCalcyl()
{
    MultiCalcyl& w = multiCalcyl();
    // An open comparison is only raised: loading it again would replace the working copy being
    // edited.
    if (!w.isVisible()) {
        w.Form_Load();
        w.show();
    }
    w.raise();
    w.activateWindow();
}

bool EconomyWindows::openPrices(QWidget* over)
{
    c_.settings.Wait1 = 1;
    // Looks at multi_ directly, since multiCalcyl() would create the window just to ask.
    const bool comparing = multi_ && multi_->isVisible();
    if (comparing) {
        if (multi_->ChangeCentralEnergyPrice == 0)
            c_.settings.Wait2 = 0;
        multi_->setEnabled(false);
    }
    CostsKonstants prices(c_.settings, c_.prompt, c_.texts, over ? over : parent_, c_.resultPending);
    const bool ok = prices.exec() == QDialog::Accepted;
    // Shared central prices price the economy's current object: the comparison follows the new ones.
    if (ok && refreshEconomy_)
        refreshEconomy_();
    if (comparing) {
        multi_->CentralPricesChanged();
        multi_->setEnabled(true);
        multi_->raise();
    }
    return ok;
}

// The entries hold `windows` by reference, so it must outlive every use of them.
void registerEconomyWindows(WindowOpeners& openers, EconomyWindows& windows)
{
    // The economy entry stays out of sight in the main menu; the combined run's results reach its window.
    openers.add(QStringLiteral("MNUEkonomiF"), [&windows] { windows.openEkonomi(); });
    openers.add(QStringLiteral("MNUCosts"), [&windows] { windows.openPrices(); });
    openers.add(QStringLiteral("MNUMMcalc"), [&windows] { windows.openMultiCalcyl(); });
}

}  // namespace kr7
