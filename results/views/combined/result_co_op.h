// The combined-run results window: the figure table of the result set a combined run left (energies and
// powers of 16 quantities for the day part, the night part and the whole day), per m² or for the whole
// building of the combined floor area, in a chosen number format, with its help buttons, its copy and
// spreadsheet export and the menu of the combined-run mode. While it is shown the main window is hidden;
// closing it (OK, Cancel, the title bar or a new run) gives the main window back through Finish.
#pragma once

#include "core/ui/day_night_total.h"
#include "core/ui/form_translation.h"
#include "results/views/combined/figure_table.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QRadioButton;

namespace kr7 {

class NumberFields;
class ProgramSettings;
class Prompt;
class ResultatClass;
class Texts;

struct ResultCoOpContext {
    Prompt& prompt;
    const Texts& texts;
    // The number and unit options of the table live in the settings.
    ProgramSettings& settings;
    // The result set the table shows; null before any calculation.
    std::function<const ResultatClass*()> result;
    std::function<QString()> projectFile;
    std::function<double()> changeStamp;
    // The climate-control system type of the current day type.
    std::function<int()> systemType;
    // Non-zero when the design powers were set in the design-power window.
    std::function<bool()> dimPowerSet;
    std::function<QString()> yearWord;
    // The program's commands of the menu entries by name (MNUAbout, MNUEnd, MNUResultCoEnergy, ...); an
    // entry without one is disabled and says it comes later.
    std::map<QString, std::function<void()>> commands;
    // The program's part of Finish: the main window back, the first zone file opened. mode is "" or
    // "Batch.Show".
    std::function<void(const QString& mode)> finish;
    // The clipboard.
    std::function<void(const QString&)> copyText;
    // The area box gave the combined building a new floor area (m², above 0.001).
    std::function<void(float area)> totalAreaChanged;
};

class ResultCoOp : public QWidget, public DayNightTable, public LanguageFollower {
public:
    explicit ResultCoOp(ResultCoOpContext context, QWidget* parent = nullptr);
    ~ResultCoOp() override;

    void Form_Load();
    // Combined-run mode on (caption) and the window loaded.
    void Batch_Load();
    // Fills the whole table from the result set.
    void sett();
    // A language chosen while the window shows (from its own options entry): its row names, units and
    // headings are written again in it.
    void followLanguage() override;
    void set_rad(int rad, bool visible);
    void dataval_Click();
    void DigOption_Click(int index);
    // The combined building's floor area: the whole-building figures use it and the area box shows it.
    void setTotalArea(float area);
    float totalArea() const { return totalArea_; }
    // Closes the combined-run display: mode "" or "Batch.Show".
    void Finish(const QString& mode);
    void ask_Click(int index);
    void MNUCopy_Click();
    void MNUExport_Click();

    // DayNightTable
    std::int16_t NrOfDecimals() const override { return nrOfDecimals_; }
    void setResdag(std::int16_t row, const QString& text) override;
    void setResnatt(std::int16_t row, const QString& text) override;
    void setRestot(std::int16_t row, const QString& text) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* label(const QString& name) const;
    // The texts of row index i as the table shows them, for the copy and the export.
    ShownRow shownRow(int i);

    ResultCoOpContext c_;
    std::int16_t nrOfDecimals_ = 0;
    float totalArea_ = 0;
    bool loading_ = false;
    bool finishing_ = false;
    NumberFields* fields_ = nullptr;
    QMenuBar* menu_ = nullptr;
    QRadioButton* dataval0_ = nullptr;
    QRadioButton* dataval1_ = nullptr;
    QRadioButton* digOption_[3] = {};
    QLineEdit* nrOfDecimal_ = nullptr;
    QLineEdit* nrOfDigit_ = nullptr;
    QLineEdit* tArea_ = nullptr;
    QCheckBox* prefix_ = nullptr;
};

}  // namespace kr7
