// The bounds-checked array against a raw vector on the calculation's typical access: a read-modify-write
// over temperature classes and months. The "ratio" counter of the Array run is its time over the raw
// vector's time, measured in the same run.
#include "core/base/array.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

constexpr int classLo = -100, classHi = 100, months = 12;

double rawPass(std::vector<float>& v, int rounds)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
        for (int c = classLo; c <= classHi; ++c)
            for (int m = 0; m <= months; ++m)
                v[static_cast<std::size_t>(c - classLo) * (months + 1) + m] += 0.5f * static_cast<float>(m);
    benchmark::DoNotOptimize(v.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double arrayPass(kr7::Array<float, 2>& a, int rounds)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < rounds; ++r)
        for (int c = classLo; c <= classHi; ++c)
            for (int m = 0; m <= months; ++m)
                a(c, m) += 0.5f * static_cast<float>(m);
    benchmark::DoNotOptimize(a.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_RawVector(benchmark::State& state)
{
    std::vector<float> v(static_cast<std::size_t>(classHi - classLo + 1) * (months + 1));
    for (auto _ : state)
        rawPass(v, 1);
}
BENCHMARK(BM_RawVector);

void BM_Array(benchmark::State& state)
{
    kr7::Array<float, 2> a({classLo, classHi}, {0, months});
    std::vector<float> v(a.size());
    double arrayTime = 0, rawTime = 0;
    for (auto _ : state) {
        arrayTime += arrayPass(a, 1);
        state.PauseTiming();
        rawTime += rawPass(v, 1);
        state.ResumeTiming();
    }
    state.counters["ratio"] = rawTime > 0 ? arrayTime / rawTime : 0;
}
BENCHMARK(BM_Array);

}  // namespace
