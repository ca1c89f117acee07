// The input window of the attached unheated space, with the controls the space's record fills and
// reads back: per part (roof, south, east, west, north, toward the ground, toward the building) area,
// U-value, glass part, shading in summer and winter and temperature; per season column (day and night
// in winter and summer) the air flow and its temperature, the temperature limits, outdoor-air cooling
// and the internal loads. It works on the project's record itself: filled each time it opens, read on
// OK, which then recalculates the project. Its texts are the language texts of the chosen language.
// "Draw" stores the controls into the record as well and draws the space's balance against the outdoor
// temperature over the latest calculation's classes, with the year's heating and cooling.
//
// The case columns 1..3 follow column 0 while their "enabled" box is clear. A column whose values differ
// from column 0 opens with its box ticked, so opening the window and pressing OK keeps per-case values.
#pragma once

#include "core/ui/number_fields.h"
#include "model/envelope/attached_space_balance.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kr7 {

class BalancePicture;
class Prompt;
class Texts;

class ControlledArea : public QDialog {
public:
    // recalculate runs after OK has stored the record: the project's calculation and the result
    // diagrams.
    ControlledArea(envelope::ExternalBuildingPart& space, Prompt& prompt, const Texts& texts,
                   QWidget* parent = nullptr, std::function<void()> recalculate = {});

    // Fills the window from the record and shows it.
    void Show();
    void Load();
    // Stores the controls into the record (the OK handler).
    void ok();
    // The surface column last copied, -1 when none since the window was loaded.
    int CopiedColumn = -1;

    // What the balance diagram reads of the latest calculation; nothing before a calculation.
    using LastRun = std::function<std::optional<envelope::AttachedSpaceRun>()>;
    void setLastRun(LastRun lastRun) { lastRun_ = std::move(lastRun); }
    // Runs when OK or "Draw" changed a value of the record: the record is saved with the project.
    void setChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    // Stores the controls into the record and draws the balance diagram (the "Draw" button).
    void DrawEffekts_Click();

private:
    void activate();
    void caseColumnRule(int column);
    void copyRow(int row, int from);
    void setColumn(int column);
    void zeroColumn(int column);

    void addField(QLineEdit* box, int rowText, int columnText, double min, double max,
                  float (envelope::ExternalBuildingPart::*get)(int) const, int index);

    envelope::ExternalBuildingPart& space_;
    Prompt& prompt_;
    const Texts& texts_;
    NumberFields fields_;
    std::function<void()> recalculate_;
    LastRun lastRun_;
    std::function<void()> changed_;
    // Reads the window into the record and tells when a value changed.
    void readIntoRecord();
    BalancePicture* picture_ = nullptr;
    // The case rows' boxes by row and column, and the columns' "enabled" boxes (1..3).
    std::array<std::array<QLineEdit*, 4>, 9> caseBoxes_{};
    std::array<QCheckBox*, 4> Visil_{};
};

}  // namespace kr7
