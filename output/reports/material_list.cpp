/*
 * Prints materials in two ways: table rows over as many pages as they need, with a possible stop
 * after each line, and the library object on a single page. Both draw the sheet header first,
 * place each text by its own x and y through PrintField, and finish the job with a new page and
 * EndDoc. MaterialLine makes the three right-hand column texts for the paged list. Each printing
 * routine catches standard exceptions around its whole body, so an error skips the end of the job
 * and reaches the user as a message.
 */
#include "output/reports/material_list.h"

#include "output/print/print_engine.h"
#include "output/reports/print_field.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"

#include <exception>

namespace kr7 {

namespace {

// A RuntimeError has a description of its own, which is preferred; for other exceptions what() is
// read in the local 8-bit encoding.
QString materialErrorText(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->description();
    return QString::fromLocal8Bit(e.what());
}

}  // namespace

// The kind decides which columns are filled and with what unit. Kind 2 reads its resistance from
// the same field Lambda that holds the conductivity of kind 0.
MaterialLineTexts MaterialLine(const envelope::MaterialRow& row, const Texts& texts, const QLocale& locale)
{
    const QString lambda = PlainText(DynamicValue(row.Lambda), locale);
    const QString thickness = QString::number(row.Thickness);
    switch (row.Types) {
    case 0:
        return {texts.Strings(687), lambda + QStringLiteral(" [W/m,K]"), thickness + QStringLiteral(" [mm]")};
    case 1:
        return {texts.Strings(675), {}, thickness + QStringLiteral(" [mm]")};
    case 2:
        return {texts.Strings(690), lambda + QStringLiteral(" [m²/W]"), {}};
    default:
        // An unknown kind shows its number and the bare values without units, so the row is still
        // printed.
        return {QString::number(row.Types), lambda, thickness};
    }
}

void PrintMaterialList(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                       const std::vector<envelope::MaterialRow>& rows, const std::function<bool()>& aborted)
{
    try {
        FieldStyle style;
        style.LabelSize = 8;
        style.ValueSize = 8;
        // The text goes in as the label, with an empty value. The default width is 4; names get 7,
        // from x 2 to 9, and so end before the next column at 10.
        auto field = [&](const QString& text, double x, double y, double width = 4) {
            PrintField(engine, text, QString(), x, y, width, 0.6, style);
        };
        const int n = int(rows.size());
        // Rounds up: 71 rows give (71 + 69) / 70 = 2 pages. An empty list still gets one page with
        // header and headings.
        const int pages = std::max(1, (n + MaterialLinesPerPage - 1) / MaterialLinesPerPage);
        for (int p = 0; p < pages; ++p) {
            PrintBlanketHeader(engine, header, texts.Strings(681), std::int16_t(0));
            field(texts.Strings(682) + QString::number(p + 1), 2, MaterialPageLineY, 7);
            for (int c = 0; c < 4; ++c)
                field(texts.Strings(683 + c), MaterialColumnX[c], MaterialHeadingY);
            const int first = p * MaterialLinesPerPage;
            for (int r = first; r < std::min(first + MaterialLinesPerPage, n); ++r) {
                // Counted from the page's own first row, so row 70, the first of page two, stands
                // at y 3 again.
                const double y = MaterialFirstLineY + MaterialLineStep * (r - first);
                // Without a locale argument the numbers follow the system's locale.
                const MaterialLineTexts line = MaterialLine(rows[std::size_t(r)], texts);
                // The row number counts over the whole list, as the editor numbers its rows.
                field(QString::number(r) + QLatin1Char(' ') + rows[std::size_t(r)].Name, MaterialColumnX[0], y, 7);
                field(line.kind, MaterialColumnX[1], y);
                field(line.value, MaterialColumnX[2], y);
                field(line.thickness, MaterialColumnX[3], y);
                // An empty function means that nobody can stop the print. The question comes after
                // the row is drawn, so that row stays on the page.
                if (aborted && aborted()) {
                    engine.printer().NewPage();
                    engine.printer().EndDoc();
                    return;
                }
            }
            // Also runs after the last page, before the job is ended; the page tests still expect
            // 70 rows to make one page.
            engine.printer().NewPage();
        }
        engine.printer().EndDoc();
    } catch (const std::exception& e) {
        engine.prompt().message(QStringLiteral("Error:") + materialErrorText(e), Buttons::Ok, Icon::None,
                                QStringLiteral("PRINTOUT UVALUE"));
    }
}

void PrintoutUValue(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                    envelope::Material& library, int, const QLocale& locale)
{
    try {
        FieldStyle style;
        style.LabelSize = 8;
        style.ValueSize = 8;
        auto field = [&](const QString& text, double x, double y) {
            PrintField(engine, text, QString(), x, y, 4, 0.6, style);
        };
        static constexpr double ColumnX[4] = {2, 7, 10, 13};
        PrintBlanketHeader(engine, header, texts.Strings(681), std::int16_t(0));
        for (int c = 0; c < 4; ++c)
            field(texts.Strings(683 + c), ColumnX[c], 4);
        const int last = library.NrOfMaterial;
        // The foot of the printable page: a row that would not fit above it is left out.
        const double foot = engine.printer().ScaleTop() + engine.printer().ScaleHeight();
        // Index -1 is a material too and stands above index 0, at y 5 - 0.35 = 4.65.
        for (int i = -1; i <= last; ++i) {
            const double y = 5 + 0.35 * i;
            // Fetched before the foot is tested, so an index the library refuses ends the list
            // with its error even when its row would not have been printed.
            const std::shared_ptr<envelope::MaterialSpec> m = library.Lists(i);
            // The whole field height of 0.6 has to fit, not just the row's top edge.
            if (y + 0.6 > foot)
                continue;
            field(m->Name, ColumnX[0], y);
            field(QString::number(m->Types), ColumnX[1], y);
            field(PlainText(DynamicValue(m->Lambda), locale), ColumnX[2], y);
            field(PlainText(DynamicValue(m->Thickness), locale), ColumnX[3], y);
        }
        engine.printer().NewPage();
        engine.printer().EndDoc();
    } catch (const std::exception& e) {
        engine.prompt().message(QStringLiteral("Error:") + materialErrorText(e), Buttons::Ok, Icon::None,
                                QStringLiteral("PRINTOUT UVALUE"));
    }
}

}  // namespace kr7
