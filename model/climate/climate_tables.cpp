/*
 * Fills a ClimateTables from a binary climate-file body and from two kinds of text side file, and
 * derives the month shares from the hours read. ReadClimateBody writes into the caller's tables as
 * the values arrive, while the side-file readers collect their rows in copies and move them in
 * only after the last row was accepted. ReadMonthFile also runs ComputeMonthShares on a scratch
 * object before it moves anything. Damaged input mostly ends in an exception; a zone block with a
 * wrong closing mark is reported through the prompt instead.
 */
#include "model/climate/climate_tables.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/files/binary_file.h"
#include "core/numbers/num_value.h"

#include <QFile>
#include <QRegularExpression>

namespace kr7 {

namespace {

// Element 0 is a filler so that months 1..12 index directly. February has 28 days, which makes the
// sum the 365 that ComputeMonthShares divides by.
constexpr int DaysOfMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void readSolarBlock(BinaryFile& file, ClimateTables& t, int variant)
{
    // The values carry no index in the file, so the loops must nest in file order, parameter
    // fastest: 2 * 5 * 9 = 90 Singles, 360 bytes.
    for (int component = 1; component <= 2; ++component)
        for (int direction = 0; direction <= 4; ++direction)
            for (int parameter = -4; parameter <= 4; ++parameter)
                t.Kv_SolarCurves(variant, component, direction, parameter) = file.readSingle();
}

// One line of a text file without its line end; false at the end of the file.
bool readTextLine(QFile& file, QString& line)
{
    if (file.atEnd())
        return false;
    QByteArray bytes = file.readLine();
    // Takes off CR and LF in any number, so both "\r\n" and "\n" files work. An empty line still
    // returns true and is told apart from the end of the file that way.
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    line = QString::fromLatin1(bytes);
    return true;
}

void openText(QFile& file)
{
    // Any failure to open, not just a missing file, is raised as FileNotFound.
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(FileError::FileNotFound, file.fileName());
}

// One line of a .sta block: label, then the columns 0.. separated by TABs.
void readMonthLine(const QString& line, Array<std::int16_t, 2>& table, int classIndex)
{
    // A line without a TAB gives the label as its one piece; the loop then stores nothing and the
    // class keeps the hours it had.
    const QStringList pieces = line.split(QLatin1Char('\t'));
    for (int i = 1; i < pieces.size(); ++i) {
        const int column = i - 1;
        const bool last = i == pieces.size() - 1;
        // Label and columns 0..12 make 14 pieces. A 15th piece is column 13: ignored when it is
        // the last one, an error when another TAB follows it.
        if (last) {
            // The text after the last TAB counts only as a value of the months; an empty one reads as 0,
            // so a trailing TAB does not leave the previous climate's hours in that column.
            if (column > 12)
                break;
        } else if (column > 12) {
            throw SubscriptError(QStringLiteral("more than 13 columns in a month line"));
        }
        // A fraction rounds half to even, 2.5 to 2 and 3.5 to 4.
        table(column, classIndex) = CInt(Val(pieces[i]));
    }
}

}  // namespace

// Bounds are inclusive and use the file's own numbers, so class -100 needs no offset. Of the three
// month-hour tables only the first has class 101, where ComputeMonthShares puts its totals.
ClimateTables::ClimateTables()
    : Kv_ClassHours({0, 2}, {0, 12}, {-100, 100}),
      Kv_ClassHoursCopy({0, 2}, {0, 12}, {-100, 100}),
      Kv_DurationCurves({0, 3}, {0, 40}),
      Kv_DurationCurvesCopy({0, 3}, {0, 40}),
      Kv_SolarCurves({1, 3}, {1, 2}, {0, 4}, {-4, 4}),
      Kv_MonthClassHours({0, 12}, {-100, 101}),
      Kv_MonthClassHours2({0, 12}, {-100, 100}),
      Kv_MonthClassHours3({0, 12}, {-100, 100}),
      Kv_MonthShare({0, 2}, {0, 12}, {-100, 101}),
      Kv_HumidityHours({-50, 50}, {0, 100}),
      Kv_ClimateAdjust({0, 10})
{
}

// An exception leaves the parts read so far in the tables, and step tells the caller which part
// was being read.
ClimateMarkers ReadClimateBody(BinaryFile& file, ClimateTables& t, int& step, Prompt& prompt)
{
    ClimateMarkers markers;
    step = 0;
    t.Kv_ClimateFileHead[0] = file.readLong();
    step = 1;
    t.Kv_ClimateFileHead[1] = file.readLong();
    step = 2;
    for (int k = -100; k <= 100; ++k) {
        for (int part = 1; part <= 2; ++part) {
            for (int group = 1; group <= 5; ++group) {
                const std::int16_t hours = file.readInteger();
                t.Kv_ClassHours(part, group, k) = hours;
                t.Kv_ClassHoursCopy(part, group, k) = hours;
            }
        }
    }
    step = 3;
    // The two middle columns change places: the row 123, -45, 60, 0 gives curve 0 = 12.3, curve 2
    // = -4.5, curve 1 = 6.0 and curve 3 = 0.
    static constexpr int CurveOfColumn[4] = {0, 2, 1, 3};
    for (int i = 0; i <= 40; ++i) {
        for (int column = 0; column < 4; ++column) {
            const float value = static_cast<float>(file.readInteger()) / 10.0f;
            t.Kv_DurationCurves(CurveOfColumn[column], i) = value;
            t.Kv_DurationCurvesCopy(CurveOfColumn[column], i) = value;
        }
    }
    step = 5;
    // The markers are only collected here; climateMarkerWarning judges them afterwards.
    markers.first = file.readInteger();
    readSolarBlock(file, t, 2);
    step = 6;
    markers.second = file.readInteger();
    t.Kv_SolarCurveSet = 10;

    // At the end of the file the code becomes 0, which leads to the branch that fills variants 1
    // and 3 from variant 2.
    std::int16_t code = file.atEnd() ? 0 : file.readInteger();
    if (code == ClimateTailVariant1) {
        readSolarBlock(file, t, 1);
        t.Kv_SolarCurveSet = 11;
        // If the file ends here, code still holds the variant 1 code, so the next test fails and
        // variant 3 keeps its earlier values.
        if (!file.atEnd())
            code = file.readInteger();
        if (code == ClimateTailVariant3) {
            readSolarBlock(file, t, 3);
            t.Kv_SolarCurveSet += 100;
            if (!file.atEnd())
                file.readInteger();
        }
        return markers;
    }
    // A file with variant 2 alone serves all three variants, while Kv_SolarCurveSet stays 10 to
    // show what the file supplied.
    for (int component = 1; component <= 2; ++component)
        for (int direction = 0; direction <= 4; ++direction)
            for (int parameter = -4; parameter <= 4; ++parameter) {
                const float v = t.Kv_SolarCurves(2, component, direction, parameter);
                t.Kv_SolarCurves(1, component, direction, parameter) = v;
                t.Kv_SolarCurves(3, component, direction, parameter) = v;
            }
    // The first tail Integer was already used up as code, so the zone mark is expected in the
    // second: 0, 20101, 1, 2, 20101 gives zones 1 and 2. The value read replaces the second marker
    // in the result.
    if (!file.atEnd())
        markers.second = file.readInteger();
    if (markers.second == ClimateTailZones) {
        t.Kv_BBRZone2006 = file.readInteger();
        t.Kv_BBRZone2008 = file.readInteger();
        markers.second = file.readInteger();
        if (markers.second != ClimateTailZones)
            // The climate zones at the end of the file are closed by a second mark; without it the tail
            // is damaged, and the zones read stay in effect.
            prompt.message(QStringLiteral("error last part of 2010"), Buttons::Ok);
    }
    return markers;
}

QString climateMarkerWarning(const ClimateMarkers& markers, const QString& text1252)
{
    if (markers.first == ClimateMarker1 || markers.second == ClimateMarker2)
        return {};
    // The arg calls apply to the literal alone, before the joining, so a percent sign in text1252
    // is left untouched.
    return text1252 + QStringLiteral("\n<%1> -< %2>").arg(markers.first).arg(markers.second);
}

QString ClimateSidePath(const QString& climatePath, const QString& extension)
{
    // The dot is escaped and must be present, so an old site file ending in .klm does not match
    // and gets no side path.
    static const QRegularExpression clm(QStringLiteral("\\.clm"), QRegularExpression::CaseInsensitiveOption);
    if (!climatePath.contains(clm))
        return {};
    QString path = climatePath;
    return path.replace(clm, extension);
}

void ReadMonthFile(const QString& path, ClimateTables& tables, const std::function<void(int)>& onBlock)
{
    QFile file(path);
    openText(file);
    // Work on copies so that a damaged file leaves the climate's tables as they were.
    Array<std::int16_t, 2> block1 = tables.Kv_MonthClassHours;
    // The copies start from the current hours, which is what a line with few columns leaves in
    // place for its remaining months.
    Array<std::int16_t, 2> block2 = tables.Kv_MonthClassHours2;
    Array<std::int16_t, 2> block3 = tables.Kv_MonthClassHours3;
    Array<std::int16_t, 2>* blocks[3] = {&block1, &block2, &block3};
    QString line;
    for (int b = 0; b < 3; ++b) {
        if (b > 0 && onBlock)
            onBlock(b + 1);
        for (int k = -100; k <= 100; ++k) {
            if (!readTextLine(file, line))
                throw FileError(FileError::InputPastEndOfFile, path);
            readMonthLine(line, *blocks[b], k);
        }
    }
    if (onBlock)
        onBlock(4);
    // The scratch object needs the current shares too, because classes without year hours are
    // skipped and must keep theirs. A month without hours throws here, before the first move.
    ClimateTables work;
    work.Kv_MonthClassHours = block1;
    work.Kv_MonthShare = tables.Kv_MonthShare;
    ComputeMonthShares(work);
    tables.Kv_MonthClassHours = std::move(work.Kv_MonthClassHours);
    tables.Kv_MonthClassHours2 = std::move(block2);
    tables.Kv_MonthClassHours3 = std::move(block3);
    tables.Kv_MonthShare = std::move(work.Kv_MonthShare);
    if (onBlock)
        onBlock(5);
}

void ComputeMonthShares(ClimateTables& t)
{
    auto& h = t.Kv_MonthClassHours;
    for (int m = 0; m <= 12; ++m) {
        // Summing in int leaves room for 201 Integers; CInt then raises for a total that does not
        // fit instead of letting it wrap.
        int sum = 0;
        for (int k = -100; k <= 100; ++k)
            sum += h(m, k);
        h(m, 101) = CInt(sum);
    }
    for (int k = -100; k <= 100; ++k) {
        // The year hours of the class are a divisor below, so a class without them is passed over.
        if (h(0, k) < 1)
            continue;
        for (int m = 1; m <= 12; ++m) {
            if (h(m, 101) == 0)
                throw DivisionByZeroError(QStringLiteral("month %1 has no hours").arg(m));
            // The leading cast keeps the whole chain in floating point. With 5 of 10 class hours
            // in January and totals of 2396 (year) and 208 (January): 5 / 10 * 31 / 365 * 2396 /
            // 208, about 0.489.
            const double share = static_cast<double>(h(m, k)) / h(0, k) * DaysOfMonth[m] / 365.0 * h(0, 101) / h(m, 101);
            t.Kv_MonthShare(0, m, k) = CSng(share);
        }
    }
}

std::array<QString, 256> SplitTabFields(const QString& text)
{
    // Places past the last field stay empty, which ReadHumidityFile relies on when a row is short.
    std::array<QString, 256> fields;
    int count = 0;
    int start = 0;
    for (int tab = text.indexOf(QLatin1Char('\t')); tab >= 0; tab = text.indexOf(QLatin1Char('\t'), start)) {
        // Counting comes before storing, so the 256th TAB raises before index 256 is used.
        if (++count > 255)
            throw SubscriptError(QStringLiteral("more than 255 fields in a row"));
        fields[count] = text.mid(start, tab - start);
        start = tab + 1;
    }
    fields[0] = QString::number(count);
    return fields;
}

void ReadHumidityFile(const QString& path, ClimateTables& tables)
{
    QFile file(path);
    openText(file);
    Array<std::int16_t, 2> hours = tables.Kv_HumidityHours;
    QString line;
    readTextLine(file, line);  // header
    while (readTextLine(file, line)) {
        // A blank line holds no row; read as one it would empty the row of 0 °C.
        if (line.trimmed().isEmpty())
            continue;
        const auto fields = SplitTabFields(line);
        // Int rounds down, so -12,6 belongs to row -13 and 0.5 to row 0. The range test follows
        // the rounding: 50.9 is accepted as 50.
        const double temperature = Int(NumValueSimple(fields[1]));
        if (temperature < -50 || temperature > 50)
            throw SubscriptError(QStringLiteral("temperature %1 in the humidity file").arg(temperature));
        const int t = static_cast<int>(temperature);
        // Field 1 is the temperature, hence the offset 2. All 101 columns are written, so values
        // the row lacks become 0.
        for (int rh = 0; rh <= 100; ++rh)
            hours(t, rh) = CInt(Int(NumValueSimple(fields[rh + 2])));
    }
    tables.Kv_HumidityHours = std::move(hours);
}

}  // namespace kr7
