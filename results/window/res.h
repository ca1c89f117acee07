// The results window: the two result-diagram pictures side by side and the views of the result sets.
// It is created once by the application object and lives in the main window's MDI area.
#pragma once

#include "core/ui/main_module.h"

#include <QWidget>

#include <cstdint>

class QPushButton;

namespace kr7 {

class PictureBox;

class Res : public QWidget, public ResultsWindowAccess {
    Q_OBJECT
public:
    explicit Res(QWidget* parent = nullptr);

    // The shared routines (diagram redraw, day type) this window calls; the window becomes their results
    // window and is translated. Set by the application object.
    void setMainModule(MainModule* module);

    // ResultsWindowAccess
    QWidget& widget() override { return *this; }
    PictureBox& Varak(int index) override;
    void ViewSystemSelect_Click() override;

    // Shows the diagrams of a day type (1 weekday, 2 holiday) and redraws them.
    void chooseDayType(std::int16_t dayType);

signals:
    // The energy-supply view was chosen.
    void systemViewSelected();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPictures();
    void redraw();

    MainModule* module_ = nullptr;
    PictureBox* varak_[2];
    QPushButton* viewSystemSelect_;
};

}  // namespace kr7
