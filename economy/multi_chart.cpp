/*
 * Turns a calculated comparison into a table for a bar chart, with one bar label per column in use
 * and one value series per cost kind. ShowGraph chooses between total present values, present
 * values per kind and yearly costs; other values give labels but no series or unit. The present
 * values come from the last Calc, so it must have been run first.
 */
#include "economy/multi_chart.h"

#include "core/base/texts.h"
#include "core/numbers/num_value.h"

namespace kr7 {

// Red sits in the lowest byte and blue in the third: 0x8080FF gives red 255, green 128 and blue
// 128.
RgbParts Colorit(std::int32_t colour)
{
    RgbParts p;
    p.red = std::int16_t(colour % 256);
    const std::int32_t g = (colour - p.red) / 256;
    p.green = std::int16_t(g % 256);
    p.blue = std::int16_t(((g - p.green) / 256) % 256);
    return p;
}

namespace {

// Accepts a decimal comma as well as a point, so "12,5" counts as a number.
bool IsNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    if (!ok) {
        QString t = text.trimmed();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        t.toDouble(&ok);
    }
    return ok;
}

}  // namespace

MultiChartTable MultiChart(const MultiCalkyl& m, const Texts& texts, const QString& investmentLabel)
{
    MultiChartTable t;
    const int n = m.NrCol;
    for (int i = 0; i < n; ++i) {
        const QString d = m.Descript(i);
        if (IsNumber(d))
            t.bars << QStringLiteral(" ") + d;
        else if (n > 1)
            t.bars << d;
        else
            t.bars << texts.Strings(m.ShowGraph == 1 ? 3660 : (m.ShowGraph == 2 ? 3661 : 3662));
    }
    const auto series = [&](const QString& name, std::int32_t colour, const MultiCalkyl::Column& c) {
        MultiChartSeries s{name, {}, colour};
        for (int i = 0; i < n; ++i)
            s.values.push_back(c(i));
        t.series.push_back(std::move(s));
    };
    const QString currency = texts.Strings(-5);
    if (m.ShowGraph == 1 || m.ShowGraph == 2)
        t.valueUnit = currency;
    else if (m.ShowGraph == 3)
        t.valueUnit = currency + QStringLiteral("/") + texts.Strings(711) + QStringLiteral(", ") + investmentLabel +
                      QStringLiteral(" ") + currency;
    if (m.ShowGraph == 1) {
        MultiChartSeries running{texts.Strings(5621), {}, 0x8080FF};
        // The four present values are added up per column, leaving out the investment, which
        // follows as its own series.
        for (int i = 0; i < n; ++i)
            running.values.push_back(double(m.nuvärdeE()(i) + m.nuvärdeh()(i) + m.nuvärdeC()(i) + m.nuvärdet()(i)));
        t.series.push_back(std::move(running));
        series(investmentLabel, 0xC0FFFF, m.InvestCost);
    } else if (m.ShowGraph == 2 || m.ShowGraph == 3) {
        const bool pv = m.ShowGraph == 2;
        series(texts.Strings(722), 0x8080FF, pv ? m.nuvärdeh() : m.kostnadh);
        series(texts.Strings(715), 0x80FF80, pv ? m.nuvärdeE() : m.kostnadE);
        series(texts.Strings(713), 0xFFFF80, pv ? m.nuvärdeC() : m.kostnadC);
        series(texts.Strings(712), 0xE0E0E0, pv ? m.nuvärdet() : m.kostnadt);
        series(investmentLabel, 0xC0FFFF, m.InvestCost);
    }
    return t;
}

}  // namespace kr7
