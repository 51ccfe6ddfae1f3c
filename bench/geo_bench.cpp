#include <benchmark/benchmark.h>

#include "core/map/numeric.h"

static void BM_IntSqrt(benchmark::State& state) {
    mv::u32 n = 12345;
    for (auto _ : state) benchmark::DoNotOptimize(mv::IntSqrt(n++));
}
BENCHMARK(BM_IntSqrt);
