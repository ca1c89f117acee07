#include "app/windows/recent_files_memory.h"

#include "core/numbers/regional.h"
#include "core/settings/program_settings.h"

#include <cmath>
#include <limits>
#include <optional>

namespace kr7 {

namespace {

// The whole number of a numeric text, halves to even; nothing for a text that is no number.
std::optional<double> wholeOf(const QString& text, const QLocale& locale)
{
    if (!IsNumericRegional(text, locale))
        return std::nullopt;
    const double v = RegionalToDouble(text, locale);
    if (!std::isfinite(v))
        return std::nullopt;
    return std::nearbyint(v);  // the default rounding mode: halves to the even neighbour
}

}  // namespace

namespace {

// The whole number when it lies within lowest..highest and fits T; otherwise the fallback.
template <typename T>
T checkWhole(const QString& text, std::int32_t lowest, std::int32_t highest, T fallback, const QLocale& locale)
{
    const std::optional<double> v = wholeOf(text, locale);
    if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max() || *v < lowest || *v > highest)
        return fallback;
    return T(*v);
}

}  // namespace

std::int16_t INTEGERCHECK(const QString& text, std::int32_t lowest, std::int32_t highest, std::int16_t fallback,
                          const QLocale& locale)
{
    return checkWhole<std::int16_t>(text, lowest, highest, fallback, locale);
}

std::int32_t LONGCHECK(const QString& text, std::int32_t lowest, std::int32_t highest, std::int32_t fallback,
                       const QLocale& locale)
{
    return checkWhole<std::int32_t>(text, lowest, highest, fallback, locale);
}

void StoreFileMemory(ProgramSettings& s, const QStringList& rows, const QString& largestText, const QString& inUseText,
                     const QLocale& locale)
{
    if (const std::int32_t largest = LONGCHECK(largestText, 1, 14, 0, locale))
        s.setProjectFileMemoryNrMax(largest);
    if (const std::int32_t inUse = LONGCHECK(inUseText, 1, s.ProjectFileMemoryNrMax(), 0, locale))
        s.ProjectFileMemoryNrAct = inUse;
    int k = 0;
    for (const QString& row : rows) {
        if (row.isEmpty() || k >= 15)
            continue;
        s.projectFileMemoryEntry(++k) = row;
    }
    if (k < s.ProjectFileMemoryNrAct)
        s.ProjectFileMemoryNrAct = k;
}

}  // namespace kr7
