#include "plugins/toroid_gauge/_calculate.h"

#include "plugins/PluginMath.h"

int32_t CalcRingPermeability(long double L, long double N, long double h, long double D2, long double D1)
{
    const long double ratio = mathchk::div(D1, D2);
    long double m;
    if (ratio >= 1.75L)
        m = mathchk::div(L * 10000.0L, std::log(ratio) * h * 2.0L * N * N);
    else
        m = mathchk::div(L * 10000.0L * (D1 + D2), h * 4.0L * N * N * (D1 - D2));
    // Diameters given the wrong way round (or a negative inductance) give a negative µ.
    return pluginmath::CeilInt(mathchk::physical(m));
}

long double RingInductanceFactor(long double L, long double N)
{
    return mathchk::physical(mathchk::div(L * 1000.0L, N * N));
}
