/*
 * Fills one value table from the month results and renders it into the texts that the window's
 * labels show. SetValue runs the whole path: fillColumn writes the numbers of a column,
 * SetRowValue renders a row of them, and SetLabel and Text read the rendered cells alone. A value
 * filled later by SetColumn or SetTotalColumn therefore reaches no label until SetRowValue runs
 * for its row. TableType steers the headers, the label visibility and whether a column is filled
 * at all, so it must be set first.
 */
#include "model/results/detailed_data.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "model/results/month_results.h"
#include "model/results/primary_energy_reader.h"
#include "model/results/result_table_rows.h"
#include "model/results/resultat.h"

#include <QLocale>

namespace kr7 {

namespace {

using result_rows::LateRows;
using result_rows::PrimaryUses;
using result_rows::QuantityRow;
using result_rows::QuantityRows;

const char* const MonthCaptions[] = {"Total", "Jan", "Feb", "Mar", "Apr", "Maj", "Jun",
                                     "Jul",   "Aug", "Sep", "Okt", "Nov", "Dec"};
const char* const YearCaptions[] = {"Total",      "Total Dag",  "Total Natt", "Total Vardag", "Vardag Dag",
                                    "Vardag Natt", "Total Helg", "Helg Dag",  "Helg Natt"};

}  // namespace

DetailedData_Class::DetailedData_Class()
    : values_({0, 50}, {0, 12}), texts_({0, 50}, {0, 12}), et_({0, 5}, {0, 12})
{
}

float DetailedData_Class::Text(std::int16_t Row, std::int16_t Column) const
{
    bool ok = false;
    // The C locale matches the one SetRowValue writes with, whatever the user's language. A cell
    // not yet rendered is empty, which is no number, and throws.
    const float v = QLocale::c().toFloat(texts_(Row, Column).trimmed(), &ok);
    if (!ok)
        throw TypeMismatchError(QStringLiteral("\"%1\"").arg(texts_(Row, Column)));
    return v;
}

QString DetailedData_Class::headerCaption(int Column) const
{
    // A TableType other than 0 counts as the year table here, while fillColumn accepts 0 and 1
    // only.
    const int last = TableType == 0 ? 12 : 8;
    if (Column < 0 || Column > last)
        return QStringLiteral("Unknown");
    // Column 0 has its own text, so entry 0 of both header arrays is not read here. The texts are
    // not owned and must outlive their use.
    if (headerTexts_ && Column == 0)
        return headerTexts_->Strings(TotalHeaderText);
    if (headerTexts_)
        return headerTexts_->Strings(TableType == 0 ? MonthHeaderTexts[std::size_t(Column)] : YearHeaderTexts[std::size_t(Column)]);
    return QString::fromLatin1(TableType == 0 ? MonthCaptions[Column] : YearCaptions[Column]);
}

void DetailedData_Class::SetLabel(ResultLabel& label, const QString& LabelType, std::int16_t Row,
                                  std::int16_t Column, Prompt& prompt) const
{
    QString caption;
    if (LabelType == QLatin1String("Header")) {
        caption = headerCaption(Column);
    } else if (LabelType == QLatin1String("Value")) {
        caption = texts_(Row, Column);
    } else {
        prompt.message(QStringLiteral("Calling function DetailedData_Class:SetLabel with variable LabelType=") +
                           LabelType + QStringLiteral(" select between Header,Footer and Sort"),
                       Buttons::Ok);
        return;
    }
    label.setCaption(caption);
    if (TableType == 0) {
        label.setVisible(true);
        label.setFontSize(8);
    } else {
        // The year table ends at column 8. A header label for column 9 gets the caption "Unknown"
        // but stays hidden.
        label.setVisible(Column <= 8);
        label.setFontSize(6);
    }
}

void DetailedData_Class::EtZero()
{
    et_.fill(0.0f);
}

void DetailedData_Class::SetValue(const ResultTableSources& sources, std::int16_t DP, int decimals)
{
    SetTotalColumn(sources, 0, DP);
    for (std::int16_t c = 1; c <= 12; ++c)
        SetColumn(sources, c, DP);
    // Rendering must follow the filling above, since it copies values_ as it stands. Rows outside
    // 0..15, 36 and 37 need a SetRowValue call of their own.
    for (std::int16_t r = 0; r <= 15; ++r)
        SetRowValue(r, DP, decimals);
    SetRowValue(36, DP, decimals);
    SetRowValue(37, DP, decimals);
}

void DetailedData_Class::SetRowValue(std::int16_t Row, std::int16_t /*DP*/, int decimals)
{
    for (int c = 0; c <= 12; ++c) {
        QString t = QLocale::c().toString(values_(Row, c), 'f', decimals < 0 ? 0 : decimals);
        // With no decimals -0.3 renders as "-0" and becomes "0", while -0.6 renders as "-1" and
        // keeps its sign.
        if (t.startsWith(QLatin1Char('-')) && QLocale::c().toDouble(t) == 0.0)
            t.remove(0, 1);  // no "-0"
        texts_(Row, c) = t;
    }
}

void DetailedData_Class::SetTotalColumn(const ResultTableSources& sources, std::int16_t Column, std::int16_t DP)
{
    fillColumn(sources, Column, DP, true);
}

void DetailedData_Class::SetColumn(const ResultTableSources& sources, std::int16_t Column, std::int16_t DP)
{
    fillColumn(sources, Column, DP, false);
}

// Another TableType leaves the column's former values in place, and SetValue would render those
// again. lateRowsFirst matters only for a row that both LateRows and the primary-energy loop
// write: the later write stays, which is the primary energy when the flag is true and the late row
// when it is false.
void DetailedData_Class::fillColumn(const ResultTableSources& s, std::int16_t Column, std::int16_t DP,
                                    bool lateRowsFirst)
{
    if (TableType != 0 && TableType != 1)
        return;
    const ResultatClass& set = s.MonthResults(s.USERDAY_I, Column);
    for (const QuantityRow& r : QuantityRows)
        values_(r.row, Column) = set.quantity(r.quantity)->Ene(DP);
    auto lateRows = [&] {
        for (const QuantityRow& r : LateRows)
            values_(r.row, Column) = set.quantity(r.quantity)->Ene(DP);
    };
    if (lateRowsFirst)
        lateRows();
    // The primary-energy rows show the energies of the production units (step 2), whatever the
    // energy/power selection: the model has no power figure for them. It keeps Wh per m² of floor,
    // the unit of the other rows. The year cell is the unit's year energy and the months are the
    // fitted ones that add up to it, as in the month table beside: the stored months alone miss the
    // year by a few per cent.
    for (int unit = 1; unit <= 2; ++unit)
        for (int u = 0; u < 4; ++u) {
            const auto n = static_cast<std::int16_t>(unit);
            // Each unit takes four rows: unit 1 fills 16..19 and unit 2 fills 20..23, so unit 2
            // with use 3 lands in 16 + 4 + 3 = 23.
            values_(16 + 4 * (unit - 1) + u, Column) =
                Column == 0 ? s.Primary.Energy(DP, PrimaryUses[u], PrimaryEnergyStep, n)
                            : s.Primary.EnergyMonth_CAL(DP, PrimaryUses[u], PrimaryEnergyStep, n, Column);
        }
    if (!lateRowsFirst)
        lateRows();
}

}  // namespace kr7
