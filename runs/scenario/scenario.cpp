/*
 * Reads the counts of a scenario's twelve loops, turns them into estimates and a flat list of
 * cases, and words the run's time, progress and results. MakeCases is the gate: it returns either
 * cases or an error text, and works from LoopedCases, which floors counts as the loops do, while
 * CountCases rounds its products. EstimateTexts needs only the counts and a fixed time per
 * calculation. MeasureSecondsPerRun times real calculations and gives a rate of the kind
 * ProgressText takes. CaseLine joins a case's facade text with its heat result. Nothing here keeps
 * state between calls.
 */
#include "runs/scenario/scenario.h"

#include "core/numbers/num_value.h"
#include "core/base/errors.h"
#include "core/numbers/number_format.h"
#include "core/base/texts.h"
#include "model/heatproduction/floor_units.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kr7::scenario {

namespace {

// Seven significant digits hide the noise of widening to double: 0.9f is 0.89999998 as a double
// but prints as 0.9. The locale sets the decimal sign; the copy is needed because its number
// options are changed.
QString SystemFloat(float v, const QLocale& locale)
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(double(v), 'g', 7);
}

}  // namespace

// An OverflowError from Val passes through to the caller; ReadableCount is the variant that turns
// it into an empty result.
double ReadCount(const QString& text) { return Val(text); }

std::optional<double> ReadableCount(const QString& text)
{
    try {
        const double v = Val(text);
        // The estimates and the run count in 32-bit floats.
        if (std::abs(v) <= double(std::numeric_limits<float>::max()))
            return v;
    } catch (const OverflowError&) {
    }
    return std::nullopt;
}

// In each set the first values add up to 1 and, used as weights, give the second values a mean of
// 1: for 3, 0.3 × 0.9 + 0.4 × 1.0 + 0.3 × 1.1 = 1. Any n outside 2 to 5 gives an empty list.
std::vector<std::pair<QString, QString>> StandardValues(int n)
{
    auto p = [](const char* a, const char* b) { return std::pair<QString, QString>{QString::fromLatin1(a), QString::fromLatin1(b)}; };
    switch (n) {
    case 2: return {p("0.5", "0.9"), p("0.5", "1.1")};
    case 3: return {p("0.3", "0.9"), p("0.4", "1.0"), p("0.3", "1.1")};
    case 4: return {p("0.25", "0.8"), p("0.25", "0.9"), p("0.25", "1.1"), p("0.25", "1.2")};
    case 5: return {p("0.2", "0.8"), p("0.2", "0.9"), p("0.2", "1.0"), p("0.2", "1.1"), p("0.2", "1.2")};
    default: return {};
    }
}

// Rounds after every factor, with halves going to the even number: two counts of 1.5 give 2, then
// 3. The two outer counts are multiplied in before a single last rounding.
CaseCounts CountCases(const Counts& counts)
{
    CaseCounts c;
    double x = 1;
    for (int r = 2; r <= 11; ++r)
        x = std::nearbyint(x * counts[std::size_t(r)]);
    // Counts whose loops run no case may still multiply past what a 32-bit count holds.
    auto whole = [](double v) { return std::int32_t(std::clamp(v, double(INT32_MIN), double(INT32_MAX))); };
    c.perBuilding = whole(x);
    c.total = whole(std::nearbyint(x * counts[0] * counts[1]));
    return c;
}

// Floors each count before multiplying, matching loops that run while the counter is not above the
// count: 2.9 and 1.5 give 2 × 1 = 2. A count below 1 makes the product 0.
double LoopedCases(const Counts& counts)
{
    double x = 1;
    for (double n : counts)
        x *= n >= 1 ? std::floor(n) : 0.0;
    return x;
}

Cases MakeCases(const Counts& counts, const VariantTable& variants, const QLocale& locale)
{
    Cases out;
    auto n = [&counts](int r) { return counts[std::size_t(r)]; };
    // Every case is made before the run starts: a count typed too large would fill the memory.
    const double looped = LoopedCases(counts);
    // Written as a negation so that a product that is not a number, such as infinity times 0, is
    // refused too.
    if (!(looped <= MaxCases)) {
        out.errorText = TooManyCasesText;
        return out;
    }
    if (n(0) > 110 || n(1) > 110) {
        out.errorText = TooManyText;
        return out;
    }
    if (n(5) > 5) {
        out.errorText = TooManyFacadesText;
        return out;
    }
    // A row whose loop does not run leaves no case, however long the loops around it.
    if (looped == 0)
        return out;
    // Loops run from 1 while the counter is not above the count: a count of 1.5 runs once.
    auto loop = [](double count, const auto& body) {
        for (int i = 1; i <= count; ++i)
            body(i);
    };
    // Climate varies slowest and step fastest, which fixes the order of the cases. Loops whose
    // counter has no name only repeat the cases inside them: a count of 2 there yields each case
    // twice.
    loop(n(0), [&](int c) {
        loop(n(1), [&](int b) {
            loop(n(2), [&](int) {
                loop(n(3), [&](int) {
                    loop(n(4), [&](int) {
                        loop(n(5), [&](int v) {
                            Case k;
                            k.climate = c;
                            k.building = b;
                            k.facadeVariant = v;
                            // With a single variant the facade text stays empty and the trim keeps
                            // the default of Case.
                            if (n(5) > 1) {
                                k.facadeTrim = variants.VariantTrim(5, v);
                                k.facadeText = QStringLiteral("\tFasadarea(") + SystemFloat(variants.VariantPart(5, v), locale) +
                                               QLatin1Char(';') + SystemFloat(variants.VariantTrim(5, v), locale) + QLatin1Char(')');
                            }
                            loop(n(6), [&](int) {
                                loop(n(7), [&](int) {
                                    loop(n(8), [&](int) {
                                        loop(n(9), [&](int) {
                                            loop(n(10), [&](int) {
                                                loop(n(11), [&](int s) {
                                                    Case one = k;
                                                    one.step = s;
                                                    // Each step takes a tenth off: step 1 keeps the
                                                    // trim, step 3 gives 0.8 of it and step 11 gives 0,
                                                    // which the check after the loops refuses.
                                                    one.uaFactor = k.facadeTrim * (1.0f - float(s - 1) / 10.0f);
                                                    out.cases.push_back(one);
                                                });
                                            });
                                        });
                                    });
                                });
                            });
                        });
                    });
                });
            });
        });
    });
    // A factor of 0 or below would calculate a building without heat loss, or with a gain.
    for (const Case& k : out.cases)
        if (!(k.uaFactor > 0.0f)) {
            // One bad factor discards the whole list, so a caller never gets cases together with
            // an error text.
            out.cases.clear();
            out.errorText = NoFactorText;
            break;
        }
    return out;
}

// Numbers outside 1 to 7 all fall back to 37411.
std::int32_t ScenarioClimateNumber(int c)
{
    static const std::int32_t numbers[] = {37401, 37403, 37405, 37407, 37408, 37409, 37410};
    return c >= 1 && c <= 7 ? numbers[c - 1] : 37411;
}

QString TypeBuildingFileName(int b) { return QStringLiteral("Typbyggnad%1.kr7").arg(b >= 1 && b < 6 ? b : 5); }

// Splits off days, hours and minutes in turn and shows only the two largest units: 93784 s is 1
// day, 2 h, 3 min and 4 s, and is written with 1 and 02 in the days text.
QString TimSTr(double seconds, const Texts& texts)
{
    const float t = float(seconds);
    const float d = std::trunc(t / 24.0f / 3600.0f);
    const float r1 = t - d * 24.0f * 3600.0f;
    const float h = std::trunc(r1 / 3600.0f);
    const float r2 = r1 - h * 3600.0f;
    const float m = std::trunc(r2 / 60.0f);
    const float s = r2 - m * 60.0f;
    const QString zero = QStringLiteral("0");
    const QString two = QStringLiteral("00");
    // The shorter forms end in a blank, which the texts that follow them count on.
    const QChar blank = QLatin1Char(' ');
    if (d > 0)
        return texts.Strings(DaysText).arg(Format(d, zero), Format(h, two));
    if (h > 0)
        return texts.Strings(HoursText).arg(Format(h, zero), Format(m, two)) + blank;
    if (m > 0)
        return texts.Strings(MinutesText).arg(Format(m, zero), Format(s, two)) + blank;
    return texts.Strings(SecondsText).arg(Format(s, zero)) + blank;
}

// Groups digits in threes from the right: 1234567 has seven digits and becomes "1 234 567". Beyond
// twelve digits the first group simply grows longer.
QString LargeStr(double value)
{
    const QString t = Format(value, QStringLiteral("0"));
    const qsizetype L = t.size();
    const QChar b = QLatin1Char(' ');
    if (L >= 10)
        return t.left(L - 9) + b + t.mid(L - 9, 3) + b + t.mid(L - 6, 3) + b + t.right(3);
    if (L >= 7)
        return t.left(L - 6) + b + t.mid(L - 6, 3) + b + t.right(3);
    if (L >= 4)
        return t.left(L - 3) + b + t.right(3);
    return t;
}

QStringList EstimateTexts(const Counts& counts, const Texts& texts)
{
    // A product past what the float holds would be written as 0 calculations and 0 days: the estimate
    // says instead that the count is too large. A count of 0 among the factors still makes it 0.
    bool zero = false;
    // Takes x by value, so setting it to 0 here leaves the running product alone, but reads zero
    // by reference, so that flag must be up to date before each call. Infinity times 0 is not a
    // number, hence the flag. At 0.14 s each, 1000 calculations take about 140 s, or 2 minutes 20.
    auto estimate = [&](float x, int text, int tooLarge) {
        if (!std::isfinite(x)) {
            if (!zero)
                return texts.Strings(tooLarge);
            x = 0;
        }
        return texts.Strings(text).arg(LargeStr(x), TimSTr(x * 0.14f, texts));
    };
    float x = float(counts[2]);
    zero = counts[2] == 0;
    for (int r = 3; r <= 11; ++r) {
        x *= float(counts[std::size_t(r)]);
        zero = zero || counts[std::size_t(r)] == 0;
    }
    const QString per = estimate(x, PerBuildingText, PerBuildingTooLargeText);
    x *= float(counts[0]);
    x *= float(counts[1]);
    zero = zero || counts[0] == 0 || counts[1] == 0;
    const QString whole = estimate(x, WholeScenarioText, WholeScenarioTooLargeText);
    return {per, whole};
}

// The time left is the rate times the remaining runs: 40 of 100 done at 0.5 s each leaves 30 s.
QString ProgressText(std::int32_t done, std::int32_t total, double secondsPerRun, double elapsed, const Texts& texts)
{
    return texts.Strings(ProgressDoneText).arg(QString::number(done), QString::number(total), TimSTr(secondsPerRun * (total - done), texts)) +
           QStringLiteral("\r\n") + texts.Strings(ProgressElapsedText).arg(TimSTr(elapsed, texts));
}

QString EndText(std::int32_t done, double elapsed, const Texts& texts)
{
    return texts.Strings(RunEndText).arg(QString::number(done), TimSTr(elapsed, texts));
}

// Calculates at least once and goes on until more than 2 whole seconds have passed, so 30 runs in
// 3 s give 0.1 s. The clock passed in must advance, or the loop does not end.
double MeasureSecondsPerRun(const std::function<void()>& calculate, const std::function<QDateTime()>& now)
{
    const QDateTime start = now();
    std::int32_t runs = 0;
    qint64 elapsed = 0;
    while (elapsed <= 2) {
        ++runs;
        calculate();
        elapsed = SecondsBetween(start, now());
    }
    return SecondsPerRun(double(elapsed), runs, 0.15);
}

// Compares whole seconds, so 10.9 to 11.1 counts as 1.
qint64 SecondsBetween(const QDateTime& from, const QDateTime& to) { return to.toSecsSinceEpoch() - from.toSecsSinceEpoch(); }

// The fallback replaces any rate below a millisecond, including the 0 used when there were no
// runs.
double SecondsPerRun(double elapsed, std::int32_t runs, double fallback)
{
    const double s = runs > 0 ? elapsed / runs : 0.0;
    return s < 0.001 ? fallback : s;
}

// The facade text brings its own leading tab from MakeCases, so an empty one adds no blank column.
QString CaseLine(const QString& climateName, int building, const QString& facadeText, double heatWhPerM2, const Texts& texts,
                 const QLocale& locale)
{
    return climateName + QLatin1Char('\t') + texts.Strings(BuildingLabelText).arg(building) + facadeText + QLatin1Char('\t') +
           texts.Strings(ResultText) + Format(floor_units::kWhPerM2(heatWhPerM2), QStringLiteral("0.00"), locale) + QLatin1Char(' ') +
           texts.Strings(ResultUnitText);
}

}  // namespace kr7::scenario
