/*
 * Lays out the material list as a paged print job and turns each row into its column texts. The
 * print loop works out the page count first, draws the sheet header and column heads on every
 * page, then asks for the texts line by line. It ends the document itself, both after the last
 * page and on a stop.
 */
#include "input/uvalue/material_print.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "output/print/print_engine.h"
#include "output/reports/print_field.h"

namespace kr7 {

MaterialLineTexts MaterialLine(const envelope::MaterialRow& row, const Texts& texts, const QLocale& locale)
{
    const QString lambda = PlainText(DynamicValue(row.Lambda), locale);
    // QString::number ignores the locale, so a fraction in the thickness gets a point even where
    // the conductivity gets a comma.
    const QString thickness = QString::number(row.Thickness);
    switch (row.Types) {
    case 0:
        return {texts.Strings(687), lambda + QStringLiteral(" [W/m,K]"), thickness + QStringLiteral(" [mm]")};
    case 1:
        return {texts.Strings(675), {}, thickness + QStringLiteral(" [mm]")};
    case 2:
        return {texts.Strings(690), lambda + QStringLiteral(" [m²/W]"), {}};
    // A kind outside 0..2 still prints, with its number as the kind and both values without units.
    default:
        return {QString::number(row.Types), lambda, thickness};
    }
}

void PrintMaterialList(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                       const std::vector<envelope::MaterialRow>& rows, const std::function<bool()>& aborted)
{
    FieldStyle style;
    style.LabelSize = 8;
    style.ValueSize = 8;
    style.DrawWidth = 1;
    style.Frame = 0;
    auto field = [&](const QString& text, double x, double y, double width) {
        PrintField(engine, text, QString(), x, y, width, 0.6, style);
    };
    const int n = int(rows.size());
    // Rounds up, with at least one page: 70 rows give 139 / 70 = 1, 71 give 140 / 70 = 2, and an
    // empty list gives one page with heads only.
    const int pages = std::max(1, (n + MaterialLinesPerPage - 1) / MaterialLinesPerPage);
    for (int p = 0; p < pages; ++p) {
        PrintBlanketHeader(engine, header, texts.Strings(681), std::int16_t(0));
        field(texts.Strings(682) + QString::number(p + 1), 2, 2, 7);
        field(texts.Strings(683), 2, 2.5, 4);
        field(texts.Strings(684), 10, 2.5, 4);
        field(texts.Strings(685), 13, 2.5, 4);
        field(texts.Strings(686), 16, 2.5, 4);
        // The last page stops at the last row: with 150 rows, page index 2 runs from 140 to 149.
        // With no rows the upper bound is -1 and nothing is drawn.
        for (int r = p * MaterialLinesPerPage; r <= std::min(p * MaterialLinesPerPage + MaterialLinesPerPage - 1, n - 1); ++r) {
            const double y = 3 + 0.35 * (r - p * MaterialLinesPerPage);
            const MaterialLineTexts line = MaterialLine(rows[r], texts);
            // The row number counts from 0 and runs on across pages, so the second page starts
            // with 70; only y starts again.
            field(QString::number(r) + QLatin1Char(' ') + rows[r].Name, 2, y, 7);
            field(line.kind, 10, y, 4);
            field(line.value, 13, y, 4);
            field(line.thickness, 16, y, 4);
            if (aborted && aborted()) {
                engine.printer().NewPage();
                engine.printer().EndDoc();
                return;
            }
        }
        engine.printer().NewPage();
    }
    engine.printer().EndDoc();
}

}  // namespace kr7
