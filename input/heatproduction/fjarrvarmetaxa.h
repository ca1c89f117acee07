// The district-heating tariff window: the power levels, fixed fees, power fees and the three seasonal
// energy fees of the five power classes, the power calculation mode and the tariff's name, with tariff
// files and favourites. It edits a working copy of a unit's tariff: loading a file, a favourite or the
// standard changes only the copy, and OK stores the copy in the unit's tariff in one step. Opened from the
// results window (master "Res") an OK that changed the tariff calculates once.
#pragma once

#include "model/heatproduction/taxesystem_class.h"

#include <QDialog>

#include <array>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QRadioButton;

namespace kr7 {

class NumberFields;
class Prompt;
class Texts;

struct TariffWindowContext {
    Prompt& prompt;
    const Texts& texts;
    // The user's data folder that holds the favourites.
    std::function<QString()> favouritesFolder;
    // OK from the results window: calculate twice in succession, and stamp the project when the tariff
    // changed.
    std::function<void(bool changed)> recalculate;
};

class Fjarrvarmetaxa : public QDialog {
public:
    explicit Fjarrvarmetaxa(TariffWindowContext context, QWidget* parent = nullptr);
    ~Fjarrvarmetaxa() override;

    // Fills the window with a working copy of `tariff`, which OK replaces. master "Res": the results
    // window opened it, and a changed tariff is calculated on OK.
    void Edit(Taxesystem_Class& tariff, const QString& master);
    // The same for a tariff that OK looks up again (the unit may have gone meanwhile: nothing is then
    // stored).
    using TariffOf = std::function<Taxesystem_Class*()>;
    void Edit(TariffOf tariff, const QString& master);

    QString Master;
    // The tariff file that "Spara taxa" writes to; empty when there is none.
    QString FileName;

    // The working copy into the boxes, and the boxes into the working copy (false, with the refusal
    // shown, when a box holds no number in its range; nothing is then read).
    void DrawForm();
    bool ReadForm();

    void Ok_Click();
    void Avbryt_Click();
    void mnuLoad_Click();
    void Mnusave_Click();
    void MnusaveAs_Click();
    void Mnu_AddToFav_Click();
    void Mnu_DelFromFav_Click();
    void Mnu_Fav_Click(int n);

    const Taxesystem_Class& Working() const { return work_; }

private:
    void build();
    void drawFavourites();
    QString folder() const;
    // Writes what the window shows to path; false when a box is refused or the write fails.
    bool saveShown(const QString& path);

    TariffWindowContext c_;
    TariffOf target_;
    Taxesystem_Class work_;
    NumberFields* fields_ = nullptr;

    std::array<QLineEdit*, 6> EFFEKT_NIVÅ_{};
    std::array<QLineEdit*, 5> FAST_AVGIFT_{};
    std::array<QLineEdit*, 5> EFFEKT_AVGIFT_{};
    std::array<std::array<QLineEdit*, 5>, 3> ENERGI_{};  // winter, spring and autumn, summer
    std::array<QRadioButton*, 2> Effektavgiftberäkning_{};
    QLineEdit* Namn_ = nullptr;
    QAction* Mnusave_ = nullptr;
    QAction* Mnu_AddToFav_ = nullptr;
    QAction* Mnu_DelFromFav_ = nullptr;
    std::array<QAction*, 16> Mnu_Fav_{};
};

}  // namespace kr7
