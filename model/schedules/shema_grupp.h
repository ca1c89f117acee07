// The schedule set of a project: the local schedules, one per combination of user day (1 workdays,
// 2 holidays), kind (0 fans, 1 lighting, 2 persons, 3 machines, -1 local cooling), season (1 summer or
// the whole year, 2 winter) and room (0..100), kept in numbered slots per user day; and the global
// schedules 1..G_Antal, the named templates of the schedule editor.
//
// A slot holds a reference: LShema set stores the given object itself, Tilldela_PShema and
// tilldela_NyShemagrupp copy.
#pragma once

#include "model/schedules/shema.h"

#include "core/base/array.h"
#include "core/settings/settings_parts.h"

#include <QString>

#include <cstdint>

namespace kr7 {

class Prompt;
class Texts;

class ShemaGrupp : public ScheduleSetPart {
public:
    ShemaGrupp();

    bool Exist = false;
    std::int16_t G_Antal = 0;

    std::int16_t& L_Antal(int userDay) { return lAntal_(userDay); }
    std::int16_t L_Antal(int userDay) const { return lAntal_(userDay); }

    // The schedule of a combination; creates a fresh one (value 1.0 all day) when there is none. Null
    // when the combination points at an empty slot, or when every slot of the user day is taken (the
    // set-full message is shown then and nothing is allocated).
    ShemaRef LShema(Prompt& prompt, const Texts& texts, int USERDAY_I, int typ, int År, int Rum);
    // Stores the schedule object itself for the combination, allocating a slot when needed. False when
    // the set is full (message shown, nothing stored).
    bool setLShema(Prompt& prompt, const Texts& texts, int USERDAY_I, int typ, int År, int Rum, ShemaRef schedule);
    // Copies the schedule into the combination's own schedule, allocating a slot when needed. False when
    // the set is full (message shown, nothing stored).
    bool Tilldela_PShema(Prompt& prompt, const Texts& texts, int USERDAY_I, int typ, int År, int Rum, const Shema& InSh);
    // The same with the room given as a text; its leading number counts.
    bool Tilldela_PShema(Prompt& prompt, const Texts& texts, int USERDAY_I, int typ, int År, const QString& Rum,
                         const Shema& InSh);

    // Slot number of the combination, 0 when none.
    std::int16_t ExistShema(int D, int typ, int År, int Rum) const { return mvarLShemaI_(D, typ, År, Rum); }
    // Writes the slot number directly, without touching slots or flags (the project reader uses it).
    void setExistShema(int D, int typ, int År, int Rum, std::int16_t slot) { mvarLShemaI_(D, typ, År, Rum) = slot; }
    std::int16_t ShemaIndex(int D, int typ, int År, int Rum) const { return ExistShema(D, typ, År, Rum); }

    // Marks a slot of the user day free; schedule, combinations and count stay.
    void RemoveIndex_(int USERDAY_I, int slot);
    // Empties the local schedules when no combination refers to a slot; the templates stay.
    void CheckShema_All();
    // Empties the whole set.
    void RemoveShema_All();
    // Removes one local schedule without renumbering.
    void RemoveShema_(int USERDAY_I, int typ, int År, int Rum);
    // Removes one local schedule and moves the last slot into the gap. False when the combination of
    // the last slot cannot be found (message 2954, nothing removed).
    bool RemoveShema(Prompt& prompt, const Texts& texts, int DP, int typ, int År, int Rum);

    // Deep copy of the whole set into UtShG (local slots renumbered from 1).
    void tilldela_NyShemagrupp(ShemaGrupp& UtShG, Prompt& prompt, const Texts& texts) const;

    // Global schedule by number 0..100; get creates a fresh one when the number is free.
    ShemaRef GShema(int n);
    void setGShema(int n, ShemaRef schedule);
    // The global schedule without creating one (null when the number is free).
    ShemaRef peekGShema(int n) const { return mvarGShema_(n); }
    // The local slot's schedule without creating one.
    ShemaRef slotShema(int userDay, int slot) const { return mvarLShema_(userDay, slot); }
    std::int16_t slotFlag(int userDay, int slot) const { return mvarLShemaS_(userDay, slot); }
    std::int16_t globalFlag(int n) const { return mvarGShemaS_(n); }

    void InitializeI() override;
    // Installs the default templates "Day" and "Night".
    void Initialize() override;
    // New settings: templates 1 and 2 exist with empty names.
    void ClearStandardScheduleNames() override;

    // Set record (binary): G_Antal and the short records of the templates.
    std::int16_t Save(BinaryFile& FileNr);
    bool load(BinaryFile& FileNr);
    // Set text record in a typed value file; Direction 1 writes, 2 reads, any other files nothing. The
    // record holds the workday schedules only (kinds 0..3); after reading, the holiday count equals the
    // workday count. The caller makes user day 1 current, as the record speaks of it.
    std::int16_t filing(TypedValueFile& FileNr, std::int16_t Direction, QString& Description) override;

    static constexpr int MaxSlots = 99;
    static constexpr int WarnSlots = 90;
    // Language texts: the set is full; the schedule to move was not found.
    static constexpr int TextSetFull = 2953;
    static constexpr int TextMoveNotFound = 2954;

private:
    // Slot of the combination, allocating one when it has none; 0 when the user day is full.
    std::int16_t slotFor(Prompt& prompt, const Texts& texts, int u, int t, int s, int r, bool warnAbove90);

    Array<std::int16_t, 1> lAntal_{{1, 2}};
    Array<std::int16_t, 4> mvarLShemaI_{{1, 2}, {-1, 3}, {1, 2}, {0, 100}};
    Array<ShemaRef, 2> mvarLShema_{{1, 2}, {0, 100}};
    Array<std::int16_t, 2> mvarLShemaS_{{1, 2}, {0, 100}};
    Array<ShemaRef, 1> mvarGShema_{{0, 100}};
    Array<std::int16_t, 1> mvarGShemaS_{{0, 100}};
};

}  // namespace kr7
