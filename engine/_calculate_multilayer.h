#pragma once
// multilayer coil routines; included by engine/_calculate.h.
//
// The winding is summed turn by turn: every turn is a circular ring, its self-inductance plus
// twice its mutual inductance with every earlier turn. Lengths in mm, inductance in µH,
// resistance in ohm; results rounded to InitMeasure.dwAccuracy where noted.
struct TCoil1Result;

// The sum grows with the square of the turns. Every routine stops before it would spend more work
// than about a quarter of a second (some 20 000 turns of a wide winding, 2 000 of one turn per
// layer, and never more than this many): a Coil-tab routine then reports no winding (w = 0),
// an Inductance-tab routine fails (EMathError).
constexpr int MultilayerMaxTurns = 100000;

// Turns of wire c (outer diameter k) on former D over winding length l that reach Lt.
// w turns (0 when more than the work allows), sec layers, thd wire length m (rounded), fourth
// resistance ohm (rounded).
void MultilayerTurns(TCoil1Result& R, long double D, long double l, long double c, long double k,
    long double Lt);

// Inductance of a winding of thickness t; the wire is first fitted to the wire table.
// w inductance µH, sec inductance at the layer threshold µH (both rounded), thd turns,
// fourth turns plus the turns of one layer.
void MultilayerInductance(TCoil1Result& R, long double D, long double l, long double c,
    long double k, long double t);

// Thinnest wire of the table, insulation type wireType (0 manual: bare diameter as spacing,
// 1 to 4 a table column), whose winding for Lt keeps within Rmax.
// w turns or 0 when no wire fits (or the work runs out first), sec layers, thd wire length m, fourth bare diameter mm,
// five outer diameter mm (the last three rounded).
void MultilayerTurnsByResistance(int wireType, TCoil1Result& R, long double D, long double l,
    long double Rmax, long double Lt);

// Inductance of a winding of thickness t with spacing k, wound up to the resistance Rmax with
// the thinnest wire of the table that reaches the thickness.
// w inductance µH, sec inductance at the layer threshold µH (both rounded).
void MultilayerInductanceByResistance(TCoil1Result& R, long double D, long double l,
    long double Rmax, long double k, long double t);
