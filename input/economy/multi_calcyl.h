// The comparison of alternatives: up to five alternatives (columns A..E) side by side by investment,
// energy, prices, real price changes, yearly costs, present values, differences to the reference column
// and payback time, with a stacked-bar chart. The window works on its own copy (Calk) of the program's
// comparison; every accepted cell recalculates the copy and shows it again; OK copies it back, Avbryt and
// the close box drop it. The options panel ("Egenskaper") sets the equal columns, the chart, where data
// are fetched from and the number of alternatives.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "economy/multi_calkyl.h"
#include "economy/multi_fetch.h"

#include <QWidget>

#include <array>
#include <utility>
#include <vector>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QTimer;

namespace kr7 {

class PrintEngine;
class ProgramSettings;
class Prompt;
class Texts;
struct MultiPrintPage;
struct SheetHeaderSource;

struct MultiCalcylContext {
    Prompt& prompt;
    const Texts& texts;
    ProgramSettings& settings;
    MultiCalkyl& GlobalMultiCalkyl;
    // After OK has copied the comparison back: the program's economy refreshes.
    std::function<void()> accepted;
    // The last building calculation for "Ange data"; none before the first.
    std::function<std::optional<MultiFetchSource>()> fetchSource;
    // The print of the comparison: the program's print engine and the sheet header's source.
    PrintEngine* printEngine = nullptr;
    std::function<SheetHeaderSource()> header;
};

class MultiCalcyl : public QWidget, public LanguageFollower {
    Q_OBJECT
public:
    explicit MultiCalcyl(MultiCalcylContext context, QWidget* parent = nullptr);

    // Opens on a fresh copy of the program's comparison.
    void Form_Load();
    void Ok_Click();
    void cancel_Click();
    // Shows the copy in the table and the chart (and copies shared and equal values into it).
    void SetForm();
    void MnuEgenskaper_Click();
    void OptionOk_Click();
    void OptionCancel_Click();
    // The central prices changed in the price window while this window was open.
    void CentralPricesChanged();
    // "Ange data" of column c: the column takes the last building calculation.
    void SetData_Click(int c);
    // The help text of "?" button `index` in the help panel.
    void Help_Click(int index);
    // "Skriv ut": prints the table and the chart as the window shows them.
    void MNUFilePrint_Click();
    // The printed page: the texts of the columns in use and of the unit labels, and the chart.
    MultiPrintPage printPage() const;

    MultiCalkyl& Calk() { return Calk_; }
    // After a change of language the captions composed in code (the reference column's heading, the
    // difference headings, the units, the chart's series) are composed again in the new language.
    void followLanguage() override;
    std::int16_t GraphView = 1;
    std::int16_t ChangeCentralEnergyPrice = 0;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Member = MultiCalkyl::Column MultiCalkyl::*;
    QLineEdit* cell(const QString& name, int column);
    QLabel* result(const QString& name, int column);
    QLabel* caption(const QString& name, int text);
    void buildTable(QGridLayout* g);
    QWidget* buildOptions();
    void addNumberCell(QGridLayout* g, int row, const char* name, Member member, int nameText, double min, double max);
    void recalc();
    void setUnitCaptions();
    QString number(float v) const;
    QWidget* find(const QString& name) const;
    void setShown(const QString& name, bool visible);
    // The five descriptions as typed become the comparison's; the table and the chart show them.
    void takeDescriptions();
    // Sizes the window to the columns in use and the chart when either changed.
    void fitWidth();
    std::pair<int, bool> shownShape_{0, false};

    MultiCalcylContext c_;
    NumberFields fields_;
    MultiCalkyl Calk_;
    bool filling_ = false;
    // Started by typing in a description: a second later the descriptions are taken.
    QTimer* Descripttimer = nullptr;
    // Each number cell and what Enter in it does.
    std::vector<std::pair<QLineEdit*, std::function<void(bool recalculate)>>> accepters_;
    QFrame* HelpView = nullptr;
    QFrame* Minihelp = nullptr;
    QPlainTextEdit* HelpViewText = nullptr;
    // The help text the panel holds, composed by the program (-1: none, or the user has edited it).
    int helpShown_ = -1;
    QString helpText(int index, bool& keep) const;
    // Shows the help of the button `index` in the panel, unless it keeps the text shown.
    void showHelp(int index);
    // The language's description of an alternative not yet described, as the comparison was given it.
    QString startDescription_;
    // The energies of each column before a yearly cost was typed in its place: heat, electricity, cooling.
    std::array<std::array<float, 3>, 6> BackEnergy{};
    QPushButton* helpButton(QWidget* parent, int index);
    // The central heat price and shared-prices switch a fetch changed, stored with OK.
    MultiFetchSettings pendingSettings_;
    std::int16_t costSame() const;
    QStackedWidget* pages_ = nullptr;
    QWidget* table_ = nullptr;
    QWidget* options_ = nullptr;
    QLabel* chart_ = nullptr;
    QMenu* MnuFile = nullptr;
    std::array<QCheckBox*, 4> equal_{};  // EqualRent, EqualPeriod, EqualRealPriceAlternation, EqualEnergyprice
    std::array<QRadioButton*, 4> DiagraphOption{};
    std::array<QRadioButton*, 2> FetchShoice{};
    std::array<QRadioButton*, 2> AnalyseType{};
    QComboBox* NrOfSim = nullptr;
    QLabel* NrOfSimDescr = nullptr;
};

}  // namespace kr7
