// The field walk that the project body, its day-type block and the template body share. One call per
// field serves both directions: writing takes the value from the model, reading puts it there. The
// blocks below are laid out alike in project and template files (the template with the values of
// one day type), so both bodies walk them through the same code.
#pragma once

#include "project/file/project_file_context.h"

#include <QString>

#include <cstdint>

namespace kr7 {

class BinaryFile;

// The marks that project and template bodies carry between their blocks, and the language texts of
// their readers' messages about them.
namespace body {
inline constexpr float RoomTableStart = 9998.0f;
inline constexpr float RoomTableEnd = 9999.0f;
inline constexpr float VentilationMark = 9932.0f;
inline constexpr std::int16_t SlotMark = 99;
inline constexpr int TextLatePartError = 1263;
inline constexpr int TextNoVentilationMark = 1272;
inline constexpr int TextFirstPartOld = 1273;
inline constexpr int TextFirstPart = 1274;
inline constexpr int TextSectionsOutOfStep = 8908;
inline constexpr int TextReadingError = 8909;
// A project file whose contents are out of step: the file, the place (one of the texts below) and the
// byte where the reader found it.
inline constexpr int TextDamagedOutOfStep = 4822;
inline constexpr int PlaceVentilationMark = 4823, PlaceSchedules = 4824, PlaceHeatProduction = 4825,
                     PlaceBeforeThermalBridges = 4826, PlaceThermalBridges = 4827, PlaceSectionMark = 4828,
                     PlaceFileEnd = 4833;
// A project file that holds a Single or Double that is no finite number where no window brings it into
// range: the file and the byte.
inline constexpr int TextNoFiniteNumber = 4834;
// A project file whose two copies of one value differ: the file, the value's name and both bytes.
inline constexpr int TextCopiesDiffer = 4835;

// A room-type count as a whole number, rounded (or cut) as the loops take it. A count from a damaged
// file that is no number or far beyond the tables gives 0 or a count the tables refuse with their
// subscript error, never an undefined conversion.
int wholeCount(float n, bool round);

// A tagged value (a Variant as binary files hold it: its 2-byte type code, then data of that type) as
// a number; a text or a type without a number reads as 0. The data is read in its own width, so the
// field after it stays in step.
double ReadTaggedNumber(BinaryFile& f);

// A version number or mark as the messages show it.
inline QString versionText(double v) { return QString::number(v, 'g', 10); }
}  // namespace body

class BodyWalk {
public:
    BodyWalk(BinaryFile& file, ProjectFileContext& ctx, bool reading, float version);
    virtual ~BodyWalk() = default;

    BinaryFile& f;
    ProjectFileContext& c;
    ProjectModel& m;
    const bool rd;
    float v;

    // Sums of the envelope's areas and U-values as read, for the plausibility checks of the readers.
    double areaSum = 0.0;
    double uSum = 0.0;

    void I(std::int16_t& x);
    void L(std::int32_t& x);
    void S(float& x);
    void D(double& x);
    void T(QString& x);
    // Text whose line breaks travel as "</br>".
    void Tx(QString& x);
    // A mark: written as given, read back for the caller to test.
    float markS(float value);
    std::int16_t markI(std::int16_t value);

    void message(const QString& text) const;
    // A damage the reading passes over: language text n and the file it was found in.
    void damaged(int n) const;
    // The mark in front of a usage-schedule slot is not there. The template reader beeps and reads on;
    // the project reader refuses the file.
    virtual void slotMarkMissing(qint64 at);
    // A Single or Double read at byte `at` into `place` is no finite number. The template reader takes it
    // as it is; the project reader keeps it for the check after the read.
    virtual void noFiniteNumber(const void* /*place*/, qint64 /*at*/) {}
    QString Strings(int n) const;

    // Four load values of one (day type, kind, room type) in file order (1,1), (2,1), (1,2), (2,2).
    void fourLoads(Array5<float>& a, int d, int j, int I);
    // The three load kinds of room type I of day type d.
    void roomRecord(int d, int I);

    // Walls, windows, shading choices, roof, base and floor; a stored choice of 0 reads as 1.
    void envelope();
    // The building's wind value: a tagged value of which this program writes the empty one.
    void emptyVariant();
    // The air-handling values of day type d from the heat-recovery efficiency to the hygiene flows,
    // with the storage, simple-input and ground-reflection values between them.
    void airHandling(int d);
    // From the cooling recovery of day type d to the volume change, with the alfa values, leakage,
    // sun-heat values, forced night cooling and the settings' result-part switches between them.
    void coolingAndVolume(int d);
    // Writes the climate site and name block (its two last values as given).
    void writeClimate(float last);
    // Ll_diff_area_m2, Ll_Max_rumstyper and each room type's area, name and loads of day type d.
    void roomTypes(int d);
    void extraElectricity();
    // The usage-schedule slots of day type d for each room type in use: a mark, the slot's schedule
    // number and the schedule itself when there is one.
    void scheduleSlots(int d);
    // The design-power record (EffDim), mapped onto the design-power settings.
    void designPower();
    // The cooling power of day type d, the doors, the economy records, window airing and active night
    // cooling; files before 200201 have none of them and get their defaults instead.
    void coolingDoorsEconomy(int d);
    void coolingDoorsEconomyDefaults(int d);
};

}  // namespace kr7
