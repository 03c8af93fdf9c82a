// Multilayer coil routines against the plain summation they must agree with, and the real
// thin-wire windings they must answer at once.
#include "engine/_calculate.h"
#include "engine/_const.h"
#include "tests/engine/multilayer_reference.h"

#include <benchmark/benchmark.h>

namespace {

// About 3000 turns: 83 turns per layer, 37 layers.
constexpr long double TurnsD = 20, TurnsL = 20, TurnsC = 0.2L, TurnsK = 0.24L, TurnsLt = 151430;

// No wire of the table keeps within the limit, so every row is tried.
constexpr long double TableD = 20, TableL = 20, TableRmax = 0, TableLt = 10000;

using Routine = void (*)(TCoil1Result&);

void ReportTurns(benchmark::State& state, const TCoil1Result& R)
{
    state.counters["turns"] = static_cast<double>(R.w);
    state.counters["layers"] = static_cast<double>(R.sec);
}

void Coil(benchmark::State& state, Routine routine)
{
    InitMeasure.dwAccuracy = 3;
    TCoil1Result R;
    for (auto _ : state) {
        routine(R);
        benchmark::DoNotOptimize(R);
    }
    ReportTurns(state, R);
}

} // namespace

BENCHMARK_CAPTURE(Coil, Turns_3000, [](TCoil1Result& R) { MultilayerTurns(R, TurnsD, TurnsL, TurnsC, TurnsK, TurnsLt); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Coil, Turns_3000_Plain,
    [](TCoil1Result& R) { multilayer_reference::MultilayerTurns(R, TurnsD, TurnsL, TurnsC, TurnsK, TurnsLt); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Coil, TurnsByResistance_WholeTable,
    [](TCoil1Result& R) { MultilayerTurnsByResistance(2, R, TableD, TableL, TableRmax, TableLt); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Coil, TurnsByResistance_WholeTable_Plain,
    [](TCoil1Result& R) { multilayer_reference::MultilayerTurnsByResistance(2, R, TableD, TableL, TableRmax, TableLt); })
    ->Unit(benchmark::kMillisecond);

// Windings people wind (the plain summation takes from 25 s to 3 min for each).
BENCHMARK_CAPTURE(Coil, InductionPickup_2H_18537Turns, [](TCoil1Result& R) { MultilayerTurns(R, 6, 10, 0.05L, 0.062L, 2e6L); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Coil, IgnitionSecondary_5H_21386Turns, [](TCoil1Result& R) { MultilayerTurns(R, 25, 50, 0.07L, 0.08L, 5e6L); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Coil, IgnitionSecondary_10H_29753Turns, [](TCoil1Result& R) { MultilayerTurns(R, 25, 50, 0.07L, 0.08L, 1e7L); })
    ->Unit(benchmark::kMillisecond);
// The turns wound, to the last layer full, counted into w: the inductance is not a count.
BENCHMARK_CAPTURE(Coil, RelayBobbin_26082Turns, [](TCoil1Result& R) {
    MultilayerInductance(R, 10, 20, 0.05L, 0.062L, 5);
    R.w = R.fourth;
    R.sec = 0;
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Coil, TwoHenryWithin3kOhm_11028Turns, [](TCoil1Result& R) { MultilayerTurnsByResistance(2, R, 20, 20, 3000, 2e6L); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Coil, OneHenryOnOneMetre_49825Turns, [](TCoil1Result& R) { MultilayerTurns(R, 10, 1000, 0.5L, 0.55L, 1e6L); })
    ->Unit(benchmark::kMillisecond);
// A guitar pickup: 7500 turns of 0.063 mm wire, 140 to a layer, on a bobbin of about 39 mm.
BENCHMARK_CAPTURE(Coil, GuitarPickup_7500Turns, [](TCoil1Result& R) { MultilayerTurns(R, 39, 10, 0.063L, 0.071L, 2944107); })
    ->Unit(benchmark::kMillisecond);
