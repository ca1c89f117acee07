#include "output/reports/heat_pump_page.h"

#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "model/heatproduction/prim_energy_data_fuel.h"
#include "model/heatproduction/production_unit.h"
#include "output/reports/page_form.h"

#include <cmath>

namespace kr7 {

namespace {

constexpr int IdentityCaption = 7337, IdentityText = 5378, HeatPumpText = 5291, LimitText = 1820;
constexpr int CompressorPowerText = 7350, HeatFactorText = 7351, CompressorUnit = 7352, HeatPowerUnit = 7353;
constexpr int MinDiffText = 5408, RunBelowOneText = 5403, FuelText = 5355, SortText = 5443, EnergyText = 5375,
              PriceText = 5377, WorkModeText = 5341, PriorityLine = 4241;
constexpr int DayAccTexts[3] = {5367, 5369, 5493};
constexpr int WorkModeTexts[4] = {5382, 5381, 5380, 5379};
constexpr int MediumTempText = 5417, HotWaterCarrier = 5487, RadiatorCarrier = 5486, VentilationCarrier = 5488,
              BrineText = 5401, OutdoorLowHigh = 5465, OutdoorText = 5466, OutdoorMinText = 5409,
              OutdoorMaxText = 5392, FactorTitle = 5489, MaxTempText = 1058, MinTempText = 1057,
              HeatCarrierText = 5485;

// The panels in twips, put on the page in their own size from x 1.6.
constexpr double PanelWidth = 10215, MajorHeight = 4455, SysTempHeight = 4215, FactorHeight = 4215;
constexpr double PageLeft = 1.6, Gap = 0.1, Scale = 1.0;

QString plain(float v, const QLocale& locale) { return PlainText(DynamicValue(v), locale); }

void drawMajor(PageForm& f, const HeatPumpPage& p, const Texts& t)
{
    f.frame(0, 0, PanelWidth, MajorHeight);
    f.text(t.Strings(IdentityCaption), 120, 120, 1695);
    f.text(p.identity, 2040, 120, 8055);
    f.text(p.name, 240, 360, 9855, 360, 18, true);
    auto row = [&](double top, const QString& caption, const QString& value, const QString& unit,
                   double valueLeft = 5760, double valueWidth = 1335) {
        f.text(caption, 120, top, 5535);
        f.text(value, valueLeft, top, valueWidth);
        f.text(unit, 7080, top, 3015);
    };
    row(720, t.Strings(LimitText), p.limit, p.limitUnit);
    row(960, p.secondLimitCaption, p.secondLimit, QString());
    row(1200, t.Strings(MinDiffText), p.minDiffTemp, QString());
    row(1440, t.Strings(RunBelowOneText), p.runBelowOne, QString());
    row(1680, t.Strings(FuelText), p.fuelName, QString(), 5880, 4215);
    row(1920, t.Strings(SortText), p.sort, QString());
    row(2160, p.energyCaption, p.energy, p.energyUnit);
    row(2400, t.Strings(PriceText), p.price, p.priceUnit);
    const double dayAccLeft[3] = {120, 3360, 6600};
    for (std::size_t c = 0; c < 3; ++c)
        f.checkBox(p.dayAcc[c], t.Strings(DayAccTexts[c]), dayAccLeft[c], 3120, 3180);
    // The frame stands a little lower than the check boxes, so that its caption keeps clear of them.
    f.group(t.Strings(WorkModeText), 120, 3480, 9855, 600);
    // The work mode is the energy-supply editor's business; the page shows the four choices.
    // At the form's places in the frame, 120, 2640, 5160 and 7680 from its left edge; the last ends at it.
    const double modeLeft[4] = {240, 2760, 5280, 7800};
    for (std::size_t m = 0; m < 4; ++m)
        f.optionButton(false, t.Strings(WorkModeTexts[m]), modeLeft[m], 3690, m < 3 ? 2400 : 2175, 330);
    f.text(p.priorities, 120, 4110, 9855, 330);
}

void drawSystemTemperatures(PageForm& f, const HeatPumpPage& p, const Texts& t)
{
    f.frame(0, 0, PanelWidth, SysTempHeight);
    // The schematic is a fixed drawing: the axes, the low and the high outdoor temperature, and a line per
    // medium between its two figures. The figures stand at places of their own, whatever their values, so
    // that a reader finds each medium's temperature where the energy supply editor shows it.
    constexpr double AxisX = 2400, AxisBottom = 3300, LowX = 3540, HighX = 6440, FieldHeight = 255;
    constexpr double LowLeft = 2640, HighLeft = 6480, FieldWidth = 855, Mid = FieldHeight / 2;
    f.line(AxisX, 240, AxisX, AxisBottom);
    f.line(AxisX, AxisBottom, 7980, AxisBottom);
    f.line(LowX, 240, LowX, AxisBottom, PageColour(128, 128, 128));
    f.line(HighX, 240, HighX, AxisBottom, PageColour(128, 128, 128));
    struct Medium {
        QString lowText, highText;
        double lowTop, highTop;
        std::uint32_t colour;
        double captionTop;
    };
    const Medium media[] = {
        {p.heatCarrierLow[3], p.heatCarrierHigh[3], 240, 240, PageColour(192, 0, 0), 240},
        {p.heatCarrierLow[1], p.heatCarrierHigh[1], 1320, 1320, PageColour(224, 96, 0), 1080},
        {p.heatCarrierLow[2], p.heatCarrierHigh[2], 840, 1920, PageColour(0, 128, 0), 1800},
        {p.brineLow, p.brineHigh, 2760, 2520, PageColour(0, 0, 192), 2520}};
    for (const Medium& m : media) {
        f.line(LowX, m.lowTop + Mid, HighX, m.highTop + Mid, m.colour, 2);
        // The key of the line beside its caption on the right.
        f.line(7860, m.captionTop + Mid, 8010, m.captionTop + Mid, m.colour, 2);
        f.text(m.lowText, LowLeft, m.lowTop, FieldWidth, FieldHeight, 8, false, PageForm::Align::Right);
        f.text(m.highText, HighLeft, m.highTop, FieldWidth, FieldHeight, 8, false, PageForm::Align::Left);
    }
    f.text(t.Strings(MediumTempText), 3600, 480, 2400);
    f.text(t.Strings(HotWaterCarrier), 8040, 240, 2055, 735);
    f.text(t.Strings(RadiatorCarrier), 8040, 1080, 2055, 615);
    f.text(t.Strings(VentilationCarrier), 8040, 1800, 2055, 615);
    f.text(t.Strings(BrineText), 8040, 2520, 2055);
    f.text(t.Strings(OutdoorLowHigh), 2400, 3360, 2055);
    f.text(t.Strings(OutdoorLowHigh), 6120, 3360, 1815);
    f.text(p.outdoorLow, LowLeft, 3600, FieldWidth);
    f.text(p.outdoorHigh, HighLeft, 3600, FieldWidth);
    f.text(t.Strings(OutdoorText), 3840, 3840, 2400);
    // Two lines each, ending where the figure under it begins: at the form's tops of 1920 and 3000 a caption
    // that needs two lines (the English ones do) would run over its figure.
    f.text(t.Strings(OutdoorMinText), 120, 1680, 2175, 480);
    f.text(p.outdoorMin, 1080, 2160, FieldWidth);
    f.text(t.Strings(OutdoorMaxText), 7620, 2760, 2475, 480);
    f.text(p.outdoorMax, 7920, 3240, FieldWidth);
}

void drawHeatFactors(PageForm& f, const HeatPumpPage& p, const Texts& t)
{
    f.frame(0, 0, PanelWidth, FactorHeight);
    f.text(t.Strings(FactorTitle), 4440, 480, 5535, 255, 9.75, true);
    // The grid: heat-carrier temperature down the left side, brine temperature along the bottom.
    f.frame(2880, 840, 4920, 2400);
    f.line(2880, 2040, 7800, 2040);
    f.line(5340, 840, 5340, 3240);
    f.text(t.Strings(MaxTempText), 240, 120, 975);
    f.text(p.heatCarrierHighLimit, 240, 360, 975);
    f.text(t.Strings(MinTempText), 240, 3120, 975);
    f.text(p.heatCarrierLowLimit, 240, 3360, 975);
    f.text(t.Strings(HeatCarrierText), 1320, 1800, 1560, 495);
    f.text(p.tableHeatCarrierHigh, 1800, 960, 975, 255, 8, false, PageForm::Align::Right);
    f.text(p.tableHeatCarrierLow, 1800, 2760, 975, 255, 8, false, PageForm::Align::Right);
    f.text(p.copLowHigh, 3480, 960, 975, 255, 10, true);
    f.text(p.copHighHigh, 6360, 960, 975, 255, 10, true);
    f.text(p.copLowLow, 3480, 2760, 975, 255, 10, true);
    f.text(p.copHighLow, 6360, 2760, 975, 255, 10, true);
    f.text(p.tableBrineLow, 3480, 3360, 975);
    f.text(p.tableBrineHigh, 6360, 3360, 975);
    f.text(t.Strings(MinTempText), 1560, 3600, 975);
    f.text(p.brineLowLimit, 1800, 3840, 975);
    f.text(t.Strings(MaxTempText), 7320, 3600, 975);
    f.text(p.brineHighLimit, 7320, 3840, 975);
    f.text(t.Strings(BrineText), 4335, 3720, 2775);
}

}  // namespace

int HeatPumpPriorityLevel(const PrimärEnergiUnits& unit, int consumer)
{
    for (int k = 1; k <= 3; ++k)
        if (unit.Prior(k, consumer) == 1)
            return k;
    return 0;
}

HeatPumpPage HeatPumpPageOf(const PrimärEnergiUnits& u, int nr, const Texts& t, const QLocale& locale)
{
    HeatPumpPage p;
    p.identity = t.Strings(IdentityText) + QLatin1Char(' ') + QString::number(nr);
    p.name = t.Strings(HeatPumpText) + QLatin1Char(' ') + u.Name;
    p.limit = plain(u.LimitedPower, locale);
    if (u.LimitedPowerType != 0) {
        p.secondLimitCaption = t.Strings(HeatFactorText);
        p.secondLimit = plain(u.LimitedPowerTypeData, locale);
        p.limitUnit = t.Strings(HeatPowerUnit);
    } else {
        p.secondLimitCaption = t.Strings(CompressorPowerText);
        p.limitUnit = t.Strings(CompressorUnit);
    }
    p.minDiffTemp = plain(u.UMinDt, locale);
    p.runBelowOne = QString::number(u.NoLoEff);
    const PrimEnergyDataFuel& fuel = u.Fuel();
    p.fuelName = fuel.Name;
    p.sort = u.Sort;
    // The first three fuels are counted in kWh themselves: no energy content.
    if (u.FuelNr < 1 || u.FuelNr > 3) {
        p.energyCaption = t.Strings(EnergyText);
        p.energy = plain(u.Energy, locale);
        p.energyUnit = QStringLiteral("[kWh/") + u.Sort + QLatin1Char(' ') + fuel.NameShort + QLatin1Char(']');
    }
    // The price the energy supply shows and the calculation charges: the unit's own price object (the fuel
    // record's price is only the library's starting value), with all its decimals.
    p.price = plain(u.Price().Value(0), locale);
    p.priceUnit = QStringLiteral("[kr/") + u.Sort + QLatin1Char(' ') + fuel.NameShort + QLatin1Char(']');
    for (int c = 1; c <= 3; ++c)
        p.dayAcc[std::size_t(c - 1)] = std::lround(u.DayAcc(c)) != 0;
    p.priorities = t.Strings(PriorityLine)
                       .arg(HeatPumpPriorityLevel(u, 1))
                       .arg(HeatPumpPriorityLevel(u, 2))
                       .arg(HeatPumpPriorityLevel(u, 3));
    for (int c = 1; c <= 3; ++c) {
        p.heatCarrierLow[std::size_t(c)] = plain(u.SysTempHeatCircLow(c), locale);
        p.heatCarrierHigh[std::size_t(c)] = plain(u.SysTempHeatCircHigh(c), locale);
    }
    p.brineLow = plain(u.SysTempBrineLow, locale);
    p.brineHigh = plain(u.SysTempBrineHigh, locale);
    p.outdoorLow = plain(u.OutdoorTempLow, locale);
    p.outdoorHigh = plain(u.OutdoorTempHigh, locale);
    p.outdoorMin = plain(u.OutdoorTempMin, locale);
    p.outdoorMax = plain(u.OutdoorTempMax, locale);
    p.tableBrineLow = plain(u.BrineLow, locale);
    p.tableBrineHigh = plain(u.BrineHigh, locale);
    p.tableHeatCarrierHigh = plain(u.HeatCircHigh, locale);
    p.tableHeatCarrierLow = plain(u.HeatCircLow, locale);
    p.copLowHigh = plain(u.COPBrineLowHeatCircHigh, locale);
    p.copHighHigh = plain(u.COPBrineHighHeatCircHigh, locale);
    p.copLowLow = plain(u.COPBrineLowHeatCircLow, locale);
    p.copHighLow = plain(u.COPBrineHighHeatCircLow, locale);
    p.heatCarrierHighLimit = plain(u.HeatCircHighLimit, locale);
    p.heatCarrierLowLimit = plain(u.HeatCircLowLimit, locale);
    p.brineLowLimit = plain(u.BrineLowLimit, locale);
    p.brineHighLimit = plain(u.BrineHighLimit, locale);
    return p;
}

std::array<double, 3> HeatPumpPanelTops(double top)
{
    const double major = PageForm::cm(MajorHeight) * Scale, sys = PageForm::cm(SysTempHeight) * Scale;
    return {top, top + major + Gap, top + major + Gap + sys + Gap};
}

void PrintHeatPumpPage(PrintEngine& engine, const HeatPumpPage& page, double top, const Texts& texts)
{
    const std::array<double, 3> tops = HeatPumpPanelTops(top);
    PageForm major(engine, PageLeft, tops[0], Scale);
    drawMajor(major, page, texts);
    PageForm sys(engine, PageLeft, tops[1], Scale);
    drawSystemTemperatures(sys, page, texts);
    PageForm factors(engine, PageLeft, tops[2], Scale);
    drawHeatFactors(factors, page, texts);
}

}  // namespace kr7
