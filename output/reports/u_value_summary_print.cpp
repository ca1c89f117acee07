/*
 * Turns the summary table into one picture and puts it on the sheet under the blanket header. The
 * picture is sized from its content: the longest row label sets the label column and the font, the
 * number of headings sets the width, and the number of rows sets the height. The size in
 * centimetres goes back to the printing function, which passes it to the engine so that the
 * picture prints at the scale it was measured for.
 */
#include "output/reports/u_value_summary_print.h"

#include "output/print/print_engine.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace kr7 {

namespace {
constexpr double PixelsPerCm = 80;
constexpr double ColumnCm = 1.65;  // each value column
constexpr double RowCm = 0.55;
// The widest picture that fits the sheet 1.6 cm from its left edge.
constexpr double MostWidthCm = 18.0;
}  // namespace

QImage UValueSummaryPicture(const UValueSummaryTable& table, double& widthCm, double& heightCm)
{
    const int columns = int(table.columnHeads.size());
    // The label column as wide as its longest label, the font made smaller where the labels would
    // push the table off the sheet.
    QFont font(QStringLiteral("Arial"));
    // With three value columns (4.95 cm) the labels may take up to 13.05 cm, gap of 0.3 cm
    // included. The search starts at 24 pixels and stops at the first size that fits, or at 10.
    double LabelCm = 0;
    for (int pixels = int(0.3 * PixelsPerCm); pixels >= 10; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        double widest = 0;
        for (const QStringList& row : table.rows)
            if (!row.isEmpty())
                widest = std::max(widest, metrics.horizontalAdvance(row[0]));
        LabelCm = widest / PixelsPerCm + 0.3;
        if (LabelCm + ColumnCm * columns <= MostWidthCm)
            break;
    }
    // Matters when even 10 pixels was too wide: the label column is then cut to what the value
    // columns leave, with the limit held at 1 cm or more.
    LabelCm = std::min(LabelCm, std::max(1.0, MostWidthCm - ColumnCm * columns));
    widthCm = LabelCm + ColumnCm * columns;
    heightCm = RowCm * double(table.rows.size() + 1) + 0.2;
    QImage image(int(widthCm * PixelsPerCm), int(heightCm * PixelsPerCm), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    const double row = RowCm * PixelsPerCm, label = LabelCm * PixelsPerCm, column = ColumnCm * PixelsPerCm;
    // Row 0 is the heading row and column -1 the label column. Boxes end short of the next column,
    // so right-aligned figures don't touch it.
    auto cell = [&](int r, int c, const QString& text, Qt::Alignment align) {
        const QRectF box = c < 0 ? QRectF(4, r * row, label - 8, row) : QRectF(label + c * column, r * row, column - 6, row);
        p.drawText(box, align | Qt::AlignVCenter, text);
    };
    // Headings smaller where one would be wider than its column.
    QFont headFont = font;
    for (int pixels = font.pixelSize(); pixels > 8; --pixels) {
        headFont.setPixelSize(pixels);
        const QFontMetricsF metrics(headFont);
        double widest = 0;
        for (const QString& head : table.columnHeads)
            widest = std::max(widest, metrics.horizontalAdvance(head));
        if (widest <= column - 8)
            break;
    }
    p.setFont(headFont);
    for (int c = 0; c < columns; ++c)
        cell(0, c, table.columnHeads[c], Qt::AlignRight);
    p.setFont(font);
    p.drawLine(QPointF(0, row), QPointF(image.width(), row));
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const QStringList& cells = table.rows[r];
        // Cell 0 is the label, hence the shift by one; cells beyond the headings are dropped.
        for (int c = 0; c < cells.size() && c <= columns; ++c)
            cell(int(r) + 1, c - 1, cells[c], c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    // The whole envelope's column apart from the parts.
    if (columns > 0) {
        // Falls in the 6-pixel gap that the neighbouring column's text box leaves free.
        const double x = label + (columns - 1) * column - 3;
        p.drawLine(QPointF(x, 0), QPointF(x, image.height()));
    }
    return image;
}

void PrintUValueSummary(PrintEngine& engine, const SheetHeaderSource& header, const UValueSummaryTable& table)
{
    PrintBlanketHeader(engine, header, QStringLiteral("Sammanställning av Uvärden"), std::int16_t{1}, QString());
    double widthCm = 0, heightCm = 0;
    const QImage picture = UValueSummaryPicture(table, widthCm, heightCm);
    double left = 1.6, top = 5.0, width = 0, height = 0;
    std::int16_t slot = 1;
    engine.PrintPicture(picture, widthCm, heightCm, left, top, slot, width, height);
}

}  // namespace kr7
