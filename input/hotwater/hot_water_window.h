// What the hot-water window and the normalised hot-water window share: their copy of the project's
// hot-water data, the services they are given, the reading and formatting of their boxes, the sizing
// methods, the day/night picture, the help texts, the right-click panel and the closing that applies
// the values and recalculates.
#pragma once

#include "input/hotwater/hot_water_window_hooks.h"

#include "model/hotwater/hot_water_environment.h"
#include "model/hotwater/hot_water_project.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QFrame;

namespace kr7 {

class HotWaterPicture;
class Prompt;
class Texts;

// The parameters (qm, Qm, a, Fi) of the sizing methods 0..4.
inline constexpr float DimMethodParameters[5][4] = {
    {0.2f, 0.2f, 3.1f, 0.015f}, {0.15f, 0.2f, 3.1f, 0.015f}, {0.08f, 0.25f, 3.1f, 0.015f},
    {0.07f, 0.3f, 3.1f, 0.015f}, {0.15f, 0.27f, 3.1f, 0.015f}};

// Draws the split of the hot-water use over the day: the day hours (8 to 18) against the night hours,
// from the day's and the night's shares in percent.
void DrawDaySplit(HotWaterPicture& picture, double dayShare, double nightShare);

// The hot-water windows' closing after their values are stored: the project is marked as changed, the
// window closes with OK, the cause is named and the calculation runs `calculations` times.
void FinishHotWaterApply(QDialog& window, const HotWaterWindowHooks& hooks, const QString& cause, int calculations);

class HotWaterInputWindow : public QDialog {
    Q_OBJECT
public:
    template <typename T> T* control(const QString& name) const { return findChild<T*>(name); }

protected:
    HotWaterInputWindow(HotWaterProject project, const HotWaterEnvironment& env, const Texts& texts, Prompt& prompt,
                        HotWaterWindowHooks hooks, QString yearWord, QWidget* parent);

    double num(const QString& text) const;
    QString fmt(double value, const char* pattern) const;
    QString tx(int n) const;

    // The sizing methods' names, none chosen.
    void fillDimMethods(QComboBox& box) const;
    // The help text of the help button `index` (0 power, 1 energy, 2 the rest), shown as information.
    void showHelp(int index);
    // The panel a right click opens: go on, close without saving, save and close (runs `save`).
    void buildRightClickPanel(std::function<void()> save);
    void mousePressEvent(QMouseEvent* event) override;

    HotWaterProject project_;
    const HotWaterEnvironment& env_;
    const Texts& texts_;
    Prompt& prompt_;
    HotWaterWindowHooks hooks_;
    QString yearWord_;
    QFrame* RithButton = nullptr;
};

}  // namespace kr7
