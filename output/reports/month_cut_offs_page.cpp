#include "output/reports/month_cut_offs_page.h"

#include "output/print/print_engine.h"
#include "output/reports/print_do_events.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/numbers/number_format.h"
#include "core/numbers/regional.h"
#include "core/base/texts.h"
#include "core/settings/program_settings.h"
#include "core/settings/printer_prop.h"
#include "model/schedules/month_periods.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <exception>

namespace kr7 {

namespace {

constexpr double TwipsPerCm = 1440.0 / 2.54;
// The twin's picture is rendered at print resolution.
constexpr double PictureDpi = 300.0;

// Language texts of the page: the title, the unit of days, the two headings, the column heads (the
// year's total, then January..December) and the kinds (the whole building, then the kinds of use).
constexpr int TitleText = 9804;
constexpr int DaysUnitText = 9805;
constexpr int BuildingHeadText = 9806;
constexpr int UsesHeadText = 9807;
constexpr int FirstColumnText = 9813;
constexpr int FirstKindText = 9826;
// Solar radiation and hot water have captions of their own here, already broken into two lines at '|':
// their one-line names are row captions elsewhere.
constexpr int SolarCaptionText = 8047;
constexpr int HotWaterCaptionText = 8048;
// The message of a page that stopped on an error.
constexpr int TextPageNotFinished = 9219;

// Page layout in centimetres: thirteen columns from the left edge of the figures, text boxes 1 cm high
// with their text on the middle line, and each kind's chart at its own size to the right above its heads.
constexpr double FiguresLeft = 4.0;
constexpr double ColumnWidth = 1.2;
constexpr double LineHeight = 1.0;
constexpr double ChartLeft = 12.0;

class InvalidPropertyValue : public RuntimeError {
public:
    InvalidPropertyValue() : RuntimeError(380, QStringLiteral("Invalid property value")) {}
};

}  // namespace

void MonthCutOffs_Print::Shape::setWidth(double v)
{
    if (v < 0)
        throw InvalidPropertyValue();
    width_ = v;
}

void MonthCutOffs_Print::Shape::setHeight(double v)
{
    if (v < 0)
        throw InvalidPropertyValue();
    height_ = v;
}

double MonthCutOffs_Print::ScaleWidth() const { return std::round(WidthCm * TwipsPerCm); }
double MonthCutOffs_Print::ScaleHeight() const { return std::round(HeightCm * TwipsPerCm); }

MonthCutOffs_Print::Shape& MonthCutOffs_Print::shape(int month)
{
    if (month < 1 || month > 12)
        throw SubscriptError(QStringLiteral("Shape_%1").arg(month));
    return shapes_[std::size_t(month)];
}

QImage MonthCutOffs_Print::picture() const
{
    const double px = PictureDpi / 1440.0;  // pixels per twip
    QImage image(int(std::lround(ScaleWidth() * px)), int(std::lround(ScaleHeight() * px)), QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    QPainter painter(&image);
    painter.setClipRect(image.rect());
    for (int m = 1; m <= 12; ++m) {
        const Shape& s = shapes_[std::size_t(m)];
        painter.fillRect(QRectF(s.Left() * px, s.Top() * px, s.Width() * px, s.Height() * px), QColor(0, 255, 0));
    }
    return image;
}

double monthFullScale(bool percent, int month)
{
    if (percent)
        return 100;
    // February counts 28 days in every year.
    return MonthDaysTable(month);
}

// The tallest bar drawn, in chart heights.
constexpr double MaxBarCharts = 10;

MonthCutOffsTexts monthPageValues(std::int16_t source, const MonthCutOffsTexts* window,
                                  const MonthDistrubTables* stored)
{
    if (source == 0) {
        if (!window)
            throw ObjectNotSetError(QStringLiteral("monthly window values"));
        return *window;
    }
    if (!stored)
        throw ObjectNotSetError(QStringLiteral("monthly operating tables"));
    MonthCutOffsTexts t;
    t.percent = stored->MonthDistrub_Control(2) == MonthDistrubTables::Percent;
    const int unitIndex = t.percent ? 0 : 1;
    for (int r = 0; r <= 12; ++r)
        for (int k = 0; k <= 6; ++k)
            t.TPart[std::size_t(r)][std::size_t(k)] = PlainText(DynamicValue(stored->MonthDistrub_FactorsInd(unitIndex, k, r)));
    return t;
}

MonthCutOffsPage::MonthCutOffsPage(PrintEngine& engine) : engine_(engine) {}
MonthCutOffsPage::~MonthCutOffsPage() = default;

MonthCutOffs_Print& MonthCutOffsPage::printTwin()
{
    if (!twin_)
        twin_ = std::make_unique<MonthCutOffs_Print>();
    return *twin_;
}

MonthCutOffs_Print::Shape& MonthCutOffsPage::MonthBarShape(int month, int element)
{
    if (element != 0)
        throw SubscriptError(QStringLiteral("Shape element %1").arg(element));
    return printTwin().shape(month >= 1 && month <= 11 ? month : 12);
}

void MonthCutOffsPage::PrintoutMonthCutOffs(std::int16_t source, const SheetHeaderSource& header,
                                            const MonthCutOffsTexts* window, const MonthDistrubTables* stored)
{
    try {
        drawPage(source, header, window, stored);
    } catch (const RuntimeError& e) {
        // The page ends here; the user learns why it is incomplete.
        engine_.prompt().message(engine_.settings().Language().Strings(TextPageNotFinished) + QLatin1Char('\n') +
                                     e.description(),
                                 Buttons::Ok, Icon::Exclamation);
    } catch (const std::exception& e) {
        engine_.prompt().message(engine_.settings().Language().Strings(TextPageNotFinished) + QLatin1Char('\n') +
                                     QString::fromLocal8Bit(e.what()),
                                 Buttons::Ok, Icon::Exclamation);
    }
}

void MonthCutOffsPage::drawPage(std::int16_t source, const SheetHeaderSource& header, const MonthCutOffsTexts* window,
                                const MonthDistrubTables* stored)
{
    engine_.ProgressStepCount = 0;
    const Texts& texts = engine_.settings().Language();
    PrintBlanketHeader(engine_, header, texts.Strings(TitleText));

    const MonthCutOffsTexts values = monthPageValues(source, window, stored);
    const QString unitText = values.percent ? QStringLiteral(" [%]") : texts.Strings(DaysUnitText);
    const double fullYear = values.percent ? 1200 : 365;
    auto value = [&values](int row, int kind) -> const QString& { return values.TPart[std::size_t(row)][std::size_t(kind)]; };
    auto blockTop = [](int kind) { return 2.0 * kind + 5 + (kind == 0 ? 0 : 1); };

    // Charts.
    MonthCutOffs_Print& twin = printTwin();
    for (int k = 0; k <= 6; ++k) {
        double sum = 0;
        for (int m = 1; m <= 12; ++m)
            sum += RegionalToDouble(value(m, k));
        const double W = twin.ScaleWidth();
        const double H = twin.ScaleHeight();
        if (sum != fullYear) {
            for (int m = 1; m <= 12; ++m) {
                MonthCutOffs_Print::Shape& bar = MonthBarShape(m, 0);
                bar.setLeft((m - 1) * W / 12);
                bar.setWidth(W / 12);
                // Above the chart's top a bar shows the same however tall it is; a bar left at the size of a
                // huge figure (1e40) would lose the chart's height in its top and not show at all.
                bar.setHeight(std::min(RegionalToDouble(value(m, k)) * H / monthFullScale(values.percent, m),
                                       MaxBarCharts * H));
                bar.setTop(H - bar.Height());
            }
        } else {
            MonthCutOffs_Print::Shape& bar = MonthBarShape(12, 0);
            bar.setLeft(0);
            bar.setTop(0);
            bar.setWidth(W);
            bar.setHeight(H);
        }
        // Each chart has an image slot of its own, so that a preview page shows all seven.
        engine_.PrintPictureOnPage(twin.picture(), MonthCutOffs_Print::WidthCm, MonthCutOffs_Print::HeightCm,
                                   ChartLeft, blockTop(k), std::int16_t(1 + k), MonthCutOffs_Print::WidthCm,
                                   MonthCutOffs_Print::HeightCm);
    }

    // Texts.
    auto line = [this](const QString& t, double x, double y, double w) {
        engine_.PrintTextLine(t, x, y, w, LineHeight, 10, false, false, 1, 0);
    };
    for (int k = 0; k <= 6; ++k) {
        const double top = blockTop(k);
        if (k == 0)
            line(texts.Strings(BuildingHeadText) + unitText, 2, 4.5, 12);
        if (k == 1)
            line(texts.Strings(UsesHeadText) + unitText, 2, 7.5, 12);
        // The caption in two lines, broken at a '|' where the text has one, else at its first blank; the
        // whole building has none, its heading names it.
        QString first, second;
        if (k > 0) {
            const QString caption = texts.Strings(k == 4 ? SolarCaptionText : k == 5 ? HotWaterCaptionText : FirstKindText + k);
            qsizetype split = caption.indexOf(QLatin1Char('|'));
            if (split < 0)
                split = caption.indexOf(QLatin1Char(' '));
            first = split < 0 ? caption : caption.left(split);
            second = split < 0 ? QString() : caption.mid(split + 1);
        }
        line(first, 2, top + 0.5, 2);
        line(second, 2, top + 1, 2);
        for (int c = 0; c <= 12; ++c) {
            line(texts.Strings(FirstColumnText + c), FiguresLeft + ColumnWidth * c, top + 0.5, 1);
            line(value(c, k), FiguresLeft + ColumnWidth * c, top + 1, 1);
        }
    }

    if (!engine_.prints().preview)
        PrintDoEvents(100);
}

}  // namespace kr7
