#include "model/climate/sveby16_climate.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/numbers/num_value.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_tables.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kr7 {

namespace {

// Smoothing exponents per hour of the groups 2..5 (time constants of about 14.5, 42, 120 and 345 hours).
// They are Singles: e^k is taken of the single-precision exponent.
constexpr float SmoothingExponent[6] = {0.0f, 0.0f, -0.069f, -0.024f, -0.0083f, -0.0029f};

// The sun of one line of an hour file: its month, day of the year and clock hour, the class of its
// temperature t, and its beam and diffuse radiation on the horizontal.
ClimateHourSun hourSunOf(const QStringList& fields, float t, float beam, float diffuse)
{
    ClimateHourSun sun;
    sun.month = static_cast<std::int8_t>(std::clamp(CInt(Val(fields[1])), std::int16_t(1), std::int16_t(12)));
    sun.hour = static_cast<std::int8_t>(std::clamp(CInt(Val(fields[3])), std::int16_t(0), std::int16_t(23)));
    // The day of the year from the hour's month and day (February of 28 days).
    static constexpr int DaysBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    sun.dayOfYear = static_cast<std::int16_t>(std::clamp(DaysBefore[sun.month] + int(CInt(Val(fields[2]))), 1, 365));
    sun.cls = static_cast<std::int16_t>(std::floor(2.0 * t + 0.5));
    sun.beam = beam;
    sun.diffuse = diffuse;
    return sun;
}

// The hours of an opened hour file, past its three lines of headings.
std::optional<ClimateHourSunTable> readHourFileSun(QFile& file, float latitude, float longitude)
{
    ClimateHourSunTable table;
    table.latitude = latitude;
    table.longitude = longitude;
    table.hours.reserve(8760);
    for (int i = 0; i < 3 && !file.atEnd(); ++i)
        file.readLine();
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        const QStringList fields = QString::fromLatin1(bytes).replace(QLatin1Char(','), QLatin1Char('.')).split(QLatin1Char(';'));
        if (fields.size() < 12)
            return std::nullopt;
        const float t = static_cast<float>(Val(fields[6]));
        const float beam = static_cast<float>(Val(fields[10]));
        const float diffuse = static_cast<float>(Val(fields[11]));
        // A number that is none, or an hour whose class lies outside the classes, is no hour of a year.
        if (!std::isfinite(t) || !std::isfinite(beam) || !std::isfinite(diffuse) || std::floor(2.0 * t + 0.5) < -100 ||
            std::floor(2.0 * t + 0.5) > 100)
            return std::nullopt;
        table.hours.push_back(hourSunOf(fields, t, beam, diffuse));
    }
    // A station's file holds a whole year: one cut short (or run on) would give the cells the sun of part
    // of a year as if it were the year's, so the climate's classes are kept alone then.
    if (table.hours.size() != 8760 && table.hours.size() != 8784)
        return std::nullopt;
    return table;
}

}  // namespace

std::optional<ClimateHourSunTable> ReadHourFileSun(const QString& path, float latitude, float longitude)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A number beyond what a field takes (a temperature of 1e400, a month of 99999) is a damaged file as
    // well: it gives nothing rather than failing the read of the climate it goes with.
    try {
        return readHourFileSun(file, latitude, longitude);
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

SVEBY16_ClimateClass::SVEBY16_ClimateClass()
    : hours_({-100, 100}, {1, 5}, {1, 2}), averageTemp_({1, 2}), strl_({1, 2})
{
}

bool SVEBY16_ClimateClass::ReadHourFile(const QString& FullFileName, const QString& decimalSign,
                                        ClimateClass& climate, Prompt& prompt)
{
    hours_.fill(0);
    averageTemp_.fill(0.0f);
    strl_.fill(0.0f);
    hourSun_ = {};
    std::int32_t highest[3] = {0, -1000, -1000};
    std::int32_t lowest[3] = {0, 1000, 1000};
    float sum[3] = {0, 0, 0};  // Single sums, as the means are kept
    int count[3] = {0, 0, 0};

    QFile file(FullFileName);
    if (!QFileInfo(FullFileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        prompt.message(QStringLiteral("Cant find climatefile ") + FullFileName, Buttons::Ok);
        return false;
    }
    for (int i = 0; i < 3 && !file.atEnd(); ++i)
        file.readLine();
    int lineNumber = 3;
    while (!file.atEnd()) {
        ++lineNumber;
        QByteArray bytes = file.readLine();
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        QString line = QString::fromLatin1(bytes);
        if (!decimalSign.isEmpty())
            line.replace(decimalSign, QStringLiteral("."));
        const QStringList fields = line.split(QLatin1Char(';'));
        if (fields.size() < 12)
            throw SubscriptError(QStringLiteral("%1, line %2: fewer than 12 fields").arg(FullFileName).arg(lineNumber));
        const float t = static_cast<float>(Val(fields[6]));
        const double hour = Val(fields[3]);
        const float r1 = static_cast<float>(Val(fields[10]));
        const float r2 = static_cast<float>(Val(fields[11]));
        const int part = (hour > 7 && hour < 18) ? 1 : 2;

        sum[part] += t;
        ++count[part];
        const float tenfold = 10.0f * t;
        if (tenfold > static_cast<float>(highest[part]))
            highest[part] = CLng(tenfold);
        if (tenfold < static_cast<float>(lowest[part]))
            lowest[part] = CLng(tenfold);

        smoothed_[1] = t;
        for (int g = 2; g <= 5; ++g)
            smoothed_[g] = static_cast<float>(t + (static_cast<double>(smoothed_[g]) - t) * std::exp(static_cast<double>(SmoothingExponent[g])));
        for (int g = 1; g <= 5; ++g) {
            const int c = static_cast<int>(std::floor(2.0 * smoothed_[g] + 0.5));
            if (c < -100 || c > 100)
                throw SubscriptError(QStringLiteral("%1, line %2: temperature class %3").arg(FullFileName).arg(lineNumber).arg(c));
            ++hours_(c, g, part);
        }
        strl_(1) += r1;
        strl_(2) += r2;
        hourSun_.hours.push_back(hourSunOf(fields, t, r1, r2));
    }
    file.close();
    if (count[1] == 0 || count[2] == 0)
        throw DivisionByZeroError(FullFileName + QStringLiteral(": no day hours or no night hours"));
    averageTemp_(1) = sum[1] / static_cast<float>(count[1]);
    averageTemp_(2) = sum[2] / static_cast<float>(count[2]);

    climate.MaxTempDag = highest[1] / 10.0f;
    climate.MaxTempNatt = highest[2] / 10.0f;
    climate.MaxTempDygn = std::max(highest[1], highest[2]) / 10.0f;
    climate.MinTempDag = lowest[1] / 10.0f;
    climate.MinTempNatt = lowest[2] / 10.0f;
    climate.MinTempDygn = std::min(lowest[1], lowest[2]) / 10.0f;
    climate.AverageTempDag = averageTemp_(1);
    climate.AverageTempNatt = averageTemp_(2);
    climate.AverageTempDygn = (averageTemp_(2) * 14.0f + averageTemp_(1) * 10.0f) / 24.0f;
    return true;
}

bool SVEBY16_ClimateClass::SetTempDuration_FromFile(const QString& FullFileName, ClimateTables& tables,
                                                    ClimateClass& climate, Prompt& prompt)
{
    const bool read = ReadHourFile(FullFileName, QStringLiteral(","), climate, prompt);
    ClimateTables work = tables;
    bool empty = !read;
    for (int g = 1; g <= 5; ++g) {
        std::int32_t day = 0;
        std::int32_t night = 0;
        for (int c = -100; c <= 100; ++c) {
            day += hours_(c, g, 1);
            night += hours_(c, g, 2);
            work.Kv_ClassHours(1, g, c) = CInt(hours_(c, g, 1));
            work.Kv_ClassHours(2, g, c) = CInt(hours_(c, g, 2));
            work.Kv_ClassHoursCopy(1, g, c) = work.Kv_ClassHours(1, g, c);
            work.Kv_ClassHoursCopy(2, g, c) = work.Kv_ClassHours(2, g, c);
        }
        if (day == 0 || night == 0)
            empty = true;
    }
    if (empty) {
        // Without hours the calculation would have nothing to work from: keep the climate as it was.
        prompt.message(QStringLiteral("File ") + FullFileName + QStringLiteral(" give zero solar!"), Buttons::Ok);
        return false;
    }
    QString staPath = FullFileName;
    staPath.replace(QStringLiteral(".csv"), QStringLiteral(".sta"));
    SetMonthShare_FromFile(staPath, work);
    work.Kv_HourSun = hourSun_;
    tables = std::move(work);
    return true;
}

void SVEBY16_ClimateClass::SetMonthShare_FromFile(const QString& path, ClimateTables& tables)
{
    if (!QFileInfo(path).isFile()) {
        tables.Kv_MonthDataOk = 0;
        return;
    }
    ReadMonthFile(path, tables);
    tables.Kv_MonthDataOk = 1;
}

}  // namespace kr7
