// Single-layer coil: the helix integral and the searches that evaluate it, each beside its
// one-thread twin.
#include "bench/one_thread_twin.h"
#include "engine/_calculate.h"
#include "engine/_calculate_one_layer.h"
#include "engine/_const.h"

#include <benchmark/benchmark.h>

namespace {

// Former 9.45 mm, wire 0.5 mm (0.55 mm insulated), pitch 1 mm: Dc = 10 mm.
constexpr long double D = 9.45L, d = 0.5L, k = 0.55L, p = 1;

void Report(benchmark::State& state, const TCoil1Result& R)
{
    state.counters["turns"] = static_cast<double>(R.w);
    state.counters["sec"] = static_cast<double>(R.sec);
}

void BM_HelixInductance50(benchmark::State& state)
{
    long double wire = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(HelixInductance(wire, d, D + k, p, 50));
}
BENCHMARK_WITH_ONE_THREAD_TWIN(BM_HelixInductance50, benchmark::kMicrosecond);

void BM_SingleLayerTurns50(benchmark::State& state)
{
    InitMeasure.dwAccuracy = 6;
    const long double wanted = PitchedInductance(D, d, k, p, 50);
    TCoil1Result R;
    for (auto _ : state) {
        SingleLayerTurns(R, D, d, k, p, wanted);
        benchmark::DoNotOptimize(R);
    }
    Report(state, R);
}
BENCHMARK_WITH_ONE_THREAD_TWIN(BM_SingleLayerTurns50, benchmark::kMillisecond);

// Coils of the "Winding length" variant: 10 µH on a former of 10 mm, 30 mm long, and 1 µH on
// 20 mm, 10 mm long.
void BM_SingleLayerWireDiameter10uH(benchmark::State& state)
{
    InitMeasure.dwAccuracy = 6;
    TCoil1Result R;
    for (auto _ : state) {
        SingleLayerWireDiameter(R, 10, 30, 10);
        benchmark::DoNotOptimize(R);
    }
    Report(state, R);
}
BENCHMARK_WITH_ONE_THREAD_TWIN(BM_SingleLayerWireDiameter10uH, benchmark::kMillisecond);

void BM_SingleLayerWireDiameter1uH(benchmark::State& state)
{
    InitMeasure.dwAccuracy = 6;
    TCoil1Result R;
    for (auto _ : state) {
        SingleLayerWireDiameter(R, 20, 10, 1);
        benchmark::DoNotOptimize(R);
    }
    Report(state, R);
}
BENCHMARK_WITH_ONE_THREAD_TWIN(BM_SingleLayerWireDiameter1uH, benchmark::kMillisecond);

// A hexagonal former of the same winding diameter, 2 µH.
void BM_PolygonTurns(benchmark::State& state)
{
    InitMeasure.dwAccuracy = 6;
    TCoil1Result R;
    for (auto _ : state) {
        PolygonTurns(6, R, D, d, k, p, 2);
        benchmark::DoNotOptimize(R);
    }
    Report(state, R);
}
BENCHMARK_WITH_ONE_THREAD_TWIN(BM_PolygonTurns, benchmark::kMillisecond);

} // namespace
