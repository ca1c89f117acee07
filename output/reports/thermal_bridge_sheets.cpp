#include "output/reports/thermal_bridge_sheets.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "model/envelope/construction_rules.h"
#include "model/envelope/um_class.h"
#include "output/print/print_engine.h"
#include "output/reports/page_form.h"

#include <QFont>
#include <QLocale>
#include <QPainter>

#include <cmath>
#include <vector>

namespace kr7 {

namespace {

enum : int {
    TextName = 4141,
    TextInputTitle = 4388,
    TextNothingToPrint = 4389,
    TextNothingToPrintTitle = 4390,
    TextSummaryTitle = 4393,
    TextAreaError = 4242,
};
const int TextAreaErrorLines[2] = {4243, 4244};
const int KindTitle[3] = {4134, 4135, 4136};
// The value column's title and its unit, the size column's (linear and area bridges) and the title over
// the direction columns, by kind.
const int ValueHeader[3] = {7362, 4144, 4168};
const char* const ValueUnit[3] = {"", " [W/°C,m]", " [W/°C,m²]"};
const int SizeHeader[2] = {4145, 4169};
const char* const SizeUnit[2] = {"", " [m²]"};
const int DirectionsTitle[3] = {7363, 4187, 4187};
const int SurfaceHeader[6] = {4180, 4181, 4182, 4183, 4184, 4185};
const int SummaryRowTexts[envelope::SummaryRowCount] = {4198, 4199, 4200, 4202, 4369, 4370, 4371, 4372,
                                                        4373, 4374, 4375, 4376, 4377, 4378, 4379};
const int SummaryColumnTexts[envelope::SummaryColumnCount] = {4180, 4380, 4381, 4382, 4383, 4384, 4387};

// Pictures are drawn at 120 dots per centimetre (about 300 per inch).
constexpr double DotsPerCm = 120.0;
constexpr double RowCm = 0.45;
constexpr double HeaderCm = 0.9;
constexpr double TitleCm = 0.6;
// The row over the direction columns of a bridge table.
constexpr double SpanCm = RowCm;

// A table: a title line, a header row of wrapped texts and rows of cells, columns of the given widths.
// With a span title, the last `spanColumns` columns get it in a row of their own above their headers.
QImage drawTable(const QString& title, const QStringList& headers, const std::vector<QStringList>& rows,
                 const std::vector<double>& widths, const std::vector<bool>& visible, double& widthCm,
                 double& heightCm, const QString& spanTitle = QString(), int spanColumns = 0)
{
    widthCm = 0;
    for (double w : widths)
        widthCm += w;
    const double span = spanColumns > 0 ? SpanCm : 0.0;
    const std::size_t firstSpanned = widths.size() - std::size_t(std::max(0, spanColumns));
    heightCm = TitleCm + span + HeaderCm + RowCm * double(rows.size());
    QImage image(int(std::ceil(widthCm * DotsPerCm)) + 2, int(std::ceil(heightCm * DotsPerCm)) + 2,
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(int(DotsPerCm * 100));
    image.setDotsPerMeterY(int(DotsPerCm * 100));
    image.fill(Qt::white);
    QPainter p(&image);
    auto cm = [](double v) { return v * DotsPerCm; };
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(0, 0, cm(widthCm), cm(TitleCm)), Qt::AlignLeft | Qt::AlignVCenter, title);
    font.setPointSizeF(6.5);
    p.setFont(font);
    double x = 0;
    double spanLeft = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const bool spanned = span > 0 && c >= firstSpanned;
        if (spanned && c == firstSpanned)
            spanLeft = x;
        const QRectF cell(cm(x), cm(TitleCm + (spanned ? span : 0.0)), cm(widths[c]),
                          cm(HeaderCm + (spanned ? 0.0 : span)));
        p.drawRect(cell);
        p.drawText(cell.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, c < std::size_t(headers.size()) ? headers[int(c)] : QString());
        x += widths[c];
    }
    if (span > 0) {
        const QRectF cell(cm(spanLeft), cm(TitleCm), cm(widthCm - spanLeft), cm(span));
        p.drawRect(cell);
        p.drawText(cell.adjusted(4, 0, -4, 0), Qt::AlignCenter, spanTitle);
    }
    font.setBold(false);
    font.setPointSizeF(7);
    p.setFont(font);
    double y = TitleCm + span + HeaderCm;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        x = 0;
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QRectF cell(cm(x), cm(y), cm(widths[c]), cm(RowCm));
            p.drawRect(cell);
            const bool show = visible.empty() || visible[r * widths.size() + c];
            if (show && c < std::size_t(rows[r].size()))
                p.drawText(cell.adjusted(6, 0, -6, 0), (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                           rows[r][int(c)]);
            x += widths[c];
        }
        y += RowCm;
    }
    return image;
}

QString single(float v) { return QLocale().toString(double(v), 'g', 7); }

void place(PrintEngine& engine, const QImage& image, double width, double height, double top, std::int16_t slot)
{
    double left = BridgeSheetLeft, y = top, w = width, h = height;
    engine.PrintPicture(image, width, height, left, y, slot, w, h);
}

}  // namespace

std::vector<BridgeSheetPlace> LayoutBridgeSheetPieces(const std::vector<double>& heights, double summaryHeight,
                                                      bool leaveOut)
{
    std::vector<BridgeSheetPlace> places;
    int page = 0;
    double y = BridgeSheetTop;
    for (double h : heights) {
        // A table that would run off the page starts the next one, unless it is the first on its page.
        if (y + h > BridgeSheetBottom && y > BridgeSheetTop) {
            ++page;
            y = BridgeSheetTop;
        }
        places.push_back(BridgeSheetPlace{page, y});
        y += h + BridgeSheetGap;
    }
    if (heights.empty())
        places.push_back({0, BridgeSheetSummaryAloneTop});
    else if (y < BridgeSheetSummaryTop && BridgeSheetSummaryTop + summaryHeight <= BridgeSheetBottom)
        places.push_back({page, BridgeSheetSummaryTop});
    else if (leaveOut && y >= BridgeSheetSummaryTop)
        places.push_back({-1, 0});
    else
        places.push_back({page + 1, BridgeSheetTop});
    return places;
}

BridgeInputSheetLayout LayoutBridgeInputSheet(const std::array<double, 3>& heights, double summaryHeight)
{
    std::vector<double> present;
    for (double h : heights)
        if (h > 0)
            present.push_back(h);
    const std::vector<BridgeSheetPlace> places = LayoutBridgeSheetPieces(present, summaryHeight, true);
    BridgeInputSheetLayout l;
    std::size_t i = 0;
    for (int k = 0; k < 3; ++k)
        if (heights[std::size_t(k)] > 0)
            l.tables[std::size_t(k)] = places[i++];
    l.summary = places.back();
    return l;
}

int BridgeRowsPerPage()
{
    return std::max(1, int((BridgeSheetBottom - BridgeSheetTop - TitleCm - SpanCm - HeaderCm) / RowCm + 1e-9));
}

BridgeTableTitles BridgeInputTableTitles(int kind, const Texts& texts)
{
    BridgeTableTitles t;
    t.title = texts.Strings(KindTitle[kind]);
    t.headers = {texts.Strings(TextName), texts.Strings(ValueHeader[kind]) + QString::fromUtf8(ValueUnit[kind])};
    if (kind != 0)
        t.headers << texts.Strings(SizeHeader[kind - 1]) + QString::fromUtf8(SizeUnit[kind - 1]);
    for (int s = 0; s < 6; ++s)
        t.headers << texts.Strings(SurfaceHeader[s]);
    t.directions = texts.Strings(DirectionsTitle[kind]);
    return t;
}

QImage DrawBridgeInputTable(envelope::UmClass& um, int kind, const Texts& texts, double& widthCm, double& heightCm,
                            int first, int last)
{
    const BridgeTableTitles titles = BridgeInputTableTitles(kind, texts);
    std::vector<double> widths{5.0, 2.4};
    if (kind != 0)
        widths.push_back(2.0);
    for (int s = 0; s < 6; ++s)
        widths.push_back(1.4);
    const int n = kind == 0 ? um.Point_Bridge_Nr() : kind == 1 ? um.Length_Bridge_Nr() : um.Area_Bridge_Nr();
    const int end = last < 0 ? n : std::min(last, n);
    std::vector<QStringList> rows;
    for (int r = std::max(1, first); r <= end; ++r) {
        QStringList row;
        if (kind == 0) {
            row << um.Point_Bridge_Name(r) << single(um.Point_Bridge_Uvalue(r));
            for (int s = 0; s < 6; ++s)
                row << single(um.Point_Bridge_NumberPerDirection(s, r));
        } else if (kind == 1) {
            row << um.Length_Bridge_Name(r) << single(um.Length_Bridge_Uvalue(r)) << single(um.Length_Bridge_Length(r));
            for (int s = 0; s < 6; ++s)
                row << single(um.Length_Bridge_NumberPerDirection(s, r));
        } else {
            row << um.Area_Bridge_Name(r) << single(um.Area_Bridge_Uvalue(r)) << single(um.Area_Bridge_Area(r));
            for (int s = 0; s < 6; ++s)
                row << single(um.Area_Bridge_NumberPerDirection(s, r));
        }
        rows.push_back(row);
    }
    return drawTable(titles.title, titles.headers, rows, widths, {}, widthCm, heightCm, titles.directions, 6);
}

QImage DrawBridgeSummaryTable(const envelope::EnvelopeSummary& s, const Texts& texts, double& widthCm, double& heightCm)
{
    QStringList headers{QString()};
    std::vector<double> widths{6.4};
    for (int c = 0; c < envelope::SummaryColumnCount; ++c) {
        headers << texts.Strings(SummaryColumnTexts[c]);
        widths.push_back(1.6);
    }
    std::vector<QStringList> rows;
    std::vector<bool> visible;
    const QLocale locale;
    for (int r = 0; r < envelope::SummaryRowCount; ++r) {
        QStringList row{texts.Strings(SummaryRowTexts[r])};
        visible.push_back(true);
        for (int c = 0; c < envelope::SummaryColumnCount; ++c) {
            row << kr7::FormatByMagnitude(s.value[r][c], locale);
            visible.push_back(s.visible[r][c]);
        }
        rows.push_back(row);
    }
    return drawTable(texts.Strings(4137), headers, rows, widths, visible, widthCm, heightCm);
}

namespace {

// The summary table at `top` with, for a part whose windows, doors and bridge areas exceed its whole
// area, the mark beside the title and two lines under the table that say why.
constexpr double AreaErrorNotesCm = 2 * RowCm;

double summaryHeightOf(const envelope::EnvelopeSummary& s, double tableHeight)
{
    return tableHeight + (s.netAreaNegative ? AreaErrorNotesCm : 0.0);
}

void placeSummary(PrintEngine& engine, const envelope::EnvelopeSummary& s, const QImage& table, double width,
                  double height, double top, std::int16_t slot, const Texts& texts)
{
    place(engine, table, width, height, top, slot);
    if (!s.netAreaNegative)
        return;
    const double twips = PageForm::TwipsPerCm;
    PageForm f(engine, BridgeSheetLeft, top);
    f.text(texts.Strings(TextAreaError), (width - 4.0) * twips, 0, 4.0 * twips, TitleCm * twips, 13.5, true,
           PageForm::Align::Right, PageColour(192, 0, 0));
    for (int i = 0; i < 2; ++i)
        f.text(texts.Strings(TextAreaErrorLines[i]), 0, (height + RowCm * i) * twips, width * twips, RowCm * twips, 7);
}

}  // namespace

void PrintBridgeSheetBody(PrintEngine& engine, envelope::UmClass& um, const envelope::EnvelopeSummary& summary,
                          const Texts& texts, const std::function<void()>& nextPage, bool leaveOut)
{
    const int counts[3] = {um.Point_Bridge_Nr(), um.Length_Bridge_Nr(), um.Area_Bridge_Nr()};
    // Each kind's table in parts of at most a page of rows.
    struct Piece {
        QImage image;
        double width = 0, height = 0;
    };
    std::vector<Piece> pieces;
    const int perPage = BridgeRowsPerPage();
    for (int k = 0; k < 3; ++k)
        for (int first = 1; first <= counts[k]; first += perPage) {
            Piece piece;
            piece.image = DrawBridgeInputTable(um, k, texts, piece.width, piece.height, first, first + perPage - 1);
            pieces.push_back(std::move(piece));
        }
    double summaryWidth = 0, summaryHeight = 0;
    const QImage summaryTable = DrawBridgeSummaryTable(summary, texts, summaryWidth, summaryHeight);
    std::vector<double> heights;
    for (const Piece& piece : pieces)
        heights.push_back(piece.height);
    const std::vector<BridgeSheetPlace> places =
        LayoutBridgeSheetPieces(heights, summaryHeightOf(summary, summaryHeight), leaveOut);
    int page = 0;
    std::int16_t slot = 1;
    auto toPage = [&](int wanted) {
        while (page < wanted) {
            nextPage();
            ++page;
        }
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        toPage(places[i].page);
        place(engine, pieces[i].image, pieces[i].width, pieces[i].height, places[i].top, slot++);
    }
    const BridgeSheetPlace summaryPlace = places.back();
    if (summaryPlace.page < 0)
        return;
    toPage(summaryPlace.page);
    placeSummary(engine, summary, summaryTable, summaryWidth, summaryHeight, summaryPlace.top, slot, texts);
}

void PrintBridgeSummaryBody(PrintEngine& engine, const envelope::EnvelopeSummary& summary, const Texts& texts)
{
    double width = 0, height = 0;
    const QImage table = DrawBridgeSummaryTable(summary, texts, width, height);
    placeSummary(engine, summary, table, width, height, BridgeSheetTop, 1, texts);
}

void PrintBridgeInputSheet(PrintEngine& engine, const SheetHeaderSource& header, envelope::UmClass& um,
                           const envelope::EnvelopeSummary& summary, const Texts& texts, Prompt& prompt)
{
    const int counts[3] = {um.Point_Bridge_Nr(), um.Length_Bridge_Nr(), um.Area_Bridge_Nr()};
    const QString title = texts.Strings(TextInputTitle);
    try {
        if (counts[0] == 0 && counts[1] == 0 && counts[2] == 0) {
            if (prompt.message(texts.Strings(TextNothingToPrint), Buttons::YesNo, Icon::Question,
                               texts.Strings(TextNothingToPrintTitle)) != Answer::Yes)
                return;
            engine.InitPrint();
            PrintBlanketHeader(engine, header, title, std::int16_t{1}, QString());
            engine.printer().EndDoc();
            return;
        }
        engine.InitPrint();
        PrintBlanketHeader(engine, header, title, std::int16_t{1}, QString());
        PrintBridgeSheetBody(
            engine, um, summary, texts,
            [&] {
                engine.printer().NewPage();
                PrintBlanketHeader(engine, header, title, std::int16_t{1}, QString());
            },
            true);
        engine.printer().EndDoc();
    } catch (const RuntimeError& e) {
        // The job could not be started or ended: nothing half-done is sent.
        engine.printer().KillDoc();
        prompt.message(e.message(), Buttons::Ok, Icon::Exclamation);
    }
}

void PrintBridgeSummarySheet(PrintEngine& engine, const SheetHeaderSource& header,
                             const envelope::EnvelopeSummary& summary, const Texts& texts, const QString& title)
{
    try {
        engine.InitPrint();
        PrintBlanketHeader(engine, header, title.isEmpty() ? texts.Strings(TextSummaryTitle) : title, std::int16_t{1},
                           QString());
        PrintBridgeSummaryBody(engine, summary, texts);
        engine.printer().EndDoc();
    } catch (const RuntimeError& e) {
        engine.printer().KillDoc();
        engine.prompt().message(e.message(), Buttons::Ok, Icon::Exclamation);
    }
}

}  // namespace kr7
