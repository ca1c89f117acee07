/*
 * Edits the list of measures in a total analysis, ranks the chosen ones by profitability, and
 * converts group costs between their stored unit and a plain amount. Measures sit in numbered
 * places from 1, so inserting or deleting shifts the later ones by deep copy and renumbers them.
 * Ranking moves no measure; it only writes place indexes. The two cost functions are inverses and
 * share one area lookup.
 */
#include "economy/total/total_order.h"

#include "model/envelope/building_values.h"
#include "model/totalanalysis/total_analys.h"

#include "core/base/errors.h"
#include "core/base/prompt.h"

#include <memory>

namespace kr7 {

void BytÅtgärd(TotalAnalysClass& a, int from, int to)
{
    // The measures themselves change places; no other table is touched.
    a.Åtgärder.swap(from, to);
}

namespace {

// A copy of measure `from` for place `to`: the analysis's own, numbered by its place.
std::unique_ptr<TotalAnalysÅtgärdClass> copyFor(TotalAnalysClass& a, int from, int to)
{
    const TotalAnalysÅtgärdClass* m = a.Åtgärder.at(from);
    // An empty source place gives a default measure, so the target is filled either way.
    auto copy = m ? std::make_unique<TotalAnalysÅtgärdClass>(*m) : std::make_unique<TotalAnalysÅtgärdClass>();
    copy->Parent = &a;
    copy->nr = static_cast<std::int16_t>(to);
    return copy;
}

}  // namespace

bool Clone(TotalAnalysClass& a, int n)
{
    // The file section keeps the measures 0..AntalÅtgärder + 1 in the table of 256: a 255th measure
    // would make a project that cannot be saved.
    if (n < 1 || n > a.AntalÅtgärder || a.AntalÅtgärder >= TotalAnalysMeasureSlots::Count - 2)
        return false;
    ++a.AntalÅtgärder;
    // Runs from the top down so each measure is copied before its place is overwritten. With 3
    // measures and n = 1, 3 goes to 4, 2 to 3 and 1 to 2, leaving the duplicate right after its
    // original.
    for (int j = a.AntalÅtgärder; j >= n + 1; --j)
        a.Åtgärder.put(j, copyFor(a, j - 1, j));
    return true;
}

void Deldata(TotalAnalysClass& a, int n)
{
    if (n < 1 || n > a.AntalÅtgärder)
        return;
    for (int j = n; j <= a.AntalÅtgärder - 1; ++j)
        a.Åtgärder.put(j, copyFor(a, j + 1, j));
    // After the shift the last place still holds a duplicate of the one below; when n is the last
    // measure, the loop does nothing and this alone deletes it.
    a.Åtgärder.release(a.AntalÅtgärder);
    --a.AntalÅtgärder;
}

void Sortera(TotalAnalysClass& a, int order)
{
    const int n = a.AntalÅtgärderValda;
    if (order == 0) {
        for (int j = 1; j <= n; ++j)
            a.PlatsIndex(j) = static_cast<std::int16_t>(j);
        return;
    }
    std::vector<bool> placed(std::size_t(n + 1), false);
    for (int j = 1; j <= n; ++j) {
        int bestK = 0;
        float best = -100000000000000.0f;
        // The strict comparison lets the lower number win a tie. Profits 5, 9, 5 give the order 2,
        // 1, 3.
        for (int k = 1; k <= n; ++k)
            if (!placed[std::size_t(k)] && a.Lönsamhet(k) > best) {
                best = a.Lönsamhet(k);
                bestK = k;
            }
        // Nothing compared above the starting bound, as with NaN; stopping keeps 0 from being used
        // as a measure number.
        if (bestK == 0)
            break;
        placed[std::size_t(bestK)] = true;
        a.PlatsIndex(j) = static_cast<std::int16_t>(bestK);
    }
}

float GroupArea(const TotalAnalysClass&, const envelope::BuildingValues& b, int kind, Prompt* prompt)
{
    float W = 0, F = 0;
    for (int d = 0; d <= 3; ++d) {
        W += b.Kr_Wall(d, 0);
        F += b.Kr_Window(d, 0);
    }
    switch (kind) {
    case 0: return 0;
    case 1: return b.Kr_Totalyta;
    case 2: return W - F;
    case 3: return W + b.Kr_Roof(0) + b.Kr_Base(0);
    case 4: return 0;  // an area of the analysis's own kind: no value of the analysis gives its share
    case 5: return F;
    case 6: return b.Kr_Roof(0);
    case 7: return b.Kr_Base(0);
    default:
        if (prompt)
            prompt->message(QStringLiteral("This is jet still tio come!"));
        return 0;
    }
}

float GruppKostnadNorm(const TotalAnalysClass& a, const envelope::BuildingValues& b, int t, int g, Prompt* prompt)
{
    const int u = a.GruppKostnadsSort(t, g);
    const float c = a.GruppKostnad(t, g);
    if (u == 0)
        return c;
    if (u == 1)
        return c * 1000;
    if (u == 2)
        return c * 1000000;
    // Sorts 0 to 2 are scale factors and have already returned, so GroupArea's own kinds 0 to 2
    // are not reached from here.
    return GroupArea(a, b, u, prompt) * c;
}

bool SetGruppKostnadNorm(TotalAnalysClass& a, const envelope::BuildingValues& b, int t, int g, float value,
                         Prompt* prompt)
{
    const int u = a.GruppKostnadsSort(t, g);
    float& c = a.GruppKostnad(t, g);
    if (u == 0)
        c = value;
    else if (u == 1)
        c = value / 1000;
    else if (u == 2)
        c = value / 1000000;
    else {
        const float area = GroupArea(a, b, u, prompt);
        // Without an area there is nothing to divide by; the stored cost stays as it was and the
        // caller gets false.
        if (area == 0)
            return false;
        c = value / area;
    }
    return true;
}

}  // namespace kr7
