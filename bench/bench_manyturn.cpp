// The multi-winding loop's turns search for the largest loops a user would ask for: thin wire on a
// small diameter for a wanted inductance of a whole henry needs thousands of turns.
#include "plugins/manyturn/_calculate.h"

#include <benchmark/benchmark.h>

namespace {

void BM_MultiwindingLoop(benchmark::State& state)
{
    const long double L = static_cast<long double>(state.range(0));
    for (auto _ : state) {
        TMultiLoopResult R;
        CalcMultiwindingLoopTurns(R, 0.05L, 10, L);
        benchmark::DoNotOptimize(R);
    }
}
BENCHMARK(BM_MultiwindingLoop)->Arg(10)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

} // namespace
