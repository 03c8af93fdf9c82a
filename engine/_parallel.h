#pragma once
// The engine's thread pool. A calculation spreads independent pieces of one formula over the
// machine's cores and adds their results in its own fixed order afterwards, so that every result
// is bit for bit what one thread gives.
#include <functional>

namespace parallel {

// Threads one calculation may use, the calling one included: the machine's cores, 1 on a one-core
// machine or while a OneThread lives.
int Threads();

// Runs piece(0) ... piece(count - 1) side by side and returns when all have run. The calling thread
// takes pieces too and waits only for pieces already running, so a piece may itself call ForEach,
// and any number of threads may call it at once. Every piece runs in the caller's floating-point
// environment (precision, rounding), and the status flags the pieces raise end up raised in the
// caller. An exception from a piece reaches the caller as if the pieces had run one after the
// other: the lowest throwing piece's, and no piece above it starts after it threw.
void ForEach(int count, const std::function<void(int)>& piece);

// While one lives, every calculation of the program keeps to the thread it runs on: the one-thread
// twins of the benchmarks, and the reference the pooled results are compared with.
class OneThread {
public:
    OneThread();
    ~OneThread();
    OneThread(const OneThread&) = delete;
    OneThread& operator=(const OneThread&) = delete;

private:
    bool saved_;
};

} // namespace parallel
