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

// A search run over and over; its last result shows in the counters, the same for both twins.
template <class Search>
void RunSearch(benchmark::State& state, Search search)
{
    InitMeasure.dwAccuracy = 6;
    TCoil1Result R;
    for (auto _ : state) {
        search(R);
        benchmark::DoNotOptimize(R);
    }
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
    RunSearch(state, [wanted](TCoil1Result& R) { SingleLayerTurns(R, D, d, k, p, wanted); });
}
BENCHMARK_WITH_ONE_THREAD_TWIN(BM_SingleLayerTurns50, benchmark::kMillisecond);

// Coils of the "Winding length" variant: 10 µH on a former of 10 mm, 30 mm long, and 1 µH on
// 20 mm, 10 mm long.
void BM_SingleLayerWireDiameter10uH(benchmark::State& state)
{
    RunSearch(state, [](TCoil1Result& R) { SingleLayerWireDiameter(R, 10, 30, 10); });
}
BENCHMARK_WITH_ONE_THREAD_TWIN(BM_SingleLayerWireDiameter10uH, benchmark::kMillisecond);

void BM_SingleLayerWireDiameter1uH(benchmark::State& state)
{
    RunSearch(state, [](TCoil1Result& R) { SingleLayerWireDiameter(R, 20, 10, 1); });
}
BENCHMARK_WITH_ONE_THREAD_TWIN(BM_SingleLayerWireDiameter1uH, benchmark::kMillisecond);

// A hexagonal former of the same winding diameter, 2 µH.
void BM_PolygonTurns(benchmark::State& state)
{
    RunSearch(state, [](TCoil1Result& R) { PolygonTurns(6, R, D, d, k, p, 2); });
}
BENCHMARK_WITH_ONE_THREAD_TWIN(BM_PolygonTurns, benchmark::kMillisecond);

} // namespace
