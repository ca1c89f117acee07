// The usage-schedule step of the calculation: turns the internal loads of every room type (lighting,
// persons, machines) into day-part averages, diversity-weighted sums and peaks, using the day schedule
// assigned to a room type, kind and season where there is one and the constant load otherwise.
//
// The step reads the project's inputs and writes only its own tables: the loads and power factors as
// the calculation uses them (schedule averages in place of the constant loads of scheduled room types)
// and the result quantities. So two runs on the same project give the same figures.
#pragma once

#include "model/schedules/shema_grupp.h"

#include "core/base/array.h"

#include <cstdint>

#include <optional>

namespace kr7 {

class Prompt;
class Texts;

// A table over (day type 1..2, kind, day part 1..2, season 1..2, room type 0..100).
class LoadTable {
public:
    LoadTable(Bounds kinds = {-2, 5}) : kinds_(kinds), data_({1, 2 * kinds.count()}, {1, 2}, {1, 2}, {0, 100}) {}
    float& operator()(int d, int k, int p, int s, int r) { return data_(index(d, k), p, s, r); }
    float operator()(int d, int k, int p, int s, int r) const { return data_(index(d, k), p, s, r); }
    void fill(float v) { data_.fill(v); }

private:
    int index(int d, int k) const
    {
        if (d < 1 || d > 2)
            throwSubscript(1, d, 1, 2);
        if (k < kinds_.lower || k > kinds_.upper)
            throwSubscript(2, k, kinds_.lower, kinds_.upper);
        return (d - 1) * kinds_.count() + (k - kinds_.lower) + 1;
    }
    Bounds kinds_;
    Array<float, 4> data_;
};

// The project inputs of the step (kept by the internal-gains input and the project file).
struct UsageScheduleInputs {
    std::int16_t USERDAY_I = 1;              // day type of the calculation pass
    std::int16_t Bl_TwoZone = 0;             // workdays and holidays have schedules of their own
    std::int16_t Lv_PersonAntal = 0;         // 1: persons given as a number per room type (Lv_Load kind 5)
    float Lv_PersonVärmeValue = 80;          // heat of one person, W
    float Kr_Totalyta = 600;                 // total floor area, m²
    float Ll_Max_rumstyper = 0;              // number of room types
    Array<float, 1> Lv_diff_area{{0, 100}};  // area share of each room type, %
    LoadTable Lv_Load{{-2, 5}};              // constant loads W/m² (kinds 1..3), persons (kind 5)
    LoadTable Lv_SamEne{{1, 3}};             // diversity factor for energy
    LoadTable Lv_SamEff{{1, 3}};             // diversity factor for power
    Array<std::int16_t, 3> LI_Different_in_Year{{1, 2}, {1, 3}, {0, 100}};
};

// Energy, mean power and peak power by day part (0 whole day, 1 day part, 2 night part).
struct UsageQuantity {
    Array<float, 1> Ene{{0, 2}};
    Array<float, 1> Eff{{0, 2}};
    Array<float, 1> Maxeff{{0, 2}};
};

struct UsageScheduleResult {
    // user(kind 1..3, season 0..2); season 0 is the larger of the two seasons (Eff and Maxeff).
    Array<UsageQuantity, 2> user{{1, 3}, {0, 2}};
    UsageQuantity LightPart;
    UsageQuantity PersonPart;
    UsageQuantity AuxPart;
    // The loads and power factors as the calculation uses them in this pass.
    LoadTable Load{{-2, 5}};
    LoadTable SamEff{{1, 3}};
};

// The persons' load of a room type given as a number of persons, W/m² of floor: the heat of one person
// times the number over the room type's floor area (the total area times its share in percent); none
// for a room type without floor.
std::optional<float> PersonsLoadOfCount(float personHeat, float persons, float totalArea, float sharePercent);

// Runs the step for the pass's day type. MissingScheduleMsgCount counts missing schedules of the
// calculation; a message is shown while it is below 2. Persons counted in a room type without floor
// give it no persons' load (0 W/m²); errors reach the caller.
void CalcUsageSchedules(const UsageScheduleInputs& in, const ShemaGrupp& GS, UsageScheduleResult& out,
                        std::int16_t& MissingScheduleMsgCount, Prompt& prompt, const Texts& texts);

// Peak of a schedule in day part p (1 day, 2 night), as the step reads it.
float schedulePeak(const Shema& schedule, int p);

}  // namespace kr7
