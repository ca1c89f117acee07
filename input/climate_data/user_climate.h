// The window "Användarbaserat klimat": sets the outdoor temperature of the day part, the night part or
// both to one level, or raises every temperature below a level to it, for the real outdoor temperature,
// the smoothed (fictitious) ones or both, and shows the duration curves. It works on a copy of the
// climate tables; "Verkställ" stores the copy into the tables the calculation reads, so the next
// calculation uses it; "Lämna menyn" and closing the window leave the climate as it was. Reading the
// climate data again restores the climate as read. The curves can be kept in a climate pattern file and
// loaded from one into the window again.
#pragma once

#include "core/ui/binding.h"
#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "input/climate_data/climate_window_context.h"
#include "model/climate/climate_tables.h"
#include "model/climate/own_climate.h"

#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kr7 {

class CurvePicture;

class UserClimate : public QWidget, public LanguageFollower {
public:
    UserClimate(ClimateDataContext ctx, QWidget* parent = nullptr);

    // Draws the diagram of the chosen day parts and kinds.
    void Rita_kurva();
    // One curve: day part 1 or 2, kind 1 fictitious or 2 real.
    void DrawCurv(int part, int kind);
    // The level buttons, on every chosen pair.
    void DoOneLevel_Click();
    void DoOneLevelCold_Click();
    // The curves of the window from a climate pattern file, and into one.
    void load_Click();
    void store_Click();
    // The import and export panel: importing takes the chosen day part's curve of the chosen kind from a
    // climate pattern file, exporting writes every curve of the window to one. While the panel shows, the
    // period, diagram and lock frames wait; its OK and Cancel give them back.
    void ImpExp_Click(bool exporting);
    void ImpExportOk_Click();
    void ImpExportCancel_Click();
    // Stores the levels into the climate and closes the window.
    void Aktivate_Click();

    const ClimateTables& workingTables() const { return work_; }

    // The level list names its levels in the language chosen now.
    void followLanguage() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The chosen (day part, kind) pairs in the order day fictitious, day real, night fictitious, night real.
    std::vector<std::pair<int, int>> chosenPairs() const;
    void levelList();
    // The curve the diagram draws for day part `part` and kind `kind`.
    DurationCurve curveOf(int part, int kind) const;
    // A climate read since the window last looked (the window stays open beside the main window) is
    // taken as the window's curves, over what was loaded from a file and not stored; true when it was.
    bool followClimateInForce();
    // The hours and extremes of the climate in force as the window last took or wrote them.
    void noteClimateInForce();

    ClimateDataContext ctx_;
    NumberFields fields_;
    ClimateTables work_;
    double ymax_ = 0, ymin_ = 0;
    std::array<QRadioButton*, 3> period_{};
    std::array<QRadioButton*, 3> diagram_{};
    std::array<QRadioButton*, 4> mode_{};
    std::array<QWidget*, 4> modescreen_{};
    std::array<QRadioButton*, 2> autoscale_{};
    QLineEdit* oneLevelTemp_;
    QLineEdit* oneLevelColdTemp_;
    QLineEdit* text3_;
    QComboBox* nivanr_;
    QWidget* dontshowSelect2_;
    QLineEdit* maxv_;
    QLineEdit* minv_;
    CurvePicture* kurva_;
    QWidget* impExpPic_ = nullptr;
    QWidget* impExportChoice_ = nullptr;
    std::array<QRadioButton*, 4> impExportChois_{};
    std::array<QWidget*, 3> waitingFrames_{};
    bool exporting_ = false;
    // The class of the last lower limit set on each (day part 1..2, kind 1..2), until a level or a file
    // replaces that curve: the curve's lowest class is the limit's, also where the limit lies below every
    // hour and moved none.
    std::optional<int> lowerLimit_[3][3];
    Array<std::int16_t, 3> takenHours_;
    Array<float, 2> takenCurves_;
};

}  // namespace kr7
