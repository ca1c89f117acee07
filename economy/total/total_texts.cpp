/*
 * Fills the numbered places of text patterns with the figures of a running or finished analysis,
 * and cuts single figures for tables. Both the progress line and the finished line turn their
 * seconds into words through TidVisning. InfoOfAnalyticText also writes: it stores its time
 * estimates in the analysis, and the next call smooths from the stored total, so it should be
 * called once per progress step.
 */
#include "economy/total/total_texts.h"

#include "model/totalanalysis/total_analys.h"

#include "core/base/conversions.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace kr7 {

QString TidVisning(std::int32_t s, const Texts& texts)
{
    // One text holds three patterns split by '|': seconds, minutes with seconds, hours with
    // minutes. A missing pattern gives an empty string, not an error.
    const QStringList units = texts.Strings(TimeUnitsText).split(QLatin1Char('|'));
    if (s <= 59)
        return units.value(0).arg(s);
    const std::int32_t m = s / 60;
    const std::int32_t r = s - 60 * m;
    if (m <= 59)
        return units.value(1).arg(m).arg(r);
    // From one hour up the seconds are dropped: 7322 gives m = 122, h = 2 and 2 minutes left.
    const std::int32_t h = m / 60;
    return units.value(2).arg(h).arg(m - 60 * h);
}

QString InfoOfAnalyticText(TotalAnalysData& a, float TotAnalys, int Combinationer, std::int64_t elapsed,
                           const Texts& texts, const QLocale& locale)
{
    // Each combination step adds StepWidthSAA to the finished share; the clamp keeps rounding or
    // extra steps from showing more than 100% or a negative remaining time.
    const float done = std::clamp(static_cast<float>(Combinationer) * a.StepWidthSAA + TotAnalys, 0.0f, 1.0f);
    // So early in the run the division by the share would give a wild estimate, or divide by zero,
    // so the stored estimates stay.
    if (done > 0.001f) {
        // A quarter of the new projection and three quarters of the last estimate: 100 seconds at
        // half done after an estimate of 400 gives 50 + 300 = 350, with 175 remaining.
        a.EstimatedTotalTime = CLng(0.25 * double(elapsed) / done + 0.75 * a.EstimatedTotalTime);
        a.EstimatedRemainingTime = CLng((1.0 - done) * a.EstimatedTotalTime);
    }
    QString text = texts.Strings(ProgressLineText)
                       .arg(Format(done, QStringLiteral("0%. "), locale), TidVisning(a.EstimatedTotalTime, texts),
                            TidVisning(a.EstimatedRemainingTime, texts), QString::number(a.ActualSimulations + Combinationer),
                            QString::number(a.SimulationCounts(0)));
    if (a.CombinedBuilding)
        text += texts.Strings(ProgressZonesText).arg(a.SimulationCounts(1)).arg(a.SimulationCounts(2));
    return text;
}

QString RunSummary(const TotalAnalysData& a, const Texts& texts, const QLocale& l)
{
    // The count is shown and also used as the index of every total, so the figures belong to the
    // last step.
    const int V = a.AntalImplementeringar;
    return texts.Strings(SummaryText)
        .arg(QString::number(V), Format(a.EnergiBesparingTot(0, V), QStringLiteral("0"), l),
             Format(a.LönsamhetTot(V), QStringLiteral("0.000"), l), Format(a.BesparingTot(0, V) / 1000.0, QStringLiteral("0"), l),
             Format(a.EnergiResult(0, V), QStringLiteral("0"), l), Format(a.IntRäntaTot(V), QStringLiteral("0.00"), l),
             Format(a.BruksTidTot(V), QStringLiteral("0.00"), l));
}

QString FinishedLine(const TotalAnalysData& a, std::int64_t seconds, bool combined, const Texts& texts, const QLocale& l)
{
    QString line = texts.Strings(FinishedLineText)
                       .arg(Format(1.0f, QStringLiteral("0%. "), l), TidVisning(CLng(double(seconds)), texts),
                            QString::number(a.SimulationCounts(0)));
    if (combined)
        line += texts.Strings(ProgressZonesText).arg(a.SimulationCounts(1)).arg(a.SimulationCounts(2));
    return line;
}

QString GetRough(float x, const QLocale& locale)
{
    // Each size keeps its leading digits and cuts the rest towards minus infinity (5.678 gives 5.67,
    // -5.678 gives -5.68, 139 701 gives 139000). The figure is cut as the decimal it stands for: single
    // precision holds 0.29 as 0.28999999, which a bare cut would show as 0.28.
    const auto cut = [](double scaled) { return std::floor(scaled + std::fabs(scaled) * 4 * FLT_EPSILON); };
    const float a = std::fabs(x);
    const double v = x;
    if (a == 0)
        return QStringLiteral("0");
    // The size is tested without sign but the signed value is cut. The limits are exclusive:
    // exactly 100 goes on to the branch that keeps tenths.
    if (a > 100000)
        return Format(cut(v / 1000) * 1000, QStringLiteral("0"), locale);
    if (a > 10000)
        return Format(cut(v / 100) * 100, QStringLiteral("0"), locale);
    if (a > 1000)
        return Format(cut(v / 10) * 10, QStringLiteral("0"), locale);
    if (a > 100)
        return Format(cut(v), QStringLiteral("0"), locale);
    if (a > 10)
        return Format(cut(v * 10) / 10, QStringLiteral("0.0"), locale);
    // Without this, -0.005 would be cut down to -0.01.
    if (a < 0.01f)
        return QStringLiteral("0");
    return Format(cut(v * 100) / 100, QStringLiteral("0.00"), locale);
}

}  // namespace kr7
