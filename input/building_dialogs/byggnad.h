// The building window: the project's building category, its number of apartments (shown for
// dwellings only) and its climate zone of the building regulation. OK stores the three values in one
// step; Cancel and the title bar's close store nothing.
#pragma once

#include "core/ui/form_translation.h"
#include "core/ui/number_fields.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace kr7 {

class Prompt;
class Texts;

// The project values the window edits.
struct ByggnadValues {
    std::int16_t* category = nullptr;    // BuildingAdmin(0): 0..11
    std::int16_t* apartments = nullptr;  // BuildingAdmin(1)
    std::int16_t* zone = nullptr;        // BbrClimateZone: 0 unspecified, 1..3
    float* zoneFactor = nullptr;         // BbrLegacy(5): 2, 1, 0 for zones 1, 2, 3
};

class Byggnad : public QDialog, public LanguageFollower {
public:
    // values gives the open project's values at each opening; changed runs after OK has changed a
    // value (the project is changed).
    Byggnad(std::function<ByggnadValues()> values, Prompt& prompt, const Texts& texts,
            std::function<void()> changed = {}, QWidget* parent = nullptr);

    // Fills the window from the project and shows it (not modal).
    void Show();
    void Load();
    void ok();
    // A language chosen while the window is open: the lists' entries in it, the choices kept.
    void followLanguage() override;

private:
    void categoryStep();
    void nameEntries();

    std::function<ByggnadValues()> valuesOf_;
    ByggnadValues values_;
    std::function<void()> changed_;
    const Texts& texts_;
    NumberFields fields_;
    QComboBox* TypAvByggnad_;
    QComboBox* BBRKlimatZon_;
    QLineEdit* AntLgt_;
    QLabel* AntLgt_Label_;
};

}  // namespace kr7
