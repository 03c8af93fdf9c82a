#include "engine/_parallel.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <exception>
#include <memory>
#include <vector>

namespace parallel {

namespace {

std::atomic<bool> oneThread{false};

int Cores()
{
    static const int cores = std::max(1, QThread::idealThreadCount());
    return cores;
}

// The calling thread works along, so the pool holds one thread fewer than the machine has cores.
// Created at the first calculation, it lasts as long as the program, and its threads never expire:
// no calculation waits for a thread to start.
QThreadPool& Pool()
{
    struct EnginePool : QThreadPool {
        EnginePool()
        {
            setExpiryTimeout(-1);
            setMaxThreadCount(Cores() - 1);
        }
    };
    static EnginePool pool;
    return pool;
}

// One ForEach call, shared with the pool's threads that help in it. A helper that starts only after
// every piece is taken finds nothing left and touches no more than this, which it keeps alive.
struct Run {
    Run(int count, const std::function<void(int)>& piece) : count(count), piece(piece), thrown(count)
    {
        std::fegetenv(&env);
    }

    const int count;
    // Only called for a piece taken, and the caller waits for every piece taken.
    const std::function<void(int)>& piece;
    std::fenv_t env;
    std::atomic<int> next{0};
    std::atomic<int> finished{0};
    std::atomic<int> lowestThrown{count};
    std::atomic<int> raised{0};
    std::vector<std::exception_ptr> thrown;
};

// Takes pieces until none is left. A helper hands the status flags its pieces raise to the caller
// before it counts them finished: the caller reads them once every piece is.
void Work(Run& run, bool helper)
{
    for (int i; (i = run.next.fetch_add(1)) < run.count;) {
        if (i < run.lowestThrown.load()) {
            try {
                run.piece(i);
            } catch (...) {
                run.thrown[i] = std::current_exception();
                int lowest = run.lowestThrown.load();
                while (i < lowest && !run.lowestThrown.compare_exchange_weak(lowest, i)) {
                }
            }
            if (helper)
                run.raised.fetch_or(std::fetestexcept(FE_ALL_EXCEPT));
        }
        if (run.finished.fetch_add(1) + 1 == run.count)
            run.finished.notify_all();
    }
}

void Help(const std::shared_ptr<Run>& run)
{
    // A pool thread keeps the control word it was started with; the pieces must round as the caller does.
    std::fenv_t own;
    std::fegetenv(&own);
    std::fesetenv(&run->env);
    std::feclearexcept(FE_ALL_EXCEPT);
    Work(*run, true);
    std::fesetenv(&own);
}

} // namespace

int Threads() { return oneThread.load() ? 1 : Cores(); }

void ForEach(int count, const std::function<void(int)>& piece)
{
    const int helpers = std::min(Threads(), count) - 1;
    if (helpers <= 0) {
        for (int i = 0; i < count; ++i)
            piece(i);
        return;
    }
    const auto run = std::make_shared<Run>(count, piece);
    for (int h = 0; h < helpers; ++h)
        Pool().start([run] { Help(run); });
    Work(*run, false);
    for (int finished; (finished = run->finished.load()) < count;)
        run->finished.wait(finished);
    if (const int raised = run->raised.load())
        std::feraiseexcept(raised);
    if (const int lowest = run->lowestThrown.load(); lowest < count)
        std::rethrow_exception(run->thrown[lowest]);
}

OneThread::OneThread() : saved_(oneThread.exchange(true)) {}

OneThread::~OneThread() { oneThread.store(saved_); }

} // namespace parallel
