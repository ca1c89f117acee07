// The common frame of the construction windows of the single parts (roof, storeys, doors): each edits
// the working copy of the open building-construction window, keeps that window disabled while it is
// open and enables it again however it closes (OK, Cancel, Escape or the title bar), and on OK tells it
// which part was confirmed.
#pragma once

#include "core/ui/number_fields.h"

#include <QDialog>

class QGridLayout;
class QPushButton;

namespace kr7 {

class Bygg_kon;
class Prompt;
class Texts;
struct ConstructionWorkingCopy;

// A button whose window comes in a later version: disabled, with the note as its tooltip (set again
// after each translation of the window).
QPushButton* ComesLaterButton(QWidget* parent, const QString& name, int textNumber, const Texts& texts);
// Puts the note back on the window's later buttons after a translation gave them their captions.
void RestoreComesLaterTips(QWidget& window, const Texts& texts);

class ConstructionPartWindow : public QDialog {
public:
    ConstructionPartWindow(Bygg_kon& owner, Prompt& prompt, const Texts& texts, const QString& name, int titleText);

    // Disables the construction window, translates and shows this one (not modal).
    void open() override;
    void done(int result) override;

protected:
    // OK: reports the part to the construction window (full name when the list is empty, otherwise
    // the short form), marks the input changed when asked, and closes.
    void confirm(const QString& fullName, const QString& shortForm, bool inputChanged);
    // The construction window's control of that name.
    template <typename W>
    W* ownerControl(const char* name) const;
    ConstructionWorkingCopy& copy() const;
    // The calculator button "Calc", when the construction window can start the calculator.
    QPushButton* calculatorButton();
    // An OK and a Cancel button side by side, OK being the default.
    QPushButton* addOkCancel(QGridLayout* grid, int row, int column, const char* okName, int okText,
                             const char* cancelName, int cancelText, bool withCalculator = true);

    Bygg_kon& owner_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
};

}  // namespace kr7

#include "input/construction/bygg_kon.h"

template <typename W>
W* kr7::ConstructionPartWindow::ownerControl(const char* name) const
{
    return owner_.findChild<W*>(QString::fromLatin1(name));
}
