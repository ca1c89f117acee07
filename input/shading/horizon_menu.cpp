/*
 * Opens one of two horizon dialogs according to the horizon's WorkingMode, and carries on with the
 * other when a dialog closes with HorizonHandedOver. Mode 1 gets a modeless window tracked in
 * building_, so one at most is tracked at a time; other modes run modally in a loop. A hand-over
 * from the modeless window continues in that same modal loop. Deleting the building's horizon asks
 * first, then resets it and runs the callbacks that are set.
 */
#include "input/shading/horizon_menu.h"

#include "input/shading/horizon_editor.h"
#include "input/shading/horizon_simple.h"
#include "input/shading/horizon_texts.h"

#include "model/shading/shading_factor.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/ui/window_openers.h"

#include <QAction>
#include <QMainWindow>

#include <exception>

namespace kr7 {

void OpenHorizonWindows(ShadingFactor& horizon, std::int16_t Mode, const HorizonWindowHooks& hooks, Prompt& prompt,
                        const Texts& texts, QWidget* parent)
{
    // Each hand-over changes the horizon's working mode, so the loop ends when a window closes otherwise.
    for (int windows = 0; windows < 16; ++windows) {
        int result = QDialog::Rejected;
        try {
            // Read afresh on each pass: if a window opened at WorkingMode 1 hands over after
            // changing it to another value, the next pass builds HorizontalShading on the same
            // horizon.
            if (horizon.WorkingMode == 1) {
                HorizontalShadingW1 window(horizon, Mode, hooks, prompt, texts, parent);
                result = window.exec();
            } else {
                HorizontalShading window(horizon, Mode, hooks, prompt, texts, parent);
                result = window.exec();
            }
        } catch (const RuntimeError& e) {
            // The window is already destroyed by stack unwinding when this message appears, and
            // the return ends the chain of hand-overs.
            prompt.inform(texts.Strings(horizon_text::HandOverFailed).arg(e.message()), Icon::Exclamation);
            return;
        } catch (const std::exception& e) {
            prompt.inform(texts.Strings(horizon_text::HandOverFailed).arg(QString::fromLocal8Bit(e.what())),
                          Icon::Exclamation);
            return;
        }
        if (result != HorizonHandedOver)
            return;
    }
}

void HorizonWindows::open(std::int16_t mode)
{
    if (mode != 1) {
        OpenHorizonWindows(c_.horizon(mode), mode, c_.hooks, c_.prompt, c_.texts, c_.mainWindow);
        // exec() has blocked until the last window closed, so the callback runs after the editing
        // is over.
        if (c_.showDeleteEntry)
            c_.showDeleteEntry();
        return;
    }
    // The building's horizon is edited beside the main window, which stays usable; the window is
    // shown once, and choosing the entry again brings it to the front.
    if (building_) {
        building_->raise();
        building_->activateWindow();
        return;
    }
    ShadingFactor& horizon = c_.horizon(mode);
    QDialog* window = nullptr;
    try {
        if (horizon.WorkingMode == 1)
            window = new HorizontalShadingW1(horizon, mode, c_.hooks, c_.prompt, c_.texts, c_.mainWindow);
        else
            window = new HorizontalShading(horizon, mode, c_.hooks, c_.prompt, c_.texts, c_.mainWindow);
    } catch (const RuntimeError& e) {
        c_.prompt.inform(c_.texts.Strings(horizon_text::HandOverFailed).arg(e.message()), Icon::Exclamation);
        return;
    } catch (const std::exception& e) {
        c_.prompt.inform(c_.texts.Strings(horizon_text::HandOverFailed).arg(QString::fromLocal8Bit(e.what())),
                         Icon::Exclamation);
        return;
    }
    // Set only once construction has succeeded; after an exception building_ stays null and the
    // next open() tries again.
    building_ = window;
    window->setModal(false);
    // The lambda keeps a plain this, so the HorizonWindows object has to outlive the window.
    // building_ is cleared first, so during a following modal hand-over neither open() nor
    // projectReplaced() touches the finished window.
    QObject::connect(window, &QDialog::finished, window, [this, window, mode](int result) {
        building_ = nullptr;
        // A hand-over opens the other window, modally, on the same horizon.
        if (result == HorizonHandedOver)
            OpenHorizonWindows(c_.horizon(mode), mode, c_.hooks, c_.prompt, c_.texts, c_.mainWindow);
        if (c_.showDeleteEntry)
            c_.showDeleteEntry();
        // Deletion is deferred because this runs inside the window's own signal; an immediate
        // delete would destroy the sender while it is still emitting.
        window->deleteLater();
    });
    window->show();
}

void HorizonWindows::projectReplaced()
{
    // The window's working copy belongs to the project that was open: it is dropped, never stored into
    // the project opened since.
    if (building_)
        building_->reject();
}

void HorizonWindows::deleteBuildingHorizon()
{
    // A declined question leaves the horizon as it was and runs neither callback.
    if (!DeleteBuildingHorizon(c_.horizon(1), c_.prompt, c_.texts))
        return;
    if (c_.showDeleteEntry)
        c_.showDeleteEntry();
    if (c_.deleted)
        c_.deleted();
}

void registerHorizonEntries(WindowOpeners& openers, std::function<void()> open, std::function<void()> remove)
{
    openers.addMenuEntry({{QStringLiteral("MNUBuilding"), 74, QString()},
                          {QStringLiteral("MNUEdit_sun"), horizon_text::MenuHorizon, QString()}},
                         std::move(open));
    openers.addMenuEntry({{QStringLiteral("MNUBuilding"), 74, QString()},
                          {QStringLiteral("MNUEdit_sunDelete"), horizon_text::MenuDeleteHorizon, QString()}},
                         std::move(remove));
}

void registerHorizonWindows(WindowOpeners& openers, HorizonWindows& windows)
{
    // Both lambdas hold windows by reference, so it must live as long as the menu entries can be
    // chosen.
    registerHorizonEntries(openers, [&windows] { windows.open(1); }, [&windows] { windows.deleteBuildingHorizon(); });
}

bool DeleteBuildingHorizon(ShadingFactor& horizon, Prompt& prompt, const Texts& texts)
{
    if (prompt.message(texts.Strings(TextDeleteHorizon), Buttons::YesNo, Icon::Question, texts.Strings(TextDeleteTitle))
        != Answer::Yes)
        return false;
    horizon.Reset(texts);
    // Assigned after Reset, so the mode ends at 1 whatever Reset leaves there, and the next open()
    // shows HorizontalShadingW1.
    horizon.WorkingMode = 1;
    return true;
}

}  // namespace kr7
