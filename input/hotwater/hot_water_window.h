// What the hot-water window and the normalised hot-water window share: their copy of the project's
// hot-water data, the services they are given, the reading and formatting of their boxes, the sizing
// methods, the day/night picture, the help texts, the right-click panel and the closing that applies
// the values and recalculates.
#pragma once

#include "input/hotwater/hot_water_window_hooks.h"

#include "model/hotwater/hot_water_environment.h"
#include "model/hotwater/hot_water_project.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QComboBox;
class QFrame;
class QGridLayout;
class QLineEdit;

namespace kr7 {

class HotWaterPicture;
class NumberFields;
class Prompt;
class Texts;

// Draws the split of the hot-water use over the day: the day hours (8 to 18) against the night hours,
// from the day's and the night's shares in percent.
void DrawDaySplit(HotWaterPicture& picture, double dayShare, double nightShare);

// The hot-water windows' closing after their values are stored: the project is marked as changed, the
// window closes with OK, the cause is named and the calculation runs `calculations` times.
void FinishHotWaterApply(QDialog& window, const HotWaterWindowHooks& hooks, const QString& cause, int calculations);

class HotWaterInputWindow : public QDialog {
    Q_OBJECT
public:
    template <typename T> T* control(const QString& name) const { return findChild<T*>(name); }

protected:
    HotWaterInputWindow(HotWaterProject project, const HotWaterEnvironment& env, const Texts& texts, Prompt& prompt,
                        HotWaterWindowHooks hooks, QString yearWord, QWidget* parent);

    double num(const QString& text) const;
    QString fmt(double value, const char* pattern) const;
    QString tx(int n) const;

    // The sizing methods' names, none chosen.
    void fillDimMethods(QComboBox& box) const;
    // The sizing method a use profile holds (its DimType), as an index of the method list.
    static std::int16_t StoredDimMethod(std::int16_t dimType);
    // Runs when the chosen sizing method changes.
    virtual void DimMetod_Click() = 0;
    // Takes the method chosen in DimMetod: refused with its message where it does not fit the building
    // type (method 0 is not for dwellings, the others only for dwellings); methods 0..4 fill in and lock
    // their parameters (qm, Qm, a, Fi), method 5 opens them with the values of `own`. `mark` shows a box
    // as locked (true) or open; it may be empty.
    void chooseDimMethod(bool dwelling, bool other, const QVV_Class& own);
    // Selects the method in force for the building type: the dwellings' own choice, else method 0.
    void selectDimMethodFor(bool dwelling);
    // While a type is chosen that keeps the method list's index: the method's guards do not run.
    bool sameIndex_ = false;
    // The help text of the help button `index` (0 power, 1 energy, 2 the rest), shown as information.
    void showHelp(int index);
    // The panel a right click opens: go on, close without saving, save and close (runs `save`).
    void buildRightClickPanel(std::function<void()> save);
    // The caption and unit rows of the sizing parameters on the detail panel, from `row` down, with the
    // cold- and hot-water temperatures first when `temperatures`; returns the next free row.
    int addDetailRows(QWidget& panel, QGridLayout& layout, int row, bool temperatures);
    // The yearly-energy calculator panel `WizardVV`: seven boxes `HelpTT` with their captions and units,
    // `change` run when box i changes, `ok` on its OK; its inputs (apartments, water per apartment,
    // hot-water share) are checked in `inputs`, the boxes it derives in `derived`.
    QFrame* buildCalculator(QLineEdit* (&HelpTT)[7], std::function<void(int)> change, std::function<void()> ok,
                            NumberFields& inputs, NumberFields& derived);
    // Gives the panels' texts (calculator rows, right-click panel) their built-in wording where the
    // loaded language file lacks them; runs before the window translates itself.
    void registerPanelTexts() const;
    // Gives a window that scrolls as one page the size its page needs, as far as a 1366 x 768 screen
    // allows; beyond that the page scrolls.
    void fitToContent();
    // The window's own OK and Cancel stand below the scrolling page, always in view.
    void keepButtonsInView(const QList<QWidget*>& buttons);
    void mousePressEvent(QMouseEvent* event) override;

    HotWaterProject project_;
    const HotWaterEnvironment& env_;
    const Texts& texts_;
    Prompt& prompt_;
    HotWaterWindowHooks hooks_;
    QString yearWord_;
    QFrame* RithButton = nullptr;
    QComboBox* DimMetod = nullptr;
    std::int16_t DimMethodIndex = 0;
    std::int16_t DwellingDimIndex = 0;
};

}  // namespace kr7
