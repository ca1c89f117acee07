#include "core/files/climate_base_file.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/files/binary_file.h"

#include <QBuffer>

namespace kr7 {

QByteArray ClimateBaseBytes(const ClimateBaseTables& t)
{
    if (!t.Kv_ClassHours || !t.Kv_DurationCurves || !t.Kv_SolarCurves)
        throw ObjectNotSetError(QStringLiteral("climate tables"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    BinaryFile out(&buffer);
    out.writeLong(t.Kv_ClimateFileHead[0]);
    out.writeLong(t.Kv_ClimateFileHead[1]);
    const auto& hours = *t.Kv_ClassHours;
    for (int c = -100; c <= 100; ++c)
        for (int row = 1; row <= 2; ++row)
            for (int e = 1; e <= 5; ++e)
                out.writeInteger(hours(row, e, c));
    const auto& curves = *t.Kv_DurationCurves;
    for (int i = 0; i <= 40; ++i)
        for (int curve : {0, 2, 1, 3})
            out.writeInteger(CInt(double(curves(curve, i)) * 10.0));
    out.writeInteger(1111);
    const auto& solar = *t.Kv_SolarCurves;
    for (int j = 1; j <= 2; ++j)
        for (int k = 0; k <= 4; ++k)
            for (int l = -4; l <= 4; ++l)
                out.writeSingle(solar(t.SunCurveCase, j, k, l));
    out.writeInteger(2222);
    return buffer.data();
}

void SaveSunFile(const QString& fileName, const ClimateBaseTables& tables)
{
    // The file is written anew: further curve blocks of an older file behind the base part would be read
    // back as the other reflection cases and put old curves in place of the ones just saved.
    const QByteArray base = ClimateBaseBytes(tables);
    BinaryFile file;
    if (!file.open(fileName, BinaryFile::Mode::Write))
        throw FileError(FileError::PathFileAccessError, fileName + QStringLiteral(": ") + file.errorString());
    file.writeBytes(base);
    if (!file.commit())
        throw FileError(FileError::DeviceIoError, fileName + QStringLiteral(": ") + file.errorString());
}

}  // namespace kr7
