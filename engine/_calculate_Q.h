#pragma once
// Wire materials, and the quality factor and loss resistance of single-layer coils and loops.

enum material { Al = 0, Cu = 1, Ag = 2 };

struct TMaterialRow {
    long double resistivity;    // ohm·m
    long double susceptibility; // relative permeability is 1 + susceptibility
};

extern const TMaterialRow MaterialTable[3];

// Tabulated factors of the proximity-effect estimate, linearly interpolated; above the last
// abscissa a closed form takes over, below the first the first ordinate stands.
long double ConductorFactorA(long double x);
long double ConductorFactorB(long double x);
long double TurnsFactorA(long double x);
long double TurnsFactorB(long double x);
long double TurnsFactorC(long double x);
long double ShapeFactorA(long double x);
long double ShapeFactorB(long double x);
long double ShapeFactorC(long double x);

// Units: D former diameter, d bare wire diameter, p pitch, l winding length, Dl loop diameter,
// all mm; N turns; f kHz; L µH; Cs pF. Nothing here is rounded to InitMeasure.dwAccuracy.

// Extra loss of a single-layer winding from the neighbouring turns.
long double ProximityFactor(material mt, long double D, long double d, long double p, long double N, long double f);
// Resistance of a round wire at f over its direct-current resistance.
long double SkinEffectRatio(material mt, long double f, long double d);
// l is not used.
int CoilQualityFactor(material mt, long double L, long double l, long double D, long double p, long double d,
                      long double f, long double N, long double Cs);
int LoopQualityFactor(material mt, long double L, long double Dl, long double d, long double f);
