// The working copy of the internal gains that the internal-gains window edits: the room types, their
// area shares and names, the loads of lighting, persons and machines and of the cooling cabinets by day
// type, day part and season, the coincidence factors, the year flags and the schedule set. It is filled
// from the project when the window opens, changed by the window, and written back in one step on OK
// (only what differs, each difference marking the project as changed); Cancel simply drops it.
//
// Index order of the load tables: day type 1..2, load kind, day part 1..2 (1 = 08:00-18:00), season
// 1..2 (1 = summer), room type 0..100. Load kinds: -2 cooling-cabinet operating time (h), -1 cabinet
// cooling power, 0 cabinet electric power, 1 lighting, 2 persons (a count of persons when persons are
// counted), 3 machines (W/m²).
#pragma once

#include "model/project/project_model.h"
#include "model/schedules/shema_grupp.h"

#include "core/base/array.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kr7 {

class Prompt;
class Texts;

// The number of room types that a count held as a Single stands for (nearest, halves to even).
int RoomTypeCount(float Llt_Max_rumstyper);

// Settings of the window that OK stores together with the working copy.
struct GainsWindowState {
    std::int16_t Ene_Eff = 1;          // "Energi = Effekt"
    std::int16_t A_Sam = 1;            // "Sammanlagring"
    std::int16_t sharesInM2 = 0;       // shares entered in m² (-1) or percent (0)
    std::int16_t PersonVariated = 1;   // persons' heat varies with the indoor temperature
    std::int16_t TwoZone = 0;          // working days and weekends differ
};

// One implausible lighting value found by the OK's checks: the question's language text and the room.
struct LightingQuestion {
    int text = 0;
    int room = 0;
};

class GainsWorkingCopy {
public:
    GainsWorkingCopy();

    Array5<float> Lvt_Load{{1, 2}, {-2, 3}, {1, 2}, {1, 2}, {0, 100}};
    Array5<float> Lvt_SamEne{{1, 2}, {1, 3}, {1, 2}, {1, 2}, {0, 100}};
    Array5<float> Lvt_SamEff{{1, 2}, {1, 3}, {1, 2}, {1, 2}, {0, 100}};
    Array<std::int16_t, 3> LIt_Different_in_Year{{1, 2}, {1, 3}, {0, 100}};
    Array<CoolDispFlags, 1> Llt_CoolDisp{{0, 100}};
    Array<float, 1> Lvt_diff_area{{0, 100}};
    Array<QString, 1> Pst_Typename{{0, 100}};
    float Llt_Max_rumstyper = 1;
    std::int16_t Lvt_PersonAntal = 0;
    float Lvt_PersonVärmeValue = 80;
    ShemaGrupp GSt;

    // The number of room types the copy handles.
    int N() const { return RoomTypeCount(Llt_Max_rumstyper); }

    // Fills the copy from the project (at least one room type). Room types above the project's count
    // keep what the copy held; so do the cabinet entries of a room type without cabinets.
    void fill(const ProjectModel& project, const ShemaGrupp& GS, Prompt& prompt, const Texts& texts);

    // Removes the schedules of day type d and clears its loads of kinds 1..3 for every room type.
    void clearall(int d, Prompt& prompt, const Texts& texts);

    // Copies a room type's loads, coincidence factors, year flags and schedules of kinds 1..3 from day
    // type f to day type t.
    void TillDela(int room, int f, int t, Prompt& prompt, const Texts& texts);

    // Converts the persons rows of day type d of every room type between W/m² and a count of persons
    // (toCount), with heat H per person and the building's floor area; a room type without floor area
    // counts no persons, and its count keeps its value when turned back. H must be positive.
    void convertPersons(int d, bool toCount, float H, float totalArea);

    // The floor area of a room type, m².
    float roomArea(int room, float totalArea) const;

    // Where a kind has one set of values for the whole year: its winter schedule goes, and its winter
    // values follow the summer ones (the schedule's means with factors 1 when summer has a schedule).
    // True when a kind was switched back to one season since the project's values.
    bool oneSeasonCleanup(const ProjectLoads& project, Prompt& prompt, const Texts& texts);

    // Kinds that follow a schedule carry the schedule's day-part means and coincidence factors of 1.
    void scheduleAverages(Prompt& prompt, const Texts& texts);

    // The questions about implausible lighting of day type d (only when lighting varies over the year).
    std::vector<LightingQuestion> lightingQuestions(int d) const;

    // The sum of the area shares of room types 1..N.
    float shareSum() const;
    // Shrinks the shares of room types 2..N so that the sum S comes down to 100; room type 1 keeps its
    // share. When the other room types hold no share, room type 1 takes what they leave.
    void rescaleShares(float S);

    // Writes the copy and the window's settings into the project, each value only when it differs.
    // True when anything changed.
    bool store(ProjectModel& project, ShemaGrupp& GS, const GainsWindowState& state, Prompt& prompt,
               const Texts& texts) const;
};

}  // namespace kr7
