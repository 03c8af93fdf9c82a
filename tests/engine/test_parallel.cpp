#include "engine/_parallel.h"

#include <gtest/gtest.h>
#include <array>
#include <atomic>
#include <cfenv>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#endif

namespace {

// Several pieces throw; the caller sees what one thread running them in order would have met
// first, and every piece below it has run.
TEST(EnginePool, LowestThrowingPieceReachesTheCaller)
{
    for (const bool oneThread : {false, true}) {
        std::optional<parallel::OneThread> keep;
        if (oneThread)
            keep.emplace();
        std::array<std::atomic<bool>, 16> ran{};
        std::string what;
        try {
            parallel::ForEach(16, [&](int i) {
                ran[i] = true;
                if (i == 3 || i == 11 || i == 12)
                    throw std::runtime_error("piece " + std::to_string(i));
            });
        } catch (const std::runtime_error& e) {
            what = e.what();
        }
        keep.reset();
        EXPECT_EQ(what, "piece 3") << oneThread;
        for (int i = 0; i <= 3; ++i)
            EXPECT_TRUE(ran[i]) << i;
    }
}

// A piece that spreads work of its own: the pool's threads are all busy with outer pieces, and an
// inner call that waited for a pool thread would never return.
TEST(EnginePool, PiecesMayUseThePoolThemselves)
{
    std::array<std::array<int, 16>, 16> cells{};
    parallel::ForEach(16, [&](int i) {
        parallel::ForEach(16, [&](int j) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            cells[i][j] += i * 16 + j;
        });
    });
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j)
            EXPECT_EQ(cells[i][j], i * 16 + j) << i << " " << j;
}

// Status flags a piece raises on another thread are raised in the caller, as on one thread.
TEST(EnginePool, FlagsRaisedInPiecesReachTheCaller)
{
    if (parallel::Threads() == 1)
        GTEST_SKIP() << "one core: every piece runs on the caller";
    std::fenv_t saved;
    std::fegetenv(&saved);
    std::feclearexcept(FE_ALL_EXCEPT);
    const auto caller = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    parallel::ForEach(16, [&](int) {
        // Slow enough that the pool's threads take some pieces.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (std::this_thread::get_id() != caller) {
            ++elsewhere;
            std::feraiseexcept(FE_DIVBYZERO);
        }
    });
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    std::fesetenv(&saved);
    ASSERT_GT(elsewhere, 0);
    EXPECT_NE(raised & FE_DIVBYZERO, 0);
}

// Every piece rounds as the calling thread does, whatever its control word: a pool thread left at
// its own would change the last bits of what it computes.
TEST(EnginePool, PiecesRoundAsTheCallerDoes)
{
    // Quotients that no precision holds exactly, rounded up and down at 64 bits.
    const auto quotients = [] {
        std::vector<long double> q;
        for (const long double den : {3.0L, 5.0L, 7.0L, 11.0L, 13.0L}) {
            volatile long double one = 1;
            q.push_back(one / den);
        }
        return q;
    };
    const std::vector<long double> usual = quotients();
    const struct { const char* name; std::function<void()> set; } environments[] = {
        {"rounding upward", [] { std::fesetround(FE_UPWARD); }},
        {"rounding toward zero", [] { std::fesetround(FE_TOWARDZERO); }},
#if defined(__i386__) || defined(__x86_64__)
        {"x87 at double precision", [] {
             fpu_control_t cw = 0;
             _FPU_GETCW(cw);
             cw = (cw & ~_FPU_EXTENDED) | _FPU_DOUBLE;
             _FPU_SETCW(cw);
         }},
#endif
    };
    for (const auto& e : environments) {
        std::fenv_t saved;
        std::fegetenv(&saved);
        e.set();
        const std::vector<long double> callers = quotients();
        std::array<std::vector<long double>, 16> pieces;
        parallel::ForEach(16, [&](int i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            pieces[i] = quotients();
        });
        std::fesetenv(&saved);
        ASSERT_NE(callers, usual) << e.name;
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(pieces[i], callers) << e.name << ", piece " << i;
    }
}

} // namespace
