/*
 * Lays out a fixed grid of labels and fills it on request. The layout arrays run by screen
 * position, while callers pass model indices; ColumnOrder links the two, and position() and
 * valueColumn() turn an index triple into a column. Writers go through GetObject() or checkRow(),
 * which report a bad index and stop the write. All colours come from ColorTable, four entries per
 * season group, whether set for the whole grid by Color3D() or for one label by a colour argument.
 */
#include "results/views/show_hotwaterenergy.h"

#include "core/base/prompt.h"
#include "core/numbers/number_format.h"
#include "core/ui/form_translation.h"
#include "core/ui/picture_box.h"

#include <QLabel>

#include <cmath>

namespace kr7 {

namespace {

// Twips to pixels at 15 to the pixel, which is 96 dpi. The division truncates, but the measures
// used here are multiples of 15: 255 gives 17.
int twips(int value) { return value / 15; }

// A QLabel does not paint its Window colour by itself; without autoFillBackground the colours set
// later would not show.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                  int height)
{
    auto* label = Named(new QLabel(text, parent), name);
    label->setGeometry(twips(left), twips(top), twips(width), twips(height));
    label->setAutoFillBackground(true);
    return label;
}

// The label's own palette is copied and two roles are replaced, so its other roles stay. The
// numbers are BBGGRR: 0xFF0000 is blue.
void setColours(QLabel* label, std::int32_t back, std::int32_t fore)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colorFromNumber(std::uint32_t(back)));
    p.setColor(QPalette::WindowText, colorFromNumber(std::uint32_t(fore)));
    label->setPalette(p);
}

// Leaves the text colour alone, unlike setColours().
void setBackground(QLabel* label, std::int32_t back)
{
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colorFromNumber(std::uint32_t(back)));
    label->setPalette(p);
}

bool isEmphasisRow(int row) { return row == 2 || row == 5 || row == 8; }

// The language texts of the caption and of the season, week-part and day-part headings.
constexpr int CaptionText = 6547;                      // "Varmvatten"
// These three tables are ordered by screen position, as ColumnOrder is, and not by the index
// callers pass: the whole year is index 0 for a caller but stands last here.
constexpr int SeasonTexts[3] = {796, 797, 8410};       // "Vinter", "Sommar", "Hela året"
constexpr int WeekTexts[3] = {5778, 8716, 8318};       // "Vardag", "Helg", "Medel"
constexpr int DayTexts[3] = {4426, 4427, 2876};        // "Dagtid", "Nattid", "Dygn"

// Left edge of the season group shown at position p, and of the rows' heading and unit columns.
constexpr int GroupLeft[3] = {1800, 7440, 13080};
// Nine cells of CellWidth, one per week part and day part.
constexpr int GroupWidth = 5400;
constexpr int CellWidth = 600;
constexpr int RowTop = 1440;
constexpr int RowStep = 240;
// One pixel more than RowStep (17 against 16), so neighbouring rows overlap instead of leaving a
// gap.
constexpr int RowHeight = 255;
// Together with the unit label's width of 735 this reaches 20295, the window width set in build().
constexpr int SortLeft = 19560;

}  // namespace

ShowHotwaterenergy::ShowHotwaterenergy(Prompt& prompt, const QLocale& locale, QWidget* parent)
    : QDialog(parent), prompt_(prompt), locale_(locale)
{
    // Must run before build(), which reads ColumnOrder to decide which caption lies over which
    // group.
    Form_Initialize();
    build();
}

void ShowHotwaterenergy::Form_Initialize()
{
    // ColumnOrder(p) is the caller's index shown at position p. The same order serves seasons,
    // week parts and day parts, so a change here moves all three, and the text tables must follow.
    ColumnOrder(0) = 1;
    ColumnOrder(1) = 2;
    ColumnOrder(2) = 0;
    // Per season group g (0 whole year, 1 winter, 2 summer): normal background, emphasis background,
    // normal text, emphasis text; colour numbers BBGGRR.
    const std::int32_t table[12] = {0xC0FFFF, 0x00FFFF, 0x000000, 0x000000,
                                    0xFFFF00, 0xFF0000, 0x000000, 0xFFFFFF,
                                    0xC0C0FF, 0x0000FF, 0x000000, 0xFFFFFF};
    // Group g owns entries 4g to 4g + 3. The emphasis background of summer (g = 2) is entry 9,
    // 0x0000FF, which is red.
    for (int i = 0; i < 12; ++i)
        ColorTable(i) = table[i];
}

void ShowHotwaterenergy::build()
{
    setObjectName(QStringLiteral("ShowHotwaterenergy"));
    setWindowTitle(QStringLiteral("Varmvatten"));
    setProperty("Tag", CaptionText);
    QFont small = font();
    small.setPointSizeF(7);
    setFont(small);
    setFixedSize(twips(20295), twips(4830));

    const QString seasonText[3] = {QStringLiteral("Vinter"), QStringLiteral("Sommar"), QStringLiteral("Hela året")};
    const QString weekText[3] = {QStringLiteral("Vardag"), QStringLiteral("Helg"), QStringLiteral("Medel")};
    const QString dayText[3] = {QStringLiteral("Dagtid"), QStringLiteral("Nattid"), QStringLiteral("Dygn")};
    for (int p = 0; p < 3; ++p) {
        // The caption over the group shown at position p belongs to the season index found there.
        const int season = ColumnOrder(p);
        // Captions are stored under the caller's season index, so SuperHead() needs no conversion;
        // the headings in head_ are stored by position.
        superHead_[season] = makeLabel(this, QStringLiteral("SuperHead_%1").arg(season), QStringLiteral("SuperHead"),
                                       GroupLeft[p], 0, GroupWidth, 360);
        superHead_[season]->setWordWrap(true);
        head_[p] = makeLabel(this, QStringLiteral("Head_%1").arg(p), seasonText[p], GroupLeft[p], 360, GroupWidth,
                             RowHeight);
        head_[p]->setAlignment(Qt::AlignCenter);
        head_[p]->setProperty("Tag", SeasonTexts[p]);
        for (int q = 0; q < 3; ++q) {
            // head_ holds the seasons in 0..2, the week parts in 3..11 and the day parts from 12
            // on. The last group's average gets 3 + 3 * 2 + 2 = 11.
            const int h = 3 + 3 * p + q;
            head_[h] = makeLabel(this, QStringLiteral("Head_%1").arg(h), weekText[q], GroupLeft[p] + q * 3 * CellWidth,
                                 720, 3 * CellWidth, RowHeight);
            head_[h]->setAlignment(Qt::AlignCenter);
            head_[h]->setProperty("Tag", WeekTexts[q]);
            for (int r = 0; r < 3; ++r) {
                const int k = 3 * q + r;  // column inside the group
                // The same numbering as valueColumn(), but from positions: p = 1, q = 1, r = 1
                // gives k = 4 and n = 14, summer, weekend, night-time. The two formulas must
                // change together.
                const int n = 9 * p + k + 1;
                const int left = GroupLeft[p] + k * CellWidth;
                const int hd = 12 + 9 * p + k;
                head_[hd] = makeLabel(this, QStringLiteral("Head_%1").arg(hd), dayText[r], left, 1080, CellWidth,
                                      RowHeight);
                head_[hd]->setAlignment(Qt::AlignCenter);
                head_[hd]->setProperty("Tag", DayTexts[r]);
                for (int row = 0; row < Rows; ++row) {
                    data_[n][row] = makeLabel(this, QStringLiteral("Data_%1_%2").arg(n).arg(row), QStringLiteral("0.0"),
                                              left, RowTop + RowStep * row, CellWidth, RowHeight);
                    data_[n][row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                }
            }
        }
    }
    for (int row = 0; row < Rows; ++row) {
        descrp_[row] = makeLabel(this, QStringLiteral("Descrp_%1").arg(row), QStringLiteral("Descrp"), 0,
                                 RowTop + RowStep * row, 1500, RowHeight);
        sort_[row] = makeLabel(this, QStringLiteral("Sort_%1").arg(row), QStringLiteral("%"), SortLeft,
                               RowTop + RowStep * row, 735, RowHeight);
    }
}

// The inverse of ColumnOrder: index 0 gives position 2, 1 gives 0 and 2 gives 1. Another index
// would fall through to position 0, the winter, workday or daytime place, so indices are checked
// before they get here.
int ShowHotwaterenergy::position(int index) const
{
    for (int p = 0; p < 3; ++p)
        if (ColumnOrder(p) == index)
            return p;
    return 0;
}

int ShowHotwaterenergy::valueColumn(int YearData, int WeekData, int DayData) const
{
    // Summer, workday, whole day (2, 1, 0) gives 9 * 1 + 3 * 0 + 2 + 1 = 12. The final 1 is there
    // because the columns of data_ start at 1.
    return 9 * position(YearData) + 3 * position(WeekData) + position(DayData) + 1;
}

// Shared by the cells, row headings and units, so a bad row gives the same message for all three.
bool ShowHotwaterenergy::checkRow(std::int16_t row)
{
    if (row >= 0 && row < Rows)
        return true;
    prompt_.message(QStringLiteral("Cant access row ") + QString::number(row), Buttons::Ok);
    return false;
}

QLabel* ShowHotwaterenergy::GetObject(std::int16_t YearData, std::int16_t WeekData, std::int16_t DayData,
                                      std::int16_t row)
{
    const struct {
        std::int16_t value;
        const char* name;
    } indices[3] = {{YearData, "YearData"}, {WeekData, "WeekData"}, {DayData, "DayData"}};
    // Stops at the first bad index, so a call with several gives one message, in the order season,
    // week part, day part.
    for (const auto& i : indices)
        if (i.value < 0 || i.value > 2) {
            prompt_.message(QStringLiteral("Cant access index for %1 ").arg(QLatin1String(i.name)) +
                                QString::number(i.value),
                            Buttons::Ok);
            return nullptr;
        }
    // A row outside the grid has no cell: reported like a bad row of the headings.
    if (!checkRow(row))
        return nullptr;
    return data_[valueColumn(YearData, WeekData, DayData)][row];
}

void ShowHotwaterenergy::SetData(std::int16_t YearData, std::int16_t WeekData, std::int16_t DayData,
                                 std::int16_t row, std::int16_t colour, const DynamicValue& value)
{
    QString text = PlainText(value, locale_);
    // The length counts sign and decimal sign, so "-12.5" stays as it is while 12.3456 becomes
    // "12". Text values are never shortened, however long.
    if (text.size() > 5 && value.isNumber()) {
        const double v = value.toDouble(locale_);
        // Infinity and NaN fit none of the size classes and keep their plain text.
        if (std::isfinite(v)) {
            // The pattern follows the size before rounding, so a value just under a limit keeps
            // the pattern of its class: 9.99999 shows as "10.0" and 999.99 as "1000".
            const double a = std::fabs(v);
            // From 1000 on the exponent is positive, so "E-" shows it without a sign (1.2E03).
            const QString pattern = a < 1      ? QStringLiteral("0.00")
                                    : a < 10   ? QStringLiteral("0.0")
                                    : a < 1000 ? QStringLiteral("0")
                                               : QStringLiteral("0.0E-00");
            text = Format(value, pattern, locale_);
        }
    }
    // The message for a bad index has already been given in GetObject(), so a null just ends the
    // call.
    QLabel* cell = GetObject(YearData, WeekData, DayData, row);
    if (!cell)
        return;
    cell->setText(text);
    cell->setVisible(true);
    // Colour 1 takes entries 0 and 2 of the group, colour 2 entries 1 and 3. For winter with
    // colour 2 that is 5 and 7, white on blue.
    if (colour == 1)
        setColours(cell, ColorTable(4 * YearData), ColorTable(4 * YearData + 2));
    else if (colour == 2)
        setColours(cell, ColorTable(4 * YearData + 1), ColorTable(4 * YearData + 3));
}

// Row headings use the winter group's entries 4..7, as in Color3D(), so a row recoloured here
// still matches the scheme.
void ShowHotwaterenergy::SetHead(std::int16_t row, std::int16_t colour, const QString& text)
{
    if (!checkRow(row))
        return;
    QLabel* label = descrp_[row];
    label->setVisible(true);
    label->setText(text);
    if (colour == 1)
        setColours(label, ColorTable(4), ColorTable(6));
    else if (colour == 2)
        setColours(label, ColorTable(5), ColorTable(7));
}

// Units use the whole-year group's entries 0..3, the colours of the value group next to them.
void ShowHotwaterenergy::SetSort(std::int16_t row, std::int16_t colour, const QString& text)
{
    if (!checkRow(row))
        return;
    QLabel* label = sort_[row];
    label->setVisible(true);
    label->setText(text);
    if (colour == 1)
        setColours(label, ColorTable(0), ColorTable(2));
    else if (colour == 2)
        setColours(label, ColorTable(1), ColorTable(3));
}

// Hidden labels keep their text and colours. SetData(), SetHead() and SetSort() each show just the
// label they write, so after this call a row appears piece by piece.
void ShowHotwaterenergy::ClearRows()
{
    for (QLabel* label : superHead_)
        label->setText(QString());
    for (int row = 0; row < Rows; ++row) {
        descrp_[row]->setVisible(false);
        sort_[row]->setVisible(false);
        // Starts at 1 because column 0 of data_ holds null pointers.
        for (int n = 1; n <= ValueColumns; ++n)
            data_[n][row]->setVisible(false);
    }
}

// Recolours the whole grid and so undoes colours given earlier through SetData(), SetHead() or
// SetSort(); call it before them.
void ShowHotwaterenergy::Color3D()
{
    // Headings: each group's in its season's normal background.
    for (int p = 0; p < 3; ++p) {
        const std::int32_t back = ColorTable(4 * ColumnOrder(p));
        setBackground(head_[p], back);
        for (int q = 0; q < 3; ++q)
            setBackground(head_[3 + 3 * p + q], back);
        for (int k = 0; k < 9; ++k)
            setBackground(head_[12 + 9 * p + k], back);
    }
    for (int row = 0; row < Rows; ++row) {
        // Added to a group's first or third entry, e picks the emphasis background or text right
        // after the normal one.
        const int e = isEmphasisRow(row) ? 1 : 0;
        for (int y = 0; y <= 2; ++y)
            for (int w = 0; w <= 2; ++w)
                for (int d = 0; d <= 2; ++d)
                    setColours(data_[valueColumn(y, w, d)][row], ColorTable(4 * y + e), ColorTable(4 * y + 2 + e));
        setColours(descrp_[row], ColorTable(4 + e), ColorTable(6 + e));
        setColours(sort_[row], ColorTable(0 + e), ColorTable(2 + e));
    }
}

// Works through the text numbers stored as Tag in build(). Captions, row headings, units and cells
// have none there and keep what the caller wrote.
void ShowHotwaterenergy::translate(const Texts& texts) { SetFormLanguageTexts(*this, texts); }

QLabel* ShowHotwaterenergy::SuperHead(int index) const
{
    return index >= 0 && index <= 2 ? superHead_[index] : nullptr;
}

}  // namespace kr7
