/*
 * Moves the envelope values between the project and the copy being edited, and merges them back
 * without losing changes made elsewhere. One list of value pairs drives three walks: load fills
 * the copy, load then records both sides, and store compares against that record by position. The
 * building angle, the heat storage capacity, the envelope aggregate and the U-value record are
 * handled outside the list. check has to pass before store, which relies on an accepted angle.
 */
#include "model/project/construction_working_copy.h"

#include "core/files/binary_file.h"
#include "model/envelope/construction_rules.h"
#include "model/project/project_model.h"

#include <QBuffer>

#include <cstdlib>
#include <type_traits>

namespace kr7 {

namespace {

// Every pair of a project value and its working copy, in one fixed order, handed to pair(project,
// copy): loading, the record of what was loaded and storing all walk the same list, so that what is
// loaded is exactly what is stored.
template <typename Project, typename Copy, typename Pair>
void pairs(Project& p, Copy& c, Pair move)
{
    // A pair's position in this walk is its key in loaded_.values. Conditions here may therefore
    // depend on the loop indices but not on the data, or store would compare a value with another
    // pair's record.
    envelope::BuildingValues& b = p.building;
    ProjectBuilding& k = p.kr;
    envelope::BuildingEditValues& e = c.edit;
    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j <= 3; ++j) {
            move(b.Kr_Wall(i, j), e.Kr_WallEdit(i, j));
            move(b.Kr_Window(i, j), e.Kr_WindowEdit(i, j));
        }
        move(b.Kr_PortArea(i), e.Kr_PortAreaEdit(i));
        move(b.Kr_PortUVal(i), e.Kr_PortUValEdit(i));
        move(b.Kr_PortFlag(i), c.Kr_PortFlagEdit(i));
        // The project keeps the facade-input kinds of three facades only.
        if (i <= 2)
            move(b.Bl_Wall(i), c.Bl_WallEdit(i));
        move(b.Bl_Window(i), c.Bl_WindowEdit(i));
        move(b.Bl_Avskuggning(i), c.Bl_AvskuggningEdit(i));
        // Kr_FloorEdit also has an element 4, which has no pair and so is neither loaded nor
        // stored.
        move(b.Kr_Floor(i), c.Kr_FloorEdit(i));
        move(k.Kr_CellarWall(i), c.Kr_CellarWallEdit(i));
    }
    for (int i = 0; i <= 4; ++i)
        move(b.Kr_Base(i), e.Kr_BaseEdit(i));
    for (int i = 0; i <= 8; ++i)
        move(b.Kr_Roof(i), e.Kr_RoofEdit(i));
    for (int i = 0; i <= 4; ++i) {
        move(k.Kr_ShadeStandard(i), c.Kr_ShadeStandardEdit(i));
        // The copy's step tables begin at row -1; that row has no pair, so only groups 0 to 4
        // travel.
        for (int s = 0; s <= 1; ++s) {
            move(b.Kr_ShadeOnTemp(i, s), c.Kr_ShadeOnTempEdit(i, s));
            move(b.Kr_ShadeFaktorDir(i, s), c.Kr_ShadeFaktorDirEdit(i, s));
            move(b.Kr_ShadeFaktorDiff(i, s), c.Kr_ShadeFaktorDiffEdit(i, s));
        }
    }
    move(k.Kr_ShadeSame, c.Kr_ShadeSameEdit);
    move(k.Kr_ShadeFacadeSel, c.Kr_ShadeFacadeSelEdit);
    move(k.Kr_Wallalfa, c.Kr_WallalfaEdit);
    move(k.Kr_Flooralfa, c.Kr_FlooralfaEdit);
    move(k.Kr_Roofalfa, c.Kr_RoofalfaEdit);
    move(k.Kr_Basealfa, c.Kr_BasealfaEdit);
    move(k.Kr_Walldeep, c.Kr_WalldeepEdit);
    move(k.Kr_Wallsunheat, c.Kr_WallsunheatEdit);
    move(k.Kr_Roofdeep, c.Kr_RoofdeepEdit);
    move(k.Kr_Roofsunheat, c.Kr_RoofsunheatEdit);
    move(k.Kr_BaseFloor_AirInfluence, c.Kr_BaseFloor_AirInfluenceEdit);
    move(k.Bl_BaseArea, c.Bl_BaseAreaEdit);
    move(k.Pl_NoSimp, c.Pl_NoSimpEdit);
    move(k.Pv_SimpVal, c.Pv_SimpValEdit);
    move(b.Lv_InternalShade, c.Lv_InternalShadeEdit);
    move(p.kv.Kv_VstreckTyp, c.Kv_VstreckTypEdit);
    move(k.Lv_InternalMassMode, c.Lv_InternalMassModeEdit);
    move(k.Lv_InternalMassHours, c.Lv_InternalMassHoursEdit);
    move(b.Kr_Totalyta, c.Kr_TotalytaEdit);
    move(b.Kr_VOLYM, c.Kr_VOLYMEdit);
    move(k.Bl_VolChange, c.Bl_VolChangeEdit);
    move(b.Kr_Leaking, c.Kr_LeakingEdit);
    move(b.Kr_Leaking2, c.Kr_Leaking2Edit);
    move(k.Kv_MarkReflektion, c.Kv_MarkReflektionEdit);
    move(k.Bl_Vind, c.Bl_VindEdit);
    move(k.AreaPerPlaneMode, c.AreaPerPlaneModeEdit);
    for (int i = 0; i <= 4; ++i)
        move(k.Pl_stdkomp(i), c.Pl_stdkompEdit(i));
}

// Serves as a fingerprint for change detection: two aggregates count as equal when Save writes the
// same bytes for both, so a difference that is not filed goes unnoticed.
QByteArray SheildBytes(const envelope::BuildingSheild_Class& sheild)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile file(&buffer);
    sheild.Save(file);
    return bytes;
}

}  // namespace

void ConstructionWorkingCopy::load(ProjectModel& project)
{
    // Inside the lambda, project is the single value of a pair and hides the model of the same
    // name. The cast is to the copy's type, which may differ from the project's.
    pairs(project, *this, [](auto& project, auto& copy) {
        copy = static_cast<std::remove_reference_t<decltype(copy)>>(project);
    });
    // The copy of the standard-values flags and of the shading kinds holds their sizes only.
    for (int i = 0; i <= 4; ++i)
        Pl_stdkompEdit(i) = static_cast<Integer>(std::abs(Pl_stdkompEdit(i)));
    for (int i = 0; i <= 3; ++i)
        Bl_AvskuggningEdit(i) = static_cast<Integer>(std::abs(Bl_AvskuggningEdit(i)));
    // These two stay out of the pair list because a plain cast does not serve both ways: the angle
    // is converted here and again in store, and the capacity is worked out from three inputs in
    // store.
    ByggnadsVinkelEdit = envelope::ShownBuildingAngle(project.envelope.omgivning.ByggnadsVinkel);
    StoreCapacityEdit = project.building.Lv_MaxStoreEffekt;
    LocalCooldbrige.CopyOf(project.envelope.Um);
    LocalBuildingSheild.CopyOf(project.envelope.ProjectEnvelope);
    // What was loaded, for the store to tell the user's changes from values that changed in the
    // project meanwhile.
    loaded_.values.clear();
    // Must run after the sign adjustments above. A project value of -1 gives a copy of 1, recorded
    // as (-1, 1); recorded earlier, the copy would later look edited. The copy's 16-bit integers
    // and floats convert to double exactly, so an untouched value compares equal.
    pairs(project, *this, [this](auto& project, auto& copy) {
        loaded_.values.push_back({static_cast<double>(project), static_cast<double>(copy)});
    });
    loaded_.ByggnadsVinkel = project.envelope.omgivning.ByggnadsVinkel;
    loaded_.ByggnadsVinkelEdit = ByggnadsVinkelEdit;
    loaded_.Lv_MaxStoreEffekt = project.building.Lv_MaxStoreEffekt;
    loaded_.StoreCapacityEdit = StoreCapacityEdit;
    loaded_.sheild = SheildBytes(LocalBuildingSheild);
}

float ConstructionWorkingCopy::envelopeArea() const
{
    float s = edit.Kr_RoofEdit(0);
    for (int i = 0; i <= 3; ++i)
        s += edit.Kr_WallEdit(i, 0);
    return s;
}

// An exact fit is allowed: a facade of 30 with 24 of windows and 6 of doors leaves 0 and passes,
// while 25 and 6 leave -1 and give true. check does not call this, so it does not refuse the store
// by itself.
bool ConstructionWorkingCopy::openingsExceedParts() const
{
    if (edit.Kr_RoofEdit(0) - edit.Kr_RoofEdit(3) < 0)
        return true;
    for (int i = 0; i <= 3; ++i)
        if (edit.Kr_WallEdit(i, 0) - edit.Kr_WindowEdit(i, 0) - edit.Kr_PortAreaEdit(i) < 0)
            return true;
    return false;
}

// Reports the first failing condition only, so the order decides which refusal is given when
// several apply.
ConstructionWorkingCopy::Refusal ConstructionWorkingCopy::check() const
{
    if (envelopeArea() < 0.1f)
        return Refusal::NoEnvelope;
    if (Kv_MarkReflektionEdit < 0)
        return Refusal::NegativeReflection;
    if (Kr_TotalytaEdit == 0)
        return Refusal::NoTotalArea;
    // store dereferences the result of this same call without testing it, so this condition must
    // stay in step with it.
    if (!envelope::AcceptedBuildingAngle(ByggnadsVinkelEdit))
        return Refusal::BadAngle;
    return Refusal::None;
}

void ConstructionWorkingCopy::store(ProjectModel& project)
{
    // A value that another window changed in the project while the copy was open, and that was not
    // changed in the copy, keeps its newer value; everything else is stored from the copy.
    std::size_t n = 0;
    // Becomes true when the typed capacity, the mass mode or the hours differ from what was
    // loaded; the last two are noticed during the walk.
    bool massEdited = StoreCapacityEdit != loaded_.StoreCapacityEdit;
    pairs(project, *this, [&](auto& project, auto& copy) {
        using T = std::remove_reference_t<decltype(project)>;
        // Without an earlier load there is no record; every pair then counts as changed in the
        // copy and is stored.
        const bool known = n < loaded_.values.size();
        const bool copyChanged = !known || static_cast<double>(copy) != loaded_.values[n].copy;
        // Say both sides were loaded as 5 and another window has since set the project to 7. A
        // copy still at 5 leaves the 7 alone; a copy edited to 6 replaces it.
        const bool projectChanged = known && static_cast<double>(project) != loaded_.values[n].project;
        ++n;
        // The walk passes references to the members themselves, so the address tells which one
        // this is; an untyped pointer allows the comparison whatever the pair's type.
        const void* at = &copy;
        if (at == &Lv_InternalMassModeEdit || at == &Lv_InternalMassHoursEdit)
            massEdited = massEdited || copyChanged;
        if (projectChanged && !copyChanged)
            return;
        project = static_cast<T>(copy);
    });
    envelope::BuildingValues& b = project.building;
    float& angle = project.envelope.omgivning.ByggnadsVinkel;
    const float angleBefore = angle;
    // The same merge rule as for the pairs, written the other way round: store if the project's
    // angle is as loaded or the copy's was edited.
    if (angle == loaded_.ByggnadsVinkel || ByggnadsVinkelEdit != loaded_.ByggnadsVinkelEdit)
        angle = *envelope::AcceptedBuildingAngle(ByggnadsVinkelEdit);
    // Compares with the value held just before the store, so the flag is not raised when the angle
    // ends up unchanged.
    if (angle != angleBefore)
        project.bs.SlabChangeFlags[1] = true;
    // The growth of the leakage follows the two leakage values the project now holds.
    b.Kr_Leakfakt = envelope::LeakGrowthFactor(b.Kr_Leaking, b.Kr_Leaking2);
    // A capacity changed elsewhere is kept only if none of its three inputs was edited here.
    if (massEdited || b.Lv_MaxStoreEffekt == loaded_.Lv_MaxStoreEffekt)
        b.Lv_MaxStoreEffekt =
            envelope::StoredInternalMassCapacity(Lv_InternalMassModeEdit, Lv_InternalMassHoursEdit, StoreCapacityEdit);
    // The project's aggregate is left alone only when it has changed since load and the local one
    // has not.
    if (SheildBytes(LocalBuildingSheild) != loaded_.sheild || SheildBytes(project.envelope.ProjectEnvelope) == loaded_.sheild)
        project.envelope.ProjectEnvelope.CopyOf(LocalBuildingSheild);
    project.envelope.Um.CopyOf(LocalCooldbrige);
}

}  // namespace kr7
