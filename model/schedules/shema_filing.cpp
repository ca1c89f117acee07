// The text records of schedules and schedule sets in typed value files (the settings file): one line
// per field, in a fixed order, each only while the status is 1.
#include "model/schedules/shema.h"
#include "model/schedules/shema_grupp.h"

#include "core/files/typed_value_file.h"

#include <algorithm>

namespace kr7 {

namespace {

// Files one value per call and remembers the status. After the first status other than 1 the
// remaining calls do nothing, so a long run of fields needs no check between the lines.
class Filer {
public:
    Filer(TypedValueFile& file, int direction) : file_(file), direction_(static_cast<std::int16_t>(direction)) {}
    void operator()(ValueRef value, const char* type, const QString& key)
    {
        if (status == 1)
            status = FilingValue(file_, value, direction_, QString::fromLatin1(type), key);
    }
    std::int16_t status = 1;

private:
    TypedValueFile& file_;
    std::int16_t direction_;
};

}  // namespace

// Serves both directions with one list of fields, so writing and reading cannot drift apart in
// order. The order and the key texts are the file format; changing either affects files already
// written.
std::int16_t Shema::filing(TypedValueFile& FileNr, int Direction, QString& Description)
{
    Filer f(FileNr, Direction);
    f(Description, "String", QStringLiteral("Shema:"));
    f(Ntal, "Integer", QStringLiteral("Ntal"));
    f(Namn, "String", QStringLiteral("Namn"));
    f(OneStep, "Boolean", QStringLiteral("OneStep"));
    f(TwoStep, "Boolean", QStringLiteral("TwoStep"));
    f(UppTVärde, "Single", QStringLiteral("UppTVärde"));
    f(MinTVärde, "Single", QStringLiteral("MinTVärde"));
    f(MaxTVärde, "Single", QStringLiteral("MaxTVärde"));
    f(UppEVärde, "Single", QStringLiteral("UppEVärde"));
    f(VagHygDag, "Single", QStringLiteral("VagHygDag"));
    f(VagHygNatt, "Single", QStringLiteral("VagHygNatt"));
    f(VagHel, "Single", QStringLiteral("VagHel"));
    f(VagHalv, "Single", QStringLiteral("VagHalv"));
    f(Vag, "Boolean", QStringLiteral("Vag"));
    f(MinEVärde, "Single", QStringLiteral("MinEVärde"));
    f(MaxEVärde, "Single", QStringLiteral("MaxEVärde"));
    f(MaxEVärdeAuto, "Integer", QStringLiteral("MaxEVärdeAuto"));
    f(Satt, "Boolean", QStringLiteral("Satt"));
    f(Exist, "Boolean", QStringLiteral("mvarExist"));
    // When reading, Ntal already holds the count from the file, so it sets how many points follow.
    // Ntal = 2 gives the points -2..3, which is 12 lines.
    for (int i = -2; i <= Ntal + 1 && f.status == 1; ++i)
        for (int j = 0; j <= 1; ++j)
            f(Mat(i, j), "Single", QStringLiteral("mvarMat(%1,%2)").arg(i).arg(j));
    for (int k = 1; k <= 2; ++k)
        f(Avg(k), "Single", QStringLiteral("mvarAvg(%1)").arg(k));
    for (int k = 0; k <= 2; ++k)
        f(max(k), "Single", QStringLiteral("mvarMax(%1)").arg(k));
    for (int k = 0; k <= 2; ++k)
        f(min(k), "Single", QStringLiteral("mvarMin(%1)").arg(k));
    f(ScaleVärde, "Single", QStringLiteral("ScaleVärde"));
    return f.status;
}

// Files the index table, slots and templates of the set, taking the local schedules from user day
// 1 only. The counts come first because they bound the loops after them.
std::int16_t ShemaGrupp::filing(TypedValueFile& FileNr, std::int16_t Direction, QString& Description)
{
    Filer f(FileNr, Direction);
    f(Description, "String", QStringLiteral("ShemaGrupp:"));
    f(Exist, "Boolean", QStringLiteral("Exist"));
    std::int16_t n = L_Antal(1);
    f(n, "Integer", QStringLiteral("L_Antal"));
    // The file holds a single count, which is given to both user days on reading.
    if (Direction == 2 && f.status == 1) {
        L_Antal(1) = n;
        L_Antal(2) = n;
    }
    f(G_Antal, "Integer", QStringLiteral("G_Antal"));
    if (f.status != 1)
        return f.status;
    // The room index runs to the larger of the two counts: with 3 local schedules and 2 templates,
    // rooms 0..3 are filed, 4 * 2 * 4 = 32 lines.
    const int m = std::max<int>(n, G_Antal);
    for (int t = 0; t <= 3; ++t)
        for (int s = 1; s <= 2; ++s)
            for (int r = 0; r <= m && f.status == 1; ++r)
                f(mvarLShemaI_(1, t, s, r), "Integer", QStringLiteral("mvarLShemaI(USERDAY_I,%1,%2,%3)").arg(t).arg(s).arg(r));
    for (int i = 1; i <= n && f.status == 1; ++i) {
        f(mvarLShemaS_(1, i), "Integer", QStringLiteral("mvarLShemaS(USERDAY_I,%1)").arg(i));
        if (f.status != 1)
            break;
        // The nested record needs an object to read into, and a slot may still be empty here.
        if (!mvarLShema_(1, i))
            mvarLShema_(1, i) = std::make_shared<Shema>();
        QString d = QStringLiteral("mvarLShema(USERDAY_I,%1)").arg(i);
        // The schedule's own record starts with a fresh status of 1; its result is taken over so
        // that a failure inside it also stops the loops here.
        f.status = mvarLShema_(1, i)->filing(FileNr, Direction, d);
    }
    for (int i = 1; i <= G_Antal && f.status == 1; ++i) {
        f(mvarGShemaS_(i), "Integer", QStringLiteral("mvarGShemaS(%1)").arg(i));
        if (f.status != 1)
            break;
        if (!mvarGShema_(i))
            mvarGShema_(i) = std::make_shared<Shema>();
        QString d = QStringLiteral("mvarGShema(%1)").arg(i);
        f.status = mvarGShema_(i)->filing(FileNr, Direction, d);
    }
    return f.status;
}

// GShema creates a template that is not there yet, so both calls have an object to work on.
// Templates 1 and 2 are the ones Initialize names "Day" and "Night".
void ShemaGrupp::ClearStandardScheduleNames()
{
    GShema(1)->Namn.clear();
    GShema(2)->Namn.clear();
}

}  // namespace kr7
