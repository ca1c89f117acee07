/*
 * Builds the balance picture as plain line and label lists and sums the heating and cooling energy
 * on the way. The axes go in first, then the space's model is run class by class, once for night
 * and once for day. Both passes work on the same model object and append to the same line list, so
 * their order decides both what is painted on top and what the model holds afterwards.
 */
#include "model/envelope/attached_space_balance.h"

#include "core/numbers/number_format.h"

#include <array>

namespace kr7::envelope {

namespace {

constexpr std::int32_t Grey = 0xC0C0C0;
constexpr std::int32_t LightGrey = 0xE0E0E0;
constexpr std::int32_t DarkGrey = 0x808080;
constexpr std::int32_t Green = 0x00FF00;
// The lowest byte is red and the highest blue, so 0xFF0000 is blue here.
constexpr std::int32_t Blue = 0xFF0000;
constexpr std::int32_t Red = 0x0000FF;
constexpr std::int32_t DarkRed = 0x000080;
// Powers outside 0..50 W fall outside the picture: they count in the sums but draw no segment.
constexpr float PowerDrawn = 50;

void drawAxes(AttachedSpaceBalance& out, const QLocale& locale)
{
    auto line = [&out](double x1, double y1, double x2, double y2, std::int32_t colour) {
        out.lines.push_back({x1, y1, x2, y2, colour, 1});
    };
    line(0, 0, 60, 60, Grey);
    for (int x = -20; x <= 40; ++x) {
        line(x, 0, x, -1, BalanceForeground);
        // The remainder is also 0 for negative tens, so -20 gets a label too; the long tick is
        // added over the short one already drawn.
        if (x % 10 == 0) {
            line(x, 0, x, -2, BalanceForeground);
            out.labels.push_back({x - 1.0, -2, Format(double(x), QStringLiteral("0"), locale)});
        }
    }
    line(-20, 0, 40, 0, BalanceForeground);
    for (int y = 0; y <= 50; ++y) {
        line(-0.5, y, 0.5, y, BalanceForeground);
        if (y % 10 == 0) {
            line(-1, y, 1, y, BalanceForeground);
            out.labels.push_back({1, y + 3.0, Format(double(y), QStringLiteral("0"), locale)});
        }
    }
    line(0, 0, 0, 50, BalanceForeground);
}

struct Limits {
    std::array<float, 4> v{};
};

// The day part's working limits of the model after its last class: index -2 night, -1 day.
Limits limitsOf(const ExternalBuildingPart& space, int dayPart)
{
    const int k = -dayPart;
    return {{space.LowTemp(k), space.StartAirtempcooltemp(k), space.StopAirtempcooltemp(k), space.MaxTemp(k)}};
}

// One pass over the classes for day part p (1 day, 2 night); adds to the drawing and gives the sums.
void pass(ExternalBuildingPart& space, const AttachedSpaceRun& run, int p, AttachedSpaceBalance& out, double& heat,
          double& cool)
{
    // Cleared here so that an empty class range still gives zero sums.
    heat = 0;
    cool = 0;
    const bool night = p == 2;
    const AttachedSpaceContext& ctx = run.space;
    const int U = ctx.USERDAY_I;
    // The first guess: the lowest accepted temperature of the winter case of the day part.
    float guess = space.LowTemp(night ? 1 : 0);
    double previousX = 0;
    float previousT = 0;
    Limits previousLimits;
    for (int i = run.firstClass; i <= run.lastClass; ++i) {
        const double x = ctx.Kv_ClassOutTemp(p, i);
        // The accepted temperature of one class is the next one's guess, so the classes must run
        // in order.
        const float T = space.GetATemp(ctx.Lv_ReturnAirTemp(U, p, i), guess, p, i, ctx);
        const float hours = run.Kv_UseHours(p, i);
        heat += double(space.Heat(i)) * hours;
        cool += double(space.Cool(i)) * hours;
        // Must follow GetATemp, because the model holds only the latest class's limits.
        const Limits limits = limitsOf(space, p);
        // The first class has no earlier point to draw from, but its energy is already summed.
        if (i > run.firstClass) {
            // Only the segment's end is tested: powers of 130, 50, 30 and 20 W give two segments,
            // 50 to 30 and 30 to 20.
            if (space.Heat(i) > 0 && space.Heat(i) < PowerDrawn)
                out.lines.push_back({previousX, space.Heat(i - 1), x, space.Heat(i), Green, 1});
            if (space.Cool(i) > 0 && space.Cool(i) < PowerDrawn)
                out.lines.push_back({previousX, space.Cool(i - 1), x, space.Cool(i), Blue, 1});
            for (std::size_t n = 0; n < limits.v.size(); ++n)
                out.lines.push_back({previousX, previousLimits.v[n], x, limits.v[n], night ? LightGrey : Grey, 1});
            out.lines.push_back({previousX, previousT, x, T, night ? DarkGrey : BalanceForeground, 2});
            out.lines.push_back({previousX, ctx.Lv_ReturnAirTemp(U, p, i - 1), x, ctx.Lv_ReturnAirTemp(U, p, i),
                                 night ? Red : DarkRed, 2});
        }
        guess = T;
        previousX = x;
        previousT = T;
        previousLimits = limits;
    }
}

}  // namespace

AttachedSpaceBalance DrawAttachedSpaceBalance(ExternalBuildingPart& space, const AttachedSpaceRun& run,
                                              const QLocale& locale)
{
    AttachedSpaceBalance out;
    drawAxes(out, locale);
    // Taken between axes and passes, as it marks where the passes' lines begin.
    out.passLines = out.lines.size();
    pass(space, run, 2, out, out.heatNight, out.coolNight);
    pass(space, run, 1, out, out.heatDay, out.coolDay);
    return out;
}

QString BalanceMWhText(double wattHours, const QLocale& locale)
{
    // 1234567 Wh becomes 1.23 and 5000 Wh becomes 0.01.
    return Format(wattHours / 1000000.0, QStringLiteral("0.00"), locale);
}

}  // namespace kr7::envelope
