#include "lorvane/parse.h"

#include <benchmark/benchmark.h>

static void BM_ReadCoordinate(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(lvx::ReadCoordinate(" -12.788"));
    }
}
BENCHMARK(BM_ReadCoordinate);
