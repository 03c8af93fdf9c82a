#pragma once
// multilayer coil routines; included by engine/_calculate.h.
//
// The winding is summed turn by turn: every turn is a circular ring, its self-inductance plus
// twice its mutual inductance with every earlier turn. Lengths in mm, inductance in µH,
// resistance in ohm; results rounded to InitMeasure.dwAccuracy where noted.
#include <stdexcept>

struct TCoil1Result;

// A winding of N turns in J layers costs about N·J/2 mutual inductances. A calculation that
// would need more than this many (about a second of work) is refused with EWindingTooLarge.
constexpr long long MultilayerMaxMutuals = 10'000'000;

// The coil can be wound, but its sum is beyond the work one calculation may take.
class EWindingTooLarge : public std::runtime_error {
public:
    EWindingTooLarge() : std::runtime_error("multilayer winding beyond the mutual inductances allowed") {}
};

// Turns of wire c (outer diameter k) on former D over winding length l that reach Lt; a wire
// without a real insulated diameter is first fitted to the wire table (MultilayerTableWire).
// w turns, sec layers, thd wire length m (rounded), fourth resistance ohm (rounded).
void MultilayerTurns(TCoil1Result& R, long double D, long double l, long double c, long double k,
    long double Lt);

struct WireSize {
    long double bare, outer; // mm
};

// The wire MultilayerTurns and MultilayerInductance wind for the bare diameter c and outer
// diameter k: c and k as given when k is above c (a real insulated diameter); otherwise (no
// insulation given) the wire table's thickest row not thicker than c, with its type-2 outer
// diameter, and c and k themselves below the table's first row and from its last on.
WireSize MultilayerTableWire(long double c, long double k);

// Inductance of a winding of thickness t; a wire without a real insulated diameter is first
// fitted to the wire table (MultilayerTableWire). The winding ends in the layer that reaches t,
// anywhere from its first turn to that layer full: thd and sec are the turns and the inductance
// µH with that layer just begun, fourth and w with it full (the inductances rounded). The turns follow from t alone, so
// a winding beyond the limit, full layer included, is refused before any of it is summed. A t
// not above 0 is no winding and fails (EMathError), as in MultilayerInductanceByResistance.
void MultilayerInductance(TCoil1Result& R, long double D, long double l, long double c,
    long double k, long double t);

// Thinnest wire of the table, insulation type wireType (1 to 4 a table column; 0, manual, gives
// no insulation and takes type 2 like any wire without it), whose winding for Lt keeps within Rmax.
// w turns or 0 when no wire fits, sec layers, thd wire length m, fourth bare diameter mm,
// five outer diameter mm (the last three rounded).
void MultilayerTurnsByResistance(int wireType, TCoil1Result& R, long double D, long double l,
    long double Rmax, long double Lt);

// Inductances of the windings of thickness t with spacing k whose resistance keeps within Rmax,
// each of a wire of the table with an insulated diameter (insulation types 1 to 4) not above k:
// every winding that ends in the layer that reaches t, from that layer's first turn to the most
// turns the limit allows or the layer full.
// sec and w are the lowest and highest of their inductances µH (rounded), thd and fourth the
// bare diameters mm of the wires that give them; all 0 when no wire reaches that layer. The
// turns of every wire follow from its resistance alone, so a calculation beyond the limit is
// refused before any winding is summed. A t not above 0 fails (EMathError).
void MultilayerInductanceByResistance(TCoil1Result& R, long double D, long double l,
    long double Rmax, long double k, long double t);
