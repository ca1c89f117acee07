// The binary records of schedules and schedule sets, written field after field at the position of a
// file that the caller opened.
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"

#include "core/base/conversions.h"
#include "core/files/binary_file.h"

namespace kr7 {

// Writes the full record in a fixed order that ShemaGet has to mirror, as nothing in the file
// names the fields. The averages go out as stored, so they are current only if CalcAver or
// CalcAverFan ran before.
void Shema::ShemaPut(BinaryFile& Kanal) const
{
    Kanal.writeString(Namn);
    Kanal.writeSingle(Avg(1));
    Kanal.writeSingle(Avg(2));
    Kanal.writeSingle(MaxEVärde);
    Kanal.writeInteger(MaxEVärdeAuto);
    Kanal.writeInteger(Ntal);
    Kanal.writeSingle(UppEVärde);
    Kanal.writeSingle(UppTVärde);
    // Ntal counts the change points between start point 0 and end point Ntal + 1, so a constant
    // schedule with Ntal 0 still stores two points.
    for (int i = 0; i <= Ntal + 1; ++i) {
        Kanal.writeSingle(Mat(i, 0));
        Kanal.writeSingle(Mat(i, 1));
    }
    Kanal.writeSingle(VagHygDag);
    Kanal.writeSingle(VagHygNatt);
    Kanal.writeSingle(VagHel);
    Kanal.writeSingle(VagHalv);
    Kanal.writeInteger(CBoolInt(Vag));
}

// Fields outside the record and points above Ntal + 1 keep what they held before.
void Shema::ShemaGet(BinaryFile& Kanal)
{
    Namn = Kanal.readString();
    Avg(1) = Kanal.readSingle();
    Avg(2) = Kanal.readSingle();
    MaxEVärde = Kanal.readSingle();
    MaxEVärdeAuto = Kanal.readInteger();
    Ntal = Kanal.readInteger();
    UppEVärde = Kanal.readSingle();
    UppTVärde = Kanal.readSingle();
    // A count above 99 overruns the point table: Mat raises the subscript error for the caller.
    for (int i = 0; i <= Ntal + 1; ++i) {
        const float t = Kanal.readSingle();
        const float v = Kanal.readSingle();
        Mat(i, 0) = t;
        Mat(i, 1) = v;
    }
    VagHygDag = Kanal.readSingle();
    VagHygNatt = Kanal.readSingle();
    VagHel = Kanal.readSingle();
    VagHalv = Kanal.readSingle();
    // Any nonzero number counts as true.
    Vag = Kanal.readInteger() != 0;
}

bool Shema::Save(BinaryFile& FileNr) const
{
    try {
        FileNr.writeString(Namn);
        FileNr.writeInteger(Ntal);
        for (int i = 0; i <= Ntal + 1; ++i) {
            FileNr.writeSingle(Mat(i, 0));
            FileNr.writeSingle(Mat(i, 1));
        }
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

// Reads the short record. On a RuntimeError it returns false, and what was read up to then stays
// in the schedule.
bool Shema::load(BinaryFile& FileNr)
{
    try {
        Namn = FileNr.readString();
        Ntal = FileNr.readInteger();
        for (int i = 0; i <= Ntal + 1; ++i) {
            const float t = FileNr.readSingle();
            const float v = FileNr.readSingle();
            Mat(i, 0) = t;
            Mat(i, 1) = v;
        }
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

// GShema creates a schedule for a free number, so a gap among 1..G_Antal is filled in the set and
// stored as a fresh schedule. Returns 1 on success, 0 on failure.
std::int16_t ShemaGrupp::Save(BinaryFile& FileNr)
{
    try {
        FileNr.writeInteger(G_Antal);
        for (int i = 1; i <= G_Antal; ++i)
            if (!GShema(i)->Save(FileNr))
                return 0;
        return 1;
    } catch (const RuntimeError&) {
        return 0;
    }
}

// G_Antal is replaced before the templates are read, so after a failure it can announce more
// templates than were loaded. Existing template objects are overwritten in place.
bool ShemaGrupp::load(BinaryFile& FileNr)
{
    try {
        G_Antal = FileNr.readInteger();
        for (int i = 1; i <= G_Antal; ++i)
            if (!GShema(i)->load(FileNr))
                return false;
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

}  // namespace kr7
