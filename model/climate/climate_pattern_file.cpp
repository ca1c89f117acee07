/*
 * Stores the class hours and extreme curves of a climate as tagged lines and reads them back under
 * strict checks. Writer and reader walk the same loops and share the tag helpers, so a range or
 * tag changed here changes the format for both. A read fills a copy of the tables and hands over
 * its two arrays only after the last line has passed. The single-curve read runs that full read on
 * a further copy, then picks its series and curves from it.
 */
#include "model/climate/climate_pattern_file.h"

#include "core/files/tagged_text_file.h"
#include "model/climate/climate_tables.h"
#include "model/climate/own_climate.h"

#include <QLocale>

#include <cmath>
#include <optional>
#include <vector>

namespace kr7 {

namespace {

constexpr int Version = 1;
constexpr int Lo = -100;
constexpr int Hi = 100;
constexpr int YearHours = 8760;

QString hoursTag(int part, int series)
{
    return QStringLiteral("Hours_%1_%2").arg(part).arg(series);
}

QString extremesTag(int curve)
{
    return QStringLiteral("Extremes_%1").arg(curve);
}

// The numbers of a line, or nothing when it holds another count or a text that is no number.
std::optional<std::vector<double>> numbers(const TaggedTextFile& file, const QString& tag, int count)
{
    const std::optional<QString> text = file.value(tag);
    if (!text)
        return std::nullopt;
    // Empty parts are kept: "1;;2" gives three parts and then fails at the empty one, so a lost
    // number cannot shift the classes after it.
    const QStringList parts = text->split(u';');
    if (parts.size() != count)
        return std::nullopt;
    std::vector<double> values;
    values.reserve(std::size_t(count));
    const QLocale c = QLocale::c();
    for (const QString& p : parts) {
        bool ok = false;
        const double v = c.toDouble(p.trimmed(), &ok);
        // "nan" parses as a number, and NaN would pass the later test t < -50 || t > 50, where
        // both comparisons are false for it.
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        values.push_back(v);
    }
    return values;
}

}  // namespace

bool WriteClimatePattern(const ClimateTables& tables, const QString& path, QString* error)
{
    TaggedTextFile file;
    file.writeTagLine(QStringLiteral("ClimatePattern"), QString::number(Version));
    const QLocale c = QLocale::c();
    for (int part = 1; part <= 2; ++part)
        for (int s = 1; s <= 5; ++s) {
            QStringList row;
            for (int k = Lo; k <= Hi; ++k)
                row << QString::number(tables.Kv_ClassHours(part, s, k));
            file.writeTagLine(hoursTag(part, s), row.join(u';'));
        }
    for (int v = 0; v <= 3; ++v) {
        QStringList row;
        // Seven significant digits drop the tail of a Single: 24.9f is written as 24.9, not
        // 24.89999962.
        for (int r = 0; r <= 40; ++r)
            row << c.toString(double(tables.Kv_DurationCurves(v, r)), 'g', 7);
        file.writeTagLine(extremesTag(v), row.join(u';'));
    }
    if (file.commit(path))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

ClimatePatternRead ReadClimatePattern(ClimateTables& tables, const QString& path)
{
    TaggedTextFile file;
    if (!file.load(path))
        return {false, file.errorString()};
    // A missing tag gives nullopt, which equals no string, so it is refused like another version,
    // with an empty error.
    if (file.value(QStringLiteral("ClimatePattern")) != QString::number(Version))
        return {};
    // Everything is checked before anything is taken.
    ClimateTables read = tables;
    for (int part = 1; part <= 2; ++part)
        for (int s = 1; s <= 5; ++s) {
            const auto row = numbers(file, hoursTag(part, s), Hi - Lo + 1);
            if (!row)
                return {};
            int sum = 0;
            for (int k = Lo; k <= Hi; ++k) {
                const double h = (*row)[std::size_t(k - Lo)];
                if (h < 0 || h > YearHours || h != std::floor(h))
                    return {};
                sum += int(h);
                read.Kv_ClassHours(part, s, k) = std::int16_t(h);
            }
            if (sum > YearHours)
                return {};
        }
    for (int v = 0; v <= 3; ++v) {
        const auto row = numbers(file, extremesTag(v), 41);
        if (!row)
            return {};
        for (int r = 0; r <= 40; ++r) {
            const double t = (*row)[std::size_t(r)];
            // Tested as a double, before the narrowing: 1e40 has no float value.
            if (t < -50 || t > 50)
                return {};
            read.Kv_DurationCurves(v, r) = float(t);
        }
    }
    // Part 0, which the file does not hold, keeps the caller's values in this whole-array
    // assignment because read began as a copy.
    tables.Kv_ClassHours = read.Kv_ClassHours;
    tables.Kv_DurationCurves = read.Kv_DurationCurves;
    return {true, QString()};
}

ClimatePatternRead ReadClimatePatternCurve(ClimateTables& tables, const QString& path, int part, int kind)
{
    ClimateTables read = tables;
    const ClimatePatternRead r = ReadClimatePattern(read, path);
    if (!r.ok)
        return r;
    // Any kind other than Real is taken as fictitious.
    const bool real = kind == int(CurveKind::Real);
    for (int s = real ? 1 : 2; s <= (real ? 1 : 5); ++s)
        for (int k = Lo; k <= Hi; ++k)
            tables.Kv_ClassHours(part, s, k) = read.Kv_ClassHours(part, s, k);
    // Part 1 takes extreme curves 0 and 2, part 2 takes 1 and 3.
    if (!real)
        for (const int v : {part - 1, part + 1})
            for (int row = 0; row <= 40; ++row)
                tables.Kv_DurationCurves(v, row) = read.Kv_DurationCurves(v, row);
    return r;
}

}  // namespace kr7
