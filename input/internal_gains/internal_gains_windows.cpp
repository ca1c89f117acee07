/*
 * Builds the User and ExtraElWindow windows on first request and hands out the same objects
 * afterwards. The registered menu entries call back into the class, which shows a window or
 * forwards the command. Paths that only concern an existing window test its pointer and create
 * nothing.
 */
#include "input/internal_gains/internal_gains_windows.h"

#include "core/ui/window_openers.h"
#include "input/internal_gains/extra_el.h"
#include "input/internal_gains/user.h"

namespace kr7 {

InternalGainsWindows::InternalGainsWindows(InternalGainsWindowsContext context) : c_(std::move(context)) {}

// Defined here because unique_ptr needs the complete User and ExtraElWindow types to delete them.
InternalGainsWindows::~InternalGainsWindows() = default;

User& InternalGainsWindows::user()
{
    if (!user_) {
        user_ = std::make_unique<User>(c_.prompt, c_.texts, c_.host, c_.scheduleSet, c_.scheduleEditor(), c_.project);
        user_->setGainLineColours(c_.gainLineColour);
    }
    return *user_;
}

User* InternalGainsWindows::openUser() const
{
    return user_ && user_->isVisible() ? user_.get() : nullptr;
}

void InternalGainsWindows::open()
{
    // Nothing here restores the pointer; User calls resetMainPointer on its host when it closes.
    if (c_.mainWindow)
        c_.mainWindow->setCursor(Qt::WaitCursor);
    user().Show();
}

ExtraElWindow& InternalGainsWindows::extraElectricity()
{
    if (!extraEl_) {
        extraEl_ = std::make_unique<ExtraElWindow>(c_.prompt, c_.texts, c_.host, c_.project);
        extraEl_->setPrint(extraElPrint_);
    }
    return *extraEl_;
}

void InternalGainsWindows::setExtraElPrint(std::function<void(const ExtraElList&)> print)
{
    // Kept even without a window, so that extraElectricity() can pass it on at creation.
    extraElPrint_ = std::move(print);
    if (extraEl_)
        extraEl_->setPrint(extraElPrint_);
}

void InternalGainsWindows::deleteInCurrentForm()
{
    // With isCurrentForm empty, nothing is deleted.
    if (extraEl_ && c_.isCurrentForm && c_.isCurrentForm(extraEl_.get()))
        extraEl_->Tabort_Click();
}

void InternalGainsWindows::projectReplaced()
{
    if (extraEl_)
        extraEl_->projectReplaced();
}

void registerInternalGainsWindows(WindowOpeners& openers, InternalGainsWindows& windows)
{
    // The callbacks hold windows by reference, so it must outlive them.
    openers.addMenuEntry({{QStringLiteral("MNUBuilding"), 74, QStringLiteral("&Byggnad")},
                          {QStringLiteral("MNUBuilding_user"), 77, QStringLiteral("Internvärme")}},
                         [&windows] { windows.open(); });
    openers.add(QStringLiteral("MNU_Extrael"), [&windows] { windows.extraElectricity().Show(); });
    openers.add(QStringLiteral("MNUEdit_delete"), [&windows] { windows.deleteInCurrentForm(); });
}

}  // namespace kr7
