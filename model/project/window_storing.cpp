#include "model/project/window_storing.h"

#include "model/project/construction_working_copy.h"

#include <algorithm>
#include <cmath>

namespace kr7 {

namespace {

bool any(const std::array<float, 4>& values, bool (*test)(float))
{
    return std::any_of(values.begin(), values.end(), test);
}

}  // namespace

bool IsWindowQuestion(WindowIssue issue)
{
    return issue == WindowIssue::SolarAboveOne || issue == WindowIssue::UAboveFive ||
           issue == WindowIssue::LowGlassShare;
}

std::vector<WindowIssue> WindowIssues(const WindowInput& input)
{
    std::vector<WindowIssue> issues;
    const auto& v = input.values;
    if (any(v[0], [](float x) { return x < 0; })) {
        issues.push_back(WindowIssue::NegativeArea);
        return issues;
    }
    if (any(v[1], [](float x) { return x > 1; }))
        issues.push_back(WindowIssue::SolarAboveOne);
    if (any(v[1], [](float x) { return x < 0; })) {
        issues.push_back(WindowIssue::NegativeSolar);
        return issues;
    }
    if (any(v[2], [](float x) { return x > 5; }))
        issues.push_back(WindowIssue::UAboveFive);
    if (any(v[2], [](float x) { return x < 0; })) {
        issues.push_back(WindowIssue::NegativeU);
        return issues;
    }
    if (any(v[3], [](float x) { return x < 10; }))
        issues.push_back(WindowIssue::LowGlassShare);
    return issues;
}

bool StoreWindows(ConstructionWorkingCopy& copy, const WindowInput& input)
{
    bool changed = false;
    for (int f = 0; f <= 3; ++f) {
        if ((input.shading[f] != 0) != (copy.Bl_AvskuggningEdit(f) != 0))
            changed = true;
        for (int row = 0; row <= 3; ++row)
            if (std::fabs(double(input.values[row][f]) - double(copy.edit.Kr_WindowEdit(f, row))) > 0.001)
                changed = true;
    }
    for (int row = 0; row <= 2; ++row) {
        const int mode = input.modes[row];
        if (mode != 1 && mode != 2 && mode != 4)
            continue;
        if (copy.Bl_WindowEdit(row) != mode)
            changed = true;
        copy.Bl_WindowEdit(row) = static_cast<std::int16_t>(mode);
    }
    for (int f = 0; f <= 3; ++f) {
        for (int row = 0; row <= 3; ++row)
            copy.edit.Kr_WindowEdit(f, row) = input.values[row][f];
        copy.Bl_AvskuggningEdit(f) = static_cast<std::int16_t>(input.shading[f] != 0 ? 1 : 0);
    }
    for (int k = 0; k <= 4; ++k)
        copy.Kr_ShadeStandardEdit(k) = input.shadeTypes[k];
    copy.Lv_InternalShadeEdit = input.internalShade;
    if (input.reflection >= 1 && input.reflection <= 3)
        copy.Kv_VstreckTypEdit = static_cast<std::int16_t>(input.reflection);
    return changed;
}

ReflectionOffer OfferedReflections(int available)
{
    ReflectionOffer offer;
    const int a = std::abs(available);
    offer.offered = {a % 10 == 1, a / 10 % 10 == 1, a / 100 % 10 == 1};
    offer.count = int(std::count(offer.offered.begin(), offer.offered.end(), true));
    return offer;
}

int ShownReflection(const ReflectionOffer& offer, int stored)
{
    if (stored >= 1 && stored <= 3 && offer.offered[stored - 1])
        return stored;
    for (int v = 1; v <= 3; ++v)
        if (offer.offered[v - 1])
            return v;
    return 1;
}

int ReflectionToStore(const ReflectionOffer& offer, int chosen, int stored)
{
    if (offer.shown() && chosen >= 1 && chosen <= 3 && offer.offered[chosen - 1])
        return chosen;
    if (offer.count == 1)
        return ShownReflection(offer, stored);
    return stored;
}

}  // namespace kr7
