/*
 * Maps view and project state to the kind of number table, its heading, two identification texts
 * and the row positions. The functions are free of shared state and of each other: each result
 * depends only on the arguments, and texts are looked up by number in the Texts passed in.
 */
#include "model/results/figures_refresh.h"

#include "core/base/texts.h"

namespace kr7::figures {

std::int32_t TableKind(std::int32_t G, std::int32_t D, std::int32_t PE, std::int32_t current)
{
    switch (G) {
    case 0: return 0;
    case 1:
    case 2: return D;
    // Odd choices give kind 3 and even ones kind 4, so D = 3 gives 3, D = 2 gives 4 and D = 0
    // gives 0.
    case 3: return D == 1 || D == 3 ? 3 : D == 2 || D == 4 ? 4 : 0;
    case 6: return PE != 0 ? 6 : 5;
    default: return current;
    }
}

std::pair<int, int> HeadingArguments(std::int32_t G, std::int32_t D)
{
    if (G == 1)
        return {1, 1};
    if (G == 2)
        return {2, 1};
    if (G == 3)
        return {D == 1 || D == 3 ? 1 : 2, 1};
    return {G - 2, 1};
}

QString ProjectFileText(const QString& projectFileName, const Texts& texts)
{
    return projectFileName.isEmpty() ? texts.Strings(2893) : projectFileName;
}

std::optional<QString> ProjectStateText(const StartState& s, const Texts& texts)
{
    if (s.ProjectChangeStamp != s.StartChangeStamp) {
        // Reached only when the stamps differ; if both hold 999999999999 the start-up text below
        // is used instead.
        if (s.ProjectChangeStamp == 999999999999.0)
            return texts.Strings(4357);
        // Format 'f' with no decimals writes all digits, 260504100112, where the default format
        // would give an exponent.
        return QString::number(s.ProjectChangeStamp, 'f', 0);
    }
    switch (s.StartProjectKind) {
    case 1: return texts.Strings(4351) + s.StartProjectName;
    case 2: return texts.Strings(5259);
    case 3: return texts.Strings(4352) + s.StartProjectName;
    case 4: return texts.Strings(5258);
    case 5: return texts.Strings(4353) + s.StartProjectName;
    case 6: return texts.Strings(5260);
    default: return std::nullopt;
    }
}

RowPlaces PlaceRows(bool solarCollectorEnergy, bool solarCellsInUse, bool districtCoolingEnergy)
{
    RowPlaces out;
    // Each optional row takes 300 twips (district cooling 555) in its group; without it the rows below
    // close up.
    const int s = solarCollectorEnergy ? 300 : 0;
    // The offsets chain, so each group inherits the shifts above it. With all three flags false s
    // = 0, e = -300, d = p = 795 and b = 2160, which puts row 11 at 3660, the place row 40 would
    // have.
    const int e = solarCellsInUse ? s : s - 300;
    const int d = e + 1095;
    const int p = districtCoolingEnergy ? d + 555 : d;
    const int b = p + 1365;
    out.solarCollectorRow = solarCollectorEnergy;
    out.solarCellRow = solarCellsInUse;
    out.districtCoolingRow = districtCoolingEnergy;
    out.top = {{0, 360}, {1, 660}, {2, 960}, {20, s + 960}, {3, s + 1260}, {4, s + 1560},
               {5, s + 1860}, {6, s + 2160}, {7, s + 2460}, {8, s + 2760}, {9, s + 3060}, {10, s + 3360},
               {40, s + 3660}, {11, e + 3960}, {12, e + 4260}, {13, e + 4560}, {14, e + 4860}, {15, e + 5160},
               {36, e + 5580}, {37, e + 5880}, {38, d + 5780}, {16, p + 5780}, {17, p + 6020}, {18, p + 6260},
               {19, p + 6500}, {21, b + 5780}};
    out.tableHeight = b + 5550;
    return out;
}

}  // namespace kr7::figures
