// The working copy of the building envelope that the building-construction window and the construction
// windows of the single parts edit while the construction window is open. It is taken from the project
// when the window opens; the project itself stays untouched until the window's OK, which checks the whole
// copy first and then stores all of it in one step. Cancel simply drops the copy.
#pragma once

#include "core/base/array.h"
#include "model/envelope/building_sheild.h"
#include "model/envelope/building_values.h"
#include "model/envelope/um_class.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace kr7 {

class ProjectModel;
class Texts;

struct ConstructionWorkingCopy {
    using Integer = std::int16_t;

    explicit ConstructionWorkingCopy(const Texts* texts = nullptr) : LocalCooldbrige(texts) {}
    ConstructionWorkingCopy(const ConstructionWorkingCopy&) = delete;
    ConstructionWorkingCopy& operator=(const ConstructionWorkingCopy&) = delete;

    // Facades, windows, roof, ground slab and doors (the tables the average U-value record reads too).
    envelope::BuildingEditValues edit;
    Array<Integer, 1> Kr_PortFlagEdit{{0, 3}};
    Array<Integer, 1> Bl_WallEdit{{0, 3}};
    Array<Integer, 1> Bl_WindowEdit{{0, 3}};
    Array<Integer, 1> Bl_AvskuggningEdit{{0, 3}};
    // 0 floor area per storey, 1 internal heaviness, 2 storeys below ground, 3 storeys above ground.
    Array<float, 1> Kr_FloorEdit{{0, 4}};
    Array<float, 1> Kr_CellarWallEdit{{0, 3}};
    // Solar protection: standard type per window group 0..4 and the two steps of each group.
    Array<float, 1> Kr_ShadeStandardEdit{{0, 4}};
    Array<float, 2> Kr_ShadeOnTempEdit{{-1, 4}, {0, 1}};
    Array<float, 2> Kr_ShadeFaktorDirEdit{{-1, 4}, {0, 1}};
    Array<float, 2> Kr_ShadeFaktorDiffEdit{{-1, 4}, {0, 1}};
    Integer Kr_ShadeSameEdit = 0;
    Integer Kr_ShadeFacadeSelEdit = 0;
    float Kr_WallalfaEdit = 0, Kr_FlooralfaEdit = 0, Kr_RoofalfaEdit = 0, Kr_BasealfaEdit = 0;
    float Kr_WalldeepEdit = 0, Kr_WallsunheatEdit = 0, Kr_RoofdeepEdit = 0, Kr_RoofsunheatEdit = 0;
    float Kr_BaseFloor_AirInfluenceEdit = 0;
    Integer Bl_BaseAreaEdit = 0, Pl_NoSimpEdit = 0, Pv_SimpValEdit = 0;
    float Lv_InternalShadeEdit = 0;
    Integer Kv_VstreckTypEdit = 2;         // glass-reflection variant of the solar curves, 1..3
    Integer Lv_InternalMassModeEdit = 0;   // 0 heavy, 1 medium, 2 light, 3 own time constant
    Integer Lv_InternalMassHoursEdit = 0;
    // The average U-value record with its thermal bridges and the envelope aggregate.
    envelope::UmClass LocalCooldbrige;
    envelope::BuildingSheild_Class LocalBuildingSheild;

    // The values of the whole building that the window's own fields edit.
    float Kr_TotalytaEdit = 0;
    float Kr_VOLYMEdit = 0;
    Integer Bl_VolChangeEdit = 0;          // -1: the volume is the user's own, else room height x area
    float ByggnadsVinkelEdit = 0;
    float Kr_LeakingEdit = 0;              // air changes per hour without temperature difference
    float Kr_Leaking2Edit = 0;             // and at a difference of 20 K
    float Kv_MarkReflektionEdit = 0;
    float StoreCapacityEdit = 0;           // the typed heat capacity of the internal mass
    Integer Bl_VindEdit = 0;
    Integer AreaPerPlaneModeEdit = 0;
    Array<Integer, 1> Pl_stdkompEdit{{0, 4}};

    // Takes every value from the project (the project's records are read, not changed).
    void load(ProjectModel& project);

    // Why the copy cannot be stored.
    enum class Refusal {
        None,
        NoEnvelope,          // roof and facades together below 0.1 m²
        NegativeReflection,  // ground reflection factor below 0
        NoTotalArea,         // total floor area 0
        BadAngle,            // orientation more than 45° either way
    };
    Refusal check() const;
    // Roof and facade areas together, m² (the figure of the NoEnvelope message).
    float envelopeArea() const;
    // Roof windows larger than the roof, or windows and doors larger than a facade.
    bool openingsExceedParts() const;

    // Stores the copy into the project in one step; call only after check() gave None. A value that
    // another window changed in the project meanwhile and that was left as it was loaded in the copy
    // is not written over: the newer value stays.
    void store(ProjectModel& project);

private:
    // The project and the copy as they were at load: each pair's two values in the pairs' order, the
    // values derived at load and the envelope aggregate's stored bytes.
    struct Loaded {
        struct Pair {
            double project = 0, copy = 0;
        };
        std::vector<Pair> values;
        float ByggnadsVinkel = 0, ByggnadsVinkelEdit = 0;
        float Lv_MaxStoreEffekt = 0, StoreCapacityEdit = 0;
        QByteArray sheild;
    };
    Loaded loaded_;
};

}  // namespace kr7
