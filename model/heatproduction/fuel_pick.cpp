/*
 * Turns the library's fuels and sorts into what an editor shows: rows to pick from, a summary line
 * and unit captions. Rows and library numbers are different countings, so the pick list carries
 * the fuel number beside each name and SortRowOf converts a sort number to a row. Lookups by fuel
 * number ask hasUnit first and answer an unknown number with an empty text. The functions keep no
 * state and take the library as const.
 */
#include "model/heatproduction/fuel_pick.h"

#include "core/base/texts.h"
#include "core/numbers/number_format.h"
#include "model/heatproduction/prim_energy_data.h"

namespace kr7 {

namespace {

// The library's text of a value as the boxes beside the line show it: all the digits of a Single, with the
// decimal sign of the user's locale.
QString fuelNumberText(float value)
{
    return PlainText(DynamicValue(value));
}

}  // namespace

FuelPickList FuelPickListOf(const PrimEnergyData& library, bool showAll)
{
    FuelPickList list;
    // One call fills both the names and the numbers, which keeps them matched row for row.
    list.names = library.Lista_Fuel(showAll ? 2 : 1, &list.fuelOf);
    return list;
}

QString FuelSortName(const PrimEnergyData& library, int fuel)
{
    const PrimEnergyDataUnitBlock& fuels = library.Fuels();
    if (!fuels.hasUnit(fuel))
        return {};
    const int k = fuels.Unit(fuel).FuelsSortNr();
    // A fuel can refer to a sort number that the library does not hold.
    return library.Sorts().hasUnit(k) ? library.Sorts().Unit(k).Name : QString();
}

QString FuelHelpLine(const PrimEnergyData& library, int fuel, const Texts& texts, const QString& currency)
{
    const PrimEnergyDataUnitBlock& fuels = library.Fuels();
    if (!fuels.hasUnit(fuel))
        return {};
    const PrimEnergyDataUnitBlockUnit& f = fuels.Unit(fuel);
    const QString sort = FuelSortName(library, fuel);
    return texts.Strings(5355) + u':' + f.FuelsName() + QStringLiteral(" (") + f.FuelsShortName() + QStringLiteral(") ")
        + texts.Strings(2970) + sort + texts.Strings(5506) + fuelNumberText(f.FuelsEnergy()) + QStringLiteral("kWh/") + sort
        + texts.Strings(5507) + fuelNumberText(f.FuelsPrice()) + currency + u'/' + sort;
}

SortCaptions SortCaptionsOf(const QString& sort, const QString& shortName, const Texts& texts,
                            const QString& currency)
{
    const QString s = sort + u' ' + shortName;
    SortCaptions c;
    c.energy = QStringLiteral("[kWh ") + texts.Strings(5328) + QStringLiteral(" /") + s + u']';
    // Only the exact sort "kWh" is priced per kWh alone.
    c.price = sort == QLatin1String("kWh") ? u'[' + currency + QStringLiteral("/kWh]") : u'[' + currency + u'/' + s + u']';
    return c;
}

int SortRowOf(const PrimEnergyData& library, const QString& sort)
{
    const PrimEnergyDataUnitBlock& sorts = library.Sorts();
    // NrOf guards against bounds left over in an empty block. With IndexStart -1, the sort
    // numbered 0 is row 0 - (-1) = 1.
    for (int i = sorts.IndexStart; i <= sorts.IndexStop && sorts.NrOf > 0; ++i)
        if (sorts.hasUnit(i) && sorts.Unit(i).Name == sort)
            return i - sorts.IndexStart;
    return -1;
}

}  // namespace kr7
