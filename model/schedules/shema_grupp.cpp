/*
 * Keeps the schedules of a project in numbered slots: local ones for each user day, and templates.
 * A local schedule is reached through mvarLShemaI_, which maps user day, type, season index and
 * room to a slot number, with 0 for none. mvarLShemaS_ marks the slots taken, mvarLShema_ holds
 * the objects and L_Antal the count, so a change to one usually needs the others. Requests for a
 * local schedule go through slotFor, which assigns a slot on first use.
 */
#include "model/schedules/shema_grupp.h"

#include "core/base/prompt.h"
#include "core/base/texts.h"

#include <QRegularExpression>

namespace kr7 {

ShemaGrupp::ShemaGrupp()
{
    for (int u = 1; u <= 2; ++u)
        mvarLShema_(u, 1) = std::make_shared<Shema>();
    InitializeI();
}

// Resets the counts and the flag only; index table, slots and templates stay as they are.
void ShemaGrupp::InitializeI()
{
    Exist = true;
    L_Antal(1) = 0;
    L_Antal(2) = 0;
    G_Antal = 0;
}

// Fills templates 1 and 2 with opposite patterns: "Day" is 1 from minute 480 to 1080 and 0
// otherwise, "Night" the reverse.
void ShemaGrupp::Initialize()
{
    G_Antal = 2;
    auto make = [](const QString& name, float night, float day) {
        Shema s;
        s.Namn = name;
        s.Ntal = 2;
        s.MaxEVärde = 1;
        s.MaxEVärdeAuto = 1;
        s.UppEVärde = 0.1f;
        s.UppTVärde = 1;
        s.Mat(0, 0) = 0;
        s.Mat(0, 1) = night;
        s.Mat(1, 0) = 480;
        s.Mat(1, 1) = day;
        s.Mat(2, 0) = 1080;
        s.Mat(2, 1) = night;
        s.Mat(3, 0) = 1440;
        s.Mat(3, 1) = night;
        return s.Tilldela_shema();
    };
    setGShema(1, make(QStringLiteral("Day"), 0, 1));
    setGShema(2, make(QStringLiteral("Night"), 1, 0));
}

// Returns the slot already assigned, or takes the lowest free one and enters it in the index
// table. Nothing in the set changes until a free slot is found, so a refusal (0) leaves it as it
// was.
std::int16_t ShemaGrupp::slotFor(Prompt& prompt, const Texts& texts, int u, int t, int s, int r, bool warnAbove90)
{
    const std::int16_t n = mvarLShemaI_(u, t, s, r);
    if (n != 0)
        return n;
    int slot = 0;
    for (int i = 1; i <= MaxSlots; ++i) {
        // Every slot beyond the 90th that is looked at tells the user how full the set is getting.
        if (warnAbove90 && i > WarnSlots)
            prompt.message(texts.Strings(9214), Buttons::Ok);
        if (mvarLShemaS_(u, i) == 0) {
            slot = i;
            break;
        }
    }
    if (slot == 0) {
        // A full user day: refuse rather than overwrite the schedule of slot 99.
        prompt.message(texts.Strings(TextSetFull), Buttons::Ok);
        return 0;
    }
    L_Antal(u) = static_cast<std::int16_t>(L_Antal(u) + 1);
    // A freed slot may still hold an old object, so a new default schedule replaces it.
    mvarLShema_(u, slot) = std::make_shared<Shema>();
    mvarLShemaS_(u, slot) = 1;
    mvarLShemaI_(u, t, s, r) = static_cast<std::int16_t>(slot);
    return static_cast<std::int16_t>(slot);
}

// Asking for a schedule also creates it when the room has none, which raises the count. The caller
// gets the stored object itself, so edits show in the set; null means no slot was free.
ShemaRef ShemaGrupp::LShema(Prompt& prompt, const Texts& texts, int USERDAY_I, int typ, int År, int Rum)
{
    (void)mvarLShemaI_(USERDAY_I, typ, År, Rum);  // bounds first: a bad index changes nothing
    const std::int16_t n = slotFor(prompt, texts, USERDAY_I, typ, År, Rum, false);
    if (n == 0)
        return nullptr;
    return mvarLShema_(USERDAY_I, n);
}

// Stores the given object without copying, so the set shares it with whoever else holds it.
bool ShemaGrupp::setLShema(Prompt& prompt, const Texts& texts, int USERDAY_I, int typ, int År, int Rum,
                           ShemaRef schedule)
{
    (void)mvarLShemaI_(USERDAY_I, typ, År, Rum);
    const std::int16_t n = slotFor(prompt, texts, USERDAY_I, typ, År, Rum, false);
    if (n == 0)
        return false;
    mvarLShema_(USERDAY_I, n) = std::move(schedule);
    return true;
}

bool ShemaGrupp::Tilldela_PShema(Prompt& prompt, const Texts& texts, int USERDAY_I, int typ, int År, int Rum,
                                 const Shema& InSh)
{
    (void)mvarLShemaI_(USERDAY_I, typ, År, Rum);
    const std::int16_t n = slotFor(prompt, texts, USERDAY_I, typ, År, Rum, true);
    if (n == 0)
        return false;
    // The values go into the object already in the slot, so pointers handed out by LShema see the
    // new schedule.
    ShemaRef& target = mvarLShema_(USERDAY_I, n);
    if (!target)
        target = std::make_shared<Shema>();
    Shema& d = *target;
    d.Avg(1) = InSh.Avg(1);
    d.Avg(2) = InSh.Avg(2);
    d.Ntal = InSh.Ntal;
    for (int i = 0; i <= InSh.Ntal + 1; ++i) {
        d.Mat(i, 0) = InSh.Mat(i, 0);
        d.Mat(i, 1) = InSh.Mat(i, 1);
    }
    d.Namn = InSh.Namn;
    d.MaxEVärde = InSh.MaxEVärde;
    d.MaxEVärdeAuto = InSh.MaxEVärdeAuto;
    d.UppEVärde = InSh.UppEVärde;
    d.UppTVärde = InSh.UppTVärde;
    d.VagHygDag = InSh.VagHygDag;
    d.VagHygNatt = InSh.VagHygNatt;
    d.VagHel = InSh.VagHel;
    d.VagHalv = InSh.VagHalv;
    d.Vag = InSh.Vag;
    return true;
}

// Takes the room from the leading whole number of the text: "12b" means room 12, and text without
// such a number means room 0.
bool ShemaGrupp::Tilldela_PShema(Prompt& prompt, const Texts& texts, int USERDAY_I, int typ, int År,
                                 const QString& Rum, const Shema& InSh)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d+)"));
    const auto m = leading.match(Rum);
    const int room = m.hasMatch() ? m.captured(1).toInt() : 0;
    return Tilldela_PShema(prompt, texts, USERDAY_I, typ, År, room, InSh);
}

void ShemaGrupp::RemoveIndex_(int USERDAY_I, int slot)
{
    mvarLShemaS_(USERDAY_I, slot) = 0;
}

// Clears the slots only when no index entry of either user day points to one; the first entry
// found ends the check.
void ShemaGrupp::CheckShema_All()
{
    for (int u = 1; u <= 2; ++u)
        for (int t = -1; t <= 3; ++t)
            for (int s = 1; s <= 2; ++s)
                for (int r = 0; r <= 100; ++r)
                    if (mvarLShemaI_(u, t, s, r) > 0)
                        return;
    // No local schedule is in use: clear the slots, but keep the templates, which are the user's
    // library and not tied to any room.
    for (int i = 0; i <= 100; ++i)
        for (int u = 1; u <= 2; ++u) {
            mvarLShema_(u, i).reset();
            mvarLShemaS_(u, i) = 0;
        }
    L_Antal(1) = 0;
    L_Antal(2) = 0;
}

void ShemaGrupp::RemoveShema_All()
{
    for (int i = 0; i <= 100; ++i) {
        mvarGShemaS_(i) = 0;
        mvarGShema_(i).reset();
        for (int u = 1; u <= 2; ++u) {
            mvarLShema_(u, i).reset();
            mvarLShemaS_(u, i) = 0;
            // Rooms and slots both run 0..100, so i serves here as the room index.
            for (int t = -1; t <= 3; ++t)
                for (int s = 1; s <= 2; ++s)
                    mvarLShemaI_(u, t, s, i) = 0;
        }
    }
    L_Antal(1) = 0;
    L_Antal(2) = 0;
    G_Antal = 0;
}

// Frees the slot in place, without moving another schedule into the gap. L_Antal is not changed,
// unlike in RemoveShema.
void ShemaGrupp::RemoveShema_(int USERDAY_I, int typ, int År, int Rum)
{
    const std::int16_t n = mvarLShemaI_(USERDAY_I, typ, År, Rum);
    if (n > 0) {
        mvarLShemaS_(USERDAY_I, n) = 0;
        mvarLShema_(USERDAY_I, n).reset();
        mvarLShemaI_(USERDAY_I, typ, År, Rum) = 0;
    }
}

// Keeps the slots 1..L_Antal without gaps by moving the last schedule into the freed slot.
// Removing slot 1 of 3 points the entry for slot 3 to slot 1, moves the object there, clears slot
// 3 and leaves a count of 2. It relies on the slots being packed beforehand.
bool ShemaGrupp::RemoveShema(Prompt& prompt, const Texts& texts, int DP, int typ, int År, int Rum)
{
    const std::int16_t n = mvarLShemaI_(DP, typ, År, Rum);
    if (n == 0)
        return true;
    const std::int16_t last = L_Antal(DP);
    if (last > 1) {
        bool found = false;
        // Local cooling (-1) takes part too, so that its slot can be moved like the others.
        for (int r = 0; r <= 100 && !found; ++r)
            for (int t = -1; t <= 3 && !found; ++t)
                for (int s = 1; s <= 2 && !found; ++s)
                    if (mvarLShemaI_(DP, t, s, r) == last) {
                        mvarLShemaI_(DP, t, s, r) = n;
                        mvarLShema_(DP, n) = mvarLShema_(DP, last);
                        found = true;
                    }
        // Without an entry for the last slot the move is impossible; nothing has been changed at
        // this point.
        if (!found) {
            prompt.message(texts.Strings(TextMoveNotFound), Buttons::Ok);
            return false;
        }
    }
    if (last >= 0) {
        mvarLShema_(DP, last).reset();
        mvarLShemaS_(DP, last) = 0;
        // This entry is cleared after the search, because when the removed schedule is itself the
        // last one, the search has to find this very entry.
        mvarLShemaI_(DP, typ, År, Rum) = 0;
        L_Antal(DP) = static_cast<std::int16_t>(last - 1);
    }
    return true;
}

// Builds a working copy with its own schedule objects, so edits there do not reach this set. UtShG
// must be a different set, as it is emptied first.
void ShemaGrupp::tilldela_NyShemagrupp(ShemaGrupp& UtShG, Prompt& prompt, const Texts& texts) const
{
    UtShG = ShemaGrupp();
    UtShG.G_Antal = G_Antal;
    for (int i = 1; i <= G_Antal; ++i) {
        const ShemaRef& g = mvarGShema_(i);
        UtShG.setGShema(i, g ? g->Tilldela_shema() : std::make_shared<Shema>());
    }
    // Local cooling (-1) is copied as well, so that a window's working copy keeps it.
    for (int t = -1; t <= 3; ++t)
        for (int s = 1; s <= 2; ++s)
            for (int r = 1; r <= 100; ++r)
                for (int u = 1; u <= 2; ++u) {
                    const std::int16_t n = mvarLShemaI_(u, t, s, r);
                    if (n < 1) {
                        UtShG.mvarLShemaI_(u, t, s, r) = 0;
                    } else if (!mvarLShema_(u, n)) {
                        prompt.message(texts.Strings(9215), Buttons::Ok);
                    } else {
                        // Slots are assigned afresh in loop order, so a schedule can have another
                        // slot number in the copy than here.
                        UtShG.setLShema(prompt, texts, u, t, s, r, mvarLShema_(u, n)->Tilldela_shema());
                    }
                }
    UtShG.L_Antal(1) = L_Antal(1);
    UtShG.L_Antal(2) = L_Antal(2);
}

// Creates the template on first use and marks it taken, so the result is not null. G_Antal is left
// to the caller.
ShemaRef ShemaGrupp::GShema(int n)
{
    if (mvarGShemaS_(n) == 0) {
        mvarGShema_(n) = std::make_shared<Shema>();
        mvarGShemaS_(n) = 1;
    }
    if (!mvarGShema_(n))
        mvarGShema_(n) = std::make_shared<Shema>();
    return mvarGShema_(n);
}

void ShemaGrupp::setGShema(int n, ShemaRef schedule)
{
    (void)GShema(n);
    mvarGShema_(n) = std::move(schedule);
}

}  // namespace kr7
