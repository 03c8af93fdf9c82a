#include "plugins/quad_frame/_calculate.h"

#include "engine/EMathError.h"
#include "plugins/PluginMath.h"

#include <cmath>
#include <limits>

long double RectangularLoopInductance(long double a, long double b, long double d, long double mu)
{
    using mathchk::div;
    using mathchk::ln;
    a /= 1000.0L;
    b /= 1000.0L;
    const long double r = d / 2000.0L;
    const long double g = mathchk::sqrt(a * a + b * b);
    const long double S = a * ln(div(2.0L * a * b, (a + g) * r)) + b * ln(div(2.0L * a * b, (b + g) * r))
        - 2.0L * (a + b - g) + (a + b) * mu / 4.0L;
    // A wire thicker than a side of the loop leaves the formula's domain: its answer is negative.
    return mathchk::physical(0.4L * S);
}

long double RoundUpToThousandths(long double L)
{
    const long double x = mathchk::finite(L * 1000.0L);
    // A value meant to lie on a multiple may come out a few units in the last place above it;
    // that is not a reason to move it up by a whole thousandth.
    const long double nearest = std::nearbyint(x);
    const bool onMultiple = std::fabs(x - nearest) <= 16.0L * std::numeric_limits<long double>::epsilon() * std::fabs(x);
    return pluginmath::CeilInt(onMultiple ? nearest : x) / 1000.0L;
}
