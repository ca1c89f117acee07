/*
 * Turns a requirement and an optional value into the measures of one bar panel, and paints two
 * such panels side by side. PanelOf does all the arithmetic without a picture, so it can be tested
 * alone; DrawRequirementPicture calls it once per panel and turns the heights into lines, boxes
 * and texts. Heights are percentages of the scale count N, and a panel without a scale stops after
 * its axes and title.
 */
#include "results/feby12/requirement_chart.h"

#include "core/base/conversions.h"
#include "core/base/errors.h"
#include "core/numbers/number_format.h"
#include "core/ui/picture_box.h"

#include <cmath>

namespace kr7::feby12 {

namespace {

// Red sits in the low byte, the reverse of Qt's 0xRRGGBB order.
constexpr std::uint32_t Red = 0x0000FF;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Black = 0;

}  // namespace

RequirementPanel PanelOf(float R, std::optional<float> V, int step)
{
    RequirementPanel p;
    try {
        // Halves round to the even number: R 17 gives 25.5 and N 26, R 13 gives 19.5 and N 20.
        p.N = CInt(double(R) * 1.5);
    } catch (const RuntimeError&) {
        return p;  // a requirement beyond any scale: axes and title only
    }
    // R 0.2 gives 0.3 and so N 0, by which the heights below would be divided.
    if (p.N == 0)
        return p;
    p.scaled = true;
    // The step must be above 0 or the loop never ends; a negative N gives no ticks.
    for (int k = 0; k <= p.N; k += step)
        p.ticks.push_back(double(k) / p.N * 100);
    if (V) {
        p.bar = true;
        p.red = *V > R;
        // With R 17 and N 26, V 20 stands at 76.92 while V 40 is cut off at 100.
        p.barTop = p.red && *V > p.N ? 100.0 : double(*V) / p.N * 100;
    }
    p.requirementY = double(R) / p.N * 100;
    return p;
}

void DrawRequirementPicture(PictureBox& pic, float R1, std::optional<float> V1, float R2, std::optional<float> V2,
                            const QString& titles)
{
    const QStringList words = titles.split(u'|');
    pic.Cls();
    pic.Scale(-1, 110, 4, -10);
    // The y axis points upwards: a text standing on a height has its top one line above it.
    const double line = std::abs(pic.TextHeight(QStringLiteral("O")));
    auto standOn = [&](double x, double y, const QString& text) {
        pic.CurrentX = x;
        pic.CurrentY = y + line;
        pic.Print(text);
    };
    struct Panel {
        float R;
        std::optional<float> V;
        double x0;
        int step;
        QString title;
    };
    // value() gives an empty text for a missing word, so short titles do no harm.
    for (const Panel& d : {Panel{R1, V1, 0, 1, words.value(0)}, Panel{R2, V2, 2, 5, words.value(1)}}) {
        const RequirementPanel p = PanelOf(d.R, d.V, d.step);
        pic.Line(d.x0, 0, d.x0 + 1, 0, Black);
        pic.Line(d.x0, 0, d.x0, 100, Black);
        for (double t : p.ticks)
            pic.Line(d.x0, t, d.x0 - 0.05, t, Black);
        pic.CurrentX = d.x0;
        pic.CurrentY = 0;
        pic.Print(d.title);
        if (!p.scaled)
            continue;
        if (p.bar) {
            pic.FilledBox(d.x0 + 0.1, 0, d.x0 + 0.9, p.barTop, p.red ? Red : Green);
            pic.Box(d.x0 + 0.1, 0, d.x0 + 0.9, p.barTop, Black);
            standOn(d.x0 + 0.2, p.barTop, Format(double(*d.V), QStringLiteral("0.0")));
        }
        pic.Line(d.x0 + 1, p.requirementY, d.x0 - 0.1, p.requirementY, Black);
        standOn(d.x0 + 1.2, p.requirementY, words.value(2));
        pic.CurrentX = d.x0 + 1.2;
        pic.CurrentY = p.requirementY;
        pic.Print(Format(double(d.R), QStringLiteral("0.0")));
    }
    pic.update();
}

}  // namespace kr7::feby12
