#include "output/reports/solar_collector_page.h"

#include "output/print/print_engine.h"
#include "output/reports/solar_collector_drawing.h"

#include "model/heatproduction/prim_energy_data.h"
#include "model/heatproduction/production_unit.h"
#include "model/shading/shading_factor.h"

#include "core/base/texts.h"
#include "core/settings/printer_prop.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace kr7 {

namespace {

// Language texts of the page.
constexpr int IdentityCaption = 7337, IdentityText = 5378, CollectorText = 5440, AreaText = 5441,
              DirectionText = 5435, TiltText = 5393, SquareMetres = 7540, Degrees = 7345, TopViewText = 5483,
              SideViewText = 5480, GainsTitle = 5354, NorthText = 617, SouthText = 620;
constexpr int NoHorizon = 6201, BuildingHorizon = 6202, OwnHorizon = 6203, HorizonAngle = 6204,
              SeeBuildingHorizon = 6205, SeeCollectorHorizon = 6206;
// The gain rows: caption and unit. On the printed page the net energy per m² comes first under its plain
// caption and the whole collector's collected net energy in MWh below it.
constexpr int GainText[10] = {5411, 5372, 5412, 5413, 5423, 5421, 5422, 2999, 5426, 5394};
constexpr int GainUnit[10] = {8600, 4851, 8600, 8600, 5849, 5849, 5849, 5850, 5849, 5850};
constexpr int GainTop[10] = {5040, 5280, 5520, 5760, 6120, 6360, 6600, 6840, 7200, 7440};

// The page is laid out in twips from the top-left corner of its panel.
constexpr double SolarTwipsPerCm = 567.0;
constexpr double SolarPanelLeft = 1.6;
constexpr double SolarPixelsPerCm = 80;

// The solar cells' own captions of the rows that name the collector, and their rows.
constexpr int CellsText = 5319, CellsAreaText = 5064, CellsCaughtText = 5065, CellsIrradianceText = 5066,
              CellsAllText = 5848;
constexpr int CellsGainText[10] = {5411, CellsIrradianceText, 5412, 5413, 5423, CellsCaughtText, 5422, CellsAllText,
                                   5426, 5394};
constexpr bool CellsGainShown[10] = {true, true, true, false, true, true, false, true, false, false};

QString plain(float v) { return PlainText(DynamicValue(v)); }

QString horizonLine(const ShadingFactor& h, int pointer, const Texts& t)
{
    if (h.WorkingMode == 1 && h.NrOfPart() >= 0)
        return t.Strings(HorizonAngle).arg(plain(h.Part(0).TopAngleHigh));
    return t.Strings(pointer);
}

}  // namespace

bool IsSolarCellUnit(const PrimärEnergiUnits& unit) { return unit.Heater_Nr == 14; }

int SolarUnitTitle(const PrimärEnergiUnits& unit) { return IsSolarCellUnit(unit) ? CellsText : CollectorText; }

SolarCollectorPage SolarCollectorPageOf(const PrimärEnergiUnits& u, int nr, const PrimEnergyData* library,
                                        const std::array<QString, 10>& gains, const ShadingFactor& buildingHorizon,
                                        const ShadingFactor& collectorHorizon, const Texts& t)
{
    SolarCollectorPage p;
    p.cells = IsSolarCellUnit(u);
    p.identity = t.Strings(IdentityText) + QLatin1Char(' ') + QString::number(nr);
    p.name = t.Strings(SolarUnitTitle(u)) + QLatin1Char(' ') + u.Name;
    p.area = plain(u.SolarArea);
    p.direction = QString::number(u.SolarDirection);
    p.tilt = QString::number(u.SolarInClin);
    // The first row is the lowest outdoor temperature of operation that the editor's first solar row
    // edits and the calculation reads.
    const float values[6] = {u.OutdoorTempMin, u.SolarEfficiencyDiffuse, u.SolarEfficiencyDirect,
                             u.SolarMediaTemp,  u.SolarUValue,            u.SolarMediaMass};
    const bool known = library && library->COPs().hasUnit(5);
    for (int i = 1; i <= 6; ++i) {
        const auto k = std::size_t(i - 1);
        if (known) {
            const PrimEnergyDataUnitBlockUnit& e = library->COPs().Unit(5);
            p.detailLabel[k] = e.PreText(i);
            p.detailUnit[k] = e.Sort(i);
        }
        p.detailValue[k] = plain(values[k]);
    }
    p.directionAngle = u.SolarDirection;
    p.tiltAngle = u.SolarInClin;
    float phi = p.directionAngle;
    NormaliseCollectorAngle(phi);
    const CollectorDirectionNames names = CollectorDirections(phi, t);
    p.front = names.front;
    p.back = names.back;
    p.gains = gains;
    switch (u.UseHorisont) {
    case 0: p.horizon = {t.Strings(NoHorizon), QString()}; break;
    case 1: p.horizon = {t.Strings(BuildingHorizon), horizonLine(buildingHorizon, SeeBuildingHorizon, t)}; break;
    case 2: p.horizon = {t.Strings(OwnHorizon), horizonLine(collectorHorizon, SeeCollectorHorizon, t)}; break;
    default: break;
    }
    return p;
}

void PrintSolarCollectorPage(PrintEngine& engine, const SolarCollectorPage& p, double top, const Texts& t)
{
    auto x = [](double twips) { return SolarPanelLeft + twips / SolarTwipsPerCm; };
    auto y = [top](double twips) { return top + twips / SolarTwipsPerCm; };
    auto line = [&](const QString& text, double left, double upper, double width, double size = 8.25,
                    double height = 255) {
        engine.PrintTextLine(text, x(left), y(upper), width / SolarTwipsPerCm, height / SolarTwipsPerCm, size, false, false, 1, 0);
    };
    line(t.Strings(IdentityCaption), 360, 120, 1695);
    line(p.identity, 2280, 120, 7695);
    // The large titles take 18 pt in a box that ends where the next row begins.
    line(p.name, 360, 360, 9495, 18, 480);

    // Area, direction, tilt and the library's rows: caption, value, unit.
    auto row = [&](const QString& caption, const QString& value, const QString& unit, double upper) {
        line(caption, 360, upper, 4815);
        line(value, 5280, upper, 1215);
        line(unit, 6600, upper, 3300);
    };
    row(t.Strings(p.cells ? CellsAreaText : AreaText), p.area, t.Strings(SquareMetres), 840);
    row(t.Strings(DirectionText), p.direction, t.Strings(Degrees), 1200);
    row(t.Strings(TiltText), p.tilt, t.Strings(Degrees), 1560);
    for (std::size_t i = 0; i < 6; ++i)
        row(p.detailLabel[i], p.detailValue[i], p.detailUnit[i], 1920 + 360.0 * double(i));

    // The two views, each a picture with its compass words inside.
    line(t.Strings(p.cells ? CellsText : CollectorText), 360, 4440, 3495, 18, 480);
    std::int16_t slot = 1;
    auto picture = [&](double left, double upper, double w, double h, const std::function<void(QPainter&, const QRectF&)>& draw) {
        const double wc = w / SolarTwipsPerCm, hc = h / SolarTwipsPerCm;
        // Transparent around the drawing, so that the captions near the views stay readable.
        QImage image(int(wc * SolarPixelsPerCm), int(hc * SolarPixelsPerCm), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            const double side = std::min(image.width(), image.height());
            draw(painter, QRectF((image.width() - side) / 2, (image.height() - side) / 2, side, side));
        }
        engine.PrintPictureOnPage(image, wc, hc, x(left), y(upper), slot++, wc, hc);
    };
    picture(360, 4920, 2535, 2415, [&](QPainter& painter, const QRectF& r) {
        float phi = p.directionAngle;
        DrawOrientationDiagram(painter, r, phi, t);
    });
    line(t.Strings(NorthText), 360 + 120, 4920 + 120, 1200);
    line(t.Strings(SouthText), 360 + 120, 4920 + 1680, 1200);
    picture(3120, 4920, 2415, 2415, [&](QPainter& painter, const QRectF& r) {
        float phi = p.tiltAngle;
        DrawInclinationDiagram(painter, r, phi);
    });
    line(p.front, 3120, 4920 + 1320, 1200);
    line(p.back, 3120 + 1440, 4920 + 1320, 975);
    line(t.Strings(TopViewText), 360, 7440, 2535);
    line(t.Strings(SideViewText), 3120, 7440, 2415);

    // The gains: the captions end where the figures begin.
    line(t.Strings(GainsTitle), 8280, 4560, 975, 8.25, 495);
    for (std::size_t k = 0; k < 10; ++k) {
        if (p.cells && !CellsGainShown[k])
            continue;
        const double upper = GainTop[k];
        line(t.Strings(p.cells ? CellsGainText[k] : GainText[k]), 5700, upper, 8175 - 5700);
        line(p.gains[k], 8280, upper, 975);
        line(t.Strings(GainUnit[k]), 9360, upper, 975);
    }

    // The horizon shading.
    line(p.horizon[0], 480, 8280, 4575, 8.25, 375);
    line(p.horizon[1], 480, 8640, 9495, 8.25, 375);
}

}  // namespace kr7
