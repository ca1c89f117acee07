#include "economy/total/total_texts.h"

#include "model/totalanalysis/total_analys.h"

#include "core/base/conversions.h"
#include "core/numbers/number_format.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

QString TidVisning(std::int32_t s)
{
    if (s <= 59)
        return QString::number(s) + QStringLiteral("sek ");
    const std::int32_t m = s / 60;
    const std::int32_t r = s - 60 * m;
    if (m <= 59)
        return QString::number(m) + QStringLiteral("min ") + QString::number(r) + QStringLiteral("sek ");
    const std::int32_t h = m / 60;
    return QString::number(h) + QStringLiteral("tim ") + QString::number(m - 60 * h) + QStringLiteral("min ");
}

QString InfoOfAnalyticText(TotalAnalysData& a, float TotAnalys, int Combinationer, std::int64_t elapsed,
                           const QLocale& locale)
{
    const float done = std::clamp(static_cast<float>(Combinationer) * a.StepWidthSAA + TotAnalys, 0.0f, 1.0f);
    if (done > 0.001f) {
        a.EstimatedTotalTime = CLng(0.25 * double(elapsed) / done + 0.75 * a.EstimatedTotalTime);
        a.EstimatedRemainingTime = CLng((1.0 - done) * a.EstimatedTotalTime);
    }
    QString text = QStringLiteral("Genomförd analys = ") + Format(done, QStringLiteral("0%. "), locale) +
                   QStringLiteral(" Totalt tid = ") + TidVisning(a.EstimatedTotalTime) +
                   QStringLiteral(" Kvarvarande tid = ") + TidVisning(a.EstimatedRemainingTime) +
                   QString::number(a.ActualSimulations + Combinationer) +
                   QStringLiteral(" årssimuleringar klara av totalt ") + QString::number(a.SimulationCounts(0)) +
                   QStringLiteral("st. ");
    if (a.CombinedBuilding)
        text += QStringLiteral("(") + QString::number(a.SimulationCounts(1)) +
                QStringLiteral("st. byggnadssimuleringar och ") + QString::number(a.SimulationCounts(2)) +
                QStringLiteral("st. zoner)");
    return text;
}

QString GetRough(float x, const QLocale& locale)
{
    const float a = std::fabs(x);
    const double v = x;
    if (a == 0)
        return QStringLiteral("0");
    if (a > 100000)
        return Format(std::floor(v / 1000) * 1000, QStringLiteral("0"), locale);
    if (a > 10000)
        return Format(std::floor(v / 100) * 100, QStringLiteral("0"), locale);
    if (a > 1000)
        return Format(std::floor(v / 10) * 10, QStringLiteral("0"), locale);
    if (a > 100)
        return Format(std::floor(v), QStringLiteral("0"), locale);
    if (a > 10)
        return Format(std::floor(v * 10) / 10, QStringLiteral("0.0"), locale);
    if (a < 0.01f)
        return QStringLiteral("0");
    return Format(std::floor(v * 100) / 100, QStringLiteral("0.00"), locale);
}

}  // namespace kr7
