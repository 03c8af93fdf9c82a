// Single-layer coil: the turns search for a wanted inductance, and the helix integral that each
// of its steps evaluates.
#include "engine/_calculate.h"
#include "engine/_calculate_one_layer.h"
#include "engine/_const.h"

#include <benchmark/benchmark.h>

namespace {

// Former 9.45 mm, wire 0.5 mm (0.55 mm insulated), pitch 1 mm: Dc = 10 mm.
constexpr long double D = 9.45L, d = 0.5L, k = 0.55L, p = 1;

void BM_SingleLayerTurns50(benchmark::State& state)
{
    InitMeasure.dwAccuracy = 6;
    const long double wanted = PitchedInductance(D, d, k, p, 50);
    TCoil1Result R;
    for (auto _ : state) {
        SingleLayerTurns(R, D, d, k, p, wanted);
        benchmark::DoNotOptimize(R);
    }
    state.counters["turns"] = static_cast<double>(R.w);
}
BENCHMARK(BM_SingleLayerTurns50)->Unit(benchmark::kMillisecond);

void BM_HelixInductance50(benchmark::State& state)
{
    long double wire = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(HelixInductance(wire, d, D + k, p, 50));
}
BENCHMARK(BM_HelixInductance50)->Unit(benchmark::kMicrosecond);

} // namespace
