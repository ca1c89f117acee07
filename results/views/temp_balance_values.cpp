#include "results/views/temp_balance_values.h"

#include "core/base/conversions.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

std::int16_t GetIndexOfCurve(int column)
{
    static constexpr std::int16_t parts[21] = {999, 20, 21, 7, 6, 5, 4, 3, 2, 1, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 22};
    if (column < 0 || column > 20)
        return 9999;
    return parts[column];
}

float ClassHours(const TempBalanceInputs& in, int dayPart, int cls)
{
    const Array<float, 2>& h = *in.Kv_FikHours;
    if (dayPart == 1 || dayPart == 2)
        return h(dayPart, cls);
    return h(1, cls) + h(2, cls);
}

float SetDataForTemp(const TempBalanceInputs& in, int variable, int FTempI, int DayType, int SortType)
{
    const float B = (*in.Kv_FikBalance)(DayType, variable, FTempI);
    const float A = in.Kr_Totalyta;
    switch (SortType) {
    case 0:
        return B;
    case 1:
        return B * ClassHours(in, DayType, FTempI);
    case 2:
        return A * B / 1000.0f;
    default:
        return B * ClassHours(in, DayType, FTempI) * A / 1000.0f;
    }
}

std::optional<ClassRange> TempBalanceClassRange(double fromCelsius, double toCelsius)
{
    // The chart keeps within -25 to +25 °C whatever the boxes say: "Auto skala" writes the climate's
    // whole range into the boxes, the bars stop at those limits.
    auto toClass = [](double celsius) {
        const double limited = std::clamp(celsius * 2.0, -50.0, 50.0);
        return int(detail::roundHalfEven(limited));
    };
    ClassRange r{toClass(fromCelsius), toClass(toCelsius)};
    if (r.count() <= 0)
        return std::nullopt;
    return r;
}

double LimitTableTemperature(double celsius)
{
    if (std::isnan(celsius))
        return 0;
    return std::clamp(celsius, -50.0, 50.0);
}

int TableClass(double celsius)
{
    return int(detail::roundHalfEven(2.0 * LimitTableTemperature(celsius)));
}

Array<float, 2> StorageByClassOf(const TempBalanceInputs& in, int unit)
{
    Array<float, 2> storage{{0, 2}, {-100, 100}};
    const int lo = std::max<int>(-100, in.Kv_FikLow);
    const int hi = std::min<int>(100, in.Kv_FikHigh);
    for (int d = 0; d <= 2; ++d)
        for (int c = lo; c <= hi; ++c) {
            float sum = 0;
            for (int p = 1; p <= 17; ++p)
                sum += SetDataForTemp(in, p, c, d, unit);
            storage(d, c) = -sum;
        }
    return storage;
}

TempBalanceGrid TempBalanceGridOf(const TempBalanceInputs& in, ClassRange range, int dayPart, int unit,
                                  const QLocale& locale)
{
    TempBalanceGrid grid;
    grid.range = range;
    const int R = range.count();
    grid.cells.redim({1, R}, {1, TempBalanceColumns});
    for (int c = range.first; c <= range.last; ++c) {
        const int r = c - range.first + 1;
        QString caption = QString::number(c / 2.0);
        caption.replace(QLatin1Char('.'), locale.decimalPoint());
        grid.categories << caption + QLatin1Char('C');
        float sum = 0;
        for (int k = 1; k <= 20; ++k) {
            const int part = GetIndexOfCurve(k);
            const float v = SetDataForTemp(in, part, c, dayPart, unit);
            grid.cells(r, k) = v;
            if (part >= 1 && part <= 17)
                sum += v;
        }
        grid.cells(r, TempBalanceStorageColumn) = -sum;
        grid.cells(r, TempBalanceImbalanceColumn) = 0;
    }
    return grid;
}

}  // namespace kr7
