/*
 * Checks the climate object and the climate index against small inputs built in memory or in a
 * temporary folder, and against the data files shipped beside the test program. The
 * detailed-temperature tests write hour files with predictable values, or compare the block
 * reading with a plain reader that takes one number at a time. One test runs in a child process
 * with limited address space, which it sizes from the Linux /proc file system.
 */
#include "model/climate/climate_class.h"
#include "model/climate/climate_info.h"

#include "core/base/errors.h"
#include "core/base/texts.h"
#include "core/files/binary_file.h"
#include "core/settings/adress.h"
#include "core/testing/scripted_prompt.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <array>
#include <cstring>
#include <limits>

namespace kr7 {
namespace {

// Gives back the number that was asked for, so a test can see which text was looked up without the
// real text table.
class NumberTexts : public Texts {
public:
    QString Strings(int n) const override { return QStringLiteral("T%1").arg(n); }
};

TEST(ClimateClass, BuiltInClimatesReadNothing)
{
    testing::ScriptedPrompt prompt;
    NumberTexts texts;
    // There is nothing in the buffer to read, so a built-in climate that tried to read its head
    // would fail here.
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    BinaryFile file(&empty);
    ClimateClass c;
    // No detailed file has been loaded yet, so both getters answer with the placeholder value.
    EXPECT_EQ(c.OutDoorTempHour(1, 0), -999.0f);
    EXPECT_EQ(c.OutdoorTempDay(0, 1, 0), -999.0f);
    EXPECT_EQ(c.LoadFromFile(3, file, prompt, texts), 0);
    EXPECT_EQ(c.Name, QStringLiteral("Stockholm"));
    EXPECT_EQ(c.WMO, -1);
    EXPECT_EQ(c.Years, -1.0f);
    EXPECT_EQ(c.DescriptionSmall, QStringLiteral("-"));
    EXPECT_EQ(c.Description, QStringLiteral("T1235"));
    EXPECT_EQ(c.Fuktkompensering, 0.3f);
    // A second load on the same object has to replace the identity of the first.
    c.LoadFromFile(1, file, prompt, texts);
    EXPECT_EQ(c.Name, QStringLiteral("Växjö (Kronhjorten)"));
    // Checked before the load of -1, so that the one message below can only come from that load.
    EXPECT_TRUE(prompt.messages().isEmpty());
    c.LoadFromFile(-1, file, prompt, texts);
    EXPECT_EQ(prompt.messages(), QStringList{"Unset climatefile"});
}

// Writes a head in the order readHead expects, without type tags, and reads it back. The skipped
// fields hold 1 or "x" while the checked ones hold other values, so a reader that is one field off
// is noticed.
TEST(ClimateClass, ReadsTheClimateFileHead)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        BinaryFile w(&buffer);
        w.writeString("Kiruna");
        w.writeSingle(67.8f);
        w.writeSingle(20.3f);
        w.writeSingle(-1.2f);
        w.writeString("KIRUNA");
        w.writeString("Kiruna flygplats");
        w.writeInteger(7);
        w.writeSingle(459);
        w.writeSingle(0.45f);
        w.writeSingle(2044);
        for (int i = 0; i < 3; ++i)
            w.writeSingle(1);
        // The site area; it differs from the skipped numbers around it, which are all 1.
        w.writeInteger(2);
        for (int i = 0; i < 4; ++i)
            w.writeInteger(1);
        for (int i = 0; i < 5; ++i)
            w.writeString("x");
        w.writeInteger(4321);  // where the climate-file reader goes on
    }
    buffer.seek(0);
    BinaryFile file(&buffer);
    testing::ScriptedPrompt prompt;
    ClimateClass c;
    c.LoadFromFile(1234, file, prompt, NumberTexts());
    EXPECT_EQ(c.Name, QStringLiteral("Kiruna"));
    EXPECT_EQ(c.Latitude, 67.8f);
    EXPECT_EQ(c.mvarSiteName, QStringLiteral("KIRUNA"));
    EXPECT_EQ(c.Description, QStringLiteral("Kiruna flygplats"));
    EXPECT_EQ(c.TypeCode, 7.0f);
    EXPECT_EQ(c.Altitude, 459.0f);
    EXPECT_EQ(c.Station, 2044.0f);
    EXPECT_EQ(c.SiteArea, 2);
    EXPECT_EQ(c.Fuktkompensering, 0.45f);
    // Proves that the skipped fields at the end were read too: one string too few or too many
    // would not leave the file at this number.
    EXPECT_EQ(file.readInteger(), 4321);

    // A head cut short raises a file error and changes nothing.
    QBuffer cut;
    // The first 20 bytes end inside the head, well before its last field.
    cut.setData(buffer.data().left(20));
    cut.open(QIODevice::ReadOnly);
    BinaryFile cutFile(&cut);
    ClimateClass d;
    EXPECT_THROW(d.LoadFromFile(1234, cutFile, prompt, NumberTexts()), FileError);
    // The name is the first field of the head, yet it keeps its default, because readHead assigns
    // nothing until its last read has succeeded.
    EXPECT_EQ(d.Name, QStringLiteral("Unset"));
}

TEST(ClimateClass, CheckSiteNr)
{
    // The text in after is what the caller's name must look like afterwards; it differs from name
    // only in the first case, where the leading blanks go.
    struct Case { const char* name; int nr; const char* after; };
    const Case cases[] = {
        {"  0123 Kiruna.clm", 123, "0123 Kiruna.clm"},
        {"Kiruna.CLM", 0, "Kiruna.CLM"},
        {"stockholm.klm", 3, "stockholm.klm"},
        {"Kiruna.klm", -1, "Kiruna.klm"},
        {"Ostersnd.klm", 5, "Ostersnd.klm"},
        {"GÖTEBORG.KLM", 2, "GÖTEBORG.KLM"},
    };
    for (const Case& c : cases) {
        QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(ClimateClass::CheckSiteNr(name), c.nr) << c.name;
        EXPECT_EQ(name, QString::fromUtf8(c.after));
    }
}

// Follows one numbered climate and some built-in ones through the functions that turn numbers into
// names, then through the object for the generations -1, 2 and 0.
TEST(ClimateClass, FileNamesOfClimateNumbers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The extension is in capitals on purpose, so the search has to find the file whatever its
    // letter case.
    QFile(dir.filePath("1234 Kiruna.CLM")).open(QIODevice::WriteOnly);
    // The second folder is never created: the path for a built-in climate is only put together,
    // not looked up.
    const ClimateFolders folders{dir.path(), dir.filePath("klm")};
    EXPECT_EQ(ClimateClass::CheckFilenameId(1234, QStringLiteral("1234 Kiruna.clm")), QStringLiteral("Kiruna"));
    EXPECT_EQ(ClimateClass::CheckFilenameId(1234, QStringLiteral("Kiruna.clm")), QStringLiteral("Site 1234"));
    EXPECT_EQ(ClimateClass::CheckFilenameId(1234, folders), QStringLiteral("Kiruna"));
    EXPECT_EQ(ClimateClass::CheckFilenameId(4, folders), QStringLiteral("(version 2000) Borlänge"));
    // The name comes back as it is spelled on the disk, not as the search pattern spells it.
    EXPECT_EQ(ClimateClass::CheckFilename(1234, folders), QStringLiteral("1234 Kiruna.CLM"));
    EXPECT_EQ(ClimateClass::CheckFilename(999, folders), QString());
    EXPECT_EQ(ClimateClass::CheckFilenameFull(2, folders), QDir(dir.filePath("klm")).filePath("Goteborg.klm"));

    testing::ScriptedPrompt prompt;
    ClimateClass c;
    c.SiteNr = 1234;
    EXPECT_EQ(c.FileName(folders, prompt), QString());  // generation -1
    EXPECT_EQ(prompt.messages(), QStringList{"Error in Class:ClimateClass,Get Filename,FileGeneration=-1"});
    c.FileGeneration = 2;
    c.setFileName(folders, prompt);
    // The climate number 1234 was set above, so the name is found in the folder and then stored.
    EXPECT_EQ(c.mvarFileName, QStringLiteral("1234 Kiruna.CLM"));
    c.SetSiteNrOpt(folders, prompt);
    EXPECT_EQ(c.SiteNrOpt, 6);
    c.FileGeneration = 0;
    c.SiteNr = 4;
    EXPECT_EQ(c.SiteName(prompt), QStringLiteral("BORLÄNGE"));
    // A side effect of the SiteName call just before, which sets the area for generation 0.
    EXPECT_EQ(c.SiteArea, 1);
    c.SetSiteNrOpt(folders, prompt);
    // The number goes to "Borlange.klm" and back to 4 through CheckSiteNr.
    EXPECT_EQ(c.SiteNrOpt, 4);
}

// Writes one record for each hour given. Class c gets base + c, and 10 more in the hours 8 to 17,
// so an expected value can be worked out by hand: base 1, hour 8, class 3 gives 1 + 3 + 10 = 14.
void writeDetailed(const QString& path, const std::vector<int>& hours, double base)
{
    BinaryFile f;
    ASSERT_TRUE(f.open(path, BinaryFile::Mode::Write));
    for (std::size_t i = 0; i < hours.size(); ++i) {
        f.writeInteger(static_cast<std::int16_t>(hours[i]));
        for (int c = 0; c <= 50; ++c)
            f.writeDouble(base + c + (hours[i] >= 8 && hours[i] <= 17 ? 10 : 0));
    }
    // The file is written through BinaryFile and has to be committed before it is read back.
    ASSERT_TRUE(f.commit());
}

TEST(ClimateClass, DetailedTemperatures)
{
    QTemporaryDir dir;
    std::vector<int> hours;
    for (int d = 0; d < 2; ++d)
        for (int h = 0; h <= 23; ++h)
            hours.push_back(h);  // hour 23 followed by hour 0 (or the end record) closes the day
    hours.push_back(-1);
    writeDetailed(dir.filePath("a.stf"), hours, 1.0);
    ClimateClass c;
    c.SetDetailedTemp(dir.filePath("missing.stf"));
    // A missing file is not an error and leaves the climate without detailed temperatures.
    EXPECT_FALSE(c.DetaljedTemp);
    c.SetDetailedTemp(dir.filePath("a.stf"));
    ASSERT_TRUE(c.DetaljedTemp);
    EXPECT_EQ(c.DetaljedTempNr, 48);  // the end record does not count
    // Rows count from 1 and the hours in this file from 0, so row 9 holds hour 8, the first hour
    // of the day part.
    EXPECT_EQ(c.HourOfDay(9), 8.0f);
    EXPECT_EQ(c.OutDoorTempHour(9, 3), 14.0f);
    // Day part: hours 8..17 (10 hours) at base + c + 10; night: the other 14 at base + c.
    EXPECT_EQ(c.OutdoorTempDay(1, 1, 0), 11.0f);
    EXPECT_EQ(c.OutdoorTempDay(2, 1, 0), 1.0f);
    EXPECT_FLOAT_EQ(c.OutdoorTempDay(0, 1, 0), (10 * 11.0f + 14 * 1.0f) / 24);
    // Column -1 of the day table holds the day number.
    EXPECT_EQ(c.OutdoorTempDay(0, 2, -1), 2.0f);
    c.ActHeavy = 50;
    // Class 50 of row 9 is 1 + 50 + 10.
    EXPECT_EQ(c.OutDoorTempHourAct(9), 61.0f);

    // A file that ends after a full record keeps every row.
    writeDetailed(dir.filePath("b.stf"), {7, 8, 9}, 0.0);
    ClimateClass b;
    b.SetDetailedTemp(dir.filePath("b.stf"));
    // The last hour is 9, above 0, so it is not taken for an end record.
    EXPECT_EQ(b.DetaljedTempNr, 3);

    // A damaged file raises and leaves the tables as they were.
    QFile cut(dir.filePath("c.stf"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // 30 bytes are far less than a record of 410: an hour number and three values fit, and the
    // fourth value is cut off after 4 bytes.
    cut.write(QByteArray(30, '\1'));
    cut.close();
    EXPECT_THROW(c.SetDetailedTemp(dir.filePath("c.stf")), FileError);
    EXPECT_EQ(c.OutDoorTempHour(9, 3), 14.0f);
}

// A detailed temperature file read number by number from the file, as the program must read it: the
// hour numbers and values of its rows (at most 8799), the place of its first value that is no number,
// and whether a row was cut short.
struct DetailedRows {
    // Element 0 of a row is the hour number, elements 1 to 51 are the classes 0 to 50.
    std::vector<std::array<double, 52>> rows;
    qint64 nonFiniteAt = -1;
    bool cutShort = false;
};

DetailedRows readOneByOne(const QString& path)
{
    DetailedRows r;
    BinaryFile f;
    if (!f.open(path, BinaryFile::Mode::Read)) {
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // one.
        ADD_FAILURE() << path.toStdString();
        return r;
    }
    try {
        while (!f.atEnd() && r.rows.size() < 8799) {
            std::array<double, 52> row;
            row[0] = f.readInteger();
            for (int c = 1; c <= 51; ++c)
                row[c] = f.readDouble();
            // A row is added only when complete, and the end row with hour -1 is kept here; the
            // comparison drops it later.
            r.rows.push_back(row);
            if (row[0] == -1)
                break;
        }
    } catch (const FileError&) {
        r.cutShort = true;
    }
    // The place is asked for after the loop, so it is known even when a row was cut short.
    r.nonFiniteAt = f.firstNonFiniteAt();
    return r;
}

// Reads the file into a climate that holds other tables and checks that it holds what the file's
// reading number by number gives: the same rows, the same place of a value that is no number, the
// same error for a row cut short, with the tables kept.
void expectReadAsOneByOne(const QString& path, const QString& before)
{
    SCOPED_TRACE(path.toStdString());
    const DetailedRows want = readOneByOne(path);
    ClimateClass c;
    // Filled first from a good file, so that a refused file has tables and a row count to leave
    // alone.
    c.SetDetailedTemp(before);
    ASSERT_TRUE(c.DetaljedTemp);
    const std::int16_t keptRows = c.DetaljedTempNr;
    const float kept = c.OutDoorTempHour(9, 3);
    // Tested before the value that is no number: a file with both faults has to raise the error,
    // since SetDetailedTemp looks at the values' verdict only after reading all rows.
    if (want.cutShort) {
        EXPECT_THROW(c.SetDetailedTemp(path), FileError);
    } else if (want.nonFiniteAt >= 0) {
        EXPECT_EQ(c.SetDetailedTemp(path), want.nonFiniteAt);
    } else {
        EXPECT_EQ(c.SetDetailedTemp(path), -1);
        std::size_t n = want.rows.size();
        // The same rule as in SetDetailedTemp: a last row whose hour is not above 0 does not
        // count.
        if (n > 0 && !(want.rows[n - 1][0] > 0))
            --n;
        EXPECT_EQ(c.DetaljedTempNr, static_cast<std::int16_t>(n));
        EXPECT_EQ(c.DetaljedTemp, n > 0);
        // Differences are counted instead of checked one by one, since a full file has some 450
        // 000 values and each mismatch would print its own failure.
        int differ = 0;
        for (std::size_t j = 1; j <= n; ++j)
            for (int col = -1; col <= 50; ++col)
                if (c.OutDoorTempHour(static_cast<std::int16_t>(j), static_cast<std::int16_t>(col))
                    != static_cast<float>(want.rows[j - 1][col + 1]))
                    ++differ;
        EXPECT_EQ(differ, 0);
        // The checks below are for refused files, whose earlier tables must still be there.
        return;
    }
    EXPECT_EQ(c.DetaljedTempNr, keptRows);
    EXPECT_EQ(c.OutDoorTempHour(9, 3), kept);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readAll(const QString& path)
{
    // A file that cannot be opened gives an empty array, which the size check in the calling test
    // then catches.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Compares the two ways of reading on the shipped files first, then on byte arrays cut or altered
// from one of them.
TEST(ClimateClass, DetailedTemperaturesReadAsNumberByNumber)
{
    QTemporaryDir dir;
    std::vector<int> day;
    for (int h = 0; h <= 23; ++h)
        day.push_back(h);
    const QString before = dir.filePath("before.stf");
    writeDetailed(before, day, 1.0);

    const QString folder = QCoreApplication::applicationDirPath() + "/data/Climate";
    const QStringList shipped = QDir(folder).entryList({QStringLiteral("*.stf")}, QDir::Files);
    ASSERT_FALSE(shipped.isEmpty());
    for (const QString& name : shipped)
        expectReadAsOneByOne(QDir(folder).filePath(name), before);

    constexpr int Record = 2 + 51 * 8;
    const QByteArray whole = readAll(QDir(folder).filePath(shipped.first()));
    // Besides giving the cases enough rows, this keeps the loop that fills beyond from running
    // forever on a file of one record or less.
    ASSERT_GT(whole.size(), 10 * Record);
    QByteArray nan = whole.left(5 * Record);
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Byte 3 * 410 + 2 + 17 * 8 = 1368, which is class 17 in the fourth row.
    std::memcpy(nan.data() + 3 * Record + 2 + 17 * 8, &notANumber, 8);
    QByteArray twice = nan;
    // A second bad value in the fifth row; the place of the first one must still be the one
    // returned.
    std::memcpy(twice.data() + 4 * Record + 2, &infinity, 8);
    QByteArray beyond;  // more rows than the program holds, without the end row
    // 9000 rows are more than the 8799 that are read, so the reading has to stop in the middle of
    // the data.
    while (beyond.size() < 9000 * Record)
        beyond += whole.left(whole.size() - Record);
    // A record is 410 bytes, so five rows end at byte 2050. The cuts fall after one byte of an
    // hour number, inside the fourth value of a row, and one byte before a row is complete. Bytes
    // behind an end row must have no effect, whatever their number.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}},
        {"one byte", whole.left(1)},
        {"cut in an hour number", whole.left(5 * Record + 1)},
        {"cut in a value", whole.left(5 * Record + 2 + 3 * 8 + 5)},
        {"cut before the last value's end", whole.left(5 * Record - 1)},
        {"whole rows, no end row", whole.left(5 * Record)},
        {"a value no number", nan},
        {"two values no number", twice},
        {"a value no number, then cut", nan + whole.mid(5 * Record, 100)},
        {"more rows than held", beyond},
        {"bytes after the end row", whole + QByteArray(1000, '\x7f')},
        {"bytes after the end row, cut", whole + QByteArray(100, '\x7f')},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        const QString path = dir.filePath(QStringLiteral("case.stf"));
        // Each case overwrites the same file; opening it for writing drops the bytes of the case
        // before.
        writeBytes(path, bytes);
        expectReadAsOneByOne(path, before);
    }
}

// Reads the file with room for the program as it is and a little more, far less than the file, and
// ends the process: 0 when every row the program holds was read.
[[noreturn]] void readWithLittleMemory(const QString& path)
{
    qint64 kB = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:"))
                kB = line.mid(7).trimmed().split(' ').first().toLongLong();
    if (kB <= 0)
        std::_Exit(2);
    // The limit counts address space, so it starts from the size the process already has and adds
    // 512 MiB. setrlimit wants bytes, hence the last factor of 1024.
    const rlimit limit{rlim_t(kB + 512 * 1024) * 1024, RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0)
        std::_Exit(3);
    ClimateClass c;
    try {
        c.SetDetailedTemp(path);
    } catch (...) {
        std::_Exit(4);
    }
    // _Exit ends the child at once, without running destructors or exit handlers that belong to
    // the test program.
    std::_Exit(c.DetaljedTempNr == 8799 ? 0 : 5);
}

// A large file named by mistake as the hour file: the reading takes only the rows it holds, in the
// memory they need.
TEST(ClimateClass, ALargeDetailedFileIsReadOnlyAsFarAsItsRows)
{
    QTemporaryDir dir;
    const QString folder = QCoreApplication::applicationDirPath() + "/data/Climate";
    const QStringList shipped = QDir(folder).entryList({QStringLiteral("*.stf")}, QDir::Files);
    ASSERT_FALSE(shipped.isEmpty());
    const QByteArray whole = readAll(QDir(folder).filePath(shipped.first()));
    constexpr int Record = 2 + 51 * 8;
    QByteArray rows;
    // The real rows take at least 9000 * 410 bytes, more than are read, so the reading never
    // reaches the hole behind them.
    while (rows.size() < 9000 * Record)
        rows += whole.left(whole.size() - Record);
    const QString path = dir.filePath("large.stf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(rows), rows.size());
        // The file becomes 3 GiB long, six times the room the child is given, so reading it whole
        // would have to fail.
        ASSERT_TRUE(f.resize(qint64(3) << 30));  // a hole: it takes no room on the disk
    }
    // Runs the reading in a child process, so the memory limit does not stay on for the tests that
    // follow.
    EXPECT_EXIT(readWithLittleMemory(path), ::testing::ExitedWithCode(0), "");
}

// Reads small indexes from memory: fields separated by tabs, one entry to a line, with some lines
// ending early. The same object is then loaded again with a bad and an empty index.
TEST(ClimatInfoClass, ReadsTheIndex)
{
    QBuffer b;
    b.setData("101\tA.clm\tAlpha\t2016-06-01\tnote\t\r\n102\tB.clm\tBeta\r\n103\t\r\n");
    b.open(QIODevice::ReadOnly);
    ClimatInfoClass info;
    ASSERT_TRUE(info.ReadFile(b));
    EXPECT_EQ(info.NrOfFiles(), 3);
    EXPECT_EQ(info.IdNr(0), 101);
    EXPECT_EQ(info.Name(0), QStringLiteral("Alpha"));
    // Dates are day numbers: 1 January 2016 is 42370, and 152 days later is 1 June.
    EXPECT_EQ(info.Dates(0), 42522.0);  // 1 June 2016
    EXPECT_EQ(info.FileName(1), QStringLiteral("B.clm"));
    EXPECT_EQ(info.Name(1), QString());  // no tab after the display name
    EXPECT_EQ(info.IdNr(2), 103);
    info.SetClimateNr(1);
    // Entry 1 is the one whose display name has no tab behind it, so its name is empty here too.
    EXPECT_EQ(info.Name(), QString());
    info.SetClimateNr(0);
    EXPECT_EQ(info.Name(), QStringLiteral("Alpha"));
    EXPECT_THROW(info.IdNr(1000), SubscriptError);

    // Without an index the name is that of the entry at the number, even where another entry has it as
    // its id number.
    QBuffer numbered;
    numbered.setData("2\tA.clm\tAlpha\t\r\n5\tB.clm\tBeta\t\r\n7\tC.clm\tGamma\t\r\n");
    numbered.open(QIODevice::ReadOnly);
    ClimatInfoClass small;
    ASSERT_TRUE(small.ReadFile(numbered));
    small.SetClimateNr(2);
    // Entry 2, counted from 0, is the one with id 7; the entry with id 2 would have given "Alpha".
    EXPECT_EQ(small.Name(), QStringLiteral("Gamma"));

    QBuffer bad;
    bad.setData("201\tX.clm\tX\tnot a date\t\r\n");
    bad.open(QIODevice::ReadOnly);
    EXPECT_FALSE(info.ReadFile(bad));
    // After a failed reading the count is still that of the index before, while the first entry
    // already holds the new id 201. A caller has to go by the return value.
    EXPECT_EQ(info.NrOfFiles(), 3);
    EXPECT_EQ(info.IdNr(0), 201);

    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    EXPECT_TRUE(info.ReadFile(empty));
    EXPECT_EQ(info.NrOfFiles(), 0);
}

TEST(ClimatInfoClass, ShippedIndexLoads)
{
    ClimatInfoClass info;
    AdressSpec climate;
    climate.Dir = QCoreApplication::applicationDirPath() + "/data/Climate";
    climate.InfoFilename = "climatefiles.KRI";  // any letter case
    ASSERT_TRUE(info.ReadFile(climate));
    EXPECT_GE(info.NrOfFiles(), 12);
    const int i = info.indexOfId(57407);
    // The index is used as a position just below, so a missing id must end the test here.
    ASSERT_GE(i, 0);
    EXPECT_EQ(info.FileName(static_cast<std::int16_t>(i)), QStringLiteral("57407 Stockholm.clm"));
    EXPECT_EQ(info.Name(static_cast<std::int16_t>(info.indexOfId(57409))), QStringLiteral("Umeå"));
    // This number is far beyond the number of entries, and the name is found by id.
    info.SetClimateNr(57409);
    EXPECT_EQ(info.Name(), QStringLiteral("Umeå"));
    info.SetClimateNr(123456);
    // A number that is in no entry gives an empty name, not an error.
    EXPECT_EQ(info.Name(), QString());
}

// A climate file the index does not list cannot be chosen, so every shipped one needs its line, under the
// number its name begins with.
TEST(ClimatInfoClass, ShippedIndexListsEveryShippedClimateFile)
{
    const QString folder = QCoreApplication::applicationDirPath() + "/data/Climate";
    ClimatInfoClass info;
    ASSERT_TRUE(info.ReadFile(folder + "/ClimateFiles.kri"));
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.clm")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_TRUE(files.contains(QStringLiteral("37405 Göteborg.clm")));  // a new project's climate
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // The id is the part of the file name before the first blank: "37405 Göteborg.clm" gives
        // 37405.
        const int i = info.indexOfId(file.section(QLatin1Char(' '), 0, 0).toInt());
        ASSERT_GE(i, 0);
        // The index has to spell the name exactly as the folder does, including letter case.
        EXPECT_EQ(info.FileName(static_cast<std::int16_t>(i)), file);
        EXPECT_FALSE(info.Name(static_cast<std::int16_t>(i)).isEmpty());
    }
}

}  // namespace
}  // namespace kr7
