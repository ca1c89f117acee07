// The heat-supply section of the project file and of unit-set files.
#include "model/heatproduction/primar_energi.h"

#include "core/base/errors.h"
#include "model/heatproduction/heat_record_walk.h"

#include "core/files/binary_file.h"

#include <QBuffer>

#include <array>

namespace kr7 {

namespace {
constexpr std::int32_t VersionLeadingMarker = 201010;
constexpr std::int32_t VersionClosingMarker = 201200;
constexpr std::int32_t OldestFormBelow = 1000;
constexpr std::int32_t OldestFormVersion = 201009;
// The supply-temperature curves follow the section behind this mark (a NaN as a Single, so never one
// of the version numbers that follow a section in older files). A file without it keeps the curves the
// model had.
constexpr std::int32_t CurvesMark = 0x7FC4B723;
}  // namespace

QByteArray Primärenergi::curveBytes()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    BinaryFile file(&buffer);
    fileCurves(file, false);
    return bytes;
}

void Primärenergi::readCurveBytes(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile file(&buffer);
    fileCurves(file, true);
}

void Primärenergi::fileCurves(BinaryFile& file, bool reading)
{
    if (!reading) {
        file.writeLong(CurvesMark);
        for (auto* c : {&frRadCurv_, &frVentCurv_}) {
            const bool rad = c == &frRadCurv_;
            const std::int16_t n = rad ? FrRadCurvFrBryt : FrVentCurvFrBryt;
            file.writeInteger(n);
            file.writeInteger(rad ? FrRadCurvReturShow : FrVentCurvReturShow);
            file.writeInteger(rad ? FrRadCurvLowConst : FrVentCurvLowConst);
            file.writeInteger(rad ? FrRadCurvHighConst : FrVentCurvHighConst);
            for (int p = -1; p <= n; ++p)
                for (int q = 1; q <= 3; ++q)
                    file.writeSingle((*c)(q, p));
        }
        file.writeInteger(FrMode);
        file.writeSingle(FrWaterFram);
        file.writeSingle(FrWaterTemp);
        file.writeSingle(FrWaterRetur);
        return;
    }
    const qint64 start = file.pos();
    if (file.atEnd() || file.readLong() != CurvesMark) {
        file.seek(start);
        return;
    }
    // Read whole before anything is kept: a damaged block leaves the curves as they were.
    Array<float, 2> rad = frRadCurv_, vent = frVentCurv_;
    std::array<std::array<std::int16_t, 4>, 2> flags{};
    for (int k = 0; k < 2; ++k) {
        Array<float, 2>& c = k == 0 ? rad : vent;
        for (int i = 0; i < 4; ++i)
            flags[std::size_t(k)][std::size_t(i)] = file.readInteger();
        const std::int16_t n = flags[std::size_t(k)][0];
        if (n < 0 || n > 256)
            throw SubscriptError(QStringLiteral("Primärenergi.FrCurvFrBryt = %1").arg(n));
        for (int p = -1; p <= n; ++p)
            for (int q = 1; q <= 3; ++q)
                c(q, p) = file.readSingle();
    }
    const std::int16_t mode = file.readInteger();
    const float fram = file.readSingle(), temp = file.readSingle(), retur = file.readSingle();
    frRadCurv_ = rad;
    frVentCurv_ = vent;
    FrRadCurvFrBryt = flags[0][0];
    FrRadCurvReturShow = flags[0][1];
    FrRadCurvLowConst = flags[0][2];
    FrRadCurvHighConst = flags[0][3];
    FrVentCurvFrBryt = flags[1][0];
    FrVentCurvReturShow = flags[1][1];
    FrVentCurvLowConst = flags[1][2];
    FrVentCurvHighConst = flags[1][3];
    FrMode = mode;
    FrWaterFram = fram;
    FrWaterTemp = temp;
    FrWaterRetur = retur;
}

HeatSectionReport Primärenergi::FileIt(BinaryFile& file, const QString& mode, float FileversionAct,
                                       std::int32_t& FileVersionIn)
{
    HeatSectionReport report;
    HeatRecordWalk w(file, isReadMode(mode));
    if (!w.rd) {
        // Written as a file of that version holds the section: the reader takes the leading marker from
        // 201010 on (the body reads it itself in a 201010 file) and the closing one after 201200.
        std::int32_t marker = FileVersionIn;
        if (FileVersionIn >= VersionLeadingMarker)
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
        if (FileVersionIn > VersionClosingMarker)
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
        // A boiler or plain unit (0, 1), a heat pump (2) or a solar collector (3): a unit of any other
        // kind would take its uses' demand and deliver nothing, so the heat would come from nowhere.
        const std::int16_t kind = unit_(i)->Heater_TypeNr;
        if (kind < 0 || kind > 3)
            report.unknownKind = true;
    }
    if (FileVersionIn > VersionClosingMarker)
        report.oldClosingMarker = file.readLong() < FileVersionIn;
    return report;
}

std::vector<std::int16_t> SolarCellOptionsOf(const Primärenergi& model)
{
    std::vector<std::int16_t> options;
    bool any = false;
    for (int i = 1; i <= model.UnitNr; ++i) {
        const auto u = model.Unit(i);
        const std::int16_t v = u ? u->NoLimitSolarCell : std::int16_t(0);
        any = any || v != 0;
        options.push_back(v);
    }
    if (!any)
        options.clear();
    return options;
}

void SetSolarCellOptions(Primärenergi& model, const std::vector<std::int16_t>& options)
{
    for (int i = 1; i <= model.UnitNr && i <= int(options.size()); ++i)
        if (const auto u = model.Unit(i))
            u->NoLimitSolarCell = options[std::size_t(i - 1)];
}

}  // namespace kr7
