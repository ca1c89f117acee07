// The small drawing beside the design temperatures: a year of hourly outdoor temperatures ("Timvärden")
// with its mean ("medel") and the levels the rows beside it give, from the highest temperature at the
// top to the lowest at the bottom. It shows no data of its own; the mean and its line are hidden where
// the rows beside it have no mean.
#pragma once

#include <QWidget>

namespace kr7 {

class Texts;

class ClimateSketch : public QWidget {
public:
    ClimateSketch(const Texts& texts, QWidget* parent = nullptr);

    void setMeanShown(bool shown);
    bool meanShown() const { return meanShown_; }

    QSize sizeHint() const override { return {150, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Texts& texts_;
    bool meanShown_ = true;
};

}  // namespace kr7
