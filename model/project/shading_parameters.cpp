/*
 * Moves the shading values of one group between the project arrays and a ShadeSet, fills in
 * standard solar protection and tests factors for range. ApplyStandardShading stores its result
 * through StoreShadeSet, which uses the same factor order as ShadeSetOf.
 */
#include "model/project/shading_parameters.h"

#include "model/envelope/uvalue_calc.h"

namespace kr7 {

ShadeSet ShadeSetOf(const ShadingArrays& a, int f)
{
    // Both direct factors come first, then both diffuse ones; code that builds or stores a set
    // relies on this order.
    return ShadeSet{a.onTemp(f, 0), a.onTemp(f, 1), {a.factorDir(f, 0), a.factorDir(f, 1), a.factorDiff(f, 0), a.factorDiff(f, 1)}};
}

bool StoreShadeSet(const ShadingArrays& a, int f, const ShadeSet& s)
{
    bool changed = false;
    auto put = [&changed](float& target, float value) {
        // Only a differing value is written and counted, so storing a group's own numbers again
        // returns false.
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

bool StandardShadeNeedsClimate(int option)
{
    return option >= 1 && option <= 3;
}

bool ApplyStandardShading(const ShadingArrays& a, int option, int group, float p20, float p80)
{
    // False means that climate values are lacking and the arrays stay untouched; options outside 1
    // to 3 pass without them.
    if (StandardShadeNeedsClimate(option) && (p20 == ShadeClimateUnset || p80 == ShadeClimateUnset))
        return false;
    // The own solution (and any other choice) has no values of its own.
    const std::optional<envelope::StandardShade> shade = envelope::StandardSolarProtection(option, group, p20, p80);
    if (!shade)
        return true;
    StoreShadeSet(a, group,
                  ShadeSet{shade->winterLimit, shade->summerLimit,
                           {shade->winterDirect, shade->summerDirect, shade->winterDiffuse, shade->summerDiffuse}});
    return true;
}

std::vector<std::pair<int, float>> ShadeFactorsOutOfRange(const ShadeSet& set)
{
    std::vector<std::pair<int, float>> out;
    // The negated test also catches NaN, which fails every comparison. Factors 0 and 1 pass; 1.2
    // at index 2 gives the pair (2, 1.2).
    for (int i = 0; i < 4; ++i)
        if (set.factors[std::size_t(i)] > 1 || !(set.factors[std::size_t(i)] >= 0))
            out.emplace_back(i, set.factors[std::size_t(i)]);
    return out;
}

}  // namespace kr7
