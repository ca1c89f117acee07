// The standard-fuel pick of the energy supply editor without its window: the listed library fuels
// with the fuel each row stands for, the summary line of a fuel, the unit captions that follow the
// sort, and the row of a sort in the sort box.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kr7 {

class PrimEnergyData;
class Texts;

struct FuelPickList {
    QStringList names;
    // The library fuel number of each row; -1 for the row that stands for no fuel ("NoData").
    std::vector<int> fuelOf;
    // The library fuel of `row`, -1 when the row is none of the listed fuels.
    int fuelAt(int row) const
    {
        return row >= 0 && row < static_cast<int>(fuelOf.size()) ? fuelOf[std::size_t(row)] : -1;
    }
};

// The fuels whose list level is at most 1, or every fuel with `showAll`, in library order; the single
// row "NoData" when the library has no fuels. Each row keeps the number of the fuel it lists, so a
// shortened list still picks the fuel that is shown.
FuelPickList FuelPickListOf(const PrimEnergyData& library, bool showAll);

// The summary of library fuel `fuel`: name, short name, sort, energy content and price.
QString FuelHelpLine(const PrimEnergyData& library, int fuel, const Texts& texts, const QString& currency);

// The sort's name of library fuel `fuel` (empty when the library has no such sort).
QString FuelSortName(const PrimEnergyData& library, int fuel);

struct SortCaptions {
    QString energy;  // beside the energy content
    QString price;   // beside the price
};
// The unit captions for the sort box text `sort` and the short name: the energy content in kWh per
// sort and short name, the price in the currency per the same (per kWh alone for the sort "kWh").
SortCaptions SortCaptionsOf(const QString& sort, const QString& shortName, const Texts& texts,
                            const QString& currency);

// The sort box row of the sort named `sort` (rows are the library's sorts from the first), -1 when
// no sort has that name.
int SortRowOf(const PrimEnergyData& library, const QString& sort);

}  // namespace kr7
