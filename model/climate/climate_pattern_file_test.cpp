/*
 * Checks pattern files by writing real ones into a temporary folder and reading them back. One
 * climate with known hours serves as the stored data and as the state that must survive a refused
 * read. The tests cover a full round trip, the read of a single curve, a set of damaged files made
 * by editing a good one, and a write that fails. Several of those edits search for exact text such
 * as "<Hours_1_1>0;", so they depend on the writer's number format and on the values of the sample
 * climate.
 */
#include "model/climate/climate_pattern_file.h"

#include "model/climate/climate_tables.h"
#include "model/climate/own_climate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kr7 {
namespace {

// A climate of 3650 day and 5110 night hours around 5 °C with extremes from -20 to 25 °C.
ClimateTables someClimate()
{
    // Classes -40..59 are 100 classes: 36 hours each plus 50 more at class 0 make 3650, and 51
    // each plus 10 make 5110. Every series thus stays under the reader's limit of 8760, and class
    // -100 stays 0.
    ClimateTables t;
    for (int part = 1; part <= 2; ++part)
        for (int s = 1; s <= 5; ++s)
            for (int k = -40; k <= 59; ++k)
                t.Kv_ClassHours(part, s, k) = std::int16_t(part == 1 ? 36 + (k == 0 ? 50 : 0) : 51 + (k == 0 ? 10 : 0));
    // Curves 0 and 1 fall from 25 to 21 °C, curves 2 and 3 rise from -20 to -10 °C, all inside the
    // accepted -50..50.
    for (int v = 0; v <= 3; ++v)
        for (int r = 0; r <= 40; ++r)
            t.Kv_DurationCurves(v, r) = v < 2 ? 25.0f - 0.1f * float(r) : -20.0f + 0.25f * float(r);
    return t;
}

// Each test gets its own folder, removed with the fixture. dir must stay declared before path,
// whose initializer uses it.
struct PatternFile : ::testing::Test {
    QTemporaryDir dir;
    QString path = QDir(dir.path()).filePath(QStringLiteral("pattern.kmf"));

    // Opening with WriteOnly truncates, so the bytes replace the whole earlier file. ASSERT_TRUE
    // needs a void function, which is why readText uses EXPECT_TRUE.
    void writeText(const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readText()
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(PatternFile, LevelsStoredAndLoadedIntoAnotherClimateGiveTheSameCurves)
{
    ClimateTables levels = someClimate();
    SetOneLevel(levels, 1, CurveKind::Real, 10.0f);
    SetLowerLimit(levels, 2, CurveKind::Fictitious, -4.5f);
    ASSERT_TRUE(WriteClimatePattern(levels, path));

    ClimateTables other;  // an empty climate with its own solar curves and month tables
    other.Kv_SolarCurves(1, 1, 0, 0) = 7.5f;
    // Part 0 lies in the same array as the parts that are read, so this value shows whether
    // assigning the whole array keeps it.
    other.Kv_ClassHours(0, 1, 3) = 99;
    const ClimatePatternRead r = ReadClimatePattern(other, path);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // Compared by element, since the file holds only parts 1 and 2 of this array.
    for (int part = 1; part <= 2; ++part)
        for (int s = 1; s <= 5; ++s)
            for (int k = -100; k <= 100; ++k)
                ASSERT_EQ(other.Kv_ClassHours(part, s, k), levels.Kv_ClassHours(part, s, k)) << part << s << k;
    EXPECT_EQ(other.Kv_DurationCurves, levels.Kv_DurationCurves);
    // What the pattern does not hold stays.
    EXPECT_EQ(other.Kv_SolarCurves(1, 1, 0, 0), 7.5f);
    EXPECT_EQ(other.Kv_ClassHours(0, 1, 3), 99);
    // The curves as drawn: the day at one level, the night not below -4.5 °C.
    const DurationCurve day = DurationCurveOf(other, 1, CurveKind::Real);
    // Classes are half degrees: the level of 10 °C is class 20, and the limit of -4.5 °C below is
    // class -9.
    EXPECT_EQ(day.lowest, 20);
    EXPECT_EQ(day.highest, 20);
    EXPECT_EQ(DurationCurveOf(other, 2, CurveKind::Fictitious).lowest, -9);
    // A second store of what was read gives the same bytes.
    const QByteArray first = readText();
    ASSERT_TRUE(WriteClimatePattern(other, path));
    EXPECT_EQ(readText(), first);
}

TEST_F(PatternFile, OneCurveTakesOnlyItsDayPartAndKind)
{
    ClimateTables stored = someClimate();
    // Both curves are changed in the stored climate, so each case below would also show the other
    // one leaking in.
    SetOneLevel(stored, 2, CurveKind::Fictitious, -3.0f);
    SetOneLevel(stored, 1, CurveKind::Real, 12.0f);
    ASSERT_TRUE(WriteClimatePattern(stored, path));
    const ClimateTables before = someClimate();
    struct Case {
        int part;
        CurveKind kind;
    };
    for (const Case c : {Case{2, CurveKind::Fictitious}, Case{1, CurveKind::Real}}) {
        ClimateTables t = before;
        ASSERT_TRUE(ReadClimatePatternCurve(t, path, c.part, int(c.kind)).ok);
        for (int part = 1; part <= 2; ++part)
            for (int s = 1; s <= 5; ++s) {
                // The night fictitious case takes series 2..5 of part 2 and extreme curves 1 and
                // 3; the day real case takes series 1 of part 1 and no extreme curve.
                const bool taken = part == c.part && (c.kind == CurveKind::Real ? s == 1 : s >= 2);
                for (int k = -100; k <= 100; ++k)
                    ASSERT_EQ(t.Kv_ClassHours(part, s, k), (taken ? stored : before).Kv_ClassHours(part, s, k))
                        << c.part << " " << part << " " << s << " " << k;
            }
        for (int v = 0; v <= 3; ++v) {
            const bool taken = c.kind == CurveKind::Fictitious && (v == c.part - 1 || v == c.part + 1);
            for (int r = 0; r <= 40; ++r)
                ASSERT_EQ(t.Kv_DurationCurves(v, r), (taken ? stored : before).Kv_DurationCurves(v, r)) << v << " " << r;
        }
    }
    // A damaged file takes nothing.
    writeText("<ClimatePattern>1</>\r\n");
    ClimateTables t = before;
    EXPECT_FALSE(ReadClimatePatternCurve(t, path, 1, int(CurveKind::Real)).ok);
    EXPECT_EQ(t.Kv_ClassHours, before.Kv_ClassHours);
}

TEST_F(PatternFile, ADamagedOrForeignFileChangesNothing)
{
    ASSERT_TRUE(WriteClimatePattern(someClimate(), path));
    const QByteArray good = readText();
    const QByteArray hoursLine = "<Hours_1_3>";
    const qsizetype at = good.indexOf(hoursLine);
    // With at = -1 the missing-line case below would be cut at the wrong place.
    ASSERT_GE(at, 0);
    const qsizetype lineEnd = good.indexOf("\r\n", at);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // A replace that finds nothing leaves a good file, and the case then fails at EXPECT_FALSE.
    // The 8000 hours are in range as a single value and are refused only by the sum: 5110 + 8000 =
    // 13110.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"another kind of file", "<NumberOfDaysToStore>7</>\r\n"},
        {"a line missing", good.left(at) + good.mid(lineEnd + 2)},
        {"cut short", good.left(good.size() / 2)},
        {"letters among the hours", QByteArray(good).replace("<Hours_1_1>0;", "<Hours_1_1>x;")},
        {"a negative hour count", QByteArray(good).replace("<Hours_1_1>0;", "<Hours_1_1>-1;")},
        {"a series of more than a year", QByteArray(good).replace("<Hours_2_1>0;", "<Hours_2_1>8000;")},
        {"a temperature of 1e40", QByteArray(good).replace("<Extremes_0>25;", "<Extremes_0>1e40;")},
        {"a later version", QByteArray(good).replace("<ClimatePattern>1</>", "<ClimatePattern>2</>")},
    };
    for (const Case& c : cases) {
        writeText(c.bytes);
        ClimateTables t = someClimate();
        const ClimateTables before = t;
        const ClimatePatternRead r = ReadClimatePattern(t, path);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_EQ(t.Kv_ClassHours, before.Kv_ClassHours) << c.what;
        EXPECT_EQ(t.Kv_DurationCurves, before.Kv_DurationCurves) << c.what;
    }
    // A file that is not there: the file system's reason.
    ClimateTables t;
    // Only a failed load fills the error; refused content leaves it empty.
    const ClimatePatternRead missing = ReadClimatePattern(t, QDir(dir.path()).filePath(QStringLiteral("none.kmf")));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.isEmpty());
}

TEST_F(PatternFile, AFileThatCannotBeWrittenLeavesTheOldOne)
{
    ASSERT_TRUE(WriteClimatePattern(someClimate(), path));
    const QByteArray old = readText();
    QString error;
    // Missing parent folders make the write fail without relying on permissions, which a
    // privileged account can override.
    const QString folderPath = QDir(dir.path()).filePath(QStringLiteral("no/such/folder/p.kmf"));
    EXPECT_FALSE(WriteClimatePattern(ClimateTables(), folderPath, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readText(), old);
}

}  // namespace
}  // namespace kr7
