#include "output/reports/extra_electrical_report.h"

#include "output/print/print_engine.h"
#include "output/reports/print_do_events.h"
#include "output/reports/print_field.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/settings/printer_prop.h"

#include <algorithm>
#include <exception>

namespace kr7 {

namespace {

QString extraElErrorText(const std::exception& e)
{
    if (const auto* r = dynamic_cast<const RuntimeError*>(&e))
        return r->description();
    return QString::fromLocal8Bit(e.what());
}

// The first line's y of a mode: below the short header's title row, or below the full header's rows.
double firstLineY(int mode)
{
    return mode == 0 ? 2.5 : 6.0;
}

}  // namespace

int ExtraElLinesPerPage(int mode)
{
    return mode == 0 ? 70 : 60;
}

int ExtraElectricalPageCount(int count, int mode)
{
    // Without users there is nothing to print (an Auto box leaves the report out); otherwise a full
    // last page is followed by one with the headings and the totals alone.
    if (count <= 0)
        return 0;
    return count / ExtraElLinesPerPage(mode) + 1;
}

ExtraElLineTexts ExtraElLine(const ExtraElUser& user, const Texts& texts, const QLocale& locale)
{
    // The units of the count and the operating time in the language chosen ("st", "tim").
    constexpr int PiecesText = 962, HoursUnitText = 8874;
    auto number = [&locale](float v) { return PlainText(DynamicValue(v), locale); };
    ExtraElLineTexts line;
    line.description = user.Beskriv;
    line.count = number(user.Antal) + QStringLiteral(" [") + texts.Strings(PiecesText) + QLatin1Char(']');
    line.hours = number(user.Drifttid) + QLatin1Char(' ') + texts.Strings(HoursUnitText);
    switch (user.typ) {
    case 0:
        line.data = {number(user.Data_1) + QStringLiteral(" [kW]")};
        break;
    case 1:
        line.data = {number(user.Data_1) + QStringLiteral(" [kW]"), number(user.Data_2) + QStringLiteral(" [-]")};
        break;
    case 2:
        line.data = {number(user.Data_1) + QStringLiteral(" [pa]"), number(user.Data_2) + QStringLiteral(" [m3/s]"),
                     number(user.Data_3) + QStringLiteral(" [%]")};
        break;
    default:
        line.data = {QStringLiteral("Datatyp=") + QString::number(user.typ), QStringLiteral("D1=") + number(user.Data_1),
                     QStringLiteral("D2=") + number(user.Data_2), QStringLiteral("D3=") + number(user.Data_3)};
        break;
    }
    line.power = number(user.Effekt) + QStringLiteral(" [kW]");
    return line;
}

void PrintoutExtraElectrical(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                             const Array<ExtraElUser, 1>& users, int count, int mode,
                             const std::function<bool()>& aborted, ExtraElJobEnd end)
{
    if (engine.prints().preview)
        return;
    const bool endJob = end == ExtraElJobEnd::EndDocument;
    try {
        // 9 points on the page read as 8.5 on the paper, where the page is laid inside the margins; the
        // rows stand 0.35 cm (10 points) apart.
        FieldStyle style;
        style.LabelSize = 9;
        style.ValueSize = 9;
        auto field = [&](const QString& text, double x, double y, double width) {
            PrintField(engine, text, QString(), x, y, width, 0.6, style);
        };
        const int per = ExtraElLinesPerPage(mode);
        const double y0 = firstLineY(mode);
        const int n = std::clamp(count, 0, int(users.size()));
        // The totals cover the whole list and stand on every page.
        float power = 0, energy = 0;
        for (int i = 0; i < n; ++i) {
            power += users(i).Effekt;
            energy += users(i).Effekt * users(i).Drifttid / 1000.0f;
        }
        const auto plain = [](float v) { return PlainText(DynamicValue(v)); };
        const QString totals = texts.Strings(1105) + plain(energy) + texts.Strings(1106) + plain(power) +
                               QStringLiteral(" kW");
        const int pages = std::max(1, ExtraElectricalPageCount(n, mode));
        for (int p = 0; p < pages; ++p) {
            const QString title = pages == 1 ? texts.Strings(817)
                                             : texts.Strings(2689) + QString::number(p + 1) + QStringLiteral(" (") +
                                                   QString::number(pages) + QLatin1Char(')');
            PrintBlanketHeader(engine, header, title, std::int16_t(mode));
            // Each heading keeps to the width of its column, so that a long word shrinks instead of
            // running into the next heading.
            // The operating time's heading may take the room over the data column, which has none.
            field(texts.Strings(837), 2, y0, 4.4);
            field(texts.Strings(984), 6.4, y0, 1.5);
            field(texts.Strings(985), 7.9, y0, 3);
            field(texts.Strings(989), 18, y0, 4);
            const int first = p * per;
            const int last = std::min(first + per, n);
            for (int i = first; i < last; ++i) {
                const double y = y0 + 0.35 * (i - first + 1);
                const ExtraElUser& u = users(i);
                const ExtraElLineTexts line = ExtraElLine(u, texts);
                field(QString::number(i), 1.5, y, 4);
                field(line.description, 2, y, 4.4);
                field(line.count, 6.4, y, 1.5);
                field(line.hours, 7.9, y, 1.6);
                field(line.power, 18, y, 4);
                switch (u.typ) {
                case 0:
                    field(texts.Strings(2693) + line.data[0], 9.5, y, 8);
                    break;
                case 1:
                    field(texts.Strings(2693) + line.data[0], 9.5, y, 3.2);
                    field(texts.Strings(2694) + line.data[1], 12.7, y, 4);
                    break;
                case 2:
                    field(texts.Strings(2695) + line.data[0], 9.5, y, 2.8);
                    field(texts.Strings(1286) + line.data[1], 12.3, y, 2.6);
                    field(texts.Strings(2698) + line.data[2], 14.9, y, 3.1);
                    break;
                default:
                    for (int k = 0; k < 4; ++k)
                        field(line.data[k], 10 + 2 * k, y, 2);
                    break;
                }
                PrintDoEvents(0);
                if (aborted && aborted()) {
                    if (endJob) {
                        engine.printer().NewPage();
                        engine.printer().EndDoc();
                    }
                    return;
                }
            }
            field(totals, 1.5, y0 + 0.35 * (last - first + 1), 17);
            if (p + 1 < pages)
                engine.printer().NewPage();
        }
    } catch (const std::exception& e) {
        engine.prompt().message(QStringLiteral("Error:") + extraElErrorText(e), Buttons::Ok, Icon::None,
                                QStringLiteral("PRINTOUT EXTRA ELECTRICAL"));
    }
    if (endJob) {
        engine.printer().NewPage();
        engine.printer().EndDoc();
    }
}

}  // namespace kr7
