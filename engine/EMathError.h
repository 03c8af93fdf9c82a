#pragma once
// The engine's arithmetic: every operation that can leave the real numbers is checked, so that a
// fault stops the routine at once instead of letting NaN or infinity into a result or a loop.
#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <string>

class EMathError : public std::runtime_error {
public:
    explicit EMathError(const std::string& what) : std::runtime_error(what) {}
};

namespace mathchk {

[[noreturn]] inline void fault(const char* op) { throw EMathError(std::string("Invalid floating point operation: ") + op); }

inline long double finite(long double x, const char* op = "overflow")
{
    if (!std::isfinite(x))
        fault(op);
    return x;
}

// Lengths, inductances, capacitances, frequencies, permeabilities, turns and resistances are never
// negative, and results are kept as doubles: a value outside that range means the formula was
// taken outside its domain, and the calculation has failed.
inline long double physical(long double x)
{
    if (!(x >= 0.0L && x <= DBL_MAX))
        fault("result outside the physical range");
    return x;
}

inline long double div(long double a, long double b)
{
    if (b == 0.0L || std::isnan(a) || std::isnan(b))
        fault("division by zero");
    return finite(a / b, "overflow in division");
}

inline long double ln(long double x)
{
    if (!(x > 0.0L) || std::isinf(x))
        fault("logarithm of a non-positive number");
    return std::log(x);
}

inline long double sqrt(long double x)
{
    if (!(x >= 0.0L) || std::isinf(x))
        fault("square root of a negative number");
    return std::sqrt(x);
}

inline long double exp(long double x) { return finite(std::exp(finite(x)), "overflow in exp"); }

// x^y for x > 0 as exp(y ln x); integral powers of any base go through ipow.
inline long double pow(long double x, long double y) { return exp(y * ln(x)); }

inline long double ipow(long double x, int n)
{
    long double r = 1.0L;
    const bool neg = n < 0;
    for (int i = 0; i < (neg ? -n : n); ++i)
        r = finite(r * x);
    return neg ? div(1.0L, r) : r;
}

} // namespace mathchk
