#include "engine/_parallel.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <cfenv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace parallel {

namespace {

// OneThread guards alive on this thread.
thread_local int oneThreadGuards = 0;

// The pool's thread from which starting one fails (RefuseThreadStarts); none by default.
std::atomic<int> refusedFrom{-1};

int Cores()
{
    static const int cores = std::max(1, QThread::idealThreadCount());
    return cores;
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
    // A pool thread keeps the control word it started with; the pieces must round as the caller's.
    std::fenv_t own;
    std::fegetenv(&own);
    std::fesetenv(&run->env);
    std::feclearexcept(FE_ALL_EXCEPT);
    Work(*run, true);
    std::fesetenv(&own);
}

// Waits up to half a millisecond for ready(), yielding but never asleep: the next integral's pieces
// follow within microseconds, and on a busy machine a sleeping thread may wake only milliseconds
// after it is called, longer than a whole integral takes.
template <class Ready>
bool StayAwakeFor(const Ready& ready)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(500);
    while (!ready()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// The pool's threads, one fewer than the machine has cores since the calling thread works along.
// They start with the first calculation and last as long as the program. A thread that has done
// its share stays awake a moment for the next: a search evaluates coil after coil.
class Pool {
public:
    explicit Pool(int threads)
    {
        threads_.reserve(static_cast<size_t>(threads));
        // A system at its limit of processes (containers, ulimit -u) refuses a thread: the pool
        // works with those it has, at worst none, and the calling thread takes the other pieces.
        try {
            for (int t = 0; t < threads; ++t) {
                if (t == refusedFrom.load())
                    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
                threads_.emplace_back([this] { Serve(); });
            }
        } catch (const std::exception&) {
        }
    }

    // Threads started: a calculation never asks for more helpers, whose places in the queue
    // nobody would take.
    int Helpers() const { return static_cast<int>(threads_.size()); }

    ~Pool()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_)
            t.join();
    }

    void Post(const std::shared_ptr<Run>& run, int helpers)
    {
        {
            const std::lock_guard lock(mutex_);
            for (int h = 0; h < helpers; ++h)
                waiting_.push_back(run);
            queued_ += helpers;
        }
        wake_.notify_all();
    }

private:
    void Serve()
    {
        for (;;) {
            StayAwakeFor([this] { return queued_.load(std::memory_order_relaxed) > 0; });
            std::shared_ptr<Run> run;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
                if (stopping_)
                    return;
                run = std::move(waiting_.front());
                waiting_.pop_front();
                --queued_;
            }
            Help(run);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Run>> waiting_;
    std::atomic<int> queued_{0};
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

Pool& ThePool()
{
    static Pool pool(Cores() - 1);
    return pool;
}

} // namespace

int Threads() { return oneThreadGuards > 0 ? 1 : ThePool().Helpers() + 1; }

void ForEach(int count, const std::function<void(int)>& piece)
{
    const int helpers = std::min(Threads(), count) - 1;
    if (helpers <= 0) {
        for (int i = 0; i < count; ++i)
            piece(i);
        return;
    }
    const auto run = std::make_shared<Run>(count, piece);
    ThePool().Post(run, helpers);
    Work(*run, false);
    if (!StayAwakeFor([&] { return run->finished.load() == count; }))
        for (int finished; (finished = run->finished.load()) < count;)
            run->finished.wait(finished);
    if (const int raised = run->raised.load())
        std::feraiseexcept(raised);
    if (const int lowest = run->lowestThrown.load(); lowest < count)
        std::rethrow_exception(run->thrown[lowest]);
}

OneThread::OneThread() { ++oneThreadGuards; }

OneThread::~OneThread() { --oneThreadGuards; }

void RefuseThreadStarts(int from) { refusedFrom.store(from); }

} // namespace parallel
