#pragma once
// A benchmark registered with its one-thread twin, <name>_OneThread: the same body with every
// calculation kept to the calling thread, so that one run shows what the engine's threads gain.
#include "engine/_parallel.h"

#include <benchmark/benchmark.h>

#define BENCHMARK_WITH_ONE_THREAD_TWIN(name, unit)                                                 \
    BENCHMARK(name)->Unit(unit);                                                                   \
    void name##_OneThread(benchmark::State& state)                                                 \
    {                                                                                              \
        const parallel::OneThread oneThread;                                                       \
        name(state);                                                                               \
    }                                                                                              \
    BENCHMARK(name##_OneThread)->Unit(unit)
