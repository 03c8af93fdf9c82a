#pragma once
// The engine's thread pool. A calculation spreads independent pieces of one formula over the
// machine's cores and adds their results in its own fixed order afterwards, so that every result
// is bit for bit what one thread gives.
#include <functional>

namespace parallel {

// Threads one calculation may use, the calling one included: the machine's cores (fewer when the
// system refused some of the pool's threads), 1 on a one-core machine or while a OneThread lives
// on the calling thread.
int Threads();

// Runs piece(0) ... piece(count - 1) side by side and returns when all have run. The calling thread
// takes pieces too and waits only for pieces already running, so a piece may itself call ForEach,
// and any number of threads may call it at once. Every piece runs in the caller's floating-point
// environment (precision, rounding), and the status flags the pieces raise end up raised in the
// caller. An exception from a piece reaches the caller as if the pieces had run one after the
// other: the lowest-numbered throwing piece's, once every piece below it has run. Pieces above it
// may still run (other threads take pieces until they see the throw), and what they throw is
// dropped.
void ForEach(int count, const std::function<void(int)>& piece);

// While one lives, every calculation the thread that made it runs keeps to that thread, pieces and
// pieces of pieces included: the one-thread twins of the benchmarks, and the reference the pooled
// results are compared with. Other threads' calculations are not affected. Destroy it on the
// thread that made it.
class OneThread {
public:
    OneThread();
    ~OneThread();
    OneThread(const OneThread&) = delete;
    OneThread& operator=(const OneThread&) = delete;
};

// For tests: the pool, when it starts, fails to start its thread number `from` (0: the first) and
// any after it, as a system at its limit of processes does. Only before the pool's first use.
void RefuseThreadStarts(int from);

} // namespace parallel
