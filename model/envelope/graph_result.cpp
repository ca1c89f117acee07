/*
 * Gathers the drawn building's areas and properties, turns them into averages, files them and
 * hands them to the building values. The same fields hold first area-weighted sums and then
 * averages: the Add methods gather, and the CalcAverage methods divide in place, so an averaging
 * pass runs once for each gathering. AddResult takes records that are already averaged and weights
 * them again, whereas AddRoof and AddBase add sums as they are. SplitFasade then spreads the walls
 * over the four facades before SetKR7_Data copies the result out. An area below 0.05 counts as
 * missing in most of the averaging.
 */
#include "model/envelope/graph_result.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/file_damage_texts.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "model/envelope/building_values.h"
#include "model/envelope/envelope_math.h"
#include "model/envelope/omgivning.h"

#include <cmath>

namespace kr7::envelope {

namespace {
float rs(double v, int n) { return static_cast<float>(RoundSignificant(v, n)); }
// In slot order, the shading of a facade or roof without windows; Clear and CalcAverageMe both
// fall back on it.
constexpr float kShadeDefaults[6] = {1, 1, 0, 1, 10, 25};
}  // namespace

int NormToKR7(int face)
{
    switch (face) {
    case 1: return 4;
    case 2: return 2;
    case 3: return 1;
    case 4: return 3;
    case 5: return 5;
    default: return 0;
    }
}

GraphResultClass::GraphResultClass() = default;

std::size_t GraphResultClass::checkedSlot(int slot)
{
    // Tested while the slot is still signed: -1 cast first would become a huge index, and at()
    // would throw std::out_of_range instead of the subscript error.
    if (slot < 0 || slot > 5)
        throwSubscript(1, slot, 0, 5);
    return static_cast<std::size_t>(slot);
}

// Keeps MyNr, Name and the RevideratData rows, so a cleared record is still the same record.
// roofWindowOutshadeP_ is not reset here but in ZeroRoof.
void GraphResultClass::Clear()
{
    for (auto& f : fasade_)
        f.Clear();
    SheildArea = SheildHeavy = SheildUval = WallArea = WallHeavy = WallUval = WallUvalF = 0;
    WallLeakage1 = WallLeakage2 = WallUvalW = UserArea = Volume = IndoorHeavy = 0;
    BaseArea = BaseUval = BaseTemp = BaseHeavy = FloorArea = NrFloor = 0;
    RoofArea = RoofHeavy = RoofUVal = RoofSolarArea = RoofSolarShade = RoofWindowArea = RoofWindowProp = 0;
    RoofWindowSolarfactor = RoofWindowUval = RoofWindowShade = RoofWindowIndCur = CalcArea = 0;
    for (int f = 0; f <= 4; ++f)
        for (int k = 0; k <= 5; ++k)
            windowOutshadeP_(f, k) = kShadeDefaults[k];
}

// Takes over the figures but keeps this record's identity, its RevideratData rows and its
// windowOutshadeP_. The whole-object assignment copies everything and the saved members are then
// put back, so a field newly added to the class is copied unless it is saved here too.
void GraphResultClass::CopyFrom(const GraphResultClass& f)
{
    for (int s = 0; s <= 5; ++s)
        fasade_[s].CopyFrom(f.fasade_[s]);
    const std::int16_t nr = MyNr;
    const QString name = Name;
    const auto rev = reviderat_;
    const auto roofShade = roofWindowOutshadeP_;
    const auto windowShade = windowOutshadeP_;
    // Saved after the loop above, so what is put back already contains the facades as
    // WallSimple_Class::CopyFrom merged them.
    const auto fas = fasade_;
    *this = f;
    MyNr = nr;
    Name = name;
    reviderat_ = rev;
    windowOutshadeP_ = windowShade;
    fasade_ = fas;
    roofWindowOutshadeP_ = roofShade;
    // Slots 0 to 3 come from the source; 4 and 5 stay this record's own.
    for (int k = 0; k <= 3; ++k)
        roofWindowOutshadeP_(k) = f.roofWindowOutshadeP_(k);
}

// Expects r to hold averages and multiplies each by its area again, so that a later division by
// the summed area is right: U 0.2 on 100 m² and 0.4 on 50 m² add up to 40, and 40 / 150 gives
// 0.267. The roof's own fields are not added here; AddRoof does that.
void GraphResultClass::AddResult(const GraphResultClass& r)
{
    // Slots 0 and 5 are weighted by roof and base area because the horizontal averaging divides
    // them by those areas; the four facades add their solar areas plainly.
    fasade_[0].SolarArea += r.fasade_[0].SolarArea * r.RoofArea;
    for (int s = 1; s <= 4; ++s) {
        fasade_[s].SolarArea += r.fasade_[s].SolarArea;
        fasade_[s].AddResult(r.fasade_[s]);
    }
    fasade_[5].SolarArea += r.fasade_[5].SolarArea * r.BaseArea;
    WallArea += r.WallArea;
    WallHeavy += r.WallHeavy * r.WallArea;
    WallLeakage1 += r.WallLeakage1 * r.WallArea;
    WallLeakage2 += r.WallLeakage2 * r.WallArea;
    WallUval += r.WallUval * r.WallArea;
    WallUvalF += r.WallUvalF * r.WallArea;
    WallUvalW += r.WallUvalW * r.WallArea;
    UserArea += r.UserArea;
    Volume += r.Volume;
    IndoorHeavy += r.IndoorHeavy * r.Volume;
    FloorArea += r.FloorArea;
    NrFloor += r.NrFloor * r.FloorArea;
    BaseArea += r.BaseArea;
    BaseUval += r.BaseUval * r.BaseArea;
    // r.SheildArea is the divisor, so a record whose shell has not been worked out adds nothing.
    if (r.SheildArea > 0.05f) {
        SheildHeavy += r.RoofHeavy * r.RoofArea / r.SheildArea;
        SheildUval += r.RoofUVal * r.RoofArea / r.SheildArea;
    }
}

void GraphResultClass::ZeroBase() { BaseArea = BaseUval = BaseTemp = BaseHeavy = 0; }

// Empties the roof sums ahead of a new round of AddRoof; the facade record in slot 0 is left
// alone.
void GraphResultClass::ZeroRoof()
{
    RoofArea = RoofHeavy = RoofUVal = RoofSolarArea = RoofSolarShade = RoofWindowArea = RoofWindowProp = 0;
    RoofWindowSolarfactor = RoofWindowUval = RoofWindowShade = RoofWindowIndCur = 0;
    roofWindowOutshadeP_.fill(0);
}

// Walls, roof, volume and base must all be present; the floor area is not asked for.
bool GraphResultClass::Exist() const
{
    return !(WallArea < 0.05f || RoofArea < 0.05f || Volume < 0.05f || BaseArea < 0.05f);
}

void GraphResultClass::CalcAverageMe_Hor()
{
    // Without a floor area nothing at all is divided, so the roof, base and volume sums stay sums.
    if (FloorArea < 0.05f)
        return;
    // The sum was weighted by floor area: 2 floors on 100 m² and 1 on 50 m² give 250 / 150 = 1.67.
    NrFloor = NrFloor / FloorArea;
    // A level without a roof (the lower storeys of a taller body) still averages its base and its
    // indoor heaviness, and one without a base its roof: each sum has its own area.
    if (RoofArea >= 0.05f) {
        fasade_[0].SolarArea /= RoofArea;
        for (float* v : {&RoofHeavy, &RoofUVal, &RoofSolarArea, &RoofSolarShade, &RoofWindowArea, &RoofWindowProp,
                         &RoofWindowSolarfactor, &RoofWindowUval, &RoofWindowIndCur})
            *v /= RoofArea;
        // AddRoof gathers only slots 0 to 3, so only these are divided.
        for (int k = 0; k <= 3; ++k)
            roofWindowOutshadeP_(k) /= RoofArea;
        RoofWindowShade /= RoofArea;
    }
    if (BaseArea >= 0.05f) {
        fasade_[5].SolarArea /= BaseArea;
        BaseUval /= BaseArea;
    }
    if (Volume >= 0.05f)
        IndoorHeavy = IndoorHeavy / Volume;
}

void GraphResultClass::CalcAverageMe()
{
    // A record without walls is left wholly untouched, its roof and base sums included.
    if (WallArea < 0.05f)
        return;
    // Each facade must be averaged before its shading is read, as rows 1 to 4 of the table are
    // copied from the finished facade values.
    for (int s = 1; s <= 4; ++s) {
        fasade_[s].CalcAverageMe();
        for (int k = 0; k <= 5; ++k)
            windowOutshadeP_(s, k) = rs(fasade_[s].WindowShadeProp(k), 4);
    }
    for (float* v : {&WallLeakage1, &WallLeakage2, &WallHeavy, &WallUval, &WallUvalF, &WallUvalW})
        *v = rs(*v / WallArea, 4);
    // A roof that is all window, or no base at all, has nothing to average over: its averages are 0.
    const float opaqueRoof = RoofArea - RoofWindowArea;
    for (float* v : {&RoofHeavy, &RoofUVal, &RoofSolarArea, &RoofSolarShade})
        *v = opaqueRoof > 0 ? rs(*v / opaqueRoof, 4) : 0.0f;
    RoofWindowArea = rs(RoofWindowArea, 4);
    if (RoofWindowArea > 0) {
        // Becomes a percentage: 15 m² of glass in 20 m² of windows gives 75.
        RoofWindowProp = rs(RoofWindowProp / RoofWindowArea * 100, 4);
        for (float* v : {&RoofWindowSolarfactor, &RoofWindowUval, &RoofWindowShade, &RoofWindowIndCur})
            *v = rs(*v / RoofWindowArea, 4);
        for (int k = 0; k <= 5; ++k)
            windowOutshadeP_(0, k) = rs(windowOutshadeP_(0, k) / RoofWindowArea, 4);
    } else {
        RoofWindowProp = 1;
        RoofWindowSolarfactor = 1;
        RoofWindowUval = 1;
        RoofWindowShade = 0;
        RoofWindowIndCur = 0;
        for (int k = 0; k <= 5; ++k)
            windowOutshadeP_(0, k) = kShadeDefaults[k];
    }
    for (float* v : {&BaseUval, &BaseTemp, &BaseHeavy})
        *v = BaseArea > 0 ? rs(*v / BaseArea, 4) : 0.0f;
    // Without a roof the shell consists of the walls alone.
    if (RoofArea < 0.05f) {
        SheildArea = WallArea;
        SheildHeavy = WallHeavy;
        SheildUval = WallUval;
        return;
    }
    // Needs the wall and roof values as averages, so it comes last. Walls of 200 m² at U 0.2 and a
    // roof of 100 m² at U 0.35 give a shell of 300 m² at about 0.25.
    SheildArea = rs(RoofArea + WallArea, 4);
    SheildHeavy = rs(WallArea * WallHeavy / SheildArea, 4);
    SheildHeavy = rs(RoofHeavy * RoofArea / SheildArea + SheildHeavy, 4);
    SheildUval = rs(WallArea * WallUval / SheildArea, 4);
    SheildUval = rs(RoofUVal * RoofArea / SheildArea + SheildUval, 4);
}

// This record holds the weighted sums and a the areas to divide by. The areas are taken over
// before any test, so they are set even when a has no floor and nothing is divided.
void GraphResultClass::CalcAverage_Hor(const GraphResultClass& a)
{
    UserArea = a.UserArea;
    Volume = a.Volume;
    FloorArea = a.FloorArea;
    RoofArea = a.RoofArea;
    BaseArea = a.BaseArea;
    if (a.FloorArea < 0.05f)
        return;
    NrFloor = NrFloor / a.FloorArea;
    if (a.RoofArea < 0.05f)
        return;
    fasade_[0].SolarArea /= a.RoofArea;
    for (float* v : {&RoofHeavy, &RoofUVal, &RoofSolarArea, &RoofSolarShade, &RoofWindowArea, &RoofWindowProp,
                     &RoofWindowSolarfactor, &RoofWindowIndCur, &RoofWindowShade})
        *v /= a.RoofArea;
    for (int k = 0; k <= 5; ++k)
        roofWindowOutshadeP_(k) /= a.RoofArea;
    if (a.BaseArea < 0.05f)
        return;
    fasade_[5].SolarArea /= a.BaseArea;
    BaseUval /= a.BaseArea;
    if (a.Volume >= 0.05f)
        IndoorHeavy = IndoorHeavy / a.Volume;
}

// Run CalcAverage_Hor first: the shell below combines RoofArea, RoofHeavy and RoofUVal, which must
// already be this record's area and averages. Only the wall values are still sums here.
void GraphResultClass::CalcAverage_Ver(const GraphResultClass& a)
{
    if (a.WallArea < 0.05f)
        return;
    WallArea = a.WallArea;
    for (float* v : {&WallLeakage1, &WallLeakage2, &WallHeavy, &WallUval, &WallUvalF, &WallUvalW})
        *v /= WallArea;
    if (RoofArea < 0.05f || a.SheildArea < 0.05f) {
        SheildArea = WallArea;
        SheildHeavy = WallHeavy;
        SheildUval = WallUval;
        return;
    }
    SheildArea = a.SheildArea;
    SheildHeavy = WallArea * WallHeavy / SheildArea + RoofHeavy * RoofArea / SheildArea;
    SheildUval = WallArea * WallUval / SheildArea + RoofUVal * RoofArea / SheildArea;
}

// Gathers plain areas and the volume, with no weighting; roof and base areas come through AddRoof
// and AddBase.
void GraphResultClass::AddArea(const GraphResultClass& a)
{
    WallArea += a.WallArea;
    UserArea += a.UserArea;
    Volume += a.Volume;
}

// Adds without weighting, so a must still hold sums; an averaged record would lose the size of its
// roof.
void GraphResultClass::AddRoof(const GraphResultClass& a)
{
    RoofSolarArea += a.RoofSolarArea;
    RoofSolarShade += a.RoofSolarShade;
    RoofWindowArea += a.RoofWindowArea;
    RoofWindowProp += a.RoofWindowProp;
    RoofWindowSolarfactor += a.RoofWindowSolarfactor;
    RoofWindowUval += a.RoofWindowUval;
    RoofWindowShade += a.RoofWindowShade;
    RoofWindowIndCur += a.RoofWindowIndCur;
    for (int k = 0; k <= 3; ++k)
        roofWindowOutshadeP_(k) += a.roofWindowOutshadeP_(k);
    RoofArea += a.RoofArea;
    RoofHeavy += a.RoofHeavy;
    RoofUVal += a.RoofUVal;
}

// AddResult adds BaseArea and BaseUval too, so using both on one record for the same total counts
// its base twice.
void GraphResultClass::AddBase(const GraphResultClass& a)
{
    BaseArea += a.BaseArea;
    BaseHeavy += a.BaseHeavy;
    BaseUval += a.BaseUval;
    BaseTemp += a.BaseTemp;
}

// Expects the facades' window areas and U-values to be filled in and rev to hold averages. Each
// direction has two facades, so xa and ya must add up to 1 for the four to make up the whole wall:
// 200 m² with 0.6 and 0.4 gives 60, 40, 60 and 40.
void GraphResultClass::SplitFasade(float xa, float ya, const GraphResultClass& rev)
{
    for (int face = 1; face <= 4; ++face) {
        WallSimple_Class& f = fasade_[NormToKR7(face)];
        const float share = (face == 1 || face == 3) ? xa : ya;
        // Each facade gets its share of the drawn wall as drawn: cut to three digits, a gable of 134.4 m²
        // lost 0.4 m² on its way to the building values.
        f.WallArea = rev.WallArea / 2.0f * share;
        f.WallHeavy = rev.WallHeavy;
    }
    // The windows' share is taken out of the mean U-value to leave that of the opaque wall: 200 m²
    // at 0.5 is 100, less 40 m² of windows at 1.5, or 60, leaves 40 over 160 m², which is 0.25.
    float aw = 0;
    float uaw = 0;
    for (int s = 1; s <= 4; ++s) {
        aw += fasade_[s].WindowArea;
        uaw += fasade_[s].WindowArea * fasade_[s].WindowUval;
    }
    // The opaque wall's U-value goes over whole as well: rounded to three digits, walls of U 0.1234 came
    // to the building as 0.123.
    const float u = aw == rev.WallArea
                        ? rs(uaw, 3)
                        : static_cast<float>((double(rev.WallArea) * rev.WallUval - uaw) / (double(rev.WallArea) - aw));
    float at = 0;
    for (int s = 1; s <= 4; ++s) {
        fasade_[s].WallUval = u;
        at += fasade_[s].WallArea;
    }
    // Takes the windows out of the mean heaviness at 0.05, the weight of class 0 in weightOf: (200
    // * 0.026 - 40 * 0.05) / 160 = 0.02. Facade 1's value can stand for all, since the four still
    // hold the same one; where windows fill the walls there is nothing to divide by and 0.05 is
    // used.
    const float h = at > aw ? rs((fasade_[NormToKR7(1)].WallHeavy * at - aw * 0.05f) / (at - aw), 2) : 0.05f;
    for (int s = 1; s <= 4; ++s)
        fasade_[s].WallHeavy = h;
}

// Copies values as they stand, so averaging and SplitFasade must be done before. The record itself
// is not changed.
void GraphResultClass::SetKR7_Data(BuildingValues& b, Omgivning& omgivning) const
{
    for (int i = 0; i <= 2; ++i)
        b.Bl_Wall(i) = 4;
    // Rows 0 to 3 of the wall and window tables are facade slots 1 to 4, while the shading tables
    // keep the slot number itself and use row 0 for the roof.
    for (int f = 0; f <= 3; ++f) {
        const WallSimple_Class& s = fasade_[f + 1];
        b.Kr_Wall(f, 0) = s.WallArea;
        b.Kr_Wall(f, 1) = s.WallHeavy;
        b.Kr_Wall(f, 2) = s.WallUval;
    }
    for (int f = 0; f <= 3; ++f) {
        b.Bl_Window(f) = 4;
        const WallSimple_Class& s = fasade_[f + 1];
        b.Kr_Window(f, 0) = s.WindowArea;
        b.Kr_Window(f, 1) = s.WindowSolarfactor;
        b.Kr_Window(f, 2) = s.WindowUval;
        b.Kr_Window(f, 3) = s.WindowProp;
        b.Kr_Window(f, 4) = s.WindowShade;
        // Slots 0 and 1 are the direct and diffuse factors of the first column, 2 and 3 those of
        // the second, and 4 and 5 the two temperatures.
        b.Kr_ShadeFaktorDir(f + 1, 0) = windowOutshadeP_(f + 1, 0);
        b.Kr_ShadeFaktorDiff(f + 1, 0) = windowOutshadeP_(f + 1, 1);
        b.Kr_ShadeFaktorDir(f + 1, 1) = windowOutshadeP_(f + 1, 2);
        b.Kr_ShadeFaktorDiff(f + 1, 1) = windowOutshadeP_(f + 1, 3);
        b.Kr_ShadeOnTemp(f + 1, 0) = windowOutshadeP_(f + 1, 4);
        b.Kr_ShadeOnTemp(f + 1, 1) = windowOutshadeP_(f + 1, 5);
        // The averaged shade becomes a yes or no again: 0.6 gives 1 and 0.4 gives 0.
        b.Bl_Avskuggning(f) = s.WindowShade >= 0.5f ? 1 : 0;
    }
    // The drawn walls carry their doors inside the wall values: a door of an earlier input counted
    // beside them would be counted twice.
    for (int f = 0; f <= 3; ++f) {
        b.Kr_PortArea(f) = 0.0f;
        b.Kr_PortUVal(f) = 1.0f;
        b.Kr_PortFlag(f) = 1;
    }
    // The roof, floor, volume and slab go over as drawn, not cut to three digits: the cut turned a roof U
    // of 0.33598 into 0.335, a slab of 0.34778 into 0.347 and a volume of 8064 m³ into 8060, so that the
    // building values no longer matched the drawing.
    b.Kr_Roof(0) = RoofArea;
    b.Kr_Roof(1) = RoofHeavy;
    b.Kr_Roof(2) = RoofUVal;
    if (RoofWindowArea > 0.01f) {
        b.Kr_Roof(3) = RoofWindowArea;
        b.Kr_Roof(4) = RoofWindowProp;
        b.Kr_Roof(5) = RoofWindowSolarfactor;
        b.Kr_Roof(6) = RoofWindowUval;
        b.Kr_Roof(7) = 1;
        b.Kr_Roof(8) = RoofWindowShade;
    } else {
        // Only the window area is reset; entries 4 to 8 keep what the building held before.
        b.Kr_Roof(3) = 0;
    }
    b.Kr_ShadeFaktorDir(0, 0) = windowOutshadeP_(0, 0);
    b.Kr_ShadeFaktorDiff(0, 0) = windowOutshadeP_(0, 1);
    b.Kr_ShadeFaktorDir(0, 1) = windowOutshadeP_(0, 2);
    b.Kr_ShadeFaktorDiff(0, 1) = windowOutshadeP_(0, 3);
    b.Kr_ShadeOnTemp(0, 0) = windowOutshadeP_(0, 4);
    b.Kr_ShadeOnTemp(0, 1) = windowOutshadeP_(0, 5);
    b.Kr_Floor(0) = FloorArea;
    b.Kr_Floor(3) = NrFloor;
    b.Kr_Totalyta = UserArea;
    b.Kr_VOLYM = Volume;
    b.Kr_Base(0) = FloorArea;
    b.Kr_Base(2) = BaseUval;
    b.Kr_Base(3) = BaseTemp;
    // The drawing's facades are the south, east, west and north facades themselves.
    omgivning.ByggnadsVinkel = 0.0f;
    b.Kr_Leaking = WallLeakage1;
    b.Kr_Leaking2 = WallLeakage2;
    // The guard avoids dividing by a leakage near 0. Otherwise the relative rise from the first to
    // the second value is scaled: 0.1 and 0.2 give 1 / 4.472 * 100 = 22.4.
    b.Kr_Leakfakt = std::fabs(WallLeakage1) <= 0.01f
                        ? 0.0f
                        : static_cast<float>((double(WallLeakage2) / WallLeakage1 - 1) / std::sqrt(20.0) * 100);
    b.Lv_InternalShade = 0.0f;
    b.Lv_MaxStoreEffekt = IndoorHeavy;
}

// "save" in any letter case writes; every other direction reads. The result is 0 either way, and a
// record cut short shows only through the prompt.
std::int16_t GraphResultClass::FileWork(BinaryFile& f, const QString& direction, Prompt& prompt, const Texts* texts)
{
    // Saving and reading share this table, so their keys cannot drift apart. The keys are the file
    // format, compared with letter case ("WallUvalw"), and must not follow a renamed field. The
    // roof window figures are not in it.
    const std::pair<const char*, float*> singles[] = {
        {"SheildArea", &SheildArea}, {"SheildHeavy", &SheildHeavy}, {"SheildUval", &SheildUval},
        {"WallArea", &WallArea},     {"WallHeavy", &WallHeavy},     {"WallUval", &WallUval},
        {"WallLeakage1", &WallLeakage1}, {"WallLeakage2", &WallLeakage2}, {"WallUvalw", &WallUvalW},
        {"WallUvalf", &WallUvalF},   {"UserArea", &UserArea},       {"Volume", &Volume},
        {"IndoorHeavy", &IndoorHeavy}, {"BaseArea", &BaseArea},     {"BaseUval", &BaseUval},
        {"BaseTemp", &BaseTemp},     {"BaseHeavy", &BaseHeavy},     {"FloorArea", &FloorArea},
        {"NrFloor", &NrFloor},       {"RoofArea", &RoofArea},       {"RoofHeavy", &RoofHeavy},
        {"RoofUVal", &RoofUVal},     {"CalcArea", &CalcArea}};
    const QString facadeStem = Name + QStringLiteral(":Fasad:");
    if (direction.toLower() == QLatin1String("save")) {
        // The name must go out before the facades: the reader builds the facade stem from the name
        // it has read so far.
        f.writeCodedString(QStringLiteral("MyNr"));
        f.writeInteger(MyNr);
        f.writeCodedString(QStringLiteral("Name"));
        f.writeCodedString(Name);
        for (int i = 0; i <= 5; ++i) {
            QString sub = facadeStem + QString::number(i);
            fasade_[i].FileWork(f, direction, sub, prompt);
        }
        f.writeCodedString(QStringLiteral("Multi-Steps,RevideratData"));
        // The bounds are written ahead of the rows and the reader follows them, so files with
        // another range within 0 to 200 load as well.
        f.writeInteger(0);
        f.writeInteger(25);
        for (int r = 0; r <= 25; ++r)
            f.writeInteger(reviderat_(r));
        for (const auto& [key, v] : singles) {
            f.writeCodedString(QLatin1String(key));
            f.writeSingle(*v);
        }
        f.writeCodedString(QStringLiteral("GPCverEnd"));
        return 0;
    }
    // A record cut short (its end tag or a value missing) ends the reading with the same message.
    try {
        // Values read before the break stay in the record; nothing is rolled back. Other file
        // errors go on to the caller.
        readRecord(f, prompt, texts, singles);
    } catch (const FileError& e) {
        if (e.kind() != FileError::InputPastEndOfFile)
            throw;
        prompt.message(TextOf(texts, TextFileEndsEarly));
    }
    return 0;
}

template <typename Singles>
void GraphResultClass::readRecord(BinaryFile& f, Prompt& prompt, const Texts* texts, const Singles& singles)
{
    for (;;) {
        // Running out of data between two keys raises the same error as running out within a
        // value, so FileWork handles both in one place.
        if (f.atEnd())
            throw FileError(FileError::InputPastEndOfFile);
        const QString key = f.readCodedString();
        if (key == QLatin1String("GPCverEnd"))
            return;
        if (key == QLatin1String("MyNr")) {
            MyNr = f.readInteger();
        } else if (key == QLatin1String("Name")) {
            QString text = f.readCodedString();
            // Both the record and its facades are announced by the key Name. With the name "A",
            // the text "A:Fasad:3" sends the reading on to slot 3, while "A:Fasad:7" or any other
            // text becomes the record's name.
            const QString stem = Name + QStringLiteral(":Fasad:");
            if (text.size() == stem.size() + 1 && text.startsWith(stem) && text.back() >= QLatin1Char('0') &&
                text.back() <= QLatin1Char('5')) {
                fasade_[text.back().digitValue()].readBody(f, text, prompt, texts);
            } else {
                Name = text;
            }
        } else if (key == QLatin1String("Multi-Steps,RevideratData")) {
            const int first = f.readInteger();
            const int last = f.readInteger();
            // Checked before a row is stored, so damaged bounds cannot leave a partly overwritten
            // table. A last row below the first reads nothing.
            if (!reviderat_.contains(first) || !reviderat_.contains(last))
                throw SubscriptError(QStringLiteral("RevideratData %1..%2").arg(first).arg(last));
            for (int r = first; r <= last; ++r)
                reviderat_(r) = f.readInteger();
        } else {
            // A key found nowhere is passed over without consuming a value, so a new tag that
            // carries data needs its own branch or a table entry.
            for (const auto& [k, v] : singles)
                if (key == QLatin1String(k)) {
                    *v = f.readSingle();
                    break;
                }
        }
    }
}

}  // namespace kr7::envelope
