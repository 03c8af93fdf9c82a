/*
 * Evaluates a closed formula: a polynomial in D/l, scaled by the winding length and raised
 * slightly as the pitch grows against the circumference.
 */
#include "engine/_calculate_Cs.h"
#include "engine/EMathError.h"

#include <numbers>

long double SelfCapacitance(long double p, long double D, long double l)
{
    using mathchk::div;
    p /= 1000.0L;
    D /= 1000.0L;
    l /= 1000.0L;
    const long double x = div(p, std::numbers::pi_v<long double> * D);
    const long double r = div(D, l);
    const long double K = 0.717439L * r + 0.933048L * mathchk::pow(r, 1.5L) + 0.106L * r * r;
    return mathchk::finite(11.273502066389943L * l * div(1.0L + K, 1.0L - x * x));
}
