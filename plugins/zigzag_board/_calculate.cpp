#include "plugins/zigzag_board/_calculate.h"

#include "engine/EMathError.h"
#include "plugins/PluginMath.h"

#include <cmath>

namespace {

// x^y with 0^y = 0 for every exponent of the fit (the negative one of the trace width included).
long double FitPower(long double x, long double y)
{
    if (x == 0.0L)
        return 0.0L;
    return mathchk::pow(x, y);
}

} // namespace

void CalcMeanderInductance(int N, TMeanderResult& R, long double W, long double h, long double d, long double a)
{
    const long double n = N;
    const long double L = 0.00266L * FitPower(a, 0.0603L) * FitPower(h, 0.4429L) * FitPower(n, 0.954L)
        * FitPower(d, 0.606L) * FitPower(W, -0.173L) * 1000.0L;
    R.L = pluginmath::RoundTo(L, 3);
    R.s = pluginmath::RoundTo(2.0L * n * d + 2.0L * a, 1);
}
