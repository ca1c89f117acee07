// The print dialog `printview`, as far as the print routines need it: the progress panel `gholder`
// ("Utskrift pågår", "Sida nr" `nowpage` "av totalt" `totpage`, and the shapes `vier`(0..3): 0 and 1
// the bar of the steps of a page, 2 and 3 the bar of the pages), and the rule that activating the dialog
// turns preview mode off. A print that runs while the dialog is hidden may disable it and show the
// progress panel; showing the dialog makes it usable again.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;

namespace kr7 {

class PrinterProp;
class ProgramSettings;

class PrintView : public QDialog {
    Q_OBJECT
public:
    // Creating the dialog runs its activation set-up (it is loaded hidden and shown only when asked).
    explicit PrintView(ProgramSettings& settings, QWidget* parent = nullptr);

    // The activation set-up: the window's texts in the current language, preview off, the progress
    // panel placed over the whole dialog.
    void Form_Activate();

    QWidget* gholder = nullptr;
    QLabel* nowpage = nullptr;
    QLabel* totpage = nullptr;
    QFrame* vier[4] = {nullptr, nullptr, nullptr, nullptr};

protected:
    bool event(QEvent* e) override;

private:
    ProgramSettings& settings_;
};

}  // namespace kr7
