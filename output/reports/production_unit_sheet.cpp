#include "output/reports/production_unit_sheet.h"

#include "core/base/texts.h"
#include "core/numbers/dynamic_value.h"
#include "core/numbers/number_format.h"
#include "model/heatproduction/price_advanced.h"
#include "model/heatproduction/prim_energy_data_fuel.h"
#include "model/heatproduction/production_unit.h"
#include "output/reports/page_form.h"

#include <cmath>

namespace kr7 {

namespace {

constexpr int IdentityCaption = 7337, IdentityText = 5378, LimitText = 1820, UnlimitedText = 5429;
constexpr int FuelText = 5355, SortText = 5443, EnergyText = 5375, PriceText = 5377, CapitalCostText = 5398,
              LifeTimeText = 5405, YearsText = 7149, WorkModeText = 5341;
constexpr int WorkModeTexts[4] = {5382, 5381, 5380, 5379};
constexpr int PriorityTexts[3] = {5462, 5463, 5464};
constexpr int ConsumerTexts[4] = {0, 5431, 5470, 5452};

// The day-accumulation captions and what each work mode shows.
constexpr int DayAccRadiators = 5367, DayAccVentilation = 5369, DayAccWater = 5366, DayAccRadVent = 5368,
              DayAccAll = 5502, RadiatorsText = 5431, RadVentText = 5432;

// The sheet is 10095 twips wide, placed 17.4 page units wide.
constexpr double SheetWidth = 10095, SheetHeight = 4455, SheetLeft = 1.6, SheetWidthOnPage = 17.4;
constexpr double ModeTop = 2730, PriorityTop = 3390;

// The capital cost and the service life have no figure on the sheet; the text says so in the run's language.
constexpr int NotUsedText = 5062;

QString plain(float v, const QLocale& locale) { return PlainText(DynamicValue(v), locale); }

}  // namespace

PriorPage SheetPriorsOf(const PrimärEnergiUnits& unit)
{
    PriorPage p;
    for (int c = 1; c <= 3; ++c) {
        p.dayAcc[std::size_t(c - 1)] = int(std::lround(unit.DayAcc(c))) != 0;
        for (int r = 1; r <= 3; ++r)
            p.tick[std::size_t(r)][std::size_t(c)] = unit.Prior(r, c) != 0;
    }
    p.dayAccText = {DayAccRadiators, DayAccVentilation, 5493};
    p.workMode = WorkModeOfConnect(unit.Connect);
    return p;
}

void SheetPriorSet(PriorPage& p, std::int16_t heaterTypeNr)
{
    auto& t = p.tick;
    auto& locked = p.locked;
    p.framesEnabled = true;
    switch (p.workMode) {
    case 0:
        p.dayAccShown = {false, false, false};
        p.frameShown = {false, false, false, false};
        for (int c = 1; c <= 3; ++c)
            t[1][std::size_t(c)] = false;
        return;
    case 3:
        p.dayAccShown = {true, false, false};
        p.dayAccText[0] = DayAccAll;
        p.frameShown = {false, false, false, false};
        for (int c = 1; c <= 3; ++c)
            t[1][std::size_t(c)] = true;
        return;
    case 2:
        // Radiators and ventilation go together: ventilation follows the radiators' first priority.
        t[1][2] = t[1][1];
        p.dayAccShown = {true, false, true};
        p.dayAccText[0] = DayAccRadVent;
        p.dayAccText[2] = DayAccWater;
        p.frameShown = {false, true, false, false};
        p.radiatorBoxText = RadVentText;
        p.ventilationBoxShown = false;
        break;
    default:
        p.dayAccShown = {true, true, true};
        p.dayAccText = {DayAccRadiators, DayAccVentilation, DayAccWater};
        p.frameShown = {false, true, false, false};
        p.radiatorBoxText = RadiatorsText;
        p.ventilationBoxShown = true;
        break;
    }

    // A solar collector accumulates over the day on every consumer.
    if (heaterTypeNr == 3) {
        p.dayAcc = {true, true, true};
        p.dayAccLocked = {true, true, true};
    } else {
        p.dayAccLocked = {false, false, false};
    }
    for (auto& row : locked)
        row.fill(false);
    if (p.workMode == 2)
        return;

    // Each consumer heated first is taken for the second priority; the last one left in the first
    // priority cannot be taken away there either. With none heated first nothing follows.
    int first = 0, firstConsumer = 0;
    for (int c = 1; c <= 3; ++c)
        if (t[1][std::size_t(c)]) {
            ++first;
            firstConsumer = c;
            locked[2][std::size_t(c)] = true;
        }
    if (first == 0)
        return;
    if (first == 1)
        locked[1][std::size_t(firstConsumer)] = true;
    p.frameShown[2] = true;

    bool allServed = true;
    for (int c = 1; c <= 3; ++c)
        allServed = allServed && (t[2][std::size_t(c)] || locked[2][std::size_t(c)]);
    if (allServed)
        return;
    for (int c = 1; c <= 3; ++c) {
        const auto k = std::size_t(c);
        const int given = int(t[1][k]) + int(t[2][k]);
        if (given == 1)
            t[3][k] = false;
        locked[3][k] = given != 0;
    }
    p.frameShown[3] = true;
}

ProductionUnitSheet ProductionUnitSheetOf(const PrimärEnergiUnits& unit, int unitNumber, const Texts& texts,
                                          const QLocale& locale)
{
    ProductionUnitSheet s;
    s.identity = texts.Strings(IdentityText) + QString::number(unitNumber);
    s.name = unit.Name;
    if (unit.Limited == 1) {
        s.limitCaption = texts.Strings(LimitText);
        s.limit = plain(unit.LimitedPower, locale);
        s.limitUnit = QStringLiteral("[kW]");
    } else {
        s.limitCaption = texts.Strings(UnlimitedText);
    }
    const PrimEnergyDataFuel& fuel = unit.Fuel();
    s.fuelName = fuel.Name;
    s.sort = unit.Sort;
    // The first three fuels are counted in kWh themselves: no energy content.
    if (unit.FuelNr < 1 || unit.FuelNr > 3) {
        s.energyCaption = texts.Strings(EnergyText);
        s.energy = plain(unit.Energy, locale);
        s.energyUnit = QStringLiteral("[kWh/") + unit.Sort + QLatin1Char(' ') + fuel.NameShort + QLatin1Char(']');
    }
    // The price the energy supply shows and the calculation charges: the unit's own price object (the fuel
    // record's price is only the library's starting value), with all its decimals.
    s.price = plain(unit.Price().Value(0), locale);
    s.priceUnit = QStringLiteral("[kr/") + unit.Sort + QLatin1Char(' ') + fuel.NameShort + QLatin1Char(']');
    s.capitalCost = texts.Strings(NotUsedText);
    s.lifeTime = s.capitalCost;
    s.priors = SheetPriorsOf(unit);
    SheetPriorSet(s.priors, unit.Heater_TypeNr);
    return s;
}

void PrintProductionUnitSheet(PrintEngine& engine, const ProductionUnitSheet& s, double top, const Texts& texts)
{
    PageForm f(engine, SheetLeft, top, SheetWidthOnPage / PageForm::cm(SheetWidth));
    f.frame(0, 0, SheetWidth, SheetHeight);
    f.text(texts.Strings(IdentityCaption), 120, 120, 1695);
    f.text(s.identity, 1920, 120, 8055);
    f.text(s.name, 240, 360, 9735, 360, 18, true);

    auto row = [&](double t, const QString& caption, const QString& value, const QString& unit, double valueWidth = 1275) {
        f.text(caption, 120, t, 5400);
        f.text(value, 5640, t, valueWidth);
        f.text(unit, 6960, t, 3015);
    };
    row(720, s.limitCaption, s.limit, s.limitUnit);
    row(960, texts.Strings(FuelText), s.fuelName, QString(), 4335);
    row(1200, texts.Strings(SortText), s.sort, QString());
    row(1440, s.energyCaption, s.energy, s.energyUnit);
    row(1680, texts.Strings(PriceText), s.price, s.priceUnit);
    row(1920, texts.Strings(CapitalCostText), s.capitalCost, QStringLiteral("[kr]"));
    row(2160, texts.Strings(LifeTimeText), s.lifeTime, texts.Strings(YearsText));

    const PriorPage& p = s.priors;
    // The first box is wide enough for the radiators-and-ventilation caption on one line; it stops short of
    // the ventilation box where that one stands beside it.
    const double dayAccLeft[3] = {120, 3360, 6600}, dayAccWidth[3] = {p.dayAccShown[1] ? 3180.0 : 6495.0, 3180, 3375};
    for (std::size_t c = 0; c < 3; ++c)
        if (p.dayAccShown[c])
            f.checkBox(p.dayAcc[c], texts.Strings(p.dayAccText[c]), dayAccLeft[c], 2400, dayAccWidth[c], 255,
                       !p.dayAccLocked[c]);

    // The frames stand a little lower than the rows above them, so that their captions keep clear of the
    // day-accumulation row.
    f.group(texts.Strings(WorkModeText), 120, ModeTop, 9855, 600);
    for (int m = 0; m < 4; ++m)
        f.optionButton(p.workMode == m, texts.Strings(WorkModeTexts[m]), 120 + 120 + 2460.0 * m, ModeTop + 90, 2400, 480);

    const double frameLeft[3] = {120, 3360, 6720}, frameWidth[3] = {3135, 3255, 3255};
    for (int r = 1; r <= 3; ++r) {
        if (!p.frameShown[std::size_t(r)])
            continue;
        const double l = frameLeft[r - 1];
        f.group(texts.Strings(PriorityTexts[r - 1]), l, PriorityTop, frameWidth[r - 1], 1035);
        for (int c = 1; c <= 3; ++c) {
            if (c == 2 && !p.ventilationBoxShown)
                continue;
            const QString caption = texts.Strings(c == 1 ? p.radiatorBoxText : ConsumerTexts[c]);
            f.checkBox(p.tick[std::size_t(r)][std::size_t(c)], caption, l + 240, PriorityTop - 60 + 270.0 * c,
                       frameWidth[r - 1] - 360, 255, !p.locked[std::size_t(r)][std::size_t(c)]);
        }
    }
}

}  // namespace kr7
