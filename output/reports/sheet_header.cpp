/*
 * Draws the block at the top of a printed page and supplies the texts of its user-chosen rows. The
 * shorter PrintBlanketHeader forms lead to the one with an optional mode, which settles the mode
 * and turns exceptions into a message. The drawing starts with a white box over the page, so it
 * must come before other content, and goes on with the product box and the title. A mode other
 * than 1 then stops after date and time, while the full header adds climate, system and either the
 * rows or a combined run's blocks.
 */
#include "output/reports/sheet_header.h"

#include "output/print/print_engine.h"
#include "output/reports/print_do_events.h"
#include "output/reports/print_field.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/numbers/number_format.h"
#include "core/settings/language.h"
#include "core/settings/program_settings.h"
#include "model/project/project_model.h"

#include <QDateTime>

#include <cmath>
#include <exception>

namespace kr7 {

namespace {

// Compared with ==, which is exact here: whole numbers of this size have an exact double form.
constexpr double NeverChanged = 999999999999.0;

// The project is asked for only where a text needs it, so the short header and the row kinds 2, 3
// and 15 work without one. Elsewhere a null pointer becomes an error that the header can report.
const ProjectModel& projectOf(const SheetHeaderSource& source)
{
    if (!source.project)
        throw ObjectNotSetError(QStringLiteral("sheet header project"));
    return *source.project;
}

// A text box of the header: italic off, line width 1.
void text(PrintEngine& e, const QString& t, double x, double y, double w, double h, double size, bool bold = false,
          int frame = 0)
{
    e.PrintText(t, QString(), x, y, w, h, size, bold, false, 1, frame);
}

// A field of the header: the value never bold, nothing italic, line width 1, no font name.
void field(PrintEngine& e, const QString& label, const QString& value, double x, double y, double w, double h,
           double labelSize, double valueSize, int frame, bool labelBold = false)
{
    FieldStyle s;
    s.LabelSize = labelSize;
    s.ValueSize = valueSize;
    s.Frame = frame;
    s.LabelBold = labelBold;
    PrintField(e, label, value, x, y, w, h, s);
}

QString climateText(const Texts& texts, const SheetHeaderSource& source)
{
    const ProjectModel& p = projectOf(source);
    QString t = texts.Strings(1467) + QStringLiteral(":") + source.ClimateName;
    // The site's correction of the annual mean temperature is a project value, kept with day type 1.
    if (p.hvac.Kr_SpecialInairI(1, 4) == 1)
        t += QStringLiteral("( Årsmedeltemp ändrad ") + PlainText(DynamicValue(p.hvac.Kr_SpecialInairV(1, 12))) +
             QStringLiteral(" °C)");
    return t;
}

void systemField(PrintEngine& e, const Texts& texts, const SheetHeaderSource& source)
{
    QString label;
    QString value;
    // A combined run supplies its own label, and the project's system number is then not read.
    if (source.combinedRun) {
        label = source.combinedRun->systemLabel();
    } else {
        const ProjectModel& p = projectOf(source);
        const int type = p.hvac.Kr_Systemval(source.USERDAY_I);
        auto flowText = [&] {
            // Cuts to two decimals instead of rounding: 1.2345 gives floor(123.45) / 100 = 1.23,
            // and 1.239 gives 1.23 as well. The lambda runs for types 1 and 2 only, so the flow is
            // not read for other systems.
            const float flow = std::floor(p.hvac.Kr_SupplyAirFlow_Dim(source.USERDAY_I) * 100.0f) / 100.0f;
            return texts.Strings(2458) + PlainText(DynamicValue(flow)) + QStringLiteral(" l/s,m²");
        };
        switch (type) {
        case 1: label = texts.Strings(895); value = flowText(); break;
        case 2: label = texts.Strings(896); value = flowText(); break;
        case 3: label = texts.Strings(2460); break;
        case 4: label = texts.Strings(2436); break;
        case 5: label = texts.Strings(3990); break;
        default: label = texts.Strings(2457); break;
        }
    }
    field(e, label, value, 11.1, 0.1, 8.5, 0.45, 10, 10, 1, true);
}

void drawHeader(PrintEngine& e, const SheetHeaderSource& source, const QString& Title, std::int16_t mode,
                const std::optional<QString>& SecondTitle)
{
    ProgramSettings& settings = e.settings();
    const Texts& texts = settings.Language();

    // Only a maximum of 0 is replaced; one already stored for this page index is kept.
    if (settings.Count_Form_Max(e.ProgressPageIndex) == 0)
        settings.setCount_Form_Max(e.ProgressPageIndex, 100);
    // Reset before the first box is drawn, so the header's own boxes count towards the new page.
    e.ProgressStepCount = 0;

    // The whole printable area white and framed: the page coordinates clamp the box to it.
    text(e, QString(), 1.4, 0, 100, 100, 20, false, 1);
    text(e, QStringLiteral("KR⁷ ") + QStringLiteral("2016"), 17.5, 28, 2.8, 0.5, 8);
    text(e, QStringLiteral("KR⁷"), 1.5, 0.1, 3.9, 1, 20, true, 1);
    text(e, texts.Strings(2431), 3.6, 0.2, 1.8, 0.5, 8);
    text(e, QStringLiteral("2016"), 3.9, 0.6, 1.7, 0.5, 8);

    // The full header's title box ends at 5.5 + 5.5 = 11 because the climate and system fields
    // start at 11.1. The short header has only date and time beside it, from 16.1, so its title
    // box reaches 16.
    if (mode == 1) {
        if (!SecondTitle) {
            text(e, Title, 5.5, 0.1, 5.5, 1, 20, false, 1);
        } else {
            // One frame of height 1 is drawn first and two unframed lines of 0.5 go inside it, so
            // no line divides the two titles.
            text(e, QString(), 5.5, 0.1, 5.5, 1, 20, false, 1);
            text(e, Title, 5.5, 0.1, 5.5, 0.5, 12);
            text(e, *SecondTitle, 5.5, 0.6, 5.5, 0.5, 12);
        }
    } else {
        text(e, Title, 5.5, 0.1, 10.5, 1, 20, false, 1);
        // The clock is read once, so date and time belong together even when the page is printed
        // at midnight.
        const QDateTime now = QDateTime::currentDateTime();
        field(e, now.date().toString(QStringLiteral("yyyy-MM-dd")), QString(), 16.1, 0.1, 3.5, 0.45, 10, 10, 1, true);
        field(e, now.time().toString(QStringLiteral("HH:mm:ss")), QString(), 16.1, 0.65, 3.5, 0.45, 10, 10, 1);
    }

    // The short header keeps its wide title with date and time; the climate and system fields, placed
    // as in the full header, would cover them.
    if (mode != 1) {
        PrintDoEvents(30);
        return;
    }
    field(e, climateText(texts, source), QString(), 11.1, 0.65, 8.5, 0.45, 10, 10, 1);
    systemField(e, texts, source);
    if (source.combinedRun) {
        source.combinedRun->drawBlocks(e);
        PrintDoEvents(30);
        return;
    }

    // The row captions at the size that reads on paper, one point above the header's design.
    FieldStyle rowStyle;
    rowStyle.LabelSize = ReadableFontSize;
    rowStyle.ValueSize = 9;
    rowStyle.Frame = 1;
    for (int i = 0; i < 30; ++i) {
        if (settings.BlanketHeaderVisible(i) != 1)
            continue;
        const QString value = BlanketHeaderValue(e, source, settings.BlanketHeaderIndex(i, 0),
                                                 settings.BlanketHeaderIndex(i, 1), settings.BlanketHeaderIndex(i, 2));
        const int column = i / 10;
        const double x = 1.5 + 6.0 * column;
        const double y = 1.2 + 0.5 * (i % 10);
        double width = 6;
        // A row stretches right until the next visible row on its line. The nearer neighbour is
        // tested last so that it wins: row 0 is 18 wide alone, 12 when only row 20 is visible, and
        // 6 when row 10 is visible, whatever row 20 says. The indexes stay below 30, as column 0
        // adds at most 20 and column 1 adds 10.
        if (column == 0) {
            width = 18;
            if (settings.BlanketHeaderVisible(i + 20) == 1)
                width = 12;
            if (settings.BlanketHeaderVisible(i + 10) == 1)
                width = 6;
        } else if (column == 1) {
            width = 12;
            if (settings.BlanketHeaderVisible(i + 10) == 1)
                width = 6;
        }
        double height = 0.5;
        PrintHeaderField(e, settings.BlanketHeader(i), value, x, y, width, height, rowStyle);
    }
}

}  // namespace

QString BlanketHeaderValue(PrintEngine& engine, const SheetHeaderSource& source, int Kind, int A, int B)
{
    const Texts& texts = engine.settings().Language();
    switch (Kind) {
    case 0:
        return projectOf(source).file.Ps_AktuelProjectFile;
    case 1: {
        const double stamp = projectOf(source).bs.ChangeStamp;
        const QString changed = stamp == NeverChanged ? texts.Strings(2470) : PlainText(DynamicValue(stamp));
        // An installation without a user number (-1, the mark of no number) prints no "-00001:" before it.
        if (source.UserNumber < 0)
            return changed;
        // The number is padded to five digits, so user 42 gives "00042:" before the stamp.
        return Format(source.UserNumber, QStringLiteral("00000")) + QStringLiteral(":") + changed;
    }
    case 2:
        return source.UserName;
    case 3:
        // The row whose standard label is the climate site.
        return source.ClimateName;
    case 15:
        // The test is needed because calling an empty std::function throws.
        return source.FormatedValue ? source.FormatedValue(A, B) : QString();
    default:
        // Kinds 4 to 14 are the description texts 0 to 10.
        if (Kind >= 4 && Kind <= 14)
            return projectOf(source).bs.Bs_beskriv(Kind - 4);
        // The unknown kind itself serves as a row index here: kind 17 prints the kind stored for
        // row 17, and a number past the last row raises an error.
        return QStringLiteral("target=") + QString::number(engine.settings().BlanketHeaderIndex(Kind, 0));
    }
}

void PrintBlanketHeader(PrintEngine& engine, const SheetHeaderSource& source, const QString& Title,
                        std::optional<std::int16_t>& Mode, const std::optional<QString>& SecondTitle)
{
    // Set before the try block, so the caller's variable holds 1 even when the drawing fails.
    if (!Mode)
        Mode = 1;
    try {
        drawHeader(engine, source, Title, *Mode, SecondTitle);
    } catch (const RuntimeError& e) {
        // This handler must stand before the general one, which would otherwise take a
        // RuntimeError too and lose its description().
        engine.prompt().message(e.description() + QStringLiteral("\n") + e.description(), Buttons::Ok,
                                Icon::Exclamation, QStringLiteral("ERROR BLANKETT"));
    } catch (const std::exception& e) {
        const QString d = QString::fromLocal8Bit(e.what());
        engine.prompt().message(d + QStringLiteral("\n") + d, Buttons::Ok, Icon::Exclamation,
                                QStringLiteral("ERROR BLANKETT"));
    }
}

void PrintBlanketHeader(PrintEngine& engine, const SheetHeaderSource& source, const QString& Title,
                        std::int16_t Mode, const std::optional<QString>& SecondTitle)
{
    // The main form takes the mode by non-const reference and so needs a named optional; what it
    // writes stays in this local.
    std::optional<std::int16_t> mode = Mode;
    PrintBlanketHeader(engine, source, Title, mode, SecondTitle);
}

void PrintBlanketHeader(PrintEngine& engine, const SheetHeaderSource& source, const QString& Title)
{
    // Left empty on purpose: the main form turns it into mode 1.
    std::optional<std::int16_t> mode;
    PrintBlanketHeader(engine, source, Title, mode);
}

}  // namespace kr7
