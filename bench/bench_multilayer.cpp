// Multilayer coil routines against the plain summation they must agree with.
#include "engine/_calculate.h"
#include "engine/_const.h"
#include "tests/engine/multilayer_reference.h"

#include <benchmark/benchmark.h>

namespace {

// About 3000 turns: 83 turns per layer, 37 layers.
constexpr long double TurnsD = 20, TurnsL = 20, TurnsC = 0.2L, TurnsK = 0.24L, TurnsLt = 151430;

// No wire of the table keeps within the limit, so every row is tried.
constexpr long double TableD = 20, TableL = 20, TableRmax = 0, TableLt = 10000;

void ReportTurns(benchmark::State& state, const TCoil1Result& R)
{
    state.counters["turns"] = static_cast<double>(R.w);
    state.counters["layers"] = static_cast<double>(R.sec);
}

void BM_MultilayerTurns_3000(benchmark::State& state)
{
    InitMeasure.dwAccuracy = 3;
    TCoil1Result R;
    for (auto _ : state) {
        MultilayerTurns(R, TurnsD, TurnsL, TurnsC, TurnsK, TurnsLt);
        benchmark::DoNotOptimize(R);
    }
    ReportTurns(state, R);
}

void BM_MultilayerTurns_3000_Plain(benchmark::State& state)
{
    InitMeasure.dwAccuracy = 3;
    TCoil1Result R;
    for (auto _ : state) {
        multilayer_reference::MultilayerTurns(R, TurnsD, TurnsL, TurnsC, TurnsK, TurnsLt);
        benchmark::DoNotOptimize(R);
    }
    ReportTurns(state, R);
}

void BM_MultilayerTurnsByResistance_WholeTable(benchmark::State& state)
{
    InitMeasure.dwAccuracy = 3;
    TCoil1Result R;
    for (auto _ : state) {
        MultilayerTurnsByResistance(2, R, TableD, TableL, TableRmax, TableLt);
        benchmark::DoNotOptimize(R);
    }
    ReportTurns(state, R);
}

void BM_MultilayerTurnsByResistance_WholeTable_Plain(benchmark::State& state)
{
    InitMeasure.dwAccuracy = 3;
    TCoil1Result R;
    for (auto _ : state) {
        multilayer_reference::MultilayerTurnsByResistance(2, R, TableD, TableL, TableRmax, TableLt);
        benchmark::DoNotOptimize(R);
    }
    ReportTurns(state, R);
}

} // namespace

BENCHMARK(BM_MultilayerTurns_3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultilayerTurns_3000_Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultilayerTurnsByResistance_WholeTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultilayerTurnsByResistance_WholeTable_Plain)->Unit(benchmark::kMillisecond);
