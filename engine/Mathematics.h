#pragma once
// Parallel LC resonance (L µH, C pF, f kHz; results rounded), the insulated-wire estimate and the
// diameter of an AWG gauge.

long double ResonanceFrequency(long double L, long double C);
long double ResonanceInductance(long double C, long double f);
long double ResonanceCapacity(long double L, long double f);
// Characteristic impedance sqrt(L/C) of the circuit, ohm, for L in µH and C in pF; not rounded.
long double CharacteristicImpedance(long double L, long double C);
// Outer diameter of an enamelled wire of bare diameter d, mm; not rounded.
long double InsulatedDiameter(long double d);
// Bare diameter of the AWG gauge, mm; not rounded.
long double AwgDiameter(int gauge);
