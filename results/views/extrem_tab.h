// The bar-chart twin of the indoor extremes: the extreme-value panel and, for every indoor temperature
// from 20.0 °C to 29.9 °C, the hours per year above it, the night part at the bottom and the day part on
// top, with a read-out of the values under the pointer. Where holidays have settings of their own the
// chart shows one day type at a time.
#pragma once

#include "results/views/extreme_panel.h"

class QFrame;

namespace kr7 {

class PictureBox;

class ExtremTab : public ExtremePanelWindow {
public:
    explicit ExtremTab(ExtremeWindowContext context, QWidget* parent = nullptr);

    bool Form_Load();
    void activated() override;
    void DrawStaples();
    void TYpd_Click(int index);
    // The read-out at a point of the chart, in its scale (x: temperature − 20 °C, y: hours).
    void Staples_G_MouseMove(double x, double y);
    // Hours above the indoor temperature limit in the day part, for the chart's day type.
    std::int32_t hoursAbove(std::int16_t dayPart, float limit, std::int16_t dayType) const;

    bool DayTypeMode = false;
    std::int16_t SelectedDayType = 0;

protected:
    void panelChanged() override { DrawStaples(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PictureBox* Staples_G = nullptr;
    QFrame* MousePlace = nullptr;
    QLabel* WT_Text = nullptr;
    std::array<QLabel*, 5> Value{};
    std::array<QPushButton*, 2> TYpd{};
};

}  // namespace kr7
