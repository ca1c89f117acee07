// One day schedule: a step function over the minutes 0..1440 of a day, given by a start point, up to
// 99 change points and an end point. It serves the internal loads of a room (a value schedule) and the
// fans of the air-handling unit (a fan schedule, whose values are fan states 1, 0.5 and 0).
//
// Point i has the time Mat(i, 0) in minutes and the value Mat(i, 1). The points in use are 0..Ntal + 1:
// point 0 at minute 0, the change points 1..Ntal in ascending time, and the end point at 1440, whose
// value only closes the last segment. Index -1 is a scratch entry of the averages, index -2 is only
// carried by the text record.
#pragma once

#include "core/base/array.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kr7 {

class BinaryFile;
class TypedValueFile;
class SchedulePicture;

class Shema;
using ShemaRef = std::shared_ptr<Shema>;

class Shema {
public:
    // A fresh schedule: the constant value 1.0 all day.
    Shema();

    // Public fields, in the order of the class's properties.
    std::int16_t Ntal = 0;       // number of change points
    QString Namn = QStringLiteral("-");
    bool OneStep = false;        // step-mode flags of the editor
    bool TwoStep = false;
    float UppTVärde = 5;         // time resolution, minutes
    float MinTVärde = 0;         // time axis, minutes
    float MaxTVärde = 1440;
    float UppEVärde = 0.5f;      // value resolution
    float VagHygDag = 0;         // fan weights: state 0 by day and by night, state 1, state 0.5
    float VagHygNatt = 0;
    float VagHel = 0;
    float VagHalv = 0;
    bool Vag = false;            // true for a fan schedule
    float MinEVärde = 0;         // value axis
    float MaxEVärde = 10;
    std::int16_t MaxEVärdeAuto = 0;  // 1: SetMax recomputes MaxEVärde from the points
    bool Satt = false;
    float ScaleVärde = 0;        // 1, 2 or 5: step factor of the value axis chosen by SetMax

    // Point table; indexes outside -2..100 and 0..1 raise SubscriptError.
    float& Mat(int i, int j) { return mvarMat_(i, j); }
    float Mat(int i, int j) const { return mvarMat_(i, j); }
    // Averages: 1 day part (08:00-18:00), 2 night part.
    float& Avg(int i) { return mvarAvg_(i); }
    float Avg(int i) const { return mvarAvg_(i); }
    // Largest and smallest values: 0 whole day, 1 day part, 2 night part (filled by CalcAver only).
    float& max(int i) { return mvarMax_(i); }
    float max(int i) const { return mvarMax_(i); }
    float& min(int i) { return mvarMin_(i); }
    float min(int i) const { return mvarMin_(i); }
    bool Exist = true;

    // The value holding at minute t (the last point among 0..Ntal whose time is at most t).
    float valueAt(float t) const;

    // Value-axis top: 1, 2 or 5 times a power of ten at least the largest value, when MaxEVärdeAuto = 1.
    void SetMax();
    // Day-part and night-part averages with their extremes (value schedule).
    void CalcAver();
    // Day-part and night-part averages weighted by the fan-state weights (fan schedule).
    void CalcAverFan();

    // A new schedule holding a copy of this one (not ScaleVärde, max, min).
    ShemaRef Tilldela_shema() const;
    // Overwrites this schedule with the source's name, averages, axis top, resolution, points and fan data.
    void CopyOf(const Shema& source);

    // Drawing on a picture: shaded day and night parts, grid, area under the curve and the curve.
    void DrawShema(int st, SchedulePicture& plats, int Mode, int a = 0);
    void draw_axlar(int st, SchedulePicture& plats);
    void draw_kurva(int Mode, const QString& mönster, SchedulePicture& plats);

    // Full binary record (project, template and climate-control files). Errors reach the caller.
    void ShemaPut(BinaryFile& Kanal) const;
    void ShemaGet(BinaryFile& Kanal);
    // Short binary record: name, Ntal, points. False when an error stopped it.
    bool Save(BinaryFile& FileNr) const;
    bool load(BinaryFile& FileNr);
    // Text record in a typed value file; Direction 1 writes, 2 reads. Returns the filing status.
    std::int16_t filing(TypedValueFile& FileNr, int Direction, QString& Description);

    static constexpr int MaxChangePoints = 99;
    static constexpr float DayStart = 480;
    static constexpr float DayEnd = 1080;

private:
    Array<float, 2> mvarMat_{{-2, 100}, {0, 1}};
    Array<float, 1> mvarAvg_{{1, 2}};
    Array<float, 1> mvarMax_{{0, 2}};
    Array<float, 1> mvarMin_{{0, 2}};
};

}  // namespace kr7
