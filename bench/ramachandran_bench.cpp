#include "lorvane/ramachandran_regions.h"

#include <benchmark/benchmark.h>

namespace {

// The three 140 x 140 region maps, as the Ramachandran window makes them at
// its first use.
void BM_RegionMaps(benchmark::State& state) {
    for (auto _ : state) {
        auto maps = lvx::MakeRegionMaps(lvx::kRegionMapSize);
        benchmark::DoNotOptimize(maps[0].Cells.data());
    }
}
BENCHMARK(BM_RegionMaps)->Unit(benchmark::kMillisecond);

// One (phi, psi) pair built and checked from scratch.
void BM_ClassifyPhiPsi(benchmark::State& state) {
    double phi = -180.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lvx::ClassifyPhiPsi(phi, -45.0));
        phi = phi >= 180.0 ? -180.0 : phi + 1.0;
    }
}
BENCHMARK(BM_ClassifyPhiPsi)->Unit(benchmark::kNanosecond);

} // namespace
