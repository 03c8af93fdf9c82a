#pragma once
// Real power of the ferrite calculation: Base^Exponent for every sign of the base where a real
// result exists; no real result (or an infinite one) raises EMathError.

long double RealPower(long double Base, long double Exponent);
