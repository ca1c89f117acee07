// The print dialog `printview`, as far as the print routines need it: the progress panel `gholder`
// ("Utskrift pågår", "Sida nr" `nowpage` "av totalt" `totpage`, and the shapes `vier`(0..3): 0 and 1
// the bar of the steps of a page, 2 and 3 the bar of the pages), and the rule that activating the dialog
// turns preview mode off.
#pragma once

#include <QDialog>

#include <functional>

class QFrame;
class QLabel;

namespace kr7 {

class PrinterProp;
class Texts;

class PrintView : public QDialog {
    Q_OBJECT
public:
    // The dialog reads the print settings afresh through the getter at each activation.
    PrintView(std::function<PrinterProp&()> prints, QWidget* parent = nullptr);

    // The activation set-up: preview off, the progress panel over the whole dialog.
    void Form_Activate();

    QWidget* gholder = nullptr;
    QLabel* nowpage = nullptr;
    QLabel* totpage = nullptr;
    QFrame* vier[4] = {nullptr, nullptr, nullptr, nullptr};

protected:
    bool event(QEvent* e) override;

private:
    std::function<PrinterProp&()> prints_;
};

}  // namespace kr7
