// The solar-load distribution window: the share of the convective solar heat that warms the building in
// the day part, by radiation kind, season and latitude row, for one facade direction and one storage
// class at a time, and the storage of solar heat between days; beside them the day share of the earlier
// algorithm, the storage class recommended for the direction, the direction's seasonal solar sums and
// each direction's share of the sunlit window aperture. It edits working copies; only Ok puts them into
// the project and calculates once.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"
#include "model/project/sol_load_distribution.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kr7 {

class ProjectModel;
class Prompt;
class Texts;

struct SolLoadWindowContext {
    Prompt& prompt;
    const Texts& texts;
    ProjectModel& project;
    // The latitude of the current climate, degrees.
    std::function<float()> latitude;
    // The internal shading of a direction 0..5 in the last calculation.
    std::function<float(int direction)> internalShade;
    // The damped class hours and their mean outdoor temperature (class, day part 1..2), and the
    // radiation of a kind on a direction at an outdoor temperature, of the last calculation.
    std::function<float(int, int)> classHours;
    std::function<float(int, int)> classMeanTemp;
    std::function<float(int, int, float)> radiation;
    // The committed values went into the project: derive the day shares, close the construction
    // window, stamp, name the origin and calculate once.
    std::function<void()> committed;
};

class Sollastfordelning : public QDialog, public LanguageFollower {
public:
    explicit Sollastfordelning(SolLoadWindowContext context, QWidget* parent = nullptr);

    // Opens on working copies of the project's values.
    void Form_Load();
    void Ok_Click();
    void Cancel_Click();
    void Reset_Click();
    void LoadOld_Click();
    // Another project was opened or made while the window stood: an open window starts again on the
    // values of the project now open, so that its Ok never writes the closed project's table into it.
    void projectReplaced();
    // The guidance texts put together from language texts speak the language chosen now.
    void followLanguage() override;

    const SolLoadDistribution* workingCopy() const { return work_.get(); }
    int selectedDirection() const;
    int selectedClass() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void ShowSelectedDistribution();
    void StoreDistributionCell(int kind, int season, int row, const QString& text);
    // The marker beside the latitude rows at the climate's latitude, between two rows where it falls
    // between them.
    void placeLatitudeMarker();
    void showApertureShares();
    void showOriginalShare(int storageClass, int direction);

    SolLoadWindowContext c_;
    NumberFields fields_;
    std::unique_ptr<SolLoadDistribution> work_;
    bool showing_ = false;
    std::array<float, 6> aperture_{};

    std::array<QRadioButton*, 6> DirCho{};      // 1..5
    std::array<QLabel*, 6> DirInfo{};           // 1..5
    std::array<QRadioButton*, 4> StorageCho{};  // 0..3
    std::array<std::array<QLineEdit*, 10>, 4> cells_{};  // DataSX1, DataSX2, DataVX1, DataVX2
    std::array<QLabel*, 10> LatLabel{};
    QLabel* MyLat = nullptr;                    // the marker at the climate's latitude
    float latitude_ = 0;
    QGridLayout* grid_ = nullptr;
    std::array<QLabel*, 6> InSol{};
    QLabel* Infotext = nullptr;
    QLineEdit* SolarStorage = nullptr;
    QCheckBox* alldirsame = nullptr;
};

}  // namespace kr7
