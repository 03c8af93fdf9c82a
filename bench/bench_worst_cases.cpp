// The slowest inputs found for each search of the engine, realistic and extreme. Every one must
// answer (a result, "not realizable", a refusal or a fault) within about a second.
#include "bench/one_thread_twin.h"
#include "engine/EMathError.h"
#include "engine/_calculate.h"
#include "engine/_const.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

void Run(benchmark::State& state, const std::function<void(TCoil1Result&)>& routine)
{
    InitMeasure.dwAccuracy = 3;
    TCoil1Result R;
    for (auto _ : state) {
        try {
            routine(R);
        } catch (const EMathError&) {
            state.counters["fault"] = 1;
        } catch (const EWindingTooLarge&) {
            state.counters["refused"] = 1;
        }
        benchmark::DoNotOptimize(R);
    }
    state.counters["w"] = static_cast<double>(R.w);
}

#define WORST_CASE_BODY(name, ...)                                                                 \
    void name(benchmark::State& state) { Run(state, [](TCoil1Result& R) { (void)R; __VA_ARGS__; }); }
#define WORST_CASE(name, ...)                                                                      \
    WORST_CASE_BODY(name, __VA_ARGS__)                                                             \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)
// A search whose helix integrals run on the engine's threads, beside its one-thread twin.
#define THREADED_WORST_CASE(name, ...)                                                             \
    WORST_CASE_BODY(name, __VA_ARGS__)                                                             \
    BENCHMARK_WITH_ONE_THREAD_TWIN(name, benchmark::kMillisecond)

// Multilayer: the limit of mutual inductances refuses the huge windings, the Inductance tab's
// before any work; the one-per-layer winding is the largest it allows. By resistance, the
// thickness bounds every winding however large the limit, a spacing below every wire finds none,
// every wire filling 80 layers is near the most that is summed, and layers of ten million turns
// that no wire leaves are the longest count.
WORST_CASE(BM_MultilayerTurns_1e12uH, MultilayerTurns(R, 10, 10, 0.5L, 0.55L, 1e12L));
WORST_CASE(BM_MultilayerTurns_1e12uH_Wide, MultilayerTurns(R, 10, 1000, 0.5L, 0.55L, 1e12L));
WORST_CASE(BM_MultilayerTurns_1e12uH_OnePerLayer, MultilayerTurns(R, 10, 0.6L, 0.5L, 0.55L, 1e12L));
WORST_CASE(BM_MultilayerTurns_1e12uH_ThinWireOnWideFormer, MultilayerTurns(R, 100, 10, 0.05L, 0.06L, 1e12L));
WORST_CASE(BM_MultilayerTurnsByResistance_1e12uH, MultilayerTurnsByResistance(2, R, 10, 10, 1e12L, 1e12L));
WORST_CASE(BM_MultilayerInductance_Thick, MultilayerInductance(R, 10, 10, 0.5L, 0.55L, 1e12L));
WORST_CASE(BM_MultilayerInductance_LargestAllowed, MultilayerInductance(R, 10, 5, 3.0L, 3.1L, 4471 * 3.1L));
WORST_CASE(BM_MultilayerInductanceByResistance_1e12Ohm,
           MultilayerInductanceByResistance(R, 4.54L, 8.62L, 1e12L, 2.78L, 3.08L));
WORST_CASE(BM_MultilayerInductanceByResistance_TightSpacing,
           MultilayerInductanceByResistance(R, 34.66L, 1, 43.18L, 1e-12L, 28.54L));
WORST_CASE(BM_MultilayerInductanceByResistance_EveryWireFills,
           MultilayerInductanceByResistance(R, 10, 100, 1e12L, 2.5L, 80 * 2.5L));
WORST_CASE(BM_MultilayerInductanceByResistance_LongLayersNoWire,
           MultilayerInductanceByResistance(R, 10, 2.5e7L, 1386, 2.5L, 5));
// A realistic large winding: some 4 000 turns of 0.2 mm wire.
WORST_CASE(BM_MultilayerTurns_4000Turns, MultilayerTurns(R, 20, 20, 0.2L, 0.24L, 300000));

// Single-layer searches: the wire-diameter search runs a turns search per wire it tries.
THREADED_WORST_CASE(BM_SingleLayerWireDiameter_LongCoil, SingleLayerWireDiameter(R, 10, 150, 200));
THREADED_WORST_CASE(BM_SingleLayerWireDiameter_NoWireWinds, SingleLayerWireDiameter(R, 10, 1000, 1));
THREADED_WORST_CASE(BM_SingleLayerWireDiameter_Tiny, SingleLayerWireDiameter(R, 1e-12L, 5, 1e-12L));
THREADED_WORST_CASE(BM_SingleLayerTurns_1e300uH, SingleLayerTurns(R, 10, 0.5L, 0.55L, 0.55L, 1e300L));
THREADED_WORST_CASE(BM_SingleLayerTurns_1em300uH, SingleLayerTurns(R, 10, 0.5L, 0.55L, 0.55L, 1e-300L));
THREADED_WORST_CASE(BM_PolygonTurns_1em300uH, PolygonTurns(6, R, 10, 0.5L, 0.55L, 0.55L, 1e-300L));

// Stepping searches run to their limits.
WORST_CASE(BM_LoopDiameter_Unreachable, R.w = LoopDiameterForInductance(1, 1e6L));
WORST_CASE(BM_StripLength_Unreachable, R.w = StripLengthForInductance(1, 1e6L));
WORST_CASE(BM_SquareSpiralTurns_Unreachable, SquareSpiralTurns(R, 30, 10, 0.5L, 1e12L));
WORST_CASE(BM_PcbSpiralTurns_Unreachable, PcbSpiralTurns(R, 30, 10, 0.5L, 1e12L));

} // namespace
