#include "output/print/print_table_row.h"

#include "output/print/print_engine.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/number_format.h"
#include "core/settings/language.h"
#include "core/settings/printer_prop.h"
#include "core/settings/program_settings.h"

#include <exception>

namespace kr7 {

namespace {

// The print settings' scale, 1 while it is still 0 (fresh settings).
double usableScale(float s)
{
    return s == 0.0f ? 1.0 : double(s);
}

QString textOf(PrintEngine& engine, int n)
{
    return engine.settings().Language().Strings(n);
}

// A drawing step that fails is tried again a few times before the cell gives up its text.
template <typename Step>
void repeated(Step&& step)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            step();
            return;
        } catch (const std::exception&) {
        }
    }
}

}  // namespace

std::optional<QString> TableCellText(PrintEngine& engine, int kind, float value, std::int16_t decimals)
{
    const auto number = [&] { return SignificantText(DynamicValue(value), decimals); };
    switch (kind) {
    case -1:
    case 7:
        return number();
    case 0:
    case 5:
        if (value >= 0.0f)
            return number();
        return std::nullopt;
    case 1:
        return textOf(engine, value != 0.0f ? 1776 : 1777);
    case 2:
        if (value > 0.0f)
            return QStringLiteral("-");
        return textOf(engine, value < 0.0f ? 2410 : 2411);
    case 3:
        if (value > 0.035f)
            return textOf(engine, 369);
        return textOf(engine, value < 0.01375f ? 371 : 370);
    case 4:
        if (value < 3.0f)
            return textOf(engine, 369);
        return textOf(engine, value > 6.0f ? 371 : 370);
    case 6:
        if (value < 300000.0f)
            return textOf(engine, 369);
        return textOf(engine, value > 1250000.0f ? 371 : 370);
    default:
        return std::nullopt;
    }
}

std::int16_t PrintTableRow(PrintEngine& engine, std::int16_t Decimals, int Kind, int Columns, const QString& Label,
                           const std::array<float, 8>& Values, const QString& Unit, std::int16_t Frame,
                           double ValueX, double UnitX, double Row, const TableRowStyle& style,
                           std::optional<int> Count, std::optional<double> Height)
{
    const int count = Count.value_or(Columns);
    const double height = Height.value_or(0.5);
    // Slots 1..8 hold the values; 0 and 9 hold 0, and a tenth cell reads past the held.
    std::array<float, 10> held{};
    for (std::size_t i = 0; i < 8; ++i)
        held[i + 1] = Values[i];

    const double y = 0.6 * Row + 6.7;
    double x = 1.5;
    if (Frame >= 10) {
        x = 10.6;
        Frame = std::int16_t(Frame - 10);
    }
    const double frame = Frame;

    if (Columns == 0) {
        double end = -1.0;
        if (UnitX <= 9.0)
            end = 10.5;
        else if (UnitX < 19.5)
            end = 19.5;
        if (end > 0.0)
            engine.PrintText(QString(), QString(), x, y, end - x, height, style.LabelSize, style.LabelBold,
                             style.LabelItalic, 1, frame);
        return Frame;
    }

    engine.PrintText(Label, QString(), x, y, ValueX - x - 0.1, height, style.LabelSize, style.LabelBold,
                     style.LabelItalic, 1, frame);

    const double colw = (UnitX - ValueX) / Columns;
    for (int i = 1; i <= count; ++i) {
        if (i >= int(held.size()))
            throw SubscriptError(QStringLiteral("PrintTableRow value %1").arg(i));
        const double cx = ValueX + (i - 1) * colw;
        const std::optional<QString> text = TableCellText(engine, Kind, held[std::size_t(i)], Decimals);
        const bool emptyCell = !text && (Kind == 0 || Kind == 5);
        if (!text && !emptyCell)
            continue;  // a kind that shows nothing
        const double cellHeight = (Kind == 4 || (Kind == 5 && text)) ? 0.5 : height;
        PrintSurface& target = engine.target();
        if (Kind == 5)
            target.FontStrikethru = true;
        engine.PrintText(text.value_or(QString()), QString(), cx, y, colw - 0.1, cellHeight, style.ValueSize,
                         style.ValueBold, style.ValueItalic, 1, emptyCell ? 0.0 : frame);
        if (Kind == 5)
            engine.target().FontStrikethru = false;
    }

    if (UnitX <= 9.0)
        engine.PrintText(Unit, QString(), UnitX, y, 10.5 - UnitX, height, style.LabelSize, style.LabelBold,
                         style.LabelItalic, 1, frame);
    else if (UnitX < 19.5)
        engine.PrintText(Unit, QString(), UnitX, y, 19.5 - UnitX, height, style.LabelSize, style.LabelBold,
                         style.LabelItalic, 1, frame);
    return Frame;
}

void PrintTextCell(PrintEngine& engine, bool Ticked, const QString& Label, const QString& Value, double X, double Y,
                   double Width, double Height, double FontSize, bool Bold, bool Italic, double DrawWidth,
                   double Frame)
{
    PrinterProp& p = engine.prints();
    PrintSurface& t = engine.target();
    const double h = Height;
    t.FontBold = Bold;
    t.FontItalic = Italic;
    t.FontSize = FontSize;

    if (!p.preview) {
        const auto box = [&](double x1, double y1, double x2, double y2) {
            t.Box(engine.PageX(x1), engine.PageY(y1), engine.PageX(x2), engine.PageY(y2), 0);
        };
        const auto line = [&](double x1, double y1, double x2, double y2) {
            t.Line(engine.PageX(x1), engine.PageY(y1), engine.PageX(x2), engine.PageY(y2), 0);
        };
        t.DrawWidth = CInt(DrawWidth);
        if (Frame > 0) {
            box(X, Y, X + Width, Y + h);
            if (Frame == 2)
                box(X + 0.05, Y + 0.05, X + Width - 0.1, Y + h - 0.1);
        }
        box(X + 0.2 * h, Y + 0.2 * h, X + 0.7 * h, Y + 0.7 * h);
        if (Ticked) {
            t.DrawWidth = CInt(4 * DrawWidth);
            line(X + 0.3 * h, Y + 0.3 * h, X + 0.6 * h, Y + 0.6 * h);
            line(X + 0.3 * h, Y + 0.6 * h, X + 0.6 * h, Y + 0.3 * h);
            t.DrawWidth = CInt(DrawWidth);
        }
    }

    const QString measured = Label + QStringLiteral(" : ") + Value;
    const QString text = Value.isEmpty() ? Label : measured;
    // Lowered no further than what reads on paper; a text still too wide there is broken into lines at
    // its blanks, one under the other around the cell's middle line.
    QStringList lines{text};
    repeated([&] {
        const double sx = usableScale(p.Scale_X1);
        const double floor = std::max(1.0, FittingFloor(FontSize));
        while (t.TextWidth(measured) / sx > Width && t.FontSize - 1.0 >= floor)
            t.FontSize = t.FontSize - 1.0;
        if (t.TextWidth(measured) / sx > Width && t.FontSize > 1.0) {
            const double room = Width - 0.8 * h - 2 * t.TextWidth(QStringLiteral("O")) / sx;
            lines = t.BreakIntoLines(text, std::max(0.0, room), sx);
        }
    });
    repeated([&] {
        const double sx = usableScale(p.Scale_X1);
        const double sy = usableScale(p.Scale_Y1);
        const double wO = t.TextWidth(QStringLiteral("O")) / sx;
        const double g = t.TextHeight(QStringLiteral("O")) / sy;
        double top = Y + h / 2 - g * double(lines.size()) / 2;
        for (const QString& line : lines) {
            double x1 = X + 0.8 * h + wO;
            double x2 = x1 + t.TextWidth(line) / sx;
            double y1 = top;
            double y2 = top + g;
            const bool placedX = engine.PrintSetX(x1, x2);
            const bool placedY = engine.PrintSetY(y1, y2);
            if (placedX && placedY)
                t.Print(line);
            top += g;
        }
    });
}

}  // namespace kr7
