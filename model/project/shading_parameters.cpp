#include "model/project/shading_parameters.h"

#include "core/base/errors.h"

namespace kr7 {

ShadeSet ShadeSetOf(const ShadingArrays& a, int f)
{
    return ShadeSet{a.onTemp(f, 0), a.onTemp(f, 1), {a.factorDir(f, 0), a.factorDir(f, 1), a.factorDiff(f, 0), a.factorDiff(f, 1)}};
}

bool StoreShadeSet(const ShadingArrays& a, int f, const ShadeSet& s)
{
    bool changed = false;
    auto put = [&changed](float& target, float value) {
        if (target != value) {
            target = value;
            changed = true;
        }
    };
    put(a.onTemp(f, 0), s.start);
    put(a.onTemp(f, 1), s.stop);
    put(a.factorDir(f, 0), s.factors[0]);
    put(a.factorDir(f, 1), s.factors[1]);
    put(a.factorDiff(f, 0), s.factors[2]);
    put(a.factorDiff(f, 1), s.factors[3]);
    return changed;
}

std::array<float, 4> StandardShadeFactors(int option, int group)
{
    if (group < 1 || group > 4 || option < 0 || option > 4)
        throw SubscriptError(QStringLiteral("StandardShadeFactors"));
    // Direct cold, direct warm, diffuse cold, diffuse warm; groups south, east, west, north.
    static constexpr float fixedHomogeneous[4][4] = {
        {1, 0.61f, 0.69f, 0.61f}, {1, 0.32f, 0.69f, 0.55f}, {1, 0.32f, 0.69f, 0.55f}, {1, 0.79f, 0.69f, 0.65f}};
    static constexpr float fixedSparse[4][4] = {
        {1, 0.61f, 0.77f, 0.67f}, {1, 0.51f, 0.77f, 0.67f}, {1, 0.51f, 0.77f, 0.67f}, {1, 0.79f, 0.77f, 0.77f}};
    static constexpr float awning[4][4] = {
        {1, 0.39f, 1, 0.46f}, {1, 0.88f, 1, 0.56f}, {1, 0.89f, 1, 0.56f}, {1, 0.5f, 1, 0.5f}};
    const int g = group - 1;
    switch (option) {
    case 0:
        return {1, 1, 1, 1};
    case 1:
        return {0.5f, 0.5f, 0.5f, 0.5f};
    case 2:
        return {fixedHomogeneous[g][0], fixedHomogeneous[g][1], fixedHomogeneous[g][2], fixedHomogeneous[g][3]};
    case 3:
        return {fixedSparse[g][0], fixedSparse[g][1], fixedSparse[g][2], fixedSparse[g][3]};
    default:
        return {awning[g][0], awning[g][1], awning[g][2], awning[g][3]};
    }
}

bool StandardShadeNeedsClimate(int option)
{
    return option >= 1 && option <= 3;
}

bool ApplyStandardShading(const ShadingArrays& a, int option, int group, float p20, float p80)
{
    if (option == ShadeOptionOwn)
        return true;
    if (StandardShadeNeedsClimate(option) && (p20 == ShadeClimateUnset || p80 == ShadeClimateUnset))
        return false;
    ShadeSet s;
    s.factors = StandardShadeFactors(option, group);
    if (option == ShadeOptionNone) {
        s.start = 0;
        s.stop = 10;
    } else if (option == 4) {
        s.start = 15;
        s.stop = 17;
    } else {
        s.start = p20;
        s.stop = p80;
    }
    StoreShadeSet(a, group, s);
    return true;
}

std::vector<std::pair<int, float>> ShadeFactorsOutOfRange(const ShadeSet& set)
{
    std::vector<std::pair<int, float>> out;
    for (int i = 0; i < 4; ++i)
        if (set.factors[std::size_t(i)] > 1 || !(set.factors[std::size_t(i)] >= 0))
            out.emplace_back(i, set.factors[std::size_t(i)]);
    return out;
}

}  // namespace kr7
