/*
 * Creates four regulation windows lazily and connects them to named menu and button entries. An
 * opener calls its accessor, which builds the window from the shared context on the first request
 * and returns that same object afterwards. Closing a window therefore does not destroy it, so the
 * openers also decide when its contents are loaded afresh.
 */
#include "results/regulation/regulation_windows.h"

#include "core/ui/window_openers.h"

namespace kr7 {

RegulationWindows::RegulationWindows(RegulationWindowsContext context) : c_(std::move(context)) {}

RegulationWindows::~RegulationWindows() = default;

BBRText12& RegulationWindows::specificEnergy()
{
    if (!specificEnergy_)
        specificEnergy_ = std::make_unique<BBRText12>(c_.specificEnergy, c_.mainWindow);
    return *specificEnergy_;
}

void RegulationWindows::openSpecificEnergy()
{
    // An unset hook counts as no restriction. With setting 2 the return comes before the accessor,
    // so no window is even built.
    if (c_.specificEnergy.siteSetting && c_.specificEnergy.siteSetting() == 2)
        return;
    BBRText12& w = specificEnergy();
    // Show loads the stored choices, so an open window is only raised, keeping entries not yet
    // stored.
    if (w.isVisible()) {
        w.raise();
        return;
    }
    w.Show();
}

BBRText13& RegulationWindows::compactReport()
{
    if (!compactReport_)
        compactReport_ = std::make_unique<BBRText13>(c_.compactReport, c_.mainWindow);
    return *compactReport_;
}

void RegulationWindows::openCompactReport()
{
    compactReport().Show();
}

BBR& RegulationWindows::regulationText()
{
    if (!regulationText_)
        regulationText_ = std::make_unique<BBR>(c_.specificEnergy.texts, c_.mainWindow);
    return *regulationText_;
}

void RegulationWindows::openRegulationText()
{
    BBR& w = regulationText();
    // Each opening starts at the first topic, in the language chosen now.
    if (!w.isVisible())
        w.Form_Load();
    w.show();
    w.raise();
    w.activateWindow();
}

BEN_Form& RegulationWindows::normalUse()
{
    if (!normalUse_) {
        normalUse_ = std::make_unique<BEN_Form>(
            BENFormContext{c_.specificEnergy.prompt, c_.specificEnergy.texts, c_.specificEnergy.Kr_Totalyta, c_.putNormalUse},
            c_.mainWindow);
    }
    return *normalUse_;
}

void RegulationWindows::openNormalUse()
{
    BEN_Form& w = normalUse();
    // Form_Load sets the apartment counts back to 0, so it is skipped while the window is open.
    if (!w.isVisible())
        w.Form_Load();
    w.show();
    w.raise();
    w.activateWindow();
}

void registerRegulationWindows(WindowOpeners& openers, RegulationWindows& windows)
{
    // The lambdas hold a reference, so windows must outlive every call made through openers.
    openers.add(QStringLiteral("BEN (Under utveckling, internt)"), [&windows] { windows.openNormalUse(); });
    openers.add(QStringLiteral("bbrview"), [&windows] { windows.openRegulationText(); });
    openers.add(QStringLiteral("MNUSpecEnergy"), [&windows] { windows.openCompactReport(); });
    openers.add(QStringLiteral("MNU_OldSpecEn"), [&windows] { windows.openSpecificEnergy(); });
}

}  // namespace kr7
