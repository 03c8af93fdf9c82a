#include "plugins/toroid_gauge/_calculate.h"

#include <cmath>
#include <limits>

namespace {

long double Divide(long double a, long double b)
{
    if (b == 0.0L)
        throw ERingError("division by zero");
    const long double q = a / b;
    if (!std::isfinite(q))
        throw ERingError("overflow");
    return q;
}

} // namespace

int32_t CalcRingPermeability(long double L, long double N, long double h, long double D2, long double D1)
{
    const long double ratio = Divide(D1, D2);
    long double m;
    if (ratio >= 1.75L)
        m = Divide(L * 10000.0L, std::log(ratio) * h * 2.0L * N * N);
    else
        m = Divide(L * 10000.0L * (D1 + D2), h * 4.0L * N * N * (D1 - D2));
    const long double up = std::ceil(m);
    if (!(up >= std::numeric_limits<int32_t>::min() && up <= std::numeric_limits<int32_t>::max()))
        throw ERingError("permeability out of range");
    return static_cast<int32_t>(up);
}

long double RingInductanceFactor(long double L, long double N)
{
    return Divide(L * 1000.0L, N * N);
}
