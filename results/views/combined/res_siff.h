// The net demand figures window: the 16 quantities of the figure table in one column, the powers above
// the energies, each with its day-part, night-part and whole-day figures per m² or for the whole
// building, and a panel with the building's net demand for heating and cooling. It copies its figures as
// text or as a table for a spreadsheet, prints the results page or its own picture. It shows the last
// calculation and changes nothing but the unit choice of the results.
#pragma once

#include "core/ui/day_night_total.h"
#include "core/ui/form_translation.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kr7 {

class ProgramSettings;
class Prompt;
class ResultatClass;
class Texts;

struct ResSiffContext {
    Prompt& prompt;
    const Texts& texts;
    // The unit choice of the results (ResPer_m2) lives in the settings.
    ProgramSettings& settings;
    // The result set shown; null before any calculation.
    std::function<const ResultatClass*()> result;
    std::function<QString()> projectFile;
    std::function<double()> changeStamp;
    // The climate-control system type and whether the yearly cooling factor is 1, of the current day type.
    std::function<int()> systemType;
    std::function<bool()> coolFactorIsOne;
    // The floor area the whole-building figures take (Kr_Totalyta).
    std::function<float()> totalArea;
    std::function<QString()> yearWord;
    // True while the results of a combined run are shown.
    std::function<bool()> combinedRunShown;
    std::function<void(const QString&)> copyText;
    // The results page on paper; the window's picture on a page (false when it could not be printed).
    std::function<void()> printResults;
    std::function<bool(const QImage&)> printImage;
    // Centres a window in the screen area (mode 0), and makes a window the one the Edit menu works on.
    std::function<void(std::int16_t, QWidget&)> PlaceForm;
    std::function<void(QWidget*)> SetCurrentForm;
};

class ResSiff : public QWidget, public DayNightTable, public LanguageFollower {
    Q_OBJECT
public:
    explicit ResSiff(ResSiffContext context, QWidget* parent = nullptr);

    // Translates, shows and fills the window.
    void Form_Load();
    // The caption and colour of the window: a combined run's results on yellow.
    void Form_Activate();
    // The row titles, the rows the system has, the unit choice, then the figures.
    void sett();
    // A language chosen while the window shows: its row names, units and headings are written again.
    void followLanguage() override;
    void set_rad(int rad, bool visible);
    // The unit labels and every figure; nothing while the unit sort "Kr" is chosen.
    void dataval_Click();
    void ask_Click(int index);
    // Shows or hides the net demand panel.
    void Command3_Click();
    // The figures as text, and as the table of a spreadsheet.
    void Command1_Click();
    void copyknapp_Click();
    QString clipboardText() const;
    QString spreadsheetText() const;
    void Command2_Click();
    void printa_Click();
    void OK_butt_Click();

    // DayNightTable: whole numbers, as the window has no number format of its own.
    std::int16_t NrOfDecimals() const override { return 0; }
    void setResdag(std::int16_t row, const QString& text) override;
    void setResnatt(std::int16_t row, const QString& text) override;
    void setRestot(std::int16_t row, const QString& text) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    QLabel* label(const QString& name) const;
    QString shown(const QString& name) const;

    ResSiffContext c_;
    bool loading_ = false;
    QRadioButton* dataval_[2] = {};
    QRadioButton* sortval_[2] = {};
    QCheckBox* prefix_ = nullptr;
    QFrame* b_netto = nullptr;
    QFrame* vsk = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
};

}  // namespace kr7
