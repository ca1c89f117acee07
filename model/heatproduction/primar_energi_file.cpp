// The heat-supply section of the project file and of unit-set files.
#include "model/heatproduction/primar_energi.h"

#include "core/base/errors.h"
#include "model/heatproduction/heat_record_walk.h"

namespace kr7 {

namespace {
constexpr std::int32_t VersionLeadingMarker = 201010;
constexpr std::int32_t VersionClosingMarker = 201200;
constexpr std::int32_t OldestFormBelow = 1000;
constexpr std::int32_t OldestFormVersion = 201009;
}  // namespace

HeatSectionReport Primärenergi::FileIt(BinaryFile& file, const QString& mode, float FileversionAct,
                                       std::int32_t& FileVersionIn)
{
    HeatSectionReport report;
    HeatRecordWalk w(file, isReadMode(mode));
    if (!w.rd) {
        std::int32_t marker = FileVersionIn;
        w.L(marker);
        w.I(MaxType);
        w.I(UnitNr);
        w.I(Advanced);
        const UnitRecordDefaults defaults = recordDefaults();
        for (int i = 1; i <= UnitNr; ++i) {
            if (!unit_(i))
                throw ObjectNotSetError(QStringLiteral("Primärenergi.Unit(%1)").arg(i));
            unit_(i)->FileIt(file, mode, FileversionAct, FileVersionIn, defaults);
        }
        w.L(marker);
        return report;
    }

    if (FileVersionIn > VersionLeadingMarker)
        report.oldLeadingMarker = file.readLong() < FileVersionIn;
    dropUnits(1, UnitNr);
    if (FileVersionIn < OldestFormBelow) {
        MaxType = static_cast<std::int16_t>(FileVersionIn);
        FileVersionIn = OldestFormVersion;
    } else {
        w.I(MaxType);
    }
    const std::int16_t count = file.readInteger();
    // A count that no list holds is refused before the list changes.
    if (count < 0 || count > MaxUnits)
        throw SubscriptError(QStringLiteral("Primärenergi.UnitNr = %1").arg(count));
    UnitNr = count;
    NrOfUnits = UnitNr;
    w.I(Advanced);
    const UnitRecordDefaults defaults = recordDefaults();
    for (int i = 1; i <= UnitNr; ++i) {
        if (!unit_(i))
            unit_(i) = newUnit();
        unit_(i)->FileIt(file, mode, FileversionAct, FileVersionIn, defaults);
    }
    if (FileVersionIn > VersionClosingMarker)
        report.oldClosingMarker = file.readLong() < FileVersionIn;
    return report;
}

}  // namespace kr7
