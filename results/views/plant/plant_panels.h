// The pieces that the plant status view and its printed page share: the air-handling schematic with its
// temperatures and bars, and the box that tells what happens in a duct part.
#pragma once

#include "results/views/plant/plant_figures.h"

#include <QWidget>

#include <array>
#include <functional>

class QFrame;
class QLabel;

namespace kr7 {

class Texts;

// A frame rectangle with bars standing on its bottom edge; each bar's height is a share of the frame.
class PlantBars : public QWidget {
public:
    PlantBars(const QString& name, const QStringList& barNames, const QList<QColor>& colours, QWidget* parent);
    // Share 0..1 of the frame's height for bar i (a child named as the bar); the first bar lies in front.
    void setShare(int i, float share);
    float share(int i) const;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void place();
    QList<QFrame*> bars_;
    QList<float> shares_;
};

// Weather picture n (0 the warmest .. 9 the coldest).
QPixmap WeatherPicture(int n);

// A right-aligned label of a figure.
QLabel* PlantValueLabel(const QString& name, QWidget* parent);

// A text looked up as a key: the first letter in upper case, the rest in lower case.
QString KeyText(const Texts& texts, int n);

// The box of a duct part (`SeePart_Frame`): its name and its heating and loss lines.
class PartDetailBox : public QFrame {
public:
    PartDetailBox(const QString& name, const Texts& texts, QWidget* parent);
    void fill(const PlantPartDetail& detail);

private:
    const Texts& texts_;
    QLabel* title_ = nullptr;
    std::array<QLabel*, 3> heating_{};
    std::array<QLabel*, 3> losses_{};
};

// The air-handling unit and the room with the nine air temperatures, the weather pictures (on screen
// only), the cover of a plant without air treatment, and the six bars with their values.
class AirHandlingPanel : public QWidget {
public:
    // With the hot spots, pointing at a duct part calls `pointedAt` with the part's index 0..3.
    AirHandlingPanel(const Texts& texts, bool withWeather, QWidget* parent);

    void write(const PlantAirFigures& f);
    void showNoData();
    void setNoAirTreatment(bool covered);
    bool noAirTreatment() const;
    // Brings weather picture n (and its twin under the cover) to the front.
    void bringWeather(int n);
    QLabel* temperature(int i) const { return temps_[i]; }
    std::function<void(int)> pointedAt;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Texts& texts_;
    bool withWeather_;
    std::array<QLabel*, 20> weather_{};
    QFrame* cover_ = nullptr;
    std::array<QLabel*, 9> temps_{};
    std::array<QWidget*, 4> hotSpots_{};
    std::array<std::array<QLabel*, 2>, 6> values_{};
    std::array<QLabel*, 2> recovered_{};
    std::array<PlantBars*, 6> bars_{};
};

}  // namespace kr7
