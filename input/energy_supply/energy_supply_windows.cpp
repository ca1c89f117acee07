#include "input/energy_supply/energy_supply_windows.h"

#include "core/ui/form_translation.h"
#include "core/ui/menu_entries.h"
#include "core/ui/window_openers.h"

#include <QApplication>
#include <QWindow>

#include <utility>

namespace kr7 {

EnergySupplyWindows::EnergySupplyWindows(EnergySupplyContext context, std::function<Primärenergi&()> target,
                                         std::function<ElPrices()> readPrices,
                                         std::function<void(const ElPrices&)> writePrices, QWidget* parent)
    : c_(std::move(context)), target_(std::move(target)), parent_(parent), readPrices_(std::move(readPrices)),
      writePrices_(std::move(writePrices))
{
}

EnergySupplyWindows::~EnergySupplyWindows()
{
    delete heatPump_.data();
}

EnergiTillforsel& EnergySupplyWindows::editor()
{
    if (!editor_) {
        EnergySupplyContext c = c_;
        // Only the project's own heat supply is calculated when it is handed back; a spare model is not.
        // The editor's OK closes it (which ends the spare editing) before it hands back: what it edited
        // is the opening's.
        c.stored = [this] {
            if (!openedOnSpare_ && c_.stored)
                c_.stored();
        };
        editor_ = std::make_unique<EnergiTillforsel>(std::move(c));  // owned here: the main window ends first
        QObject::connect(editor_.get(), &QDialog::finished, editor_.get(), [this] {
            // The editor speaks of the project's own heat supply again once it closes.
            if (spare_ == nullptr)
                return;
            spare_ = nullptr;
            if (auto closed = std::exchange(spareClosed_, {}))
                closed();
        });
    }
    return *editor_;
}

void EnergySupplyWindows::openEditorOn(Primärenergi& spare, std::function<void()> closed)
{
    EnergiTillforsel& w = editor();
    if (w.isVisible())
        return;
    // The editor speaks the language the user has chosen by now.
    SetFormLanguageTexts(w, c_.texts);
    spare_ = &spare;
    openedOnSpare_ = true;
    spareClosed_ = std::move(closed);
    w.Form_Load(spare);
    // Beside the scenario window, which stays usable while the spare model is edited; in front of
    // the main window all the same.
    w.setWindowModality(Qt::NonModal);
    w.show();
    if (parent_) {
        w.winId();
        if (QWindow* own = w.windowHandle())
            own->setTransientParent(parent_->window()->windowHandle());
    }
    w.raise();
    w.activateWindow();
}

void EnergySupplyWindows::openEditor()
{
    EnergiTillforsel& w = editor();
    // The editor open beside the scenario window is brought forward rather than loaded over its edits.
    if (w.isVisible()) {
        w.raise();
        w.activateWindow();
        return;
    }
    // The editor speaks the language the user has chosen by now.
    SetFormLanguageTexts(w, c_.texts);
    openedOnSpare_ = false;
    w.Form_Load(target_());
    w.open();
}

energitaxa& EnergySupplyWindows::priceWindow()
{
    if (!priceWindow_)
        priceWindow_ = std::make_unique<energitaxa>(PriceWindowContext{c_.prompt, c_.texts, readPrices_, writePrices_});
    return *priceWindow_;
}

void EnergySupplyWindows::openPriceWindow()
{
    energitaxa& w = priceWindow();
    w.Form_Load();
    w.open();
    if (centerInMain)
        centerInMain(w);
}

void EnergySupplyWindows::openHeatPumpWindow()
{
    if (heatPump_ && heatPump_->isVisible()) {
        heatPump_->raise();
        heatPump_->activateWindow();
        return;
    }
    // A closed window opens anew with its first texts. It belongs to the window whose button opened it
    // (the heat-production system window, modal over the main window): it stays in front of that
    // window and takes input beside it.
    delete heatPump_.data();
    QWidget* opener = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    heatPump_ = new HEATPUMP(c_.texts, &c_.prompt, opener ? opener : parent_);
    heatPump_->show();
}

void registerEnergySupplyWindows(WindowOpeners& openers, EnergySupplyWindows& windows)
{
    openers.add(QStringLiteral("MNU_HeatGeneration"), [&windows] { windows.openEditor(); });
    openers.addMenuEntry({{QStringLiteral("mnuFile"), 30, QString()},
                          {QStringLiteral("MNU_Main_Settings"), 7031, QString()},
                          {QStringLiteral("priser"), 788, QString()}},
                         [&windows] { windows.openPriceWindow(); });
}

}  // namespace kr7
