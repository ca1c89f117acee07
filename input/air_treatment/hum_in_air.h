// The moisture handling window: an analysis of the drying of outdoor air in a cooling coil against the
// loaded climate's hours by outdoor temperature and moisture content. It shows the ratio of total to
// sensible cooling over the year, a psychrometric diagram with the climate's hours shaded in it, and the
// figures of one outdoor state typed in or clicked in the diagram. It reads the climate and stores
// nothing; OK and Cancel both close it.
#pragma once

#include "input/air_treatment/moisture.h"

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "input/air_treatment/air_diagram.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;

namespace kr7 {

struct ClimateTables;
class Prompt;
class Texts;

class HumInAir : public QWidget, public LanguageFollower {
public:
    // climate: the loaded climate's tables, whose hours by temperature and relative humidity it weighs.
    HumInAir(Prompt& prompt, const Texts& texts, std::function<const ClimateTables&()> climate, QWidget* parent = nullptr);

    // Takes the climate's hours as they are now, recalculates and shows the window.
    void Show();
    // One full recalculation and redraw from the boxes.
    void CalcAndDraw();
    // A click in the diagram at moisture content x and temperature y.
    void Diagram_MouseDown(double x, double y);

    // Another language chosen while the window is open: its figure lines are written again in it.
    void followLanguage() override;

    const MoistureResult& result() const { return result_; }
    AirDiagram& diagram() { return *Diagram_; }

private:
    void draw();
    void showFigures();

    const Texts& texts_;
    std::function<const ClimateTables&()> climate_;
    MoistureHoursTable hours_ = EmptyMoistureHours();
    MoistureResult result_;
    bool busy_ = false;
    QLineEdit* ReturnAirPortion_Text_ = nullptr;
    QLineEdit* SetPointTemp_1_Text_ = nullptr;
    QLineEdit* SetPointTemp_2_Text_ = nullptr;
    QLineEdit* InletAirTemp_Text_ = nullptr;
    QLineEdit* LookPointTemp_Text_ = nullptr;
    QLineEdit* LookPointFukt_Text_ = nullptr;
    QLabel* Label4_ = nullptr;
    std::array<QLabel*, 3> Label_{};   // Label_2..Label_4
    QLabel* Label7_ = nullptr;
    AirDiagram* Diagram_ = nullptr;
    NumberFields fields_;
};

}  // namespace kr7
