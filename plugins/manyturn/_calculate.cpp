#include "plugins/manyturn/_calculate.h"

#include "engine/EMathError.h"
#include "plugins/PluginMath.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int StepsPerTurn = 100;  // the turns advance in steps of 0.01

long double TurnsOfStep(long long k) { return static_cast<long double>(k) / StepsPerTurn; }

} // namespace

long double LoopBundleThickness(long double dw, long double N)
{
    const long double c = std::ceil(mathchk::finite(N));
    if (c < 2.0L)
        return c;
    return mathchk::finite(dw + mathchk::div(dw, std::sin(std::numbers::pi_v<long double> / c))
                           + std::nearbyint(c / 6.0L));
}

long double MultiLoopInductance(long double N, long double T, long double D)
{
    const long double Dm = D + T / 2.0L;
    const long double h = mathchk::div(T, 2.0L * Dm);
    return mathchk::finite(1e-4L * N * N * Dm * 2.0L * std::numbers::pi_v<long double>
                           * (mathchk::ln(mathchk::div(4.0L, h)) * (h * h / 2.0L + 1.0L) - 1.75L + h * h / 6.0L));
}

void CalcMultiwindingLoopTurns(TMultiLoopResult& R, long double dw, long double D, long double L)
{
    R = TMultiLoopResult{};
    if (!(L > 0.0L))
        return;
    // Within the turns c-1 < N <= c the thickness is that of c turns, so the inductance only grows
    // with N there: one evaluation at the end of each whole turn tells whether the answer lies in
    // it, and a bisection finds the first step that reaches L.
    for (long long c = 1; c <= MaxLoopTurns; ++c) {
        const long double T = LoopBundleThickness(dw, static_cast<long double>(c));
        const long long last = c * StepsPerTurn;
        if (L > MultiLoopInductance(TurnsOfStep(last), T, D))
            continue;
        long long lo = last - StepsPerTurn + 1, hi = last;  // hi reaches L
        while (lo < hi) {
            const long long mid = lo + (hi - lo) / 2;
            if (L > MultiLoopInductance(TurnsOfStep(mid), T, D))
                lo = mid + 1;
            else
                hi = mid;
        }
        // The formula stops at a bundle as thick as the loop's inner diameter.
        if (T >= D)
            return;
        R.N = mathchk::physical(pluginmath::RoundTo(TurnsOfStep(hi), 1));
        R.T = mathchk::physical(pluginmath::RoundTo(T, 2));
        return;
    }
    mathchk::fault("no number of turns reaches the inductance");
}
