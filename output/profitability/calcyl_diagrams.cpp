#include "output/profitability/calcyl_diagrams.h"

#include "model/heatproduction/floor_units.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/axis_scales.h"
#include "core/numbers/num_value.h"
#include "core/numbers/number_format.h"
#include "economy/profitability/calcyl.h"
#include "economy/profitability/profitability_math.h"
#include "output/charts/draw_object.h"

#include <QFont>

#include <array>
#include <cmath>
#include <vector>

namespace kr7::profitability {
namespace {

// Colour numbers: red in the low byte.
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Grey = 0xC0C0C0;
constexpr std::uint32_t DarkGrey = 0x808080;
constexpr std::uint32_t LightGreen = 0x80FF80;
constexpr std::uint32_t Pink = 0xC0C0FF;
constexpr std::uint32_t LightBlue = 0xFF8080;
constexpr std::uint32_t DarkRed = 0x000080;      // 128
constexpr std::uint32_t DemandRed = 175;
constexpr std::uint32_t VeryDarkRed = 0x000040;  // 64
constexpr std::uint32_t PaleGrey = 0xE0E0E0;
constexpr std::uint32_t Red = 0x0000FF;
constexpr std::uint32_t Green = 0x00FF00;


// The common frame of a drawing: the target, the language and the texts switch.
struct Pen {
    const CalcylDrawing& c;
    DrawO& d;
    bool sv, en, show;
    explicit Pen(const CalcylDrawing& cd)
        : c(cd), d(cd.target), sv(cd.calc.Language == QLatin1String("Svenska")),
          en(cd.calc.Language == QLatin1String("English")), show(cd.calc.ShowTexts)
    {
    }
    QString fmt(double v, const char* pattern) const { return Format(v, QString::fromLatin1(pattern), c.locale); }
    // A number in its plain form, as the program writes one into a text.
    QString plain(double v) const
    {
        QLocale l = c.locale;
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l.toString(v, 'g', 7);
    }
    void at(double x, double y) const
    {
        d.setCurrentX(x);
        d.setCurrentY(y);
    }
    // Writes a text where the position is, when texts are shown.
    void print(const QString& t) const
    {
        if (show)
            d.PrintIt(t, Black);
    }
    void printBold(const QString& t) const
    {
        if (show)
            d.PrintItF(t);
    }
    void write(double x, double y, const QString& t) const
    {
        at(x, y);
        print(t);
    }
    void line(double x1, double y1, double x2, double y2, std::uint32_t colour) const
    {
        d.LineIt(x1, y1, x2, y2, colour, QString());
    }
    double fontSize() const { return d.Font().pointSizeF(); }
    void setFontSize(double size) const
    {
        QFont f = d.Font();
        f.setPointSizeF(size > 0 ? size : 8);
        d.setFont(f);
    }
};

// More grid lines than this on one axis are more than a picture or a page has dots for.
constexpr float MostSteps = 10000;

// for v = 0 to end step s, in single precision. A step that is not positive counts nothing: a zero step
// would never end, and a negative one never starts. Nor does a step so small beside the end that the axis
// would get more than MostSteps lines: counted in single precision, a step below a millionth or so of
// the end stops moving the count, which then never ends, and well before that the lines blacken the
// area and keep the window from answering for minutes (an end of 10 000 000 kr typed with a step of 1).
template <typename F>
void steps(float end, float step, F f)
{
    if (!(step > 0) || end / step > MostSteps)
        return;
    for (float v = 0; v <= end; v += step)
        f(v);
}

// A number converted as the platform converts a text: anything but a number is the type-mismatch error.
float directNumber(const QString& text)
{
    bool ok = false;
    const float v = QLocale::c().toFloat(text.trimmed(), &ok);
    if (ok)
        return v;
    const float w = QLocale::system().toFloat(text.trimmed(), &ok);
    if (!ok)
        throw TypeMismatchError();
    return w;
}

// The colour box of a measure's service-life class: the last class of its life, else the first.
int classOf(const Pen& p, const CalcylMeasure& m)
{
    const TotalAnalysCalcylClass& calc = p.c.calc;
    int c = 0;
    for (int k = 1; k <= calc.ClassCount && k <= 10; ++k)
        if (m.MyBruk == calc.ClassLife[std::size_t(k)])
            c = k - 1;
    return c;
}

std::uint32_t colourOf(const Pen& p, const CalcylMeasure& m)
{
    if (p.c.calc.ColorMode != 1)
        return p.c.sheet.OptionVALUE.LineColor;
    return p.c.sheet.DRKF.at(std::size_t(std::min(classOf(p, m), 2)));
}

// A white disc with the outline of the colour.
void marker(const Pen& p, double x, double y, double radius, std::uint32_t colour)
{
    p.d.CircleIt(x, y, radius, White, QStringLiteral("BF"));
    p.d.CircleIt(x, y, radius, colour, QString());
}

int measureCount(const CalcylSheetData& s)
{
    const int n = int(NVal(s.Nro));
    if (n > int(s.measures.size()))
        throw SubscriptError(QStringLiteral("Nro %1").arg(n));
    return n;
}

// The common start of the investment diagrams: the scale read from the options into the calculator,
// the white area, the grid of half steps and the investment axis with its numbers. Gives the font size.
double scaleAndInvestmentAxis(const Pen& p)
{
    DrawO& d = p.d;
    TotalAnalysCalcylClass& calc = p.c.calc;
    const CalcylOptions& o = p.c.sheet.OptionVALUE;
    calc.X0 = float(NVal(o.MsX0));
    calc.X1 = float(NVal(o.MsX1));
    calc.P0 = float(NVal(o.MsP0));
    calc.P1 = float(NVal(o.MsP1));
    const float X0 = calc.X0, X1 = calc.X1, P0 = calc.P0, P1 = calc.P1;
    d.Cls();
    // An axis end of 0 spans no range to scale by: the drawing stops there with the argument's error.
    if (X0 == 0 || X1 == 0)
        throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"), QStringLiteral("ScaleIt"));
    d.ScaleIt(-0.2 * X0, 1.1 * X1, 1.1 * X0, -0.2 * X1);
    p.setFontSize(o.Fontsize);
    d.LineIt(-0.2 * X0, -0.2 * X1, 1.1 * X0, 1.1 * X1, White, QStringLiteral("BF"));
    d.setDrawWidth(1);
    steps(X0, P0 / 2, [&](float x) { p.line(x, 0, x, X1, Grey); });
    steps(X1, P1 / 2, [&](float y) { p.line(0, y, X0, y, Grey); });
    d.setDrawWidth(2);
    const double fs = p.fontSize();
    steps(X0, P0, [&](float x) {
        p.line(x, -0.01 * X1, x, X1, Grey);
        p.write(x - (fs <= 12 ? 0.05 : 0.1) * X0, -0.025 * X1, p.fmt(x, "### ### ### ##0"));
    });
    return fs;
}

// The heading above the diagram and the black frame of the axes.
void headingAndFrame(const Pen& p, double fs)
{
    const float X0 = p.c.calc.X0, X1 = p.c.calc.X1;
    p.write(0.37 * X0, (fs <= 12 ? 1.1 : 1.2) * X1, p.c.sheet.DiagramTitle);
    p.d.setDrawWidth(1);
    p.line(0, 0, 0, X1, Black);
    p.line(X0, 0, X0, X1, Black);
    p.line(0, 0, X0, 0, Black);
    p.line(0, X1, X0, X1, Black);
    p.d.setDrawWidth(2);
}

// ---------------------------------------------------------------------------------------------------
// The capital-recovery curves and the rate lines.

// The curve of a capital-recovery factor P: the rate at which it repays in N years, N = 1..50, rising
// from the years axis where its rate is zero. Gives the rate at N = 50.
float recoveryCurve(const Pen& p, double P, std::uint32_t colour)
{
    float q = 0, r = 0;
    for (float N = 1; N <= 50; N += 1) {
        r = Calc(P, N);
        if (q > 0)
            p.line(N - 1, q, N, r, colour);
        else
            p.line(Pcalc(P), q, N, r, colour);
        q = r;
    }
    return r;
}

}  // namespace

void DrawAnnuityCurves(const CalcylDrawing& c)
{
    const Pen p(c);
    DrawO& d = c.target;
    d.Cls();
    d.ScaleIt(-10, 40, 60, -5);
    p.setFontSize(10);
    d.LineIt(-10, -5, 60, 40, White, QStringLiteral("BF"));
    d.setDrawWidth(1);
    for (int y = 0; y <= 35; ++y)
        p.line(-0.5, y, 50, y, Grey);
    for (int y = 0; y <= 35; y += 5) {
        p.line(-1, y, 50, y, Grey);
        p.write(-3, y + 0.5, p.fmt(y, "00"));
    }
    p.write(-3, 38, c.texts.Strings(RateAxisText));
    for (int x = 0; x <= 50; ++x)
        p.line(x, -0.5, x, 35, Grey);
    for (int x = 0; x <= 50; x += 5) {
        p.line(x, -1, x, 35, Grey);
        p.write(x - 0.5, -1.3, p.fmt(x, "00"));
    }
    if (p.sv || p.en)
        p.write(54.5, -1.3, c.texts.Strings(YearsAxisText));
    p.line(0, 0, 0, 35, Black);
    p.line(50, 0, 50, 35, Black);
    p.line(0, 0, 50, 0, Black);
    p.line(0, 35, 50, 35, Black);

    d.setDrawWidth(1);
    for (float P = 0.05f; P <= 0.252f; P += 0.01f)
        recoveryCurve(p, P, Black);
    d.setDrawWidth(2);
    float r50 = 0;
    for (float P = 0.05f; P <= 0.252f; P += 0.05f) {
        r50 = recoveryCurve(p, P, Black);
        p.write(45, r50 + 1, QStringLiteral("P = ") + p.fmt(P, "0.00"));
    }
    if (p.sv || p.en)
        p.write(45, r50 + 3, c.texts.Strings(AnnuityFactorText));

    d.setDrawWidth(2);
    const double P = NVal(c.sheet.Pt_1[0]);
    const std::uint32_t colour = c.sheet.Colur_1;
    recoveryCurve(p, P, colour);
    const double Nu = NVal(c.sheet.Pt_1[1]);
    p.line(Nu, 0, Nu, 35, colour);
    const float ru = Calc(P, Nu);
    if (p.sv || p.en)
        c.sheet.Ct_1_0 = c.texts.Strings(RateIsText) + QStringLiteral(" ") + p.fmt(ru, "0.0");
    p.line(0, ru, 50, ru, colour);
    d.EndIt();
}

void DrawRateLines(const CalcylDrawing& c)
{
    const Pen p(c);
    DrawO& d = c.target;
    d.Cls();
    d.ScaleIt(-1, 1.2, 11, -0.2);
    p.setFontSize(10);
    d.setForeColor(Black);
    d.setBackColor(White);
    d.LineIt(-1, 1.2, 11, -0.2, White, QStringLiteral("BF"));
    d.setDrawWidth(1);
    for (int k = 1; k <= 20; ++k)
        p.line(-0.05, 0.05 * k, 10, 0.05 * k, Grey);
    for (int k = 1; k <= 10; ++k) {
        p.line(-0.1, 0.1 * k, 10, 0.1 * k, Grey);
        p.write(-0.5, 0.1 * k + 0.025, p.fmt(0.1 * k, "0.0"));
    }
    p.write(-0.5, 0.025, QStringLiteral("0.0"));
    // The rate title heads the rates written at the right edge.
    if (p.sv || p.en)
        p.write(10.3, 1.1, c.texts.Strings(RateAxisText));
    for (int k = 1; k <= 20; ++k)
        p.line(0.5 * k, -0.01, 0.5 * k, 1, Grey);
    for (int k = 1; k <= 10; ++k) {
        p.line(k, -0.01, k, 1, Grey);
        p.write(k - 0.05, -0.03, p.fmt(k, "0"));
    }
    p.write(-0.05, -0.03, QStringLiteral("0"));
    p.write(-0.5, 1.1, QStringLiteral("N [-]"));
    if (p.sv || p.en)
        p.write(8, 1.15, c.texts.Strings(RateLinesYearsText) + c.sheet.Value_0);
    d.setDrawWidth(3);
    p.line(0, 0, 0, 1, Black);
    p.line(0, 0, 10, 0, Black);

    static constexpr int Rates[] = {2, 4, 6, 8, 10, 12, 15, 20, 25};
    const auto factor = [&c](int rate) {
        const double N = NVal(c.sheet.Value_0);
        const double r = rate / 100.0;
        const double den = 1.0 - std::pow(1.0 + r, -N);
        return std::fabs(den) < 1e-25 ? 1e25 : r / den;
    };
    d.setForeColor(Grey);
    d.setDrawWidth(1);
    std::array<double, std::size(Rates)> h{};
    int raised = 0;
    double reference = 9999;
    for (std::size_t k = 0; k < std::size(Rates); ++k) {
        const double a = factor(Rates[k]);
        if (1 / a > 10) {
            h[k] = 10 * a;
        } else if (reference - 1 / a < 0.4) {
            ++raised;
            h[k] = 1.03 + 0.03 * raised;
            p.line(0, 0, h[k] / a, h[k], Grey);
        } else {
            raised = 0;
            h[k] = 1.03;
            reference = 1 / a;
        }
    }
    d.setDrawWidth(1);
    for (std::size_t k = 0; k < std::size(Rates); ++k) {
        const std::uint32_t colour = k % 2 == 0 ? Black : DarkGrey;
        d.setForeColor(colour);
        d.setFontTransparent(false);
        const double a = factor(Rates[k]);
        const QString label = QStringLiteral("r = ") + p.fmt(Rates[k], "0") + QStringLiteral("%");
        if (1 / a > 10) {
            p.line(0, 0, 10, 10 * a, colour);
            p.write(10.3, 10 * a, label);
        } else {
            p.line(0, 0, 1 / a, 1, colour);
            p.write(h[k] / a, h[k] + 0.02, label);
        }
    }
    d.EndIt();
}

// ---------------------------------------------------------------------------------------------------
// Investment against savings, over the 0 % lines, the rate fan and the required-return line.

namespace {

enum class SavingsKind { Investment, PresentValue, Quoted };

// An axis title's unit by its selector; another selector gives no title at all.
QString unitOf(std::int16_t selector, const char* plain, const char* thousands, const char* millions)
{
    switch (selector) {
    case 0: return QString::fromUtf8(plain);
    case 1: return QString::fromUtf8(thousands);
    case 2: return QString::fromUtf8(millions);
    default: return QString();
    }
}

// The rates of the fan, thinned by the font size.
std::vector<int> fanRates(double fontSize)
{
    std::vector<int> out;
    for (int r = 1; r <= 50; ++r) {
        if (fontSize <= 10) {
            if (r > 6)
                r += 1;
            if (r > 10)
                r += 3;
            if (r > 30)
                r += 5;
        } else if (fontSize <= 25) {
            if (r == 3)
                r += 2;
            if (r == 6)
                r += 4;
            if (r == 11)
                r += 4;
            if (r == 16)
                r += 4;
            if (r > 20)
                r += 9;
            if (r > 30)
                r += 10;
        }
        out.push_back(r);
    }
    return out;
}

void drawSavings(const CalcylDrawing& c, SavingsKind kind)
{
    const Pen p(c);
    DrawO& d = c.target;
    CalcylSheetData& s = c.sheet;
    TotalAnalysCalcylClass& calc = c.calc;
    const CalcylOptions& o = s.OptionVALUE;
    const bool quoted = kind == SavingsKind::Quoted;

    float N = 0;
    if (quoted) {
        // The period is the longest service life of the measures, shown in the years box.
        const int n = std::max(0, std::min<int>(int(NVal(s.Nro)), int(s.measures.size())));
        N = s.measures.empty() ? 0 : s.measures[0].MyBruk;
        for (int i = 0; i < n; ++i)
            N = std::max(N, s.measures[std::size_t(i)].MyBruk);
        s.YearsValue = p.plain(N);
    }

    const double fs = scaleAndInvestmentAxis(p);
    const float X0 = calc.X0, X1 = calc.X1, P1 = calc.P1;
    const float CFC = calc.CFC, CFB = calc.CFB;

    // The diagrams' words are written under Swedish and English only.
    const auto said = [&p](const QString& t) { return p.sv || p.en ? t : QString(); };
    const auto text = [&c](int n) { return c.texts.Strings(n); };
    // A unit of the selector's three, the millions maybe of the diagram's own spelling.
    const auto unit = [&text](std::int16_t selector, int first, int millions) {
        return selector == 0 || selector == 1 ? text(first + selector) : selector == 2 ? text(millions) : QString();
    };
    QString xTitle;
    if (kind == SavingsKind::PresentValue)
        xTitle = said(text(PresentValueTitleText) + unit(o.CFC, MoneyUnitsText, PresentValueMillionsText));
    else
        // The investment and savings diagram keeps its Swedish word in English too; the quoted-savings
        // diagram has an English one.
        xTitle = said(text(quoted ? QuotedInvestmentTitleText : InvestmentTitleText) +
                      unit(o.CFC, MoneyUnitsText, MoneyUnitsText + 2));
    if (o.CFC < 0 || o.CFC > 2)
        xTitle.clear();
    p.write((kind == SavingsKind::PresentValue ? 0.65 : 0.85) * X0, -0.1 * X1, xTitle);

    steps(X1, P1, [&](float y) {
        p.line(-0.01 * X0, y, X0, y, Grey);
        const QString t = p.fmt(y, "### ### ### ##0");
        if (fs <= 12)
            p.write(-0.12 * X0, y + 0.02 * X1, t);
        else if (fs <= 18)
            p.write(-0.16 * X0, y + 0.02 * X1, t);
        else
            p.write(-0.2 * X0, y + 0.03 * X1, t);
    });

    QString yTitle = quoted ? said(text(QuotedSavingTitleText) + unit(o.CFB, SavingUnitsText, QuotedSavingMillionsText))
                            : said(text(SavingTitleText) + unit(o.CFB, SavingUnitsText, SavingUnitsText + 2));
    if (o.CFB < 0 || o.CFB > 2)
        yTitle.clear();
    if (fs <= 12)
        p.write(-0.005 * X0, 1.05 * X1, yTitle);
    else
        p.write(-0.01 * X0, 1.1 * X1, yTitle);

    headingAndFrame(p, fs);

    if (kind == SavingsKind::Investment) {
        // The 0 % line of each service-life class: two classes draw lines 1 and 2, three all three.
        static constexpr int Least[] = {1, 1, 2};
        for (int k = 1; k <= 3; ++k) {
            if (s.DRK[std::size_t(k) - 1] != 1 || calc.ClassCount <= Least[k - 1])
                continue;
            const float L = calc.ClassLife[std::size_t(k)];
            const std::uint32_t colour = s.DRKF[std::size_t(k) - 1];
            double xe = X0 / CFC;
            double ye = L < 1e-20f ? 0 : xe / L;
            if (ye > X1 / CFB) {
                ye = X1 / CFB;
                xe = L * ye;
                p.line(0, 0, xe * CFC, ye * CFB, colour);
                p.print(said(text(ZeroRateAtText) + p.plain(L) + text(LifeYearsText)));
            } else {
                p.line(0, 0, xe * CFC, ye * CFB, colour);
                p.print(said(text(ZeroRateAtText)));
                p.line(xe * CFC, ye * CFB - X1 / 20, xe * CFC, ye * CFB - X1 / 20, colour);
                p.print(said(p.plain(L) + text(LifeYearsText)));
            }
        }
    }

    if (!quoted)
        N = float(NVal(s.YearsValue));
    {
        double xe = X0 / CFC;
        double ye = N < 1e-20f ? 0 : xe / N;
        if (ye > X1 / CFB) {
            ye = X1 / CFB;
            xe = N * ye;
        }
        p.line(0, 0, xe * CFC, ye * CFB, Grey);
        p.print(QStringLiteral("0%"));
    }
    for (int r : fanRates(p.fontSize())) {
        const float A = AnnuityFactor(float(r), N);
        double xe = X0 / CFC;
        double ye = std::fabs(A) < 1e-20f ? 0 : xe / A;
        if (ye * CFB > X1) {
            ye = X1 / CFB;
            xe = A * ye;
        }
        p.line(0, 0, xe * CFC, ye * CFB, Grey);
        p.print(QString::number(r) + QStringLiteral("%"));
    }

    if (s.ShowDemand == 1) {
        d.setDrawWidth(4);
        const float dr = float(NVal(s.DemandRentValue));
        const float A = AnnuityFactor(dr, N);
        double xe = X0 / CFC;
        double ye = std::fabs(A) < 1e-20f ? 0 : xe / A;
        if (ye > X1 / CFB) {
            ye = X1 / CFB;
            xe = A * ye;
        }
        p.line(0, 0, xe * CFC, ye * CFB, DemandRed);
        const QString word = kind == SavingsKind::Investment
                                 ? c.texts.Strings(RequiredWordText) + QStringLiteral(" ")
                                 : said(text(DemandWordText));
        if (!word.isEmpty())
            p.print(word + p.plain(dr) + QStringLiteral("%"));
        d.setDrawWidth(1);
    }

    const bool inner = kind != SavingsKind::Investment;
    p.at((fs <= 12 ? (inner ? 0.5 : 0.85) : (inner ? 0.4 : 0.6)) * X0, (fs <= 12 ? (inner ? 0.05 : 0.075) : 0.15) * X1);
    const QString years = said(text(kind == SavingsKind::PresentValue ? PresentValueYearsText : YearsIsText));
    if (!years.isEmpty())
        p.printBold(years + p.fmt(N, "0.0"));
    if (quoted) {
        p.at((fs <= 12 ? 0.5 : 0.4) * X0, (fs <= 12 ? 0.1 : 0.2) * X1);
        const QString rate = o.IntRent == 0 ? said(text(CalcRateIsText)) + o.KalkylRenta + QStringLiteral("%")
                                            : said(text(OwnRateIsText));
        if (p.sv || p.en)
            p.printBold(rate);
    }

    d.setDrawWidth(2);
    const int n = measureCount(s);
    if (n > 0) {
        const auto& m = s.measures;
        const auto across = [kind](const CalcylMeasure& x) {
            return kind == SavingsKind::PresentValue ? x.MyNuKost : x.My_Kost;
        };
        const auto up = [quoted](const CalcylMeasure& x) { return quoted ? x.MyTBespKvot : x.tbesp(); };
        double T = 0, K = 0;
        for (int i = 0; i < n; ++i) {
            T += m[std::size_t(i)].tbesp();
            K += kind == SavingsKind::Investment ? m[std::size_t(i)].My_Kost : m[std::size_t(i)].MyNuKost;
        }
        const bool drawn = T > 0 && K > 0;
        const float reinvest = quoted ? float(NVal(o.KalkylRenta)) : 0;
        const std::int16_t useReinvest = quoted ? o.UseKalkylRenta : 0;
        double C = 0, S = 0, I = 0;
        for (int i = 0; i < n; ++i) {
            const CalcylMeasure& x = m[std::size_t(i)];
            const std::uint32_t colour = colourOf(p, x);
            if (drawn)
                p.line(CFC * C, CFB * S, CFC * (C + across(x)), CFB * (S + up(x)), colour);
            const float period = directNumber(s.YearsValue);
            const double invested = (kind == SavingsKind::PresentValue ? I : C) + x.My_Kost;
            const float rho = Itteration_1(float(invested), float(S + up(x)), period, period, reinvest, useReinvest, 0, 0);
            const QString suffix = o.ShowPercentage == 1
                                       ? QStringLiteral(" (") + p.fmt(rho, "0.000") + QStringLiteral("%)")
                                       : QString();
            if (kind == SavingsKind::Investment)
                p.at(CFC * (C + across(x) / 2) + 100, CFB * (S + up(x) / 2));
            else
                p.at(CFC * (C + across(x) / 2 + 100), CFB * (S + up(x) / 2));
            if (s.ShowNames == 1)
                d.PrintIt(x.MyName + suffix, Black);
            S += up(x);
            C += across(x);
            I += x.My_Kost;
        }
        // The origin belongs to no measure: its outline is the line colour.
        marker(p, 0, 0, X0 / 200.0, o.LineColor);
        C = 0;
        S = 0;
        for (int i = 0; i < n; ++i) {
            const CalcylMeasure& x = m[std::size_t(i)];
            if (drawn)
                marker(p, CFC * (C + across(x)), CFB * (S + up(x)), X0 / 200.0, colourOf(p, x));
            S += up(x);
            C += across(x);
        }
    }
    d.EndIt();
}

}  // namespace

void DrawInvestmentSavings(const CalcylDrawing& c)
{
    drawSavings(c, SavingsKind::Investment);
}

void DrawPresentValueSavings(const CalcylDrawing& c)
{
    drawSavings(c, SavingsKind::PresentValue);
}

void DrawInvestmentQuotedSavings(const CalcylDrawing& c)
{
    drawSavings(c, SavingsKind::Quoted);
}

// ---------------------------------------------------------------------------------------------------
// The profitability curves: the chain of measures over a fan of requirement curves.

namespace {

enum class CurvesKind { Profit, SavingsValue, RequiredSaving };

struct Point {
    double x = 0, y = 0;
};

// Steps 1 to 10 of the three curve diagrams: scale, grid, axes, titles, frame and the life caption.
void curvesFrame(const Pen& p, CurvesKind kind)
{
    DrawO& d = p.d;
    CalcylSheetData& s = p.c.sheet;
    TotalAnalysCalcylClass& calc = p.c.calc;
    const CalcylOptions& o = s.OptionVALUE;
    const double fs = scaleAndInvestmentAxis(p);
    const float X0 = calc.X0, X1 = calc.X1, P1 = calc.P1;
    const float CFC = calc.CFC, CFB = calc.CFB;

    if (kind == CurvesKind::SavingsValue) {
        // The package of the measures whose accumulated rate reaches the required one.
        double SI = 0, SS = 0;
        const int n = measureCount(s);
        const double required = NVal(s.DemandRentValue);
        for (int i = 0; i < n; ++i)
            if (calc.KalcylRäntaAccN(s, i) >= required) {
                SS += s.measures[std::size_t(i)].tbesp() * CFB;
                SI += s.measures[std::size_t(i)].My_Kost * CFC;
            }
        p.line(SI, 0, SI, X1, LightBlue);
        p.line(0, SS, X0, SS, LightBlue);
    }

    const auto unit = [](std::int16_t selector) {
        return unitOf(selector, " [", " [k", " [M");
    };
    if (!unit(o.CFC).isEmpty())
        p.write(0.85 * X0, -0.1 * X1, s.texts.Investering + unit(o.CFC) + s.texts.Money + QStringLiteral("]"));

    const bool shortAxis = kind == CurvesKind::SavingsValue && X1 < 10;
    steps(X1, P1, [&](float y) {
        p.line(-0.01 * X0, y, X0, y, Grey);
        const QString t = p.fmt(y, shortAxis ? "### ### ### ##0.00" : "### ### ### ##0");
        if (fs <= 12)
            p.write((kind == CurvesKind::RequiredSaving ? -0.12 : -0.1) * X0, y + 0.02 * X1, t);
        else if (fs <= 18)
            p.write(-0.16 * X0, y + 0.02 * X1, t);
        else
            p.write(-0.2 * X0, y + 0.03 * X1, t);
    });
    const QString year = kind == CurvesKind::Profit ? s.texts.Year : s.texts.Year.toLower();
    if (!unit(o.CFB).isEmpty()) {
        const QString t = s.texts.Besparing + unit(o.CFB) + s.texts.Money + QStringLiteral("/") + year + QStringLiteral("]");
        if (fs <= 12)
            p.write(-0.005 * X0, 1.05 * X1, t);
        else
            p.write(-0.01 * X0, 1.1 * X1, t);
    }
    headingAndFrame(p, fs);

    if (fs <= 12)
        p.at(0.65 * X0, 0.075 * X1);
    else
        p.at(0.4 * X0, 0.15 * X1);
    const int n = std::min<int>(int(NVal(s.Nro)), int(s.measures.size()));
    bool equal = true;
    for (int i = 0; i < n; ++i)
        equal = equal && s.measures[std::size_t(i)].MyBruk == s.measures[0].MyBruk;
    const QString caption = equal && n > 0 ? s.texts.LifeTime1 + p.plain(s.measures[0].MyBruk) +
                                                 QStringLiteral(" ") + s.texts.Year
                                           : s.texts.DiffLifeTime;
    if (kind == CurvesKind::Profit || (kind == CurvesKind::SavingsValue && o.Advanced == 1))
        p.printBold(caption);
    else if (kind == CurvesKind::RequiredSaving)
        p.printBold(s.texts.DiffLifeTime);
    d.setDrawWidth(2);
}

QString chainLabel(const Pen& p, int i, const CalcylMeasure& m, float rate, const char* pattern)
{
    const CalcylOptions& o = p.c.sheet.OptionVALUE;
    QString t = o.ShowNrInGraph == 1 ? p.fmt(i, "0 ") : QString();
    if (o.ShowNameInGraph == 1)
        t += m.MyName + QStringLiteral(" ");
    if (o.ShowPercentInGraph == 1 && o.ShowListInGraph == 0)
        t += QStringLiteral(" (") + p.fmt(rate, pattern) + QStringLiteral("%)");
    return t;
}

// Step 15: a marker at the origin and at the end of every measure's segment.
void chainMarkers(const Pen& p, bool drawn)
{
    const CalcylSheetData& s = p.c.sheet;
    const float X0 = p.c.calc.X0, CFC = p.c.calc.CFC, CFB = p.c.calc.CFB;
    marker(p, 0, 0, X0 / 200.0, s.OptionVALUE.LineColor);
    double Sc = 0, Xc = 0;
    const int n = measureCount(s);
    for (int i = 0; i < n; ++i) {
        const CalcylMeasure& m = s.measures[std::size_t(i)];
        if (drawn)
            marker(p, CFC * (Xc + m.My_Kost), CFB * (Sc + m.tbesp()), X0 / 200.0, colourOf(p, m));
        Sc += m.tbesp();
        Xc += m.My_Kost;
    }
}

// Step 14 of the curve diagrams: each measure's segment with its label, then the markers. The
// present-value diagram writes its labels on white boxes that its segments then cross.
void chain(const Pen& p, CurvesKind kind, bool drawn)
{
    const CalcylSheetData& s = p.c.sheet;
    const CalcylOptions& o = s.OptionVALUE;
    const float X0 = p.c.calc.X0, CFC = p.c.calc.CFC, CFB = p.c.calc.CFB;
    p.d.setDrawWidth(2);
    p.d.setForeColor(Black);
    double Sc = 0, Xc = 0;
    const int n = measureCount(s);
    for (int i = 0; i < n; ++i) {
        const CalcylMeasure& x = s.measures[std::size_t(i)];
        const auto segment = [&] {
            if (drawn)
                p.line(CFC * Xc, CFB * Sc, CFC * (Xc + x.My_Kost), CFB * (Sc + x.tbesp()), colourOf(p, x));
        };
        if (kind != CurvesKind::SavingsValue)
            segment();
        if (kind == CurvesKind::Profit)
            p.at(CFC * (Xc + x.My_Kost / 2) + 100, CFB * (Sc + x.tbesp() / 2));
        else
            p.at(o.XposAtCurve * X0 / 100 + CFC * (x.My_Kost / 2 + Xc), o.YposAtCurve + CFB * (x.tbesp() / 2 + Sc));
        if (s.ShowNames == 1) {
            if (kind == CurvesKind::Profit)
                p.d.PrintIt(chainLabel(p, i, x, x.MyProcAccA, "0.0"), Black);
            else if (kind == CurvesKind::SavingsValue)
                p.d.PrintItW(chainLabel(p, i, x, x.MyProcAccN, "0.0"));
            else
                p.d.PrintIt(chainLabel(p, i, x, x.MyProc, "0.000"), Black);
        }
        if (kind == CurvesKind::SavingsValue)
            segment();
        Sc += x.tbesp();
        Xc += x.My_Kost;
    }
    chainMarkers(p, drawn);
}

// Step 16: the numbered list of the measures.
void measureList(const Pen& p, CurvesKind kind)
{
    CalcylSheetData& s = p.c.sheet;
    CalcylOptions& o = s.OptionVALUE;
    if (o.ShowListInGraph != 1)
        return;
    const float X0 = p.c.calc.X0, X1 = p.c.calc.X1;
    const int n = measureCount(s);
    for (int i = 0; i < n; ++i) {
        const CalcylMeasure& m = s.measures[std::size_t(i)];
        if (kind == CurvesKind::SavingsValue) {
            if (o.XPos > X0)
                o.XPos = 1.05 * X0;
            if (o.XPos < 0)
                o.XPos = 0;
            if (o.YPos > X1)
                o.YPos = 0.6 * X1;
            if (o.YPos < 0)
                o.YPos = 0;
        }
        p.at(o.XPos, o.YPos + i * p.d.TextHeight(QStringLiteral("H")));
        QString t = p.fmt(i, "0") + QStringLiteral(" ") + m.MyName;
        if (o.ShowPercentage == 1) {
            if (kind == CurvesKind::Profit)
                t += QStringLiteral(" (") + p.fmt(m.MyProcAccA, "0.0") + QStringLiteral("%)");
            else if (kind == CurvesKind::SavingsValue)
                t += QStringLiteral(" (") + p.fmt(m.MyProcAccN, "0.0") + QStringLiteral("%)");
            else
                t += QStringLiteral(" (") + p.fmt(m.MyProc, "0.000") + QStringLiteral("%)");
        }
        p.d.PrintIt(t, Black);
    }
}

// An investment spread over its life at a rate: the yearly amount that repays it. A life of 0 has no
// such amount; the division by its factor of 0 is an error the drawing passes on.
double perYear(double investment, float rate, float life)
{
    const float factor = AnnuityFactor(rate, life);
    if (factor == 0)
        throw DivisionByZeroError();
    return investment / factor;
}

// The rates of the curve table: entry 0 is 0 %, then the stepped rates, the required rate last.
StepScale curveRates(const Pen& p)
{
    StepScale table;
    table.BuildStepScale(float(p.fontSize()));
    table.StepScaleValue(0) = 0;
    return table;
}

}  // namespace

void DrawProfitCurves(const CalcylDrawing& c)
{
    const Pen p(c);
    curvesFrame(p, CurvesKind::Profit);
    DrawO& d = c.target;
    CalcylSheetData& s = c.sheet;
    const CalcylOptions& o = s.OptionVALUE;
    const float X0 = c.calc.X0, X1 = c.calc.X1, CFC = c.calc.CFC, CFB = c.calc.CFB;
    const int count = measureCount(s);
    if (count > 0) {
        if (count > 513)
            throw SubscriptError(QStringLiteral("more than 513 measures"));
        const int n = count - 1;
        StepScale table = curveRates(p);
        Array<float>& rates = table.StepScaleValue;
        const auto& m = s.measures;
        std::array<Point, 12> F{}, G{}, H{}, J{};
        std::array<double, 12> Xacc{};
        std::vector<double> Resid(std::size_t(count), 0.0);
        double S = 0, X = 0;
        for (int i = 0; i <= n; ++i) {
            const CalcylMeasure& x = m[std::size_t(i)];
            // The package's annual cost at its own rate.
            const float own = x.MyProcAccA;
            double Q = 0;
            for (int j = 0; j < i; ++j)
                Q += perYear(m[std::size_t(j)].My_Kost, own, m[std::size_t(j)].MyBruk) + Resid[std::size_t(j)];
            Q += perYear(x.My_Kost, own, x.MyBruk);
            S += x.tbesp();
            X += x.My_Kost;
            Resid[std::size_t(i)] = o.OkorrPlym == 2 ? 0 : S - Q;
            const int K = s.ShowDemand == 1 ? 11 : 10;
            rates(K) = float(NVal(s.DemandRentValue));
            for (int k = 0; k <= K; ++k) {
                const float R = rates(k);
                const std::size_t q = std::size_t(k);
                F[q] = G[q];
                H[q] = J[q];
                double D = 0;
                if (i == 0) {
                    D = R != 0 ? perYear(x.My_Kost, R, x.MyBruk) + Resid[0] : 0;
                    Xacc[q] = x.My_Kost;
                } else {
                    D = perYear(x.My_Kost, R, x.MyBruk) + Resid[std::size_t(i)];
                    Xacc[q] += x.My_Kost;
                }
                double dx = x.My_Kost, dy = D, du = D - Resid[std::size_t(i)];
                if (i == n) {
                    // The last segment runs on to the right edge.
                    const double e = Xacc[q] - F[q].x;
                    const double st = std::fabs(e) > 0.0001 ? (X0 / CFC - F[q].x) / e : 1000;
                    dx = st * x.My_Kost;
                    dy = st * D;
                    du = st * (D - Resid[std::size_t(i)]);
                }
                if (dy < 0)
                    dy = 0;
                G[q].x += dx;
                G[q].y += dy;
                J[q].x += dx;
                J[q].y += du;
                const float T = X1 / CFB;
                if (float(G[q].y) > float(T * 1.001)) {
                    const double w = (T - F[q].y) / (G[q].y - F[q].y);
                    G[q].x = F[q].x + w * dx;
                    G[q].y = T;
                }
                if (float(J[q].y) > float(T * 1.001)) {
                    const double w = (T - H[q].y) / (J[q].y - H[q].y);
                    J[q].x = H[q].x + w * dx;
                    J[q].y = T;
                }
                const bool demand = s.ShowDemand == 1 && k == K;
                const std::uint32_t colour = demand ? LightGreen : Grey;
                const QString label = demand ? s.texts.Krav + QStringLiteral(" ") + p.fmt(R, "0.0") + QStringLiteral("%")
                                             : p.fmt(R, k == 0 ? "0.0" : "0") + QStringLiteral("%");
                if (o.OkorrPlym == 1)
                    p.line(H[q].x * CFC, H[q].y * CFB, J[q].x * CFC, J[q].y * CFB, Pink);
                // A curve left out (the 0 % curve of the corrected curves alone) gets no label either.
                const bool drawnCurve = !(o.OkorrPlym == 0 && R == 0);
                if (drawnCurve)
                    p.line(F[q].x * CFC, F[q].y * CFB, G[q].x * CFC, G[q].y * CFB, colour);
                if (i == n && drawnCurve)
                    p.print(label);
            }
        }

        chain(p, CurvesKind::Profit, S > 0 && X > 0);
    }
    measureList(p, CurvesKind::Profit);
    d.EndIt();
}

void DrawSavingsValueCurves(const CalcylDrawing& c)
{
    const Pen p(c);
    curvesFrame(p, CurvesKind::SavingsValue);
    DrawO& d = c.target;
    CalcylSheetData& s = c.sheet;
    const float X0 = c.calc.X0, X1 = c.calc.X1, CFC = c.calc.CFC, CFB = c.calc.CFB;
    const int count = measureCount(s);
    if (count > 0) {
        const int n = count - 1;
        StepScale table = curveRates(p);
        Array<float>& rates = table.StepScaleValue;
        const auto& m = s.measures;
        const double xmax = X0 / CFC, ymax = X1 / CFB;
        std::array<Point, 12> P1{}, P2{};
        double S = 0, X = 0;
        for (int i = 0; i <= n; ++i) {
            const CalcylMeasure& x = m[std::size_t(i)];
            S += x.tbesp();
            X += x.My_Kost;
            const int K = s.ShowDemand == 1 ? 11 : 10;
            rates(K) = float(NVal(s.DemandRentValue));
            for (int k = 0; k <= K; ++k) {
                const float R = rates(k);
                const std::size_t q = std::size_t(k);
                P1[q] = P2[q];
                const double x1 = P1[q].x, y1 = P1[q].y;
                // What the measure's saving over its life is worth today at the rate.
                const double V = AnnuityFactor(R, x.MyBruk) * x.tbesp();
                double dx = V, dy = x.tbesp();
                if (i == n) {
                    const double dd = S - y1;
                    const double st = std::fabs(dd) > 0.0001 ? (ymax - y1) / dd : 1000;
                    if (st * V + x1 > 1.001 * xmax) {
                        const double t = std::fabs(st * V) > 0.0001 ? (xmax - x1) / (st * V) : 1000;
                        dx = t * st * V;
                        dy = t * st * x.tbesp();
                    } else {
                        dx = st * V;
                        dy = st * x.tbesp();
                    }
                }
                if (dy < 0)
                    dy = 0;
                P2[q].x += dx;
                P2[q].y += dy;
                if (P2[q].x > 1.001 * xmax) {
                    const double f = (xmax - x1) / (P2[q].x - x1);
                    P2[q].x = xmax;
                    P2[q].y = y1 + f * dy;
                }
                const bool demand = k == K && s.ShowDemand == 1;
                d.setDrawWidth(demand ? 4 : 2);
                const QString label = demand ? s.texts.Krav + QStringLiteral(" ") + p.fmt(R, "0.0") + QStringLiteral("%")
                                             : p.fmt(R, k == 0 ? "0.0" : "0") + QStringLiteral("%");
                // This diagram has no uncorrected curves: every curve mode draws the same fan.
                p.line(x1 * CFC, y1 * CFB, P2[q].x * CFC, P2[q].y * CFB, demand ? DarkRed : Grey);
                if (i == n)
                    p.print(label);
            }
        }

        chain(p, CurvesKind::SavingsValue, S > 0 && X > 0);
    }
    measureList(p, CurvesKind::SavingsValue);
    d.EndIt();
}

namespace {

// The rates of the required-saving fan, thinned by the font size; at most the 25 curves of its table.
std::vector<int> requiredRates(double fontSize)
{
    std::vector<int> r = fanRates(fontSize);
    if (r.size() > 25)
        r.resize(25);
    return r;
}

}  // namespace

void DrawRequiredSavingCurves(const CalcylDrawing& c)
{
    const Pen p(c);
    curvesFrame(p, CurvesKind::RequiredSaving);
    DrawO& d = c.target;
    CalcylSheetData& s = c.sheet;
    const float X0 = c.calc.X0, X1 = c.calc.X1, CFC = c.calc.CFC, CFB = c.calc.CFB;
    d.setDrawWidth(2);
    const int count = measureCount(s);
    if (count > 0) {
        const auto& m = s.measures;
        double S = 0, X = 0;
        for (int i = 0; i < count; ++i) {
            S += m[std::size_t(i)].tbesp();
            X += m[std::size_t(i)].My_Kost;
        }
        // At a rate of 0 the factor is its limit, the service life: a required rate of 0 asks the plain
        // payback, not 0 / 0.
        const auto annuity = [](double rate, double life) {
            const double r = rate / 100;
            return r == 0 ? life : (1 - std::pow(1 + r, -life)) / r;
        };
        // One step of a curve from (x1, y1): the measure's investment, or the room left for the last,
        // over the annuity factor, kept within the frame. The room is a single-precision figure like
        // the step it limits: a step set to a room held more finely would round past it, and a first
        // measure of 333.3 kr brought up the curve error nine times for a curve within the frame.
        const auto step = [&](Point from, double F, const CalcylMeasure& x, bool last, bool warn) {
            const float RX = float(X0 - from.x * CFC), RY = float(X1 - from.y * CFB);
            float dx = float(CFC * x.My_Kost);
            if (dx > RX || last)
                dx = RX;
            double dy = std::fabs(F) < 1e-20 ? 0 : dx / F;
            if (dy > RY) {
                dy = RY;
                dx = float(F * dy);
            }
            if (warn && (dy > RY || dx > RX))
                c.prompt.message(c.texts.Strings(CurveErrorText), Buttons::Ok);
            return Point{from.x + dx / CFC, from.y + dy / CFB};
        };
        const std::vector<int> rates = requiredRates(p.fontSize());
        std::vector<Point> P2(rates.size());
        for (int i = 0; i < count; ++i) {
            const CalcylMeasure& x = m[std::size_t(i)];
            const bool last = i == count - 1;
            for (std::size_t k = 0; k < rates.size(); ++k) {
                const Point P1 = P2[k];
                const double F = annuity(rates[k], x.MyBruk);
                Point q = step(P1, F, x, last, true);
                if (float(q.y * CFB) > float(1.001 * X1)) {
                    q.x = F * X1 / CFB;
                    if (q.x <= 1.001 * X0 / CFC) {
                        q.y = X1 / CFB;
                    } else {
                        q.x = X0 / CFC;
                        q.y = P1.y + (X0 / CFC - P1.x) / F;
                    }
                }
                P2[k] = q;
                p.line(P1.x * CFC, P1.y * CFB, q.x * CFC, q.y * CFB, Grey);
                if (last)
                    p.print(QString::number(rates[k]) + QStringLiteral("%"));
            }
        }
        if (s.ShowDemand == 1) {
            Point at{};
            double R = 0;
            for (int i = 0; i < count; ++i) {
                d.setDrawWidth(4);
                R = NVal(s.DemandRentValue);
                const CalcylMeasure& x = m[std::size_t(i)];
                const Point q = step(at, annuity(R, x.MyBruk), x, i == count - 1, false);
                p.line(at.x * CFC, at.y * CFB, q.x * CFC, q.y * CFB, VeryDarkRed);
                at = q;
            }
            p.print(c.texts.Strings(RequiredSavingText) + QStringLiteral(" ") + p.plain(R) + QStringLiteral("%"));
            d.setDrawWidth(2);
        }

        chain(p, CurvesKind::RequiredSaving, S > 0 && X > 0);
    }
    measureList(p, CurvesKind::RequiredSaving);
    d.EndIt();
}

// ---------------------------------------------------------------------------------------------------

void DrawEnergyPerArea(const CalcylDrawing& c)
{
    const Pen p(c);
    DrawO& d = c.target;
    CalcylSheetData& s = c.sheet;
    const double E = NVal(s.ElUseKWhM2), H = NVal(s.HeatUseKWhM2);
    const double U = E + H;
    // Without a use before the measures there is nothing to scale by: the logarithm's error, before
    // anything is drawn.
    const double s0 = std::pow(10.0, std::floor(Log10(U) + 0.5));
    double top = s0;
    for (int m = 2; m <= 9; ++m)
        if (U > s0 && U < m * s0) {
            top = m * s0;
            break;
        }
    const float sTop = float(top);
    d.Cls();
    d.ScaleIt(-20, 1.1 * top, 110, -0.2 * top);
    d.LineIt(-20, 1.1 * top, 110, -0.2 * top, White, QStringLiteral("BF"));
    p.setFontSize(s.OptionVALUE.Fontsize);
    d.setDrawWidth(2);
    steps(sTop, sTop / 100, [&](float y) { p.line(0, y, 100, y, PaleGrey); });
    d.setDrawWidth(4);
    steps(sTop, sTop / 10, [&](float y) { p.line(0, y, 100, y, PaleGrey); });
    d.setDrawWidth(2);
    p.line(0, 0, 0, top, Black);
    const auto write = [&](double x, double y, const QString& t) {
        p.at(x, y);
        d.PrintIt(t, Black);
    };
    steps(sTop, sTop / 10, [&](float y) {
        p.line(-1, y, 0, y, Black);
        write(-5, y + top / 50, p.fmt(y, "0"));
    });
    write(1, 1.05 * top, QStringLiteral("kWh/m².") + s.texts.Year.toLower());
    write(27, -0.1, s.texts.Före);
    write(67, -0.1, s.texts.Efter);
    const auto bar = [&](double x1, double y1, double x2, double y2, std::uint32_t colour) {
        d.LineIt(x1, y1, x2, y2, colour, QStringLiteral("BF"));
        d.LineIt(x1, y1, x2, y2, Black, QStringLiteral("B"));
    };
    bar(20, 0, 40, H, Red);
    write(42, H / 2, s.texts.Värme);
    bar(20, H, 40, H + E, Green);
    write(42, H + E / 2, s.texts.El);
    double dE = 0, dH = 0;
    const int n = std::min<int>(int(Val(s.Nro)), int(s.measures.size()));
    for (int i = 1; i <= n; ++i) {
        // The sheet holds each saving per m² in Wh/m² whatever unit it was typed in; the bars are
        // kWh/m². Read through the unit lists, a saving typed in MWh/m² would come out a thousand
        // times too small.
        dE += floor_units::kWhPerM2(s.measures[std::size_t(i) - 1].My_EBespkWhM2);
        dH += floor_units::kWhPerM2(s.measures[std::size_t(i) - 1].My_VBespkWhM2);
    }
    bar(60, 0, 80, H - dH, Red);
    bar(60, H - dH, 80, H + E - dH - dE, Green);
    d.EndIt();
}

void DrawCalcylDiagram(CalcylDiagram kind, const CalcylDrawing& c)
{
    // The rate lines write their labels on the white ground; the next diagram writes its own texts
    // as it does when it is the first one drawn.
    c.target.setFontTransparent(true);
    switch (kind) {
    case CalcylDiagram::ProfitCurves: DrawProfitCurves(c); return;
    case CalcylDiagram::SavingsValueCurves: DrawSavingsValueCurves(c); return;
    case CalcylDiagram::RequiredSavingCurves: DrawRequiredSavingCurves(c); return;
    case CalcylDiagram::InvestmentSavings: DrawInvestmentSavings(c); return;
    case CalcylDiagram::PresentValueSavings: DrawPresentValueSavings(c); return;
    case CalcylDiagram::InvestmentQuotedSavings: DrawInvestmentQuotedSavings(c); return;
    case CalcylDiagram::AnnuityCurves: DrawAnnuityCurves(c); return;
    case CalcylDiagram::RateLines: DrawRateLines(c); return;
    case CalcylDiagram::EnergyPerArea: DrawEnergyPerArea(c); return;
    }
}

}  // namespace kr7::profitability
