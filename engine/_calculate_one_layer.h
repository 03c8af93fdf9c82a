#pragma once
// Inductance of a single-layer coil modelled as a helical filament along the wire's centre line:
// the Neumann double integral between that filament and a parallel one displaced by the
// geometric mean distance of the wire's cross-section.

// The Neumann integrand at signed arc length u: the scalar product of the two wire directions
// over their distance. theta is the turn angle between the two points (u·cos psi / a - phi0),
// z0 the axial displacement of the second filament; a2 = a².
long double HelixIntegrand(long double u, long double theta, long double sinPsi, long double cos2Psi,
                           long double a2, long double z0);

// What the helical model gives for a coil whose adjacent turns would overlap: no coil's inductance
// comes near it, so the searches take it for "very large" and the report for a coil that cannot
// be wound.
constexpr long double OverlappingTurns = 1e200L;

// Inductance, µH, of a helix of radius a, pitch angle psi and filament length len (metres, radians)
// wound of wire of diameter d (metres); OverlappingTurns when adjacent turns would overlap.
// tolerance is the relative change below which a sub-interval's Simpson refinement (at least 512
// panels) stops. The sub-intervals run side by side on the engine's threads; the result is the
// same to the bit as on one.
long double HelixIntegral(long double tolerance, long double d, long double a, long double psi, long double len);

// Inductance, µH, not rounded, of the helical model of N turns of wire d on a winding diameter D
// with pitch p (mm); wireLength receives the filament length in metres.
long double HelixInductance(long double& wireLength, long double d, long double D, long double p, long double N);
