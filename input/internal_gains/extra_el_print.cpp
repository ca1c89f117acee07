/*
 * Lays out a list of extra electricity users as a paged table on the print engine.
 * PrintoutExtraElectrical cuts the count to the size of the array, takes the number of pages from
 * ExtraElectricalPageCount and draws on each page the header and column titles, then the texts
 * ExtraElLine makes of each user. The counting and the printing take their lines per page from one
 * helper, so they break the list alike. Values are printed as stored; nothing is recalculated.
 */
#include "input/internal_gains/extra_el_print.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "output/print/print_engine.h"
#include "output/reports/print_field.h"

#include <algorithm>

namespace kr7 {

namespace {

// Numbers of the texts looked up in `texts` for the title and the headings. The units in
// ExtraElLine are literals and do not change with the language.
constexpr int TitleText = 1096;        // "Extra elförbrukare"
constexpr int PageText = 682;          // "Sida "
constexpr int NumberText = 1107;       // "Nr"
constexpr int DescriptionText = 983;   // "Beskrivning"
constexpr int CountText = 984;         // "Antal"
constexpr int HoursText = 1094;        // "Drifttid [tim/år]"
constexpr int DataText = 1095;         // "Typ av indata"
constexpr int PowerText = 1091;        // "Effekt [kW]"

int linesPerPage(ExtraElSource source)
{
    return source == ExtraElSource::Working ? ExtraElWorkingLinesPerPage : ExtraElProjectLinesPerPage;
}

}  // namespace

int ExtraElectricalPageCount(int count, ExtraElSource source)
{
    // Without this a negative count could give negative pages: -200 at 70 a page would give -131 /
    // 70 = -1.
    if (count <= 0)
        return 0;
    const int per = linesPerPage(source);
    // Whole pages: a list that fills its last page exactly announces no empty page after it.
    return (count + per - 1) / per;
}

ExtraElLineTexts ExtraElLine(const ExtraElUser& user, const QLocale& locale)
{
    auto number = [&locale](float v) { return PlainText(DynamicValue(v), locale); };
    ExtraElLineTexts line;
    line.description = user.Beskriv;
    line.count = number(user.Antal) + QStringLiteral(" [st]");
    line.hours = number(user.Drifttid) + QStringLiteral(" [tim]");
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
    // A type outside 0 to 2 prints its number and all three data without units, so the line still
    // shows what is stored.
    default:
        line.data = {QStringLiteral("Datatyp=") + QString::number(user.typ), QStringLiteral("D1=") + number(user.Data_1),
                     QStringLiteral("D2=") + number(user.Data_2), QStringLiteral("D3=") + number(user.Data_3)};
        break;
    }
    line.power = number(user.Effekt) + QStringLiteral(" [kW]");
    return line;
}

void PrintoutExtraElectrical(PrintEngine& engine, const SheetHeaderSource& header, const Texts& texts,
                             const Array<ExtraElUser, 1>& users, int count, ExtraElSource source,
                             const std::function<bool()>& aborted, ExtraElJobEnd end)
{
    const bool endJob = end == ExtraElJobEnd::EndDocument;
    FieldStyle style;
    style.LabelSize = 8;
    style.ValueSize = 8;
    style.DrawWidth = 1;
    style.Frame = 0;
    auto field = [&](const QString& text, double x, double y, double width) {
        PrintField(engine, text, QString(), x, y, width, 0.6, style);
    };
    const int per = linesPerPage(source);
    const int n = std::clamp(count, 0, int(users.size()));
    const int pages = std::max(1, ExtraElectricalPageCount(n, source));
    // The steps match the lines per page: the 70th line lands at 3 + 0.33 * 69 = 25.77, the 60th
    // at 3 + 0.38 * 59 = 25.42. Change a step and its page limit together.
    const double lineStep = source == ExtraElSource::Working ? 0.33 : 0.38;
    for (int p = 0; p < pages; ++p) {
        PrintBlanketHeader(engine, header, texts.Strings(TitleText), std::int16_t(0));
        field(texts.Strings(PageText) + QString::number(p + 1), 1, 2, 7);
        // Each column starts where the one before it ends (1 + 5.5 = 6.5, 6.5 + 1.8 = 8.3). The
        // lines below repeat these positions and widths, so change both together.
        field(texts.Strings(NumberText) + QLatin1Char(' ') + texts.Strings(DescriptionText), 1, 2.5, 5.5);
        field(texts.Strings(CountText), 6.5, 2.5, 1.8);
        field(texts.Strings(HoursText), 8.3, 2.5, 2.5);
        field(texts.Strings(DataText), 10.8, 2.5, 7);
        field(texts.Strings(PowerText), 17.8, 2.5, 2.2);
        const int first = p * per;
        for (int r = first; r < std::min(first + per, n); ++r) {
            const double y = 3 + lineStep * (r - first);
            const ExtraElLineTexts line = ExtraElLine(users(r));
            field(QString::number(r + 1) + QLatin1Char(' ') + line.description, 1, y, 5.5);
            field(line.count, 6.5, y, 1.8);
            field(line.hours, 8.3, y, 2.5);
            // The data share the column's width of 7: one gets it all, two get 3.5 each, four
            // 1.75. ExtraElLine puts in at least one, so this never divides by zero.
            const double dataWidth = 7.0 / double(line.data.size());
            for (int i = 0; i < line.data.size(); ++i)
                field(line.data[i], 10.8 + dataWidth * i, y, dataWidth);
            field(line.power, 17.8, y, 2.2);
            if (aborted && aborted()) {
                // With LeaveLastPage a stop returns with the page still open, as a finished print
                // does, and the caller ends it.
                if (endJob) {
                    engine.printer().NewPage();
                    engine.printer().EndDoc();
                }
                return;
            }
        }
        if (endJob || p + 1 < pages)
            engine.printer().NewPage();
    }
    if (endJob)
        engine.printer().EndDoc();
}

}  // namespace kr7
