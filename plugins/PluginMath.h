#pragma once
// Checked rounding shared by the plug-ins' calculations (header only, no widgets): every result
// that reaches a log line or a settings file is finite, and every integer conversion is in range.
#include "engine/EMathError.h"

#include <climits>
#include <cmath>

namespace pluginmath {

// x to n decimals, halves to even; n >= 0.
inline long double RoundTo(long double x, int n)
{
    long double scale = 1.0L;
    for (int i = 0; i < n; ++i)
        scale *= 10.0L;
    return mathchk::finite(std::nearbyint(mathchk::finite(x * scale)) / scale);
}

// The smallest integer not below x, as a 32-bit integer; a value outside that range is an error.
inline int CeilInt(long double x)
{
    const long double c = std::ceil(mathchk::finite(x));
    if (c < static_cast<long double>(INT_MIN) || c > static_cast<long double>(INT_MAX))
        mathchk::fault("integer overflow");
    return static_cast<int>(c);
}

// The nearest integer (halves to even) as a 64-bit integer; a value outside that range is an error.
inline long long RoundInt(long double x)
{
    const long double r = std::nearbyint(mathchk::finite(x));
    if (!(r >= -9.2e18L && r <= 9.2e18L))
        mathchk::fault("integer overflow");
    return static_cast<long long>(r);
}

} // namespace pluginmath
