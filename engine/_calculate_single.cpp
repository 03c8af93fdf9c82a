#include "engine/EMathError.h"
#include "engine/_calculate.h"
#include "engine/_calculate_one_layer.h"
#include "engine/_const.h"
#include "engine/_stepping.h"

#include <cmath>
#include <numbers>

using mathchk::div;

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// 2π·10^-4: µH per mm of the Rosa corrections.
constexpr long double RosaScale = 2.0L * Pi * 1e-4L;

// Shape factor of a coil twice as long as wide, which seeds every turns search.
const long double StartK = [] {
    const long double r = 2.0L;
    return std::log(1.0L + Pi / (2.0L * r))
        + 1.0L / (2.3004L + 3.437L * r + 1.763L * r * r - 0.47L / std::pow(0.755L + 1.0L / r, 1.44L));
}();

// The wire-diameter search stops narrowing below this width (mm), far finer than any wire.
constexpr long double DiameterResolution = 1e-9L;
// No wire is drawn thinner than a micrometre (mm). A search whose whole bracket lies below it
// can only end in a wire of atoms, after turns searches of up to billions of turns each.
constexpr long double ThinnestWire = 0.001L;

// Relative slack of a loop's diameter over its wire's: more than a decimal typed or shown can
// tell, so that a loop shown as wide as its wire is refused.
constexpr long double LoopWireSlack = 1e-12L;

// A loop is wound only around something: its diameter must be above its wire's, by more than
// LoopWireSlack. (Then 8·Dl/d > 8 and its inductance is positive.)
bool WiderThanItsWire(long double Dl, long double d) { return Dl > d * (1.0L + LoopWireSlack); }

long double ArcSin(long double x)
{
    if (!(std::fabs(x) <= 1.0L))
        mathchk::fault("arcsine of a number outside -1..1");
    return std::asin(x);
}

// The winding length of N turns at pitch p, as the program reports and reads it: from the outer
// edge of the first turn to that of the last, one pitch more than the turns.
long double WindingLengthOf(long double N, long double p) { return (N + 1.0L) * p; }

long double StartTurns(long double Dc, long double Lt) { return mathchk::sqrt(div(Lt, RosaScale * Dc * StartK)); }

// Helical model less Rosa's corrections for round wire; Dh is the diameter of the helix, Dr the one
// of the corrections (they differ only on a polygonal former).
long double RoundWireInductance(long double& wireLength, long double Dh, long double Dr, long double d, long double p,
                                long double N)
{
    const long double helix = HelixInductance(wireLength, d, Dh, p, N);
    return mathchk::finite(helix - RosaScale * Dr * N * (RosaCorrectionA(div(p, d)) + RosaCorrectionB(N)));
}

// Diameter of the circular coil that stands for an n-sided polygonal one of corner-to-corner
// winding diameter Dc and winding length l: a blend of the circles of equal area and of equal
// perimeter that leans to the perimeter for short coils.
long double EquivalentDiameter(long double Dc, int n, long double l)
{
    const long double sides = n;
    const long double rA = mathchk::sqrt(div((Dc / 2.0L) * (Dc / 2.0L) * (sides / 2.0L) * std::sin(div(2.0L * Pi, sides)), Pi));
    const long double rP = sides * Dc * std::sin(div(Pi, sides)) / (2.0L * Pi);
    const long double w = div(1.0L, mathchk::sqrt(div(368.0L * l, Dc) + 1.0L));
    return div(rP * rP * w + rA * rA * (2.0L - w), rA);
}

// Coils a turns search may evaluate. One evaluation integrates the helix over some 8 200 points,
// one to two milliseconds; a search takes ten to a hundred of them even for a wanted inductance
// of 1e300 µH. Only a seed that lies exponents away below the answer (a wanted inductance of
// 1e-300 µH, met in the nonsense of a third of a turn) would grow by halves for a thousand
// steps; such a search fails instead.
constexpr int TurnsSearchEvaluations = 400;

// The wire-diameter search runs one turns search per wire it tries, and all of them share these:
// a wanted length that no wire winds takes some 470, one wire found about 100 to 450.
constexpr int WireDiameterEvaluations = 480;

struct OutOfEvaluations {};

// What is left of a calculation's evaluations; spending past it throws OutOfEvaluations.
struct Evaluations {
    int left;
    void Spend()
    {
        if (left <= 0)
            throw OutOfEvaluations{};
        --left;
    }
};

// Turns for the inductance Lt from the seed N: grow by half until Lt is passed, then bisect to
// 0.1 %. inductance(N) evaluates the coil and stores its wire length.
template <class Inductance>
long double SolveTurns(long double N, long double Lt, Evaluations& work, Inductance inductance)
{
    const auto evaluate = [&](long double n) {
        work.Spend();
        return inductance(n);
    };
    long double L = evaluate(N);
    long double lo = 0.0L;
    while (Lt > L) {
        lo = N;
        N = mathchk::finite(1.5L * N);
        L = evaluate(N);
    }
    long double hi = N;
    while (std::fabs(1.0L - div(L, Lt)) > 0.001L) {
        const long double mid = (lo + hi) / 2.0L;
        // Only a jump of L(N) across Lt (turns that would overlap) keeps the bracket from
        // reaching 0.1 %: stop where it can narrow no further, at the last coil evaluated.
        if (mid == lo || mid == hi)
            break;
        N = mid;
        L = evaluate(N);
        if (Lt >= L)
            lo = N;
        else
            hi = N;
    }
    return N;
}

long double CircularTurns(long double& wireLength, long double Dc, long double d, long double p, long double Lt,
                          Evaluations& work)
{
    return SolveTurns(StartTurns(Dc, Lt), Lt, work,
                      [&](long double N) { return RoundWireInductance(wireLength, Dc, Dc, d, p, N); });
}

// A turns search on its own that runs out of evaluations has met input the model cannot solve.
template <class Search>
long double Settled(Search search)
{
    Evaluations work{TurnsSearchEvaluations};
    try {
        return search(work);
    } catch (const OutOfEvaluations&) {
        mathchk::fault("turns search does not settle");
    }
}

} // namespace

long double TurnsForInductance(long double& wireLength, long double Dc, long double d, long double p, long double Lt)
{
    return Settled([&](Evaluations& work) { return CircularTurns(wireLength, Dc, d, p, Lt, work); });
}

long double TurnsForInductancePolygon(long double& wireLength, long double Dc, long double d, long double p, int n,
                                      long double Lt)
{
    // The seed's equivalent diameter takes the winding length of the circular coil's seed.
    const long double seedLength = WindingLengthOf(StartTurns(Dc, Lt), p);
    const long double seed = StartTurns(EquivalentDiameter(Dc, n, seedLength), Lt);
    return Settled([&](Evaluations& work) {
        return SolveTurns(seed, Lt, work, [&](long double N) {
            const long double Deq = EquivalentDiameter(Dc, n, WindingLengthOf(N, p));
            return RoundWireInductance(wireLength, Deq, Dc, d, p, N);
        });
    });
}

long double LoopDiameterForInductance(long double d, long double Lt)
{
    const auto loop = [d](long double Dl) { return RosaScale * Dl * (mathchk::ln(div(8.0L * Dl, d)) - 1.75L); };
    long double Dl = 0.001L;
    long double L = 0.0L;
    stepping::Skipper skip(0.001L, Lt, loop, [](long double, long double after) { return !(after > 10000.0L); });
    do {
        skip.BeforeStep(Dl);
        L = loop(Dl);
        Dl += 0.001L;
        if (Dl > 10000.0L) {
            Dl = 0.0L;
            break;
        }
    } while (!(L >= Lt));
    return WiderThanItsWire(Dl, d) ? Dl : 0.0L;
}

long double LoopInductance(long double Dl, long double d)
{
    if (!WiderThanItsWire(Dl, d))
        mathchk::fault("loop not wider than its wire");
    return RoundResult(RosaScale * Dl * (mathchk::ln(div(8.0L * Dl, d)) - 1.75L));
}

void SingleLayerTurns(TCoil1Result& R, long double D, long double d, long double k, long double p, long double Lt)
{
    const long double Dc = D + k;
    long double wireLength = 0.0L;
    const long double N = TurnsForInductance(wireLength, Dc, d, p, Lt);
    R.w = RoundResult(N);
    R.sec = RoundResult(WindingLengthOf(N, p));
    R.thd = RoundResult(wireLength);
}

void SingleLayerWireDiameter(TCoil1Result& R, long double D, long double l, long double Lt)
{
    long double lo = 0.0L;
    long double hi = 10.0L;
    long double d = 0.0L;
    long double N = 0.0L;
    long double length = 0.0L;
    long double wireLength = 0.0L;
    // The turns search meets its inductance only to 0.1 %, so the winding length jumps a little
    // as the wire changes; on a long coil a jump can straddle the 0.1 mm window. The coil
    // evaluated nearest to the wanted length then stands for the answer.
    struct {
        long double d = 0, N = 0, wireLength = 0, miss = 0;
        bool found = false;
    } best;
    Evaluations work{WireDiameterEvaluations};
    while (std::fabs(length - l) > 0.1L) {
        if (hi - lo < DiameterResolution || hi < ThinnestWire) {
            // A bracket still at an end of 0 to 10 mm means no wire in that range winds the
            // length: not realizable. Otherwise the length lies in a jump inside it.
            if (lo == 0.0L || hi == 10.0L || !best.found)
                best = {};
            d = best.d;
            N = best.N;
            wireLength = best.wireLength;
            break;
        }
        d = (lo + hi) / 2.0L;
        const long double k = 1.07L * d;
        try {
            N = CircularTurns(wireLength, D + d, d, k, Lt, work);
        } catch (const OutOfEvaluations&) {
            // Out of evaluations before the wire was found: not realizable.
            best = {};
            d = N = wireLength = 0.0L;
            break;
        }
        length = WindingLengthOf(N, k);
        const long double miss = std::fabs(length - l);
        if (!best.found || miss < best.miss)
            best = {d, N, wireLength, miss, true};
        if (l >= length)
            lo = d;
        else
            hi = d;
    }
    R.w = RoundResult(N);
    R.sec = RoundResult(d);
    R.thd = RoundResult(wireLength);
}

void CloseWoundInductance(TCoil1Result& R, long double D, long double d, long double k, long double l)
{
    // The turns whose WindingLengthOf is l. A length of one wire or less holds no turn.
    const long double N = div(l, k) - 1.0L;
    if (!(N > 0.0L))
        mathchk::fault("winding length not above the insulated wire diameter");
    const long double Dc = D + k;
    long double wireLength = 0.0L;
    const long double L = RoundWireInductance(wireLength, Dc, Dc, d, k, N);
    R.sec = RoundResult(L);
    R.w = RoundResult(N);
    R.thd = RoundResult(wireLength);
}

long double PitchedInductance(long double D, long double d, long double k, long double p, long double N)
{
    const long double Dc = D + k;
    long double wireLength = 0.0L;
    return RoundResult(RoundWireInductance(wireLength, Dc, Dc, d, p, N));
}

void PolygonTurns(int n, TCoil1Result& R, long double D, long double d, long double k, long double p, long double Lt)
{
    const long double Dc = D + k;
    long double wireLength = 0.0L;
    const long double N = TurnsForInductancePolygon(wireLength, Dc, d, p, n, Lt);
    const long double sides = n;
    const long double psi = ArcSin(div(p, Pi * Dc));
    R.w = RoundResult(N);
    R.sec = RoundResult(WindingLengthOf(N, p));
    // The polygon's perimeter per turn, lengthened by the pitch: not the model's circular helix.
    R.thd = RoundResult(div(N * sides * Dc * std::sin(div(Pi, sides)) / 1000.0L, std::cos(psi)));
}

long double PolygonInductance(int n, long double D, long double d, long double k, long double p, long double N)
{
    const long double l = WindingLengthOf(N, p);
    const long double Dc = D + k;
    const long double Deq = EquivalentDiameter(Dc, n, l);
    long double wireLength = 0.0L;
    return RoundResult(RoundWireInductance(wireLength, Deq, Deq, d, p, N));
}
