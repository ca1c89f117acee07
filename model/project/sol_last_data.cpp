#include "model/project/sol_last_data.h"

namespace kr7 {

Array<float, 2> SolStorageFactorsBuiltIn()
{
    Array<float, 2> f({0, 3}, {0, 5});
    for (int c = 0; c <= 3; ++c)
        for (int d = 0; d <= 5; ++d)
            f(c, d) = SolStorageBuiltIn[c];
    return f;
}

namespace {

// One value set: the percentages for latitudes 0°, 10° ... 90°, direct and diffuse radiation.
struct SolLastRow {
    std::int16_t direct[10];
    std::int16_t diffuse[10];
};

// By direction (south, east, west, north, horizontal), then season (summer, winter), then storage class
// (none, light, normal, heavy). The shares fall with the latitude where the summer's long days bring
// morning and evening sun outside the day part (east, west, north, the roof), and the storage classes
// move part of the day's heat into the evening and night as the building's mass gives it back. In
// winter the sun is up within the day part only, so the light classes keep all of it there.
constexpr SolLastRow BuiltIn[5][2][4] = {
    {
        {
            {{ 97,  97,  97,  97,  96,  96,  95,  95,  94,  93}, { 97,  97,  97,  97,  96,  96,  95,  95,  94,  93}},  // south, summer, none
            {{ 97,  97,  97,  97,  96,  96,  95,  95,  94,  93}, { 97,  97,  97,  97,  96,  96,  95,  95,  94,  93}},  // south, summer, light
            {{ 88,  87,  87,  87,  87,  86,  86,  86,  85,  85}, { 75,  74,  73,  72,  70,  68,  65,  58,  49,  40}},  // south, summer, normal
            {{ 64,  63,  63,  62,  62,  61,  63,  62,  61,  60}, { 64,  63,  63,  62,  62,  61,  57,  52,  45,  38}},  // south, summer, heavy
        },
        {
            {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // south, winter, none
            {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // south, winter, light
            {{ 85,  86,  87,  88,  89,  93, 100, 100, 100, 100}, { 85,  86,  87,  88,  89,  93, 100, 100, 100, 100}},  // south, winter, normal
            {{ 68,  69,  70,  71,  72,  76,  85,  95, 100, 100}, { 68,  69,  70,  71,  72,  76,  85,  95, 100, 100}},  // south, winter, heavy
        },
    },
    {
        {
            {{ 76,  73,  70,  66,  62,  57,  50,  42,  33,  24}, { 76,  73,  70,  66,  62,  57,  50,  42,  33,  24}},  // east, summer, none
            {{ 90,  89,  88,  86,  83,  80,  75,  67,  58,  49}, { 90,  89,  88,  86,  83,  80,  75,  67,  58,  49}},  // east, summer, light
            {{ 84,  83,  83,  81,  79,  77,  73,  66,  59,  52}, { 84,  83,  83,  81,  79,  77,  73,  66,  59,  52}},  // east, summer, normal
            {{ 78,  77,  77,  76,  75,  73,  70,  65,  60,  55}, { 78,  77,  77,  76,  75,  73,  70,  65,  60,  55}},  // east, summer, heavy
        },
        {
            {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // east, winter, none
            {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // east, winter, light
            {{ 84,  83,  83,  81,  79,  77,  73,  66,  59,  52}, { 84,  83,  83,  81,  79,  83, 100, 100, 100, 100}},  // east, winter, normal
            {{ 78,  77,  77,  76,  75,  73,  70,  65,  60,  55}, { 78,  77,  77,  76,  75,  73, 100, 100, 100, 100}},  // east, winter, heavy
        },
    },
    {
        {
            {{100,  99,  98,  96,  94,  89,  83,  72,  61,  49}, {100,  99,  98,  96,  94,  89,  83,  72,  61,  49}},  // west, summer, none
            {{ 77,  76,  74,  71,  65,  54,  49,  42,  34,  26}, { 77,  76,  74,  71,  65,  54,  49,  42,  34,  26}},  // west, summer, light
            {{ 57,  56,  54,  52,  49,  46,  41,  35,  29,  22}, { 57,  56,  54,  52,  49,  46,  41,  35,  29,  22}},  // west, summer, normal
            {{ 46,  45,  44,  42,  40,  37,  33,  28,  23,  17}, { 46,  45,  44,  42,  40,  37,  33,  28,  23,  17}},  // west, summer, heavy
        },
        {
            {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // west, winter, none
            {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // west, winter, light
            {{ 57,  56,  54,  52,  49,  46,  41,  35,  29,  22}, { 75,  76,  77,  78,  79,  83, 100, 100, 100, 100}},  // west, winter, normal
            {{ 46,  45,  44,  42,  40,  37,  33,  28,  23,  17}, { 65,  66,  66,  67,  68,  68, 100, 100, 100, 100}},  // west, winter, heavy
        },
    },
    {
        {
            {{  0,   0,   0,   0,   0,   0,   0,   0,   0,   0}, { 93,  92,  90,  88,  86,  83,  78,  67,  54,  41}},  // north, summer, none
            {{  0,   0,  25,  30,  35,  26,  17,   9,   6,   5}, { 84,  83,  82,  80,  78,  76,  72,  63,  52,  41}},  // north, summer, light
            {{  0,  11,  25,  27,  29,  24,  19,  13,  10,   9}, { 75,  74,  73,  72,  70,  68,  65,  58,  49,  40}},  // north, summer, normal
            {{  0,  21,  24,  24,  23,  22,  20,  16,  14,  13}, { 65,  64,  63,  63,  61,  60,  57,  52,  45,  38}},  // north, summer, heavy
        },
        {
            {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // north, winter, none
            {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, {100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},  // north, winter, light
            {{  0,  11,  25,  27,  29,  24,  19,  13,  10,   9}, { 75,  76,  77,  78,  79,  83, 100, 100, 100, 100}},  // north, winter, normal
            {{  0,  21,  24,  24,  23,  22,  20,  16,  14,  13}, { 65,  66,  66,  67,  68,  68, 100, 100, 100, 100}},  // north, winter, heavy
        },
    },
    {
        {
            {{ 93,  92,  90,  88,  86,  83,  78,  67,  54,  41}, { 93,  92,  90,  88,  86,  83,  78,  67,  54,  41}},  // horizontal, summer, none
            {{ 84,  83,  82,  80,  78,  76,  72,  63,  52,  41}, { 84,  83,  82,  80,  78,  76,  72,  63,  52,  41}},  // horizontal, summer, light
            {{ 75,  74,  73,  72,  70,  68,  65,  58,  49,  40}, { 75,  74,  73,  72,  70,  68,  65,  58,  49,  40}},  // horizontal, summer, normal
            {{ 65,  64,  63,  63,  61,  60,  57,  52,  45,  38}, { 65,  64,  63,  63,  61,  60,  57,  52,  45,  38}},  // horizontal, summer, heavy
        },
        {
            {{ 93,  94,  95,  97, 100, 100, 100, 100, 100, 100}, { 93,  94,  95,  97, 100, 100, 100, 100, 100, 100}},  // horizontal, winter, none
            {{ 84,  86,  87,  88,  89,  93,  96, 100, 100, 100}, { 84,  86,  87,  88,  89,  93,  96, 100, 100, 100}},  // horizontal, winter, light
            {{ 75,  76,  77,  78,  79,  83, 100, 100, 100, 100}, { 75,  76,  77,  78,  79,  83, 100, 100, 100, 100}},  // horizontal, winter, normal
            {{ 65,  66,  66,  67,  68,  68, 100, 100, 100, 100}, { 65,  66,  66,  67,  68,  68, 100, 100, 100, 100}},  // horizontal, winter, heavy
        },
    },
};

}  // namespace

void FillSolLastData(Array5<std::int16_t>& table)
{
    for (int d = 1; d <= 5; ++d)
        for (int s = 0; s <= 1; ++s)
            for (int c = 0; c <= 3; ++c) {
                const SolLastRow& row = BuiltIn[d - 1][s][c];
                for (int r = 0; r <= 9; ++r) {
                    table(1, d, s, c, r) = row.direct[r];
                    table(2, d, s, c, r) = row.diffuse[r];
                }
            }
}

bool SolLastTableIsEmpty(const Array5<std::int16_t>& table)
{
    for (int k = table.lbound(1); k <= table.ubound(1); ++k)
        for (int d = table.lbound(2); d <= table.ubound(2); ++d)
            for (int s = table.lbound(3); s <= table.ubound(3); ++s)
                for (int c = table.lbound(4); c <= table.ubound(4); ++c)
                    for (int r = table.lbound(5); r <= table.ubound(5); ++r)
                        if (table(k, d, s, c, r) != 0)
                            return false;
    return true;
}

}  // namespace kr7
