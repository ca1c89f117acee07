/*
 * Turns a calculation's result tables into rows of text cells, either as pasteable text or as a
 * workbook sheet. An export walks its chosen blocks: StartBlock sets the month, the hour factors
 * and the running sums, headerRows writes the headings, and dataRows adds a row per temperature
 * class or per day. SetDataFPeriod fills a row's cells for one period group, getting values
 * through GetValue, which picks a weekday or holiday figure from pairValue. Headings and values
 * depend on the state StartBlock leaves, so it must run first for each block. Quantities are plain
 * list indexes, and list, headings and table lookups must agree on them.
 */
#include "output/export/curve_export.h"

#include "core/base/conversions.h"
#include "core/base/texts.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "output/office/workbook.h"

#include <QDate>

#include <cmath>

namespace kr7 {

namespace {

// Language texts of the quantities and headers.
constexpr int CqNoQuantityText = 1005, CqClassText = 1003, CqClassTempText = 1004, CqFirstFixedText = 1006,
              CqCoolCoilText = 7495, CqCoolWaterText = 7496, CqDeliveredText = 7493, CqUsedText = 7494,
              CqRadiatorsText = 5431, CqVentilationText = 5470, CqHotWaterText = 5468, CqFirstHeaderText = 1026,
              CqHeaderDeliveredText = 7500, CqHeaderUsedText = 7501, CqHeaderRadiatorsText = 7497,
              CqHeaderVentilationText = 7498, CqHeaderHotWaterText = 7499, CqOtherColumnText = 1045,
              CqDayPartText = 1022, CqNightPartText = 1023, CqReferenceClassText = 1024, CqReferenceTempText = 1025,
              CqWholeDayHeadText = 4530, CqDayNumberText = 4531, CqDateText = 2475, CqNoDaysText = 4532;
// The five hot-water quantities in list order, and the quantity of the hot-water table each reads.
constexpr std::array<int, 5> CqHotWaterTexts{4539, 4540, 4541, 4542, 4543};
// Paired by position with the texts above: the first hot-water entry reads quantity 3, the last
// reads quantity 0. Reordering one array without the other puts values under the wrong names.
constexpr std::array<int, 5> CqHotWaterQuantity{3, 1, 2, 4, 0};
constexpr int CqHotWaterColumnsPerPeriod = 6;

// Entries that are states of the class rather than powers: never turned into energy.
bool isState(int i)
{
    // Indexes 1, 13 and 14 are not powers either, but SetDataFPeriod gives each its own branch, so
    // they need no entry here.
    switch (i) {
    case 2: case 3: case 4: case 5: case 6: case 8: case 12: case 15:
        return true;
    default:
        return false;
    }
}

// Bounds-checked lookup for the result tables: a null table or an index outside it gives 0, so
// absent data looks the same as a real zero. Callers can therefore pass any class without checking
// it first.
template <typename A, typename... I>
float read(const A* table, I... index)
{
    return table && table->contains(index...) ? (*table)(index...) : 0.0f;
}

// Rounds a doubled temperature to its class number; classes are half a degree apart, so 3.3 °C
// arrives as 6.6 and becomes class 7. Non-finite and huge values are caught before CInt and sent
// to 1000.
int classOf(double x)
{
    // Classes outside the tables (a day colder than -50 °C) read as nothing.
    if (!std::isfinite(x) || std::abs(x) > 30000)
        return 1000;
    return CInt(x);
}

}  // namespace

// The position in this list is the quantity index used everywhere else: 0 none, 1 and 2 the class
// and its temperature, 3 to 18 the fixed run, 19 and 20 cooling, then six per unit from 21. An
// entry inserted in the middle shifts all later indexes and breaks GetHeader and pairValue.
QStringList CurveQuantityList(const Texts& texts, const QStringList& unitNames, int* firstHotWaterIndex)
{
    QStringList list;
    list << texts.Strings(CqNoQuantityText) << texts.Strings(CqClassText) << texts.Strings(CqClassTempText);
    for (int n = CqFirstFixedText; n <= CqFirstFixedText + 15; ++n)
        list << texts.Strings(n);
    list << texts.Strings(CqCoolCoilText) << texts.Strings(CqCoolWaterText);
    const std::array<int, 3> consumers{CqRadiatorsText, CqVentilationText, CqHotWaterText};
    for (int u = 1; u <= unitNames.size(); ++u)
        for (int k = 0; k < 6; ++k)
            list << unitNames[u - 1] + QLatin1Char(' ') + QString::number(u) + QLatin1Char(' ')
                        + texts.Strings(k < 3 ? CqDeliveredText : CqUsedText) + QLatin1Char(' ')
                        + texts.Strings(consumers[std::size_t(k % 3)]);
    // The hot-water entries start after the units, so their index moves with the unit count: 21
    // with no units, 33 with two. The CurveExport constructor computes the same number on its own.
    if (firstHotWaterIndex)
        *firstHotWaterIndex = int(list.size());
    for (int n : CqHotWaterTexts)
        list << texts.Strings(n);
    return list;
}

float CurveWeekValue(float weekday, float holiday, int weekPeriod)
{
    // Period 0 weights five weekdays against two holidays: 20 and 13 give (100 + 26) / 7 = 18.
    // Period 1 gives -9999 whatever the inputs, and values not listed, such as the -1 GetValue
    // passes for an invalid column, fall back to the weekday.
    switch (weekPeriod) {
    case 0:
        return (5 * weekday + 2 * holiday) / 7;
    case 1:
        return -9999;
    case 3:
        return holiday;
    default:
        return weekday;
    }
}

// Options 0 to 7 pick a fixed sign; any other option takes the first character of the user's own
// text, so an empty text gives an empty separator.
QString CurveSeparator(int option, const QString& own)
{
    static const std::array<const char*, 8> signs{"\t", " ", ",", ";", ":", ".", "-", "/"};
    if (option >= 0 && option < 8)
        return QString::fromLatin1(signs[std::size_t(option)]);
    return own.left(1);
}

QString CurveText(const QList<CurveRow>& rows, const QString& separator, const QString& lineEnd)
{
    QString out;
    for (const CurveRow& row : rows) {
        // The separator follows every cell, the last one included: cells a and b with a semicolon
        // become "a;b;" before the line end.
        for (const CurveCell& cell : row)
            out += cell.text + separator;
        out += lineEnd;
    }
    return out;
}

void FillCurveSheet(office::Sheet& sheet, const QList<CurveRow>& rows)
{
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            const CurveCell& cell = rows[r][c];
            if (cell.isText) {
                if (!cell.text.isEmpty())
                    sheet.setText(r + 1, c + 1, cell.text);
            } else {
                // Cell texts were formatted with the export's locale, so a decimal comma is turned
                // into a point before Val reads it. The sheet thus gets the rounded figure shown
                // in the text, "12,35" as 12.35, not the full precision.
                QString text = cell.text;
                text.replace(u',', u'.');
                const double v = Val(text);
                sheet.setNumber(r + 1, c + 1, std::isfinite(v) ? v : 0.0);
            }
        }
}

CurveExport::CurveExport(const CurveSources& sources, const CurveChoice& choice) : s_(sources), c_(choice)
{
    // Must match the index CurveQuantityList reports: 21 entries before the units and six for each
    // unit.
    firstHotWater_ = 21 + 6 * int(s_.unitNames.size());
}

QString CurveExport::T(int n) const
{
    return s_.texts ? s_.texts->Strings(n) : QString();
}

bool CurveExport::groupShown(int p) const
{
    // Box 3 switches on the day part and the night part together, as two separate groups; the
    // whole day has only its own box.
    switch (p) {
    case 0: return c_.periods[0] == 1;
    case 1: return c_.periods[1] == 1 || c_.periods[3] == 1;
    default: return c_.periods[2] == 1 || c_.periods[3] == 1;
    }
}

int CurveExport::chosenCount() const
{
    int n = 0;
    for (int i : c_.columns)
        n += i > 0 ? 1 : 0;
    return n;
}

float CurveExport::share(int p, int t) const
{
    return read(s_.tables.Kv_FikHours, p, t);
}

float CurveExport::monthShare(int t) const
{
    return read(s_.tables.Kv_MonthShare, 0, blockMonth_, t);
}

float CurveExport::classTemperature(int p, int t) const
{
    // Day 5 °C and night 2 °C give (50 + 28) / 24 = 3.25 °C. The table itself is read for the two
    // parts only.
    if (p == 0)  // the day's mean over its 10 day hours and 14 night hours
        return (10 * classTemperature(1, t) + 14 * classTemperature(2, t)) / 24;
    return read(s_.tables.Kv_MeanOutTemp, p, t);
}

QString CurveExport::number(double value, const char* pattern) const
{
    return Format(value, QString::fromLatin1(pattern), s_.locale);
}

QString CurveExport::GetHeader(int n) const
{
    QString text;
    if (n == 0) {
        return {};
    } else if (n >= 1 && n <= 18) {
        text = T(CqFirstHeaderText + n);
    } else if (n == 19 || n == 20) {
        // The hot-water test must stay ahead of the unit test below: the unit range ends at a
        // limit that ignores how many units exist, so it can also take in hot-water indexes.
        text = T(n == 19 ? CqCoolCoilText : CqCoolWaterText) + QStringLiteral(" [W/m²]");
    } else if (n >= firstHotWater_ && n <= firstHotWater_ + 4) {
        text = T(CqHotWaterTexts[std::size_t(n - firstHotWater_)]);
    } else if (n >= 21 && n <= LastUnitIndex) {
        // Undoes the layout of CurveQuantityList: index 29 is 8 past the first, so unit 2 and k =
        // 2, the delivered hot water. k from 3 to 5 names the used powers.
        const int u = (n - 21) / 6 + 1;
        const int k = (n - 21) % 6;
        static constexpr std::array<int, 3> consumers{CqHeaderRadiatorsText, CqHeaderVentilationText, CqHeaderHotWaterText};
        text = QStringLiteral("U") + QString::number(u) + QLatin1Char(' ')
               + T(k < 3 ? CqHeaderDeliveredText : CqHeaderUsedText) + QLatin1Char(' ') + T(consumers[std::size_t(k % 3)])
               + QStringLiteral(" [W/m²]");
    } else {
        text = T(CqOtherColumnText) + QLatin1Char(' ') + QString::number(n);
    }
    // Only headings that carry the power unit change, so temperatures keep theirs. The year gives
    // kWh and a month Wh, matching the factor in SetDataFPeriod, and blockMonth_ must already be
    // set by StartBlock.
    if (c_.energy)
        text.replace(QStringLiteral("[W/m²]"), blockMonth_ == 0 ? QStringLiteral("[kWh/m²]") : QStringLiteral("[Wh/m²]"));
    return text;
}

// One quantity of day type d (1 weekday, 2 holiday) for period p and class t.
float CurveExport::pairValue(int i, int d, int p, int t) const
{
    // Each period has six columns in the hot-water table: the third entry, quantity 2, for the
    // night part (p = 2) is column 2 + 12 = 14.
    const CurveTables& b = s_.tables;
    if (i >= firstHotWater_ && i <= firstHotWater_ + 4)
        return read(b.HotWaterClassTable, d, CqHotWaterQuantity[std::size_t(i - firstHotWater_)] + CqHotWaterColumnsPerPeriod * p, t);
    switch (i) {
    case 3: return read(b.Lv_InDoorTempCase, d, p, t);
    // This quantity and the next read a fixed column instead of p, so the day and night groups
    // show the same value.
    case 4: return read(b.Lv_InDoorTempCase, d, -1, t);
    case 5: return read(b.Lv_InDoorTempCase, d, 0, t);
    case 6: return read(b.Lv_InDoorTempFreq, d, -p, t);
    case 7: return read(b.Lv_AirFlowCase, d, p, t);
    case 8: return read(b.Lv_BalansTemp, d, p - 1, t);  // the table counts the parts from 0
    case 9: return read(b.Kr_ClassHeatPower, d, 2, p, t) + read(b.Kr_ClassHeatPower, d, 3, p, t);
    case 10: return read(b.Kr_ClassHeatPower, d, 1, p, t);
    case 11: {
        // The gains table is indexed by twice the class's temperature.
        const double r = 2.0 * classTemperature(p, t);
        // The limit keeps an extreme temperature away from the conversion; a class temperature of
        // 3.2 °C gives 6.4 and reads index 6.
        return std::abs(r) < 1000 ? read(b.Lv_PowerSet, d, 4, p, int(CInt(r))) : 0.0f;
    }
    case 12: return read(b.Lv_SupplyAirTemp, d, p, t);
    case 15: return read(b.Lv_CoilInTemp, d, p, t);
    case 16: return read(b.Kr_ClassHeatPower, d, 0, p, t);
    case 17: return read(b.Kr_ClassHeatPower, d, 2, p, t);
    case 18: return read(b.Kr_ClassHeatPower, d, 3, p, t);
    case 19: return read(b.Kr_ClassCoolPower, d, 0, p, t);
    case 20: return read(b.Kr_ClassCoolPower, d, 1, p, t);
    default:
        break;
    }
    if (i >= 21 && i <= LastUnitIndex && b.Kvi_HeatGenW && b.Kvi_HeatGenW->contains(d)) {
        // The run keeps the units' powers per m² of floor already; no division by the area here.
        const int u = (i - 21) / 6 + 1;
        // Same unit arithmetic as in GetHeader, with the table's columns counted from 1. A day
        // type the table lacks falls through to 0.
        const int k = (i - 21) % 6;
        return read(&(*b.Kvi_HeatGenW)(d), u, k + 1, p, t);
    }
    return 0;
}

float CurveExport::GetValue(int p, double x, int c) const
{
    const int i = c >= 0 && c < 8 ? c_.columns[std::size_t(c)] : 0;
    // Lookups use the rounded class, while SetDataFPeriod prints x / 2 unrounded, so a day row can
    // show 3.3 °C and hold the values of class 7.
    const int t = classOf(x);
    // The week period of the column: which of the weekday and holiday values it shows.
    const int week = c >= 0 && c < 8 ? c_.weekPeriods[std::size_t(c + 1)] : -1;
    switch (i) {
    case 0:
    case 13:
        return 0;
    case 1:
        return float(t / 2.0);
    case 2:
        return classTemperature(p, t);
    case 14: {
        // Hours are a total, not a level, so the week period splits them 5/7 and 2/7 instead of
        // choosing between weekday and holiday values.
        const float hours = periodHours_[std::size_t(p)] * share(p, t);
        switch (week) {
        case 1: return -9999;
        case 2: return hours * 5 / 7;
        case 3: return hours * 2 / 7;
        default: return hours;
        }
    }
    default:
        return CurveWeekValue(pairValue(i, 1, p, t), pairValue(i, 2, p, t), week);
    }
}

void CurveExport::StartBlock(int box)
{
    // Boxes 2 to 13 are January to December, months 1 to 12; lower boxes count as the whole year,
    // month 0. The running sums are dropped so that one block's duration curve does not continue
    // into the next.
    currentBlockBox_ = box;
    blockMonth_ = box >= 2 ? box - 1 : 0;
    cumulative_.clear();
    // Hours per unit of class share: the year's 365 days of 10 day hours and 14 night hours.
    double s1 = 0, s2 = 0;
    for (int t = s_.minClass; t <= s_.maxClass; ++t) {
        s1 += share(1, t);
        s2 += share(2, t);
    }
    // Scales the shares so that they add up to the year's hours whatever unit they are in: a
    // day-part sum of 100 gives 36.5 hours per unit, a sum of 1 gives 3650. An empty table gives 0
    // instead of a division by zero.
    periodHours_ = {0, s1 > 0 ? float(3650 / s1) : 0.0f, s2 > 0 ? float(5110 / s2) : 0.0f};
}

void CurveExport::SetDataFPeriod(int p, double x, CurveRow& row)
{
    const int t = classOf(x);
    const bool monthBlock = currentBlockBox_ >= 2 && currentBlockBox_ <= 13;
    const float M = monthShare(t);
    auto hoursOfClass = [&](int k) { return double(periodHours_[std::size_t(k)]) * share(k, t); };
    // Hours of the class in the period (for the whole day both parts), per year in kWh terms or in the month.
    const double F = (p == 0 ? hoursOfClass(1) + hoursOfClass(2) : hoursOfClass(p)) * (blockMonth_ == 0 ? 1.0 / 1000 : M);

    auto cell = [&row](const QString& text) { row.append(CurveCell{text, false}); };
    switch (c_.reference) {
    case 0: cell(number(x / 2, "00.0")); break;
    case 1: cell(number(classTemperature(p, t), "00.00")); break;
    default: cell(QStringLiteral("?.?")); break;
    }
    for (int c = 0; c < 8; ++c) {
        const int i = c_.columns[std::size_t(c)];
        // Skips the same columns as headerRows and chosenCount; if the three tests differ, cells
        // slide away from their headings.
        if (i <= 0)
            continue;
        if (i > LastUnitIndex) {
            // A placeholder still fills the cell, so the columns after it stay under their own
            // headings.
            cell(QStringLiteral("?.?"));
            continue;
        }
        auto V = [&](int k) { return double(GetValue(k, x, c)); };
        // The whole day is the mean of night and day weighted by 14 and 10 hours. GetValue is
        // asked for parts 1 and 2 only, since period 0 has no hour factor of its own.
        auto A = [&] { return (14 * V(2) + 10 * V(1)) / 24; };
        if (i == 1) {
            cell(number(x / 2, "00.00"));
        } else if (isState(i)) {
            cell(number(p == 0 ? A() : V(p), "00.00"));
        } else if (i == 13) {
            // A duration curve: hours at or below the row's class, summed per column and period group.
            const double g = monthBlock ? M : 1.0;
            std::array<double, 3>& sum = cumulative_[{c, p}];
            double hours = 0;
            for (int k = 1; k <= 2; ++k)
                if (p == 0 || p == k) {
                    // With 36.5 hours per unit, classes of share 2 and then 3 give 73 and then
                    // 182.5 hours. A month block weights each class by its month share before
                    // adding it.
                    sum[std::size_t(k)] += g * share(k, t);
                    hours += double(periodHours_[std::size_t(k)]) * sum[std::size_t(k)];
                }
            cell(number(hours, "00.00"));
        } else if (i == 14) {
            double v = p == 0 ? (monthBlock ? A() * M : V(1) + V(2)) : (monthBlock ? V(p) * M : V(p));
            cell(number(v, "00.00"));
        } else if (!c_.energy) {
            // In a month where the class does not occur, the power is shown as zero rather than
            // the class's yearly figure.
            cell(monthBlock && M == 0 ? QStringLiteral("00.00") : number(p == 0 ? V(1) + V(2) : V(p), "00.00"));
        } else {
            // A power of 20 W/m² in a class with 150 hours a year gives 3.000 kWh/m²; in a month
            // holding a tenth of those hours it gives 300.000 Wh/m².
            cell(number((p == 0 ? A() : V(p)) * F, "0.000"));
        }
    }
}

void CurveExport::headerRows(int box, QList<CurveRow>& rows) const
{
    const bool days = box == DaysBlock;
    CurveRow first, second;
    auto text = [](CurveRow& row, const QString& t) { row.append(CurveCell{t, true}); };
    if (days) {
        text(first, QString());
        text(first, QString());
        text(second, T(CqDayNumberText));
        text(second, T(CqDateText));
    }
    const int n = chosenCount();
    for (int p = 0; p <= 2; ++p) {
        if (!groupShown(p))
            continue;
        const QString head = p == 0 ? T(CqWholeDayHeadText) : T(p == 1 ? CqDayPartText : CqNightPartText);
        // Runs to n inclusive because each group starts with its reference column: three chosen
        // quantities and two groups make eight cells, the same count SetDataFPeriod appends.
        for (int k = 0; k <= n; ++k)
            text(first, head);
        text(second, T(c_.reference == 0 ? CqReferenceClassText : CqReferenceTempText));
        for (int i : c_.columns)
            if (i > 0)
                text(second, GetHeader(i));
    }
    rows << first << second;
}

int CurveExport::dayRows() const
{
    // One row per day the climate holds (a leap-year file has 366), never a day it lacks.
    return std::clamp(s_.dayCount, 0, 366);
}

QString CurveExport::dateText(int day) const
{
    // Day 0 is 01-01. The fixed year has no 29 February, so day 58 is 02-28 and day 59 is 03-01;
    // only month and day are printed.
    return QDate(2011, 1, 1).addDays(day).toString(QStringLiteral("MM-dd"));
}

void CurveExport::dataRows(int box, bool preview, QList<CurveRow>& rows, const std::function<void(const QString&)>& message)
{
    // The preview shows the day part and the night part whatever the boxes say.
    auto shown = [&](int p) { return preview ? p != 0 : groupShown(p); };
    if (box != DaysBlock) {
        // Classes run from cold to warm, which the running sums of the duration curve rely on.
        for (int t = s_.minClass; t <= s_.maxClass; ++t) {
            CurveRow row;
            for (int p = 0; p <= 2; ++p)
                if (shown(p))
                    SetDataFPeriod(p, t, row);
            rows << row;
        }
    } else if (!s_.detailedTemperatures || !s_.dayTemperature) {
        // Without day temperatures the block keeps its headings and gets no rows; the reason goes
        // to the caller if it passed a handler.
        if (message)
            message(T(CqNoDaysText));
    } else {
        for (int d = 0; d < dayRows(); ++d) {
            CurveRow row{CurveCell{number(d, "0"), false}, CurveCell{dateText(d), true}};
            // The temperature is doubled to become a class value. The night group reads the night
            // temperature; the whole day and the day part both read the first one.
            for (int p = 0; p <= 2; ++p)
                if (shown(p))
                    SetDataFPeriod(p, 2.0 * s_.dayTemperature(p == 2 ? 2 : 1, d), row);
            rows << row;
        }
    }
}

QList<CurveRow> CurveExport::Rows(const std::function<void(const QString&)>& message)
{
    QList<CurveRow> rows;
    for (int box = 0; box < 14; ++box) {
        if (c_.blocks[std::size_t(box)] != 1)
            continue;
        // Comes before the headings because their energy unit depends on the block's month.
        StartBlock(box);
        rows << CurveRow{CurveCell{c_.captions[std::size_t(box)], true}};
        headerRows(box, rows);
        dataRows(box, false, rows, message);
    }
    return rows;
}

QList<CurveRow> CurveExport::PreviewRows(int box, const std::function<void(const QString&)>& message)
{
    // Replaces any block state left by an earlier call, so a preview and an export can follow each
    // other on the same object.
    StartBlock(box);
    QList<CurveRow> rows;
    CurveRow head;
    auto text = [&head](const QString& t) { head.append(CurveCell{t, true}); };
    if (box == DaysBlock) {
        text(T(CqDayNumberText));
        text(T(CqDateText));
    }
    const QString reference = T(c_.reference == 0 ? CqClassText : CqClassTempText);
    // Two groups, day and night, whatever the period boxes say, to match the rows dataRows builds
    // for a preview. The single heading row does not name the part.
    for (int k = 0; k < 2; ++k) {
        text(reference);
        for (int i : c_.columns)
            if (i > 0)
                text(GetHeader(i));
    }
    rows << head;
    dataRows(box, true, rows, message);
    return rows;
}

}  // namespace kr7
