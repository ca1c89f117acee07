// The building reset window (TotalAnalys_Reset): after a total analysis, which building the program holds
// from now on: the building as it was before the analysis ("Orginal"), the building with every
// implemented measure ("Åtgärdad byggnad") or with the measures ticked in a list ("Delåtgärdad
// byggnad", the first forty). "Orginal" and the list start from the stored building before the
// analysis; "Åtgärdad byggnad" applies the implemented measures to the building the program holds.
// The chosen building is calculated; the window then closes. Closing it from its title bar leaves the project as it is.
//
// Controls (objectName): Label1, ValAvByggnadDo_0, ValAvByggnadDo_1, ValAvByggnadDo_2, AllaÅtgärder
// (the panel) with Åtg_<i> (measure i + 1), Ok and Cancel.
#pragma once

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QPushButton;
class QWidget;

namespace kr7 {

class Texts;
class TotalAnalysClass;

struct TotalResetContext {
    const Texts& texts;
    // Puts the stored building of case `caseIndex` (-1 the building as entered) into the project,
    // applies `measures` to it in order and calculates it once; `origin` names the way in the run's
    // backup. False when the case could not be read (the project then stays as it was).
    std::function<bool(int caseIndex, const std::vector<int>& measures, const QString& origin)> load;
    // Applies `measures` in order to the building as the project holds it now, loading nothing first,
    // and calculates it; false when it could not be done (the project then stays as it was).
    std::function<bool(const std::vector<int>& measures, const QString& origin)> apply;
};

class TotalAnalys_Reset : public QDialog {
    Q_OBJECT
public:
    // The measures that can be chosen one by one for a partly treated building: numbers 1..40.
    static constexpr int MaxChosenMeasures = 40;

    TotalAnalys_Reset(TotalResetContext context, QWidget* parent = nullptr);
    // Shows the choices for the analysis; "Åtgärdad byggnad" only when a step was implemented.
    void Form_Load(const TotalAnalysClass& analysis);

    void ValAvByggnadDo_Click(int index);
    void Ok_Click();

private:
    void showPanel(bool on);

    TotalResetContext c_;
    const TotalAnalysClass* analysis_ = nullptr;
    QPushButton* choice_[3] = {};
    QWidget* panel_ = nullptr;
    QWidget* list_ = nullptr;
    std::vector<QCheckBox*> ticks_;
};

}  // namespace kr7
