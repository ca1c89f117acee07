/*
 * Checks the climate-file readers against bodies built in memory and side files written to a
 * temporary directory. The Bytes builder and body() produce class hours and solar values that
 * follow from their position, so a wrong loop order shows up as a wrong number. The SideFiles
 * fixture does the same service for the text formats, with uniform lines of which a test replaces
 * a few. The tests for damaged side files put a known value into the table first and expect it to
 * survive the exception.
 */
#include "model/climate/climate_tables.h"

#include "core/base/errors.h"
#include "core/files/binary_file.h"
#include "core/testing/scripted_prompt.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

namespace kr7 {
namespace {

// Little-endian pieces of a climate-file body.
struct Bytes {
    QByteArray data;
    // Appends and returns the same object, so a chain of calls reads in the order of the file
    // layout.
    Bytes& i16(std::int16_t v)
    {
        // Converting first makes the bytes the same on a host of either byte order.
        const auto le = qToLittleEndian(v);
        data.append(reinterpret_cast<const char*>(&le), 2);
        return *this;
    }
    Bytes& i32(std::int32_t v)
    {
        const auto le = qToLittleEndian(v);
        data.append(reinterpret_cast<const char*>(&le), 4);
        return *this;
    }
    Bytes& f32(float v)
    {
        std::uint32_t bits;
        // Copies the bit pattern; a numeric cast would store 1000.0f as the integer 1000 and the
        // reader would see another Single.
        std::memcpy(&bits, &v, 4);
        return i32(static_cast<std::int32_t>(bits));
    }
    Bytes& solarBlock(float base)
    {
        // 90 values are 2 components * 5 directions * 9 parameters, so the last one, (2, 4, 4), is
        // base + 89.
        for (int i = 0; i < 90; ++i)
            f32(base + static_cast<float>(i));
        return *this;
    }
};

// A body whose class k holds hours k+200 (day, group g adds g) and k+300 (night); curve row 7 holds
// 123, -45, 60, 0; the solar block holds 1000, 1001, ...
Bytes body(std::int16_t marker1 = 1111, std::int16_t marker2 = 2222)
{
    Bytes b;
    // Two different values, one of them negative, show that the order and the sign are kept.
    b.i32(42).i32(-7);
    for (int k = -100; k <= 100; ++k) {
        // Class -100, group 1 by day gives 101; class 100, group 5 by day gives 305; class 0,
        // group 3 by night gives 303.
        for (int g = 1; g <= 5; ++g)
            b.i16(static_cast<std::int16_t>(k + 200 + g));
        for (int g = 1; g <= 5; ++g)
            b.i16(static_cast<std::int16_t>(k + 300 + g));
    }
    for (int i = 0; i <= 40; ++i) {
        // The values of this row differ from each other, so it shows both the division by ten and
        // the exchange of the two middle columns.
        if (i == 7)
            b.i16(123).i16(-45).i16(60).i16(0);
        else
            b.i16(static_cast<std::int16_t>(i)).i16(0).i16(0).i16(0);
    }
    b.i16(marker1).solarBlock(1000.0f).i16(marker2);
    return b;
}

// One kind of tail: the bytes put after a standard body and what the tables, the second marker and
// the prompt must hold afterwards.
struct TailCase {
    const char* name;
    QByteArray tail;
    std::int16_t set;
    float variant1;  // Kv_SolarCurves(v, 1, 0, -4)
    float variant3;
    std::int16_t zone2006;
    std::int16_t zone2008;
    std::int16_t second;  // second-marker value
    QStringList messages;
};

TEST(ClimateFileBody, ReadsTheBodyAndEachKindOfTail)
{
    // The zone tails begin with a 0 because the reader takes the first tail Integer as a variant
    // code. The case with code 99 expects -1 for variant 3, the value preset below, since nothing
    // writes that variant.
    const std::vector<TailCase> cases = {
        {"old site file of 4720 bytes", {}, 10, 1000.0f, 1000.0f, 0, 0, 2222, {}},
        {"both further variants", Bytes().i16(20061).solarBlock(5000).i16(20062).solarBlock(7000).i16(0).data, 111,
         5000.0f, 7000.0f, 0, 0, 2222, {}},
        {"variant 1 and another code", Bytes().i16(20061).solarBlock(5000).i16(99).data, 11, 5000.0f, -1.0f, 0, 0,
         2222, {}},
        {"zone block", Bytes().i16(0).i16(20101).i16(1).i16(2).i16(20101).data, 10, 1000.0f, 1000.0f, 1, 2, 20101, {}},
        {"zone block with a bad end", Bytes().i16(0).i16(20101).i16(2).i16(3).i16(77).data, 10, 1000.0f, 1000.0f, 2,
         3, 77, {"error last part of 2010"}},
    };
    for (const TailCase& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = body().data + c.tail;
        // Checks the builder itself: 8 + 4020 + 328 + 2 + 360 + 2 = 4720 bytes.
        if (c.tail.isEmpty()) {
            ASSERT_EQ(bytes.size(), ClimateBodySize);
        }
        // The buffer works on the byte array itself, so bytes has to outlive it.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        BinaryFile file(&buffer);
        ClimateTables t;
        t.Kv_SolarCurves(3, 1, 0, -4) = -1.0f;
        testing::ScriptedPrompt prompt;
        // The reader does not set -1, so the 6 expected below must come from its last step.
        int step = -1;
        const ClimateMarkers markers = ReadClimateBody(file, t, step, prompt);
        EXPECT_EQ(step, 6);
        EXPECT_EQ(t.Kv_ClimateFileHead[0], 42);
        EXPECT_EQ(t.Kv_ClimateFileHead[1], -7);
        EXPECT_EQ(t.Kv_ClassHours(1, 1, -100), 101);
        EXPECT_EQ(t.Kv_ClassHours(1, 5, 100), 305);
        EXPECT_EQ(t.Kv_ClassHours(2, 3, 0), 303);
        EXPECT_EQ(t.Kv_ClassHoursCopy(2, 3, 0), 303);
        EXPECT_FLOAT_EQ(t.Kv_DurationCurves(0, 7), 12.3f);
        EXPECT_FLOAT_EQ(t.Kv_DurationCurves(2, 7), -4.5f);
        EXPECT_FLOAT_EQ(t.Kv_DurationCurves(1, 7), 6.0f);
        EXPECT_FLOAT_EQ(t.Kv_DurationCurves(3, 7), 0.0f);
        EXPECT_FLOAT_EQ(t.Kv_DurationCurvesCopy(0, 7), 12.3f);
        EXPECT_EQ(t.Kv_SolarCurves(2, 1, 0, -4), 1000.0f);
        // The last of the 90 values, 1000 + 89; it is right only if the whole block was read in
        // order.
        EXPECT_EQ(t.Kv_SolarCurves(2, 2, 4, 4), 1089.0f);
        EXPECT_EQ(t.Kv_SolarCurveSet, c.set);
        EXPECT_EQ(t.Kv_SolarCurves(1, 1, 0, -4), c.variant1);
        EXPECT_EQ(t.Kv_SolarCurves(3, 1, 0, -4), c.variant3);
        EXPECT_EQ(t.Kv_BBRZone2006, c.zone2006);
        EXPECT_EQ(t.Kv_BBRZone2008, c.zone2008);
        EXPECT_EQ(markers.first, 1111);
        // In the zone cases this is the closing value of the block, not the 2222 of the body.
        EXPECT_EQ(markers.second, c.second);
        EXPECT_EQ(prompt.messages(), c.messages);
    }
}

TEST(ClimateFileBody, ABodyThatEndsEarlyRaisesWithTheStepReached)
{
    // Keeps the head and 1000 of the 4020 bytes of class hours. That is 500 Integers or 50
    // classes, so reading fails at class -50, while step is still 2.
    QByteArray bytes = body().data.left(8 + 1000);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BinaryFile file(&buffer);
    ClimateTables t;
    testing::ScriptedPrompt prompt;
    int step = -1;
    EXPECT_THROW(ReadClimateBody(file, t, step, prompt), FileError);
    EXPECT_EQ(step, 2);
}

TEST(ClimateFileBody, TheMarkerWarningNeedsBothMarkersWrong)
{
    EXPECT_EQ(climateMarkerWarning({1111, 5}, "W"), QString());
    EXPECT_EQ(climateMarkerWarning({5, 2222}, "W"), QString());
    // The caller's text comes first and the two marker values follow on a line of their own.
    EXPECT_EQ(climateMarkerWarning({5, 6}, "W"), QStringLiteral("W\n<5> -< 6>"));
}

TEST(ClimateSideFiles, SidePathsReplaceTheClmPartInAnyCase)
{
    EXPECT_EQ(ClimateSidePath("/c/12345 Stockholm.CLM", ".sta"), QStringLiteral("/c/12345 Stockholm.sta"));
    EXPECT_EQ(ClimateSidePath("/c/57401 Malmo.clm", ".hum"), QStringLiteral("/c/57401 Malmo.hum"));
    // Neither the directory "klm" nor the ending ".klm" contains ".clm", so the result is empty.
    EXPECT_EQ(ClimateSidePath("/c/klm/Stokholm.klm", ".sta"), QString());
}

class SideFiles : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& text)
    {
        const QString path = dir.filePath(name);
        // The file object is closed when the function returns, so the text is on disk before a
        // reader opens the path.
        QFile f(path);
        // A fatal ASSERT is not possible here, as it needs a function returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    // Three blocks of 201 lines; every class holds 1 hour in each month and 12 in the year, except the
    // lines given.
    QByteArray sta(const std::map<int, QByteArray>& lines)
    {
        QByteArray text;
        for (int b = 0; b < 3; ++b)
            for (int k = -100; k <= 100; ++k) {
                // The key is block * 1000 + class: 3 is class 3 of the first block, 1002 class 2
                // of the second. Classes stay within -100..100, so keys of different blocks cannot
                // meet.
                const int index = b * 1000 + k;
                if (lines.count(index))
                    text += lines.at(index) + "\r\n";
                else
                    text += "x\t12\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\r\n";
            }
        return text;
    }
    // Each test gets a fixture of its own and with it a fresh directory, which is removed at the
    // end.
    QTemporaryDir dir;
};

TEST_F(SideFiles, MonthLinesStoreTheirColumnsAndSharesFollow)
{
    ClimateTables t;
    t.Kv_MonthClassHours(5, 3) = 77;
    t.Kv_MonthClassHours(2, 4) = 66;  // the previous climate's hours
    // Class -100 gets 0 year hours below, so this share must come through unchanged.
    t.Kv_MonthShare(0, 1, -100) = 9.0f;
    // Classes 3 and 4 differ only in the trailing TAB, which decides whether column 2 is left
    // alone or set to 0.
    const QString path = write("a.sta", sta({{3, "label\t10\t5"}, {4, "label\t10\t5\t"}, {-100, "x\t0\t0"},
                                             {1000 + 2, "b\t2.5\t3.5"}}));
    std::vector<int> blocks;
    ReadMonthFile(path, t, [&](int b) { blocks.push_back(b); });
    EXPECT_EQ(blocks, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(t.Kv_MonthClassHours(0, 3), 10);
    EXPECT_EQ(t.Kv_MonthClassHours(1, 3), 5);
    EXPECT_EQ(t.Kv_MonthClassHours(5, 3), 77);  // a short line leaves the other months alone
    EXPECT_EQ(t.Kv_MonthClassHours(0, 4), 10);
    EXPECT_EQ(t.Kv_MonthClassHours(2, 4), 0);  // the empty field after a trailing TAB reads as 0
    EXPECT_EQ(t.Kv_MonthClassHours2(0, 2), 2);  // 2.5 rounds to the even 2
    EXPECT_EQ(t.Kv_MonthClassHours2(1, 2), 4);  // 3.5 to 4
    // Totals: 198 classes of 12 hours and two of 10 in the year.
    EXPECT_EQ(t.Kv_MonthClassHours(0, 101), 198 * 12 + 20);
    // Class -100 adds 0, classes 3 and 4 add 5 each and the other 198 classes 1 each: 208.
    EXPECT_EQ(t.Kv_MonthClassHours(1, 101), 198 + 5 + 5);
    // A class without year hours keeps its share; class 3: 5/10 of its hours in January.
    EXPECT_FLOAT_EQ(t.Kv_MonthShare(0, 1, -100), 9.0f);
    // About 0.489; the tolerance allows for the share being stored as a float.
    EXPECT_NEAR(t.Kv_MonthShare(0, 1, 3), 5.0 / 10 * 31 / 365.0 * (198 * 12 + 20) / (198 + 10), 1e-6);
}

TEST_F(SideFiles, DamagedMonthFilesRaiseAndLeaveTheTablesAlone)
{
    struct Case {
        const char* name;
        QByteArray text;
    };
    QByteArray noMonth = sta({});
    // The pattern occurs at the end of every line, so December is 0 in all classes and its total
    // is 0 as well.
    noMonth.replace("\t1\t1\r\n", "\t1\t0\r\n");  // December without hours
    // In the first case a TAB follows column 13, so that column is not the last piece and raises.
    // A standard line takes 30 bytes, so 3000 bytes end after 100 lines, inside the first block.
    const std::vector<Case> cases = {
        {"too many columns", sta({{0, "x\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t"}})},
        {"short file", sta({}).left(3000)},
        {"month without hours", noMonth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClimateTables t;
        t.Kv_MonthClassHours(0, 0) = 55;
        EXPECT_THROW(ReadMonthFile(write("bad.sta", c.text), t), RuntimeError);
        EXPECT_EQ(t.Kv_MonthClassHours(0, 0), 55);
        // The text gives class 1 a year value of 12, so the 0 shows that nothing of it was stored.
        EXPECT_EQ(t.Kv_MonthClassHours(0, 1), 0);
    }
    // A last field past column 12 after the last TAB is dropped, not an error.
    ClimateTables t;
    ReadMonthFile(write("ok.sta", sta({{0, "x\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t99"}})), t);
    EXPECT_EQ(t.Kv_MonthClassHours(12, 0), 1);
}

TEST_F(SideFiles, HumidityRowsReadCommasAndRoundDown)
{
    ClimateTables t;
    // The row 0.5 has one value only; this 9 must become 0 because a row is replaced as a whole.
    t.Kv_HumidityHours(0, 5) = 9;
    const QString path =
        write("a.hum", "header\r\n-12,6\t1\t2,9\t3\t\r\n0.5\t7\t\r\n\r\n20\t\t4\r\n");
    ReadHumidityFile(path, t);
    // -12.6 rounds down to -13, not towards zero to -12; in the same way 2,9 hours become 2.
    EXPECT_EQ(t.Kv_HumidityHours(-13, 0), 1);
    EXPECT_EQ(t.Kv_HumidityHours(-13, 1), 2);
    EXPECT_EQ(t.Kv_HumidityHours(-13, 2), 3);
    EXPECT_EQ(t.Kv_HumidityHours(-13, 3), 0);
    // The text after the last TAB is dropped: the 4 of the second row is not a value.
    EXPECT_EQ(t.Kv_HumidityHours(20, 1), 0);
    // The row "0.5" fills the row of 0 °C and the blank line after it does not empty it again.
    EXPECT_EQ(t.Kv_HumidityHours(0, 0), 7);
    EXPECT_EQ(t.Kv_HumidityHours(0, 5), 0);
}

TEST_F(SideFiles, DamagedHumidityFilesRaiseAndLeaveTheTableAlone)
{
    QByteArray wide = "h\r\n5\t";
    // With the temperature this makes 261 fields, past the limit of 255.
    for (int i = 0; i < 260; ++i)
        wide += "1\t";
    // 51 is the first whole degree outside the table, and 40000 is above 32767, the largest
    // Integer.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"temperature out of range", "h\r\n51\t1\t\r\n"},
        {"too many fields", wide},
        {"too many hours", "h\r\n5\t40000\t\r\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        ClimateTables t;
        t.Kv_HumidityHours(5, 0) = 3;
        EXPECT_THROW(ReadHumidityFile(write("bad.hum", text), t), RuntimeError);
        EXPECT_EQ(t.Kv_HumidityHours(5, 0), 3);
    }
}

TEST(ClimateSideFiles, SplitTabFieldsDropsTheTextAfterTheLastTab)
{
    // Three TABs give three fields. The third is empty because two TABs meet, the fourth because
    // "c" has no TAB after it.
    const auto f = SplitTabFields("a\tb\t\tc");
    EXPECT_EQ(f[0], QStringLiteral("3"));
    EXPECT_EQ(f[1], QStringLiteral("a"));
    EXPECT_EQ(f[3], QString());
    EXPECT_EQ(f[4], QString());
    // 255 is the largest count that fits beside element 0.
    EXPECT_EQ(SplitTabFields(QString(255, QLatin1Char('\t')))[0], QStringLiteral("255"));
    EXPECT_THROW(SplitTabFields(QString(256, QLatin1Char('\t'))), SubscriptError);
}

}  // namespace
}  // namespace kr7
