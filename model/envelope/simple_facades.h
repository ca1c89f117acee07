// The four facades of the simple building input over the project's building values: each facade
// holds a simple facade record filled from the wall, window and door tables, shown in the facade
// window and taken back from it, with a choice per value group of taking another facade's values.
#pragma once

#include "model/envelope/wall_simple.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace kr7 {
class Texts;
}

namespace kr7::envelope {

struct BuildingValues;
class FormControls;
class Walls_Class;

class Wall_Class {
public:
    QString Name;
    Walls_Class* Mother = nullptr;
    std::int16_t SimpleData = 0;  // -1 when the facade is given by the simple input
    WallSimple_Class& Wall_Simple() { return wallSimple_; }

    // Fills the facade from row index - 1 of the building values.
    void SetFromOldData(Walls_Class& motherIn, int index, const BuildingValues& building);
    // Writes the record back into the same cells.
    void PutThisToOldData(Walls_Class& motherIn, int index, BuildingValues& building) const;
    void SetDataToForm(FormControls& form, int wallNr);
    void SetDataToForm_Simple(FormControls& form);
    void SetDataToForm_SimpleF(FormControls& form, bool setList);
    void SetDataToForm_SimpleW(FormControls& form, bool setList);
    void SetDataToForm_SimpleP(FormControls& form, bool setList);
    void SetDataToForm_Complex(FormControls&) {}
    void GetDataFromForm_Simple(FormControls& form, bool setList);
    void GetDataFromForm_SimpleF(FormControls& form, bool setList);
    void GetDataFromForm_SimpleW(FormControls& form, bool setList);
    void GetDataFromForm_SimpleP(FormControls& form, bool setList);

private:
    WallSimple_Class wallSimple_;
};

class Walls_Class {
public:
    // The language texts of the names of facades 1..4 (south, east, west, north).
    static constexpr int FacadeNameText = 3664;
    // The four facades south, east, west, north from the building values; their names from the texts
    // (in Swedish without them).
    explicit Walls_Class(const BuildingValues& building, const Texts* texts = nullptr);
    Walls_Class(const Walls_Class&) = delete;
    Walls_Class& operator=(const Walls_Class&) = delete;

    QString Name;
    std::int16_t SameAs_A = 0, SameAs_F = 0, SameAs_W = 0, SameAs_P = 0;

    Wall_Class& Wall(int index);
    void setWall(int index, std::unique_ptr<Wall_Class> wall);
    std::int16_t NrOfWall() const { return nrOfWall_; }
    void setNrOfWall(std::int16_t n) { nrOfWall_ = n; }
    float Get_IntertiaIndex(float) const { return 2.0f; }
    void SetDataToForm(FormControls& form, int wallNr);

private:
    std::array<std::unique_ptr<Wall_Class>, 4> walls_;
    std::int16_t nrOfWall_ = 4;
};

}  // namespace kr7::envelope
