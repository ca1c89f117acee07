#include "model/envelope/building_sheild.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"

#include <cmath>
#include <initializer_list>

namespace kr7::envelope {

// ------------------------------------------------------------------ WallPart_Class

void WallPart_Class::Zero() { *this = WallPart_Class(); }

void WallPart_Class::SetData(float areaIn, float uvalIn)
{
    Area = areaIn;
    Uval = uvalIn;
    UVal_In = 0.6f;
    UA = Uval * Area;
    UA_In = Area * 0.6f;
}

void WallPart_Class::CopyOf(const WallPart_Class& source) { *this = source; }

void WallPart_Class::SetAverage(const WallPart_Class& s)
{
    const float sum = Area + s.Area;
    Uval = sum > 0.1f ? (Area * Uval + s.Area * s.Uval) / sum : (Uval + s.Uval) / 2.0f;
    Area = sum;
    UA = Area * Uval;
}

void WallPart_Class::Save(BinaryFile& f) const
{
    for (float v : {Area, Uval, UA, indoortemp, OutDoorTemp, Heating_DTemp, UVal_In, UA_In, SolarArea, SolarShade,
                    WallArea, WallHeavy, WallUval, WindowArea, WindowProp, WindowSolarfactor, WindowUval, WindowShade,
                    WindowShadeRev})
        f.writeSingle(v);
    for (int i = 0; i <= 5; ++i) {
        f.writeSingle(shadeProp_(i));
        f.writeSingle(shadePropRev_(i));
    }
    f.writeSingle(WindowIndCur);
    f.writeSingle(WindowIndCurRev);
    for (std::int16_t v : {SolarAreaRev, SolarShadeRev, WallAreaRev, WallHeavyRev, WallUvalRev, WindowAreaRev,
                           WindowPropRev, WindowSolarfactorRev, WindowUvalRev})
        f.writeInteger(v);
}

void WallPart_Class::load(BinaryFile& f)
{
    for (float* v : {&Area, &Uval, &UA, &indoortemp, &OutDoorTemp, &Heating_DTemp, &UVal_In, &UA_In, &SolarArea,
                     &SolarShade, &WallArea, &WallHeavy, &WallUval, &WindowArea, &WindowProp, &WindowSolarfactor,
                     &WindowUval, &WindowShade, &WindowShadeRev})
        *v = f.readSingle();
    for (int i = 0; i <= 5; ++i) {
        shadeProp_(i) = f.readSingle();
        shadePropRev_(i) = f.readSingle();
    }
    WindowIndCur = f.readSingle();
    WindowIndCurRev = f.readSingle();
    for (std::int16_t* v : {&SolarAreaRev, &SolarShadeRev, &WallAreaRev, &WallHeavyRev, &WallUvalRev, &WindowAreaRev,
                            &WindowPropRev, &WindowSolarfactorRev, &WindowUvalRev})
        *v = f.readInteger();
}

// ------------------------------------------------------------------ BuildingSheild_Class

std::unique_ptr<WallPart_Class>& BuildingSheild_Class::place(int index)
{
    if (index < 1 || index > 4)
        throwSubscript(1, index, 1, 4);
    return walls_[static_cast<std::size_t>(index - 1)];
}

const std::unique_ptr<WallPart_Class>& BuildingSheild_Class::place(int index) const
{
    return const_cast<BuildingSheild_Class*>(this)->place(index);
}

BuildingSheild_Class::BuildingSheild_Class()
{
    for (auto& w : walls_)
        w = std::make_unique<WallPart_Class>();
}

WallPart_Class& BuildingSheild_Class::Wall(int index)
{
    auto& w = place(index);
    if (!w)
        throw ObjectNotSetError(QStringLiteral("Wall(%1)").arg(index));
    return *w;
}

const WallPart_Class& BuildingSheild_Class::Wall(int index) const
{
    return const_cast<BuildingSheild_Class*>(this)->Wall(index);
}

void BuildingSheild_Class::setWall(int index, std::unique_ptr<WallPart_Class> part) { place(index) = std::move(part); }

void BuildingSheild_Class::setNrOfWall(std::int16_t n)
{
    if (n >= nrOfWall_)
        return;
    for (auto& w : walls_)
        w.reset();
    for (int i = 1; i <= n; ++i)
        place(i) = std::make_unique<WallPart_Class>();
    nrOfWall_ = n;
}

void BuildingSheild_Class::Save(BinaryFile& f) const
{
    Base.Save(f);
    f.writeInteger(nrOfWall_);
    for (int i = 1; i <= nrOfWall_; ++i) {
        const auto& w = place(i);
        if (w)
            w->Save(f);
        else
            WallPart_Class().Save(f);
    }
    ROOF.Save(f);
}

void BuildingSheild_Class::load(BinaryFile& f)
{
    Base.load(f);
    nrOfWall_ = f.readInteger();
    for (auto& w : walls_)
        w.reset();
    for (int i = 1; i <= nrOfWall_; ++i) {
        auto part = std::make_unique<WallPart_Class>();
        place(i);  // a place beyond the list raises before anything more is read
        part->load(f);
        place(i) = std::move(part);
    }
    ROOF.load(f);
}

void BuildingSheild_Class::CopyOf(const BuildingSheild_Class& s, BuildingSheild_Class* projectEnvelope)
{
    Base.CopyOf(s.Base);
    nrOfWall_ = s.nrOfWall_;
    for (int i = 1; i <= nrOfWall_; ++i) {
        auto& own = place(i);
        if (!own)  // an empty place receives a part of its own rather than failing half-way
            own = std::make_unique<WallPart_Class>();
        own->CopyOf(s.Wall(i));
    }
    ROOF.CopyOf(s.ROOF);
    if (projectEnvelope)
        projectEnvelope->ActiveAdress = this;
}

namespace {
// An overflow or a division by zero on the way shows as a value that is no longer finite.
void checkFinite(std::initializer_list<float> values)
{
    for (float v : values)
        if (!std::isfinite(v))
            throw OverflowError(QStringLiteral("TempOfBasement"));
}
}  // namespace

float BuildingSheild_Class::TempOfBasement(int week, int day, int c, float zoneTemp)
{
    if (Base.FloorHeat.Enabled == 1)
        return TempOfBasement_FloorHeat(week, day, c, zoneTemp);
    return TempOfBasement_NoFloorHeat(week, day, c, zoneTemp);
}

float BuildingSheild_Class::TempOfBasement_FloorHeat(int week, int day, int c, float zoneTemp)
{
    return basement(week, day, c, zoneTemp, true);
}

float BuildingSheild_Class::TempOfBasement_NoFloorHeat(int week, int day, int c, float zoneTemp)
{
    return basement(week, day, c, zoneTemp, false);
}

// A steady-state balance of the basement zone. The basement is kept at or above its lowest allowed
// temperature SetTemp(c): what the free balance lacks is heating power, taken first from the floor
// heating (through the conductance Hf between media and basement) and the rest from the basement's
// own heating. The slab is the basement's own while GroundSlabAuto is 0, else the slab on ground.
float BuildingSheild_Class::basement(int week, int day, int c, float zoneTemp, bool floorHeat)
{
    Basement_Class& b = Base.Basement;
    const bool ownSlab = b.GroundSlabAuto == 0;
    const float A = ownSlab ? b.GroundSlab.Area : Base.GroundSlab.Area;
    const float U = ownSlab ? b.GroundSlab.Uval : Base.GroundSlab.Uval;
    Basement_Value_Class& V = b.Value(week, day);
    Floorheat_Value_Class& FV = Base.FloorHeat.Value(week, day);
    const FloorheatClass& fh = Base.FloorHeat;

    const float tOut = static_cast<float>(c) / 2.0f;
    const float tAir = tOut;
    const float Hoa = V.FromOutAir_Flow * 1215.6f / 1000.0f * A;
    const float Hza = V.FromZone_Flow * 1215.6f / 1000.0f * A;
    float Hf = 0.0f;
    float Hg = 0.0f;
    if (floorHeat) {
        Hf = fh.PartOfGround * A * fh.UpperUVAL;
        Hg = (1.0f - fh.PartOfGround) * A * U + b.Ground.UA;
    } else {
        Hg = A * U + b.Ground.UA;
    }
    const float Htot = Hoa + Hza + b.Outdoor.UA + b.BuildingZon.UA + Hg;
    float tFree = 0.0f;
    if (std::fabs(Htot) < 0.0001f)
        tFree = V.BasementTemp_Low;
    else
        tFree = (Hza * zoneTemp + Hoa * tAir + b.Outdoor.UA * tOut + b.BuildingZon.UA * zoneTemp +
                 Hg * Base.GroundTemp_NoFloorHeat_Fix + (V.HeatEl + V.HeatFree) * A) /
                Htot;
    const float tSet = V.SetTemp(c);

    if (!floorHeat) {
        const float t = tFree < tSet ? tSet : tFree;
        V.HeatingPower(c) = Htot * (t - tFree);
        checkFinite({t, V.HeatingPower(c)});
        return t;
    }

    float PH = fh.PartOfHeating;
    if (std::fabs(PH) < 1e-6f)
        PH = 1e-6f;
    if (std::fabs(Htot) < 1e-6f) {
        FV.HeatingPower(c) = 0.0f;
        V.HeatingPower(c) = 0.0f;
        return V.BasementTemp_Low;
    }
    if (PH > 0.0f && FV.FloorTemp_HighAuto == 1.0f) {
        // The media temperature that lets the floor cover its share PH of the need at the set temperature.
        const float need = tSet > tFree ? Htot * (tSet - tFree) : 0.0f;
        const float m = Hf > 0.0f ? tSet + PH * need / Hf : tSet;
        FV.MediaTemp(c) = m;
        if (FV.MediaTemp(c) < FV.FloorTemp_Low)
            FV.MediaTemp(c) = FV.FloorTemp_Low;
        if (FV.FloorTemp_High < FV.MediaTemp(c))
            FV.FloorTemp_High = FV.MediaTemp(c);
    }
    // The floor heating is controlled like any heating: it gives heat only while the basement would
    // fall below its lowest allowed temperature, and then no more than it lacks. A basement that holds
    // that temperature by itself gets no heat and keeps its free temperature. What the floor cannot
    // give at its media temperature comes from the basement's own heating.
    if (tFree >= tSet) {
        FV.HeatingPower(c) = 0.0f;
        V.HeatingPower(c) = 0.0f;
        checkFinite({tFree, FV.MediaTemp(c)});
        return tFree;
    }
    const float need = Htot * (tSet - tFree);
    const float m = FV.MediaTemp(c);
    const float floorCapacity = m > tSet ? Hf * (m - tSet) : 0.0f;
    FV.HeatingPower(c) = floorCapacity < need ? floorCapacity : need;
    V.HeatingPower(c) = need - FV.HeatingPower(c);
    checkFinite({tSet, V.HeatingPower(c), FV.HeatingPower(c), FV.MediaTemp(c)});
    return tSet;
}

}  // namespace kr7::envelope
