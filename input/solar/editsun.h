// The solar curve editor: the nine parameters of the direct and the diffuse curve of each of the five
// surface directions, for the reflection case in use, with a preview of one curve. OK stores the fields
// into the climate's solar curves; "Lagra ändringarna på en fil" stores them, writes them with the
// climate data into a climate file and calculates. The fields are the working copy: the close box
// stores nothing.
#pragma once

#include "core/base/array.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

class QLineEdit;
class QRadioButton;

namespace kr7 {

class NumberFields;
class PictureBox;
class Prompt;
class Texts;

struct SunEditorContext {
    Prompt& prompt;
    const Texts& texts;
    // The climate's solar curves (case 1..3, type 1..2, direction 0..4, parameter -4..4).
    std::function<Array<float, 4>&()> curves;
    // The reflection case in use (1..3).
    std::function<std::int16_t()> sunCase;
    // The lowest and highest outdoor temperature with hours in the climate, °C.
    std::function<std::pair<float, float>()> climateRange;
    // Writes the climate file with the curves of the case in use; false (the user told why) when it
    // could not be written.
    std::function<bool(const QString& path)> saveClimateFile;
    // The curves changed in a climate file: calculate once.
    std::function<void()> recalculate;
};

class editsun : public QDialog {
public:
    explicit editsun(SunEditorContext context, QWidget* parent = nullptr);
    ~editsun() override;

    // Fills the fields from the table.
    void Form_Load();
    void vstr_Click(int index);
    void typ_Click();
    // 0 Nollställ, 3 OK, 4 Återställ; 1 and 2 do nothing.
    void Command3D1_Click(int index);
    void Command2_Click();

    // The fields' numbers for the preview: aviy the selected type's number (the sum with "Total"), avix
    // the number of type 1 with "Direkt" or "Total", else of type 2, avik the selected type's polynomial
    // at x. Row 0..8, direction 0..4; 0 for any other direction.
    float aviy(int row, int direction) const;
    float avix(int row, int direction) const;
    float avik(float x, int direction) const;

protected:
    // The preview is drawn at the size the picture has once shown.
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void fill();
    // The fields into the table; false (a field refused) stores nothing.
    bool store();
    void preview();
    float field(int type, int row, int direction) const;
    QLineEdit* box(int type, int row, int direction) const;

    SunEditorContext c_;
    // [type 0 direct / 1 diffuse][direction][row]
    std::array<std::array<std::array<QLineEdit*, 9>, 5>, 2> fields_{};
    std::array<QRadioButton*, 3> typ_{};
    std::array<QRadioButton*, 5> vstr_{};
    PictureBox* Picturex_ = nullptr;
    NumberFields* numbers_ = nullptr;
    int direction_ = 0;
    bool filling_ = false;
};

}  // namespace kr7
