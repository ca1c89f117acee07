// The key figures of the building's windows: the total window and facade areas, their ratio, and each
// facade's window area as a share of the building area. Read-only; it stores nothing.
#pragma once

#include <QDialog>

#include <array>

class QLineEdit;

namespace kr7 {

class Texts;

struct WindowKeyFigures {
    double windowArea = 0;   // m²
    double facadeArea = 0;   // m²
    // The window area in percent of the facade area as the two boxes show them, cut down to one decimal;
    // -1 without facade area.
    double ratio = -1;
    // South, east, west and north window area, then their sum, in percent of the building area.
    std::array<double, 5> shares{};
};

// windows and facades: south, east, west, north (m²); buildingArea in m². A building area of 0 gives
// very large but finite shares.
WindowKeyFigures KeyFiguresOf(const std::array<double, 4>& windows, const std::array<double, 4>& facades,
                              double buildingArea);

class InfoWin : public QDialog {
    Q_OBJECT
public:
    InfoWin(const WindowKeyFigures& figures, const Texts& texts, QWidget* parent = nullptr);

    QLineEdit* TotWinArea;
    QLineEdit* TotWallArea;
    QLineEdit* TotWinPart;
    std::array<QLineEdit*, 5> Text1{};
};

}  // namespace kr7
