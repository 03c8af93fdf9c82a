#include "plugins/ferrite/Mathematics.h"

#include "engine/EMathError.h"

#include <cmath>

namespace {

bool IsOddInteger(long double x) { return std::isfinite(x) && std::fabs(std::fmod(x, 2.0L)) == 1.0L; }

} // namespace

long double RealPower(long double Base, long double Exponent)
{
    if (std::isnan(Base) || std::isnan(Exponent))
        mathchk::fault("power of an undefined number");
    if (Exponent == 0.0L)
        return 1.0L;
    if (Base == 0.0L) {
        if (Exponent > 0.0L)
            return 0.0L;
        mathchk::fault("division by zero");
    }
    if (Base > 0.0L)
        return mathchk::finite(std::exp2(mathchk::finite(Exponent * std::log2(Base))), "overflow in power");
    // A negative base: an integral exponent, or an odd root, has a real result.
    const long double magnitude = RealPower(-Base, Exponent);
    if (IsOddInteger(Exponent) || IsOddInteger(1.0L / Exponent))
        return -magnitude;
    if (std::nearbyint(Exponent) == Exponent)
        return magnitude;
    mathchk::fault("power of a negative number");
}
