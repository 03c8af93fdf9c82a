#pragma once
// Stepping searches: x runs x1, x1 + dx, x1 + 2dx, ... (every sum rounded in turn, as a plain loop
// accumulates it) until the value f(x) reaches a wanted one. Step by step that is millions of
// evaluations for a wanted value far out; but f is convex in every such search here (its largest
// value over a stretch of steps lies at one end of it), so a block of steps whose two ends fall
// short of the wanted value by more than rounding could hide cannot hold the answer, and is passed
// over by adding up its steps without evaluating f. The plain loop then goes on from where it
// would have been, and finds what it would have found.
#include "engine/EMathError.h"

#include <algorithm>
#include <cmath>

namespace stepping {

constexpr int Block = 1024;

// Advances x over whole blocks that cannot hold a step reaching Lt; returns the number of steps
// passed over. continues(last, after) tells whether the plain loop would go on past the block's
// last step (after = last + dx). A NaN Lt is never reached, so every block is passed over.
template <class F, class Continues>
long SkipStepsShortOf(long double& x, long double dx, long double Lt, F f, Continues continues)
{
    long skipped = 0;
    for (;;) {
        long double last = x;
        for (int i = 1; i < Block; ++i)
            last += dx;
        const long double after = last + dx;
        if (!continues(last, after))
            return skipped;
        long double first = 0.0L;
        long double end = 0.0L;
        try {
            first = f(x);
            end = f(last);
        } catch (const EMathError&) {
            return skipped; // the plain steps meet the fault where they would have
        }
        const long double top = std::max(first, end);
        const long double margin = 1e-9L * std::max(std::fabs(first), std::fabs(end));
        if (top + margin >= Lt)
            return skipped;
        x = after;
        skipped += Block;
    }
}

// The block skipping as a plain loop takes it: BeforeStep(x) is called before every step, and at
// the first step and every Block-th after it passes over the blocks ahead that cannot hold a step
// reaching Lt. Returns the steps passed over at this call.
template <class F, class Continues>
class Skipper {
public:
    Skipper(long double dx, long double Lt, F f, Continues continues)
        : dx_(dx), Lt_(Lt), f_(f), continues_(continues)
    {
    }

    long BeforeStep(long double& x)
    {
        if (plain_ > 0) {
            --plain_;
            return 0;
        }
        plain_ = Block - 1;
        return SkipStepsShortOf(x, dx_, Lt_, f_, continues_);
    }

private:
    long double dx_;
    long double Lt_;
    F f_;
    Continues continues_;
    int plain_ = 0; // plain steps left before the next look ahead
};

} // namespace stepping
