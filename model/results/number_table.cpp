#include "model/results/number_table.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"
#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "core/numbers/units.h"
#include "core/settings/program_settings.h"
#include "model/results/regulation_rule.h"
#include "model/results/result_figures.h"

#include <cmath>

namespace kr7::figures {

namespace {

using Q = ResultatClass::Quantity;

// The chillers' electricity: the water-circuit chillers (CoolMachWaterEl) under the caption of the
// water circuit, the air-cooling chillers (CoolMachEl) under that of air cooling. Solar cells produce
// electricity and are priced as electricity; primary energy, free heat and the regulation row are no
// bought energy and take no price.
const std::array<NumberTableRow, 26> Rows = {{
    {0, 2892, Q::HeatRad, CostKind::Heat, RowGroup::Heating},
    {1, 2889, Q::HeatBatt, CostKind::Heat, RowGroup::Heating},
    {2, 818, Q::HotWater, CostKind::Heat, RowGroup::Heating},
    {3, 2872, Q::TotalHeat, CostKind::Heat, RowGroup::Heating},
    {4, 2891, Q::HeatHX, CostKind::Heat, RowGroup::Heating},
    {5, 7419, Q::CoolMachWaterEl, CostKind::Electricity, RowGroup::Electricity},
    {6, 7420, Q::CoolMachEl, CostKind::Electricity, RowGroup::Electricity},
    {7, 879, Q::LightPart, CostKind::Electricity, RowGroup::Electricity},
    {8, 881, Q::AuxPart, CostKind::Electricity, RowGroup::Electricity},
    {9, 1476, Q::FanPart, CostKind::Electricity, RowGroup::Electricity},
    {10, 7424, Q::ExtraEl, CostKind::Electricity, RowGroup::Electricity},
    {11, 2872, Q::ElTotal, CostKind::Electricity, RowGroup::Electricity},
    {12, 2883, Q::CoolMachWater, CostKind::Cooling, RowGroup::Cooling},
    {13, 2890, Q::CoolBatt, CostKind::Cooling, RowGroup::Cooling},
    {14, 2872, Q::CoolTotal, CostKind::Cooling, RowGroup::Cooling},
    {15, 2891, Q::CoolHX, CostKind::Cooling, RowGroup::Cooling},
    {16, 8300, Q::PrimEnergy_Radiator, CostKind::None, RowGroup::PrimaryEnergy},
    {17, 8301, Q::PrimEnergy_Ventilation, CostKind::None, RowGroup::PrimaryEnergy},
    {18, 8302, Q::PrimEnergy_Hotwater, CostKind::None, RowGroup::PrimaryEnergy},
    {19, 8303, Q::PrimEnergy_Total, CostKind::None, RowGroup::PrimaryEnergy},
    {20, 2539, Q::PrimEnergy_SolarCollector, CostKind::None, RowGroup::SolarCollector},
    {21, 8304, Q::BBR, CostKind::None, RowGroup::Regulation},
    {36, 880, Q::PersonPart, CostKind::None, RowGroup::FreeHeat},
    {37, 1014, Q::SolarPart, CostKind::None, RowGroup::FreeHeat},
    {38, 2537, Q::CoolDistrict, CostKind::Cooling, RowGroup::DistrictCooling},
    {40, 2538, Q::SolCellPart, CostKind::Electricity, RowGroup::SolarCells},
}};

const std::array<std::int16_t, 26> FillOrder = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                13, 14, 15, 40, 36, 37, 38, 16, 17, 18, 19, 20, 21};

// "Error in RES.Set_2_Rad-step 25 Precentation_Mode_G=", followed by the view.
constexpr int UnknownViewText = 8293;
// Day part of the three cells: day, night, whole day.
constexpr int CellIndex[3] = {1, 2, 0};

float checked(double value)
{
    const float f = static_cast<float>(value);
    if (!std::isfinite(f))
        throw OverflowError(QStringLiteral("number table"));
    return f;
}

float priceOf(CostKind kind, float heat, float electricity, float cooling)
{
    switch (kind) {
    case CostKind::Heat:
        return heat;
    case CostKind::Electricity:
        return electricity;
    case CostKind::Cooling:
        return cooling;
    case CostKind::None:
        break;
    }
    return 1;
}

void checkColumn(int column)
{
    if (column < -1 || column > 25)
        throw SubscriptError(QStringLiteral("result set %1").arg(column));
}

}  // namespace

const std::array<NumberTableRow, 26>& NumberTableRows()
{
    return Rows;
}

const NumberTableRow* FindNumberTableRow(int row)
{
    for (const NumberTableRow& r : Rows) {
        if (r.row == row)
            return &r;
    }
    return nullptr;
}

const std::array<std::int16_t, 26>& NumberTableFillOrder()
{
    return FillOrder;
}

FysikalPtr GetObject(const ResultatClass& latest, int row, CostKind* costKind)
{
    const NumberTableRow* r = FindNumberTableRow(row);
    if (!r)
        return nullptr;
    if (costKind)
        *costKind = r->costKind;
    return latest.quantity(r->quantity);
}

std::array<float, 6> StoredRowValues(const FysikalClass& q)
{
    return {q.Maxeff(1), q.Maxeff(2), q.Maxeff(0), q.Ene(1), q.Ene(2), q.Ene(0)};
}

bool NumberTableBuilder::energyView(bool forNetNeed) const
{
    const ProgramSettings& s = *source_.settings;
    if (forNetNeed)
        return s.Precentation_Mode_G == 1 || s.Precentation_Mode_G == 3;
    if (s.Precentation_Mode_G == 1)
        return true;
    if (s.Precentation_Mode_G == 3)
        return s.Precentation_Mode_D == 1 || s.Precentation_Mode_D == 3;
    return false;
}

RowTexts NumberTableBuilder::set_2_rad(int column, int row, const FysikalClass* quantity, Prompt* prompt)
{
    const ProgramSettings& s = *source_.settings;
    checkColumn(column);
    const NumberTableRow* r = FindNumberTableRow(row);
    if (!r)
        throw SubscriptError(QStringLiteral("number table row %1").arg(row));
    const int G = s.Precentation_Mode_G;
    if (G != 1 && G != 2 && G != 3 && prompt && source_.texts)
        prompt->message(source_.texts->Strings(UnknownViewText) + QString::number(G), Buttons::Ok, Icon::None);
    const bool energy = energyView(false);

    RowCostKind = r->costKind;
    std::int32_t energySort = s.StaplesPropESort;
    std::int32_t powerSort = s.StaplesPropPSort;
    RowEnergyFactor = 1;
    RowPowerFactor = 1;
    if (s.UseEnergyCost != 0) {
        energySort = 5;
        RowEnergyFactor = priceOf(r->costKind, s.EnergyCostHeat, s.EnergyCostElectr, s.EnergyCostCool);
    }
    if (s.UsePowerCost != 0) {
        powerSort = 3;
        RowPowerFactor = priceOf(r->costKind, s.PowerCostHeat, s.PowerCostElectr, s.PowerCostCool);
    }
    RowEnergySort = static_cast<std::int16_t>(energySort);
    RowPowerSort = static_cast<std::int16_t>(powerSort);

    RowTexts out;
    if (row == 21) {
        // The regulation figures of the latest calculation: edition, requirement, the building's value.
        const FysikalClass& bbr = *source_.latest->BBR();
        if (!RegulationChecked(bbr.Ene(1))) {
            // Not checked: no figures and no verdict.
            out.day = out.night = out.total = NoFigure;
            return out;
        }
        out.day = PlainText(DynamicValue(bbr.Ene(1)), source_.locale);
        out.night = Format(DynamicValue(bbr.Ene(2)), QStringLiteral("0.0"), source_.locale);
        out.total = Format(DynamicValue(bbr.Ene(0)), QStringLiteral("0.0"), source_.locale);
        out.requirementMet = MeetsRequirement(bbr.Ene(0), bbr.Ene(2));
        return out;
    }

    // A row that is no bought energy has no price: as a cost it shows nothing.
    const bool costs = energy ? s.UseEnergyCost != 0 : s.UsePowerCost != 0;
    QString* cells[3] = {&out.day, &out.night, &out.total};
    if (costs && r->costKind == CostKind::None) {
        for (QString* c : cells)
            *c = NoFigure;
        return out;
    }
    for (int c = 0; c < 3; ++c) {
        const int index = CellIndex[c];
        double raw = 0;
        if (column >= 0) {
            if (!source_.storedValue)
                throw SubscriptError(QStringLiteral("result set %1").arg(column));
            raw = source_.storedValue(row, column, energy ? 4 + c : 1 + c);
        } else if (energy) {
            raw = quantity ? quantity->Ene(index) : 0;
        } else if (row >= 16 && row <= 19) {
            // Rows 16..19 radiator, ventilation, hot water, total: kinds 1, 2, 3, 0 of the model.
            static constexpr int Kind[4] = {1, 2, 3, 0};
            raw = source_.maxPowerTot ? source_.maxPowerTot(index, Kind[row - 16]) : 0;
        } else {
            raw = quantity ? quantity->Maxeff(index) : 0;
        }
        const float shown = energy ? checked(double(EnergySortValue(raw, energySort, source_.totalArea)) * RowEnergyFactor)
                                   : checked(double(PowerSortValue(raw, powerSort, source_.totalArea)) * RowPowerFactor);
        *cells[c] = source_.numberText(s.ResDecimals, shown);
    }
    return out;
}

RowTexts NumberTableBuilder::set_2_rad_netto(int column, int row, const FysikalClass* quantity)
{
    const ProgramSettings& s = *source_.settings;
    checkColumn(column);
    if (row < 0 || row > 1)
        throw SubscriptError(QStringLiteral("net-need row %1").arg(row));
    const bool energy = energyView(true);
    RowTexts out;
    QString* cells[3] = {&out.day, &out.night, &out.total};
    for (int c = 0; c < 3; ++c) {
        const int index = CellIndex[c];
        double raw = 0;
        if (column >= 0) {
            if (!source_.storedValue)
                throw SubscriptError(QStringLiteral("result set %1").arg(column));
            // The store keeps the net cooling need in row 16, the net heating need in row 17.
            raw = source_.storedValue(16 + row, column, energy ? 4 + c : 1 + c);
        } else if (quantity) {
            raw = energy ? quantity->Ene(index) : quantity->Maxeff(index);
        }
        const float shown = energy ? checked(EnergySortValue(raw, s.StaplesPropESort, source_.totalArea))
                                   : checked(PowerSortValue(raw, s.StaplesPropPSort, source_.totalArea));
        *cells[c] = source_.numberText(0, shown);
    }
    return out;
}

QList<int> RowHelpTexts(int row)
{
    // Texts 2895..2912 explain the rows; 3230 adds that the heat and cooling figures are delivered energy.
    switch (row) {
    case 0: return {2907, 3230};
    case 1: return {2901, 3230};
    case 2: return {2912};
    case 3: return {2895, 3230};
    case 4: return {2903, 3230};
    case 5: return {2908};
    case 6: return {2899};
    case 7: return {2897};
    case 8: return {2898};
    case 9: return {2900};
    case 10: return {2911};
    case 11: return {2896};
    case 12: return {2909};
    case 13: return {2902, 3230};
    case 14: return {2910};
    case 15: return {2904};
    case 36: return {7597};
    case 37: return {7598};
    default: return {302};
    }
}

QList<int> NetNeedHelpTexts(int index)
{
    if (index == 0 || index == 2)
        return {2906, 3230};
    if (index == 1 || index == 3)
        return {2905, 3230};
    return {302};
}

QString OUT_Text(const NumberTableSource& source, const Texts& texts, const QString& project, const QString& state,
                 const std::function<QString(int row)>& caption)
{
    const ProgramSettings& s = *source.settings;
    const QChar tab(u'\t');
    const QChar end(u'\r');
    const bool priced = !s.EnergyCostSort.isEmpty();
    QString out;
    out += texts.Strings(2913) + project + tab + texts.Strings(2914) + state + end;
    out += tab + texts.Strings(2875) + QLatin1Char(' ') + s.StaplesPropPSortText + end;
    out += tab + texts.Strings(481) + tab + texts.Strings(480) + tab + texts.Strings(2876) + end;
    for (const int row : {5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3, 4}) {
        CostKind kind = CostKind::None;
        const FysikalPtr q = GetObject(*source.latest, row, &kind);
        const float price = priced ? priceOf(kind, s.PowerCostHeat, s.PowerCostElectr, s.PowerCostCool) : 1.0f;
        QString line = caption ? caption(row) : texts.Strings(FindNumberTableRow(row)->textNumber);
        // The maximum power, as the table's power view shows it: the lighting's and the equipment's own
        // power figure is never raised by the calculation and would write them as 0 beside a total that
        // holds them.
        for (const int index : CellIndex) {
            const float value = checked(PowerSortValue(checked(double(q->Maxeff(index)) * price), s.StaplesPropPSort,
                                                       source.totalArea));
            line += tab + source.numberText(s.ResDecimals, value);
        }
        out += line + tab + s.StaplesPropPSortText + end;
    }
    out += end;
    out += tab + texts.Strings(2871) + QLatin1Char(' ') + s.StaplesPropESortText + end;
    return out;
}

std::optional<QString> FullText(const NumberTableSource& source, const NumberTableBuilder& state, int column, int row,
                                std::optional<int> slot, const QString& unitText)
{
    if (column < 0 || column > 2)
        return std::nullopt;
    const ProgramSettings& s = *source.settings;
    const bool power = s.Precentation_Mode_D == 4 || s.Precentation_Mode_G == 2;
    float raw = 0;
    if (slot) {
        if (!source.storedValue)
            return std::nullopt;
        // Kinds 3, 1, 2 (powers) and 6, 4, 5 (energies) for the whole day, the day part, the night part.
        static constexpr int powerKind[3] = {3, 1, 2};
        static constexpr int energyKind[3] = {6, 4, 5};
        raw = source.storedValue(row, *slot, power ? powerKind[column] : energyKind[column]);
    } else {
        FysikalPtr q;
        if (row == 46)
            q = source.latest->BuildingCool();
        else if (row == 47)
            q = source.latest->BuildingHeat();
        else if ((row >= 0 && row <= 15) || row == 36 || row == 37 || row == 40)
            q = GetObject(*source.latest, row);
        if (!q)
            return std::nullopt;
        raw = power ? q->Maxeff(column) : q->Ene(column);
    }
    // The figure of the table with more decimals: a power in the table's power unit too (kW of the
    // building, or its cost), so that the box never names a W/m² figure kW or kr of the building. A cost
    // is that of the row under the pointer, at its own price, as its cell shows it: the price of the row
    // built last (the regulation row, which has none) would write the lighting's 6000 kWh "6000 kr"
    // beside a cell of 9000 kr. A row that has no price shows no cost, so the box has nothing to repeat.
    float energyFactor = state.RowEnergyFactor, powerFactor = state.RowPowerFactor;
    if (const NumberTableRow* def = FindNumberTableRow(row)) {
        const bool costs = power ? s.UsePowerCost != 0 : s.UseEnergyCost != 0;
        if (costs && def->costKind == CostKind::None)
            return std::nullopt;
        if (s.UseEnergyCost != 0)
            energyFactor = priceOf(def->costKind, s.EnergyCostHeat, s.EnergyCostElectr, s.EnergyCostCool);
        if (s.UsePowerCost != 0)
            powerFactor = priceOf(def->costKind, s.PowerCostHeat, s.PowerCostElectr, s.PowerCostCool);
    }
    const float shown = power ? checked(double(PowerSortValue(raw, state.RowPowerSort, source.totalArea)) * powerFactor)
                              : checked(double(EnergySortValue(raw, state.RowEnergySort, source.totalArea)) * energyFactor);
    return source.numberText(3, shown) + QLatin1Char(' ') + unitText;
}

QString GetSortText(const ProgramSettings& s, int mode1, int mode2)
{
    if (mode1 == 1) {
        const bool cost = mode2 == 0 ? s.UseEnergyCost == 1 : s.UseEnergyCostTable == 1 && s.UseEnergyCost == 1;
        return cost ? s.EnergyCostSort : s.StaplesPropESortText;
    }
    const bool cost = mode2 == 0 ? s.UsePowerCost == 1 : s.UsePowerCostTable == 1 && s.UsePowerCost == 1;
    return cost ? s.PowerCostSort : s.StaplesPropPSortText;
}

QString HeadWithSort(const ProgramSettings& s, const Texts& texts, int mode1, int mode2)
{
    int text = 0;
    if (mode1 == 1) {
        const bool cost = mode2 == 0 ? s.UseEnergyCost == 1 : s.UseEnergyCostTable == 1 && s.UseEnergyCost == 1;
        text = cost ? 7027 : mode2 == 0 ? 7024 : 2871;
    } else {
        const bool cost = mode2 == 0 ? s.UsePowerCost == 1 : s.UsePowerCostTable == 1 && s.UsePowerCost == 1;
        text = cost ? 7025 : mode2 == 0 ? 7023 : 2875;
    }
    return texts.Strings(text) + QStringLiteral(" [") + GetSortText(s, mode1, mode2) + QLatin1Char(']');
}

}  // namespace kr7::figures
