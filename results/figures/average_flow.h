// The average air flows of the latest calculation: weekdays, weekends and holidays and the mean over the
// week, each for the daytime, the night-time and the whole day, for the kind of average chosen in the
// list. The window only shows the calculation's table; it computes and changes nothing.
#pragma once

#include "model/results/average_flows.h"

#include <QDialog>

class QLabel;
class QListWidget;

namespace kr7 {

class Texts;

class AverageFlow : public QDialog {
    Q_OBJECT
public:
    // table: l/s per m² by averaging kind 0..5, day part 0..2 and day kind 0..2; read at each choice.
    AverageFlow(const AverageFlowTable& table, const Texts& texts, QWidget* parent = nullptr);

    // Fills the nine values for averaging kind t.
    void fill(int t);

private:
    const AverageFlowTable& table_;
    QListWidget* list_ = nullptr;
    QLabel* values_[9] = {};
};

}  // namespace kr7
