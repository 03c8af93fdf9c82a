#include "engine/EMathError.h"
#include "engine/_calculate.h"
#include "engine/_const.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// Column of WireTable holding the enamel a wire without insulation is given (insulation type 2).
constexpr int FitInsulationColumn = 2;

// Relative tolerance of a winding thickness against a whole number of layers: far above the
// rounding of a decimal fraction, far below any thickness a winding can tell.
constexpr long double ThicknessSlack = 1e-12L;

// The mutual inductances one calculation may still compute. A counting limit computes none: it
// walks a calculation whose turns do not depend on its inductance, so that one beyond the
// limit is refused before any work.
class MutualLimit {
public:
    explicit MutualLimit(bool countOnly = false) : countOnly_(countOnly) {}

    void Spend(long long mutuals)
    {
        if (mutuals > left_)
            throw EWindingTooLarge();
        left_ -= mutuals;
    }
    bool CountOnly() const { return countOnly_; }

private:
    long long left_ = MultilayerMaxMutuals;
    bool countOnly_;
};

// A thickness typed as shown (a number of layers times k, say from the tab "Coil") can lie a unit
// in the last place above that product as the engine forms it; it still names that layer, not the
// next.
bool Beyond(long double t, long double layers, long double k) { return t > layers * k * (1.0L + ThicknessSlack); }

// Runs wind(limit) first with a counting limit, then for real.
template <class Wind>
void WindPlanned(Wind wind)
{
    MutualLimit plan(true);
    wind(plan);
    MutualLimit limit;
    wind(limit);
}

// Twice the mutual inductance in µH of coaxial rings of radii r1 and r2 (cm) whose distance in the
// axial plane is sqrt(z² + (r1 − r2)²) − shorten: LoopMutualInductance without its cancellation.
// (2/k − k)·K − (2/k)·E = (2K/k)·Σ 2^(n−1)·c_n² over the arithmetic-geometric mean of 1 and
// k' = sqrt(1 − k²), with k' taken from the geometry and c_1 = k²/(2(1 + k')), c_(n+1) =
// c_n²/(4·a_(n+1)), so nothing is subtracted and the mean may run in double: each term is within
// a few parts in 10^16, where the plain formula loses up to 10^-13 on distant turns.
class RingPair {
public:
    RingPair() = default;
    RingPair(long double r1, long double r2)
        : difference2_((r1 - r2) * (r1 - r2)), sum2_((r1 + r2) * (r1 + r2)), product4_(4.0L * r1 * r2)
    {
    }

    long double TwiceMutual(long double shorten, long double z) const
    {
        const long double rho = mathchk::sqrt(z * z + difference2_) - shorten;
        const long double far2 = rho * rho + sum2_;
        const double kc = static_cast<double>(mathchk::sqrt(mathchk::div(rho * rho + difference2_, far2)));
        if (!(kc > 0.0))
            mathchk::fault("elliptic integral of modulus k >= 1");
        double a = 1.0, b = kc;
        double c = static_cast<double>(product4_ / far2) / (2.0 * (1.0 + kc));
        double s = 0.0, w = 1.0;
        for (;;) {
            s += w * c * c;
            const double a1 = (a + b) / 2.0;
            b = std::sqrt(a * b);
            a = a1;
            // The terms shrink quadratically: once one is below 1e-20 of the sum, so is the rest
            // (a NaN leaves too, and fails below).
            if (!(w * c * c > s * 1e-20))
                break;
            c = c * c / (2.0 * (a + b));
            w *= 2.0;
        }
        // sqrt(r1·r2)/k = sqrt(far2)/2 and K = π/(2a).
        return mathchk::finite(2.0L * 4.0L * Pi * 1e-3L * std::sqrt(far2) * (Pi / (2.0L * a)) * s);
    }

private:
    long double difference2_ = 0, sum2_ = 0, product4_ = 0;
};

// A multilayer winding that grows one turn at a time. Turn n (from 0) lies in layer n / q at
// position n % q; every layer starts at the same end. Lengths are kept in centimetres, the unit
// of LoopMutualInductance.
//
// A pair's mutual inductance depends only on the two layers and on how many positions apart the
// turns are, and every layer below the one being wound is full. So when a layer starts, S(d),
// twice the mutual inductance with all lower-layer turns d positions away, is computed once for
// every d; a turn at position i then sees S(0) + Σ S(1..i) + Σ S(1..q-1-i) below it, read from
// prefix sums. Turns of its own layer add one new term per turn. N turns in J layers cost about
// N·J/2 mutual inductances and O(N) additions, all of them in long double.
class Winding {
public:
    // D former diameter, l winding length, c bare and k outer wire diameter, all in mm.
    Winding(MutualLimit& limit, long double D, long double l, long double c, long double k) : limit_(limit)
    {
        mathchk::finite(D, "former diameter");
        mathchk::finite(l, "winding length");
        mathchk::finite(c, "wire diameter");
        mathchk::finite(k, "wire spacing");
        if (D < 0.0L)
            mathchk::fault("negative former diameter");
        if (!(c > 0.0L))
            mathchk::fault("non-positive wire diameter");
        if (k < 0.0L)
            mathchk::fault("negative wire spacing");
        c_ = c / 10.0L;
        k_ = k / 10.0L;
        qReal_ = std::trunc(mathchk::div(l / 10.0L, k_));
        // Fewer than one turn per layer leaves the position arithmetic dividing by zero.
        if (!(qReal_ >= 1.0L))
            mathchk::fault("division by zero");
        // Every turn costs at least one mutual inductance, so a layer longer than the limit is
        // never left and this bound changes no position.
        constexpr long long longest = MultilayerMaxMutuals + 1;
        q_ = qReal_ > static_cast<long double>(longest) ? static_cast<int>(longest) : static_cast<int>(qReal_);
        r0_ = (D / 10.0L + k_) / 2.0L;
        g_ = c_ / 2.0L * std::exp(-0.25L);
    }

    void AddTurn()
    {
        const int lm = turns_ / q_;
        const int im = turns_ % q_;
        const bool sum = !limit_.CountOnly();
        if (im == 0) {
            limit_.Spend(static_cast<long long>(lm) * q_ + 1);
            radius_ = Radius(lm);
            if (sum)
                StartLayer(lm);
        } else {
            limit_.Spend(1);
            if (sum)
                same_ += ownLayer_.TwiceMutual(g_, static_cast<long double>(im) * k_);
        }
        if (sum) {
            const long double lower = lm == 0 ? 0.0L : lowerAt0_ + lowerPrefix_[im] + lowerPrefix_[q_ - 1 - im];
            L_ = L_ + self_ + (lower + same_);
        }
        length_ += 2.0L * Pi * radius_;
        layer_ = lm;
        ++turns_;
    }

    // Winds on to the last turn of the layer being wound.
    void FillLayer()
    {
        while (turns_ % q_ != 0)
            AddTurn();
    }

    long double Inductance() const { return L_; }
    int Turns() const { return turns_; }
    int TurnsPerLayer() const { return q_; }
    int Layer() const { return layer_; }
    long double WireLengthMetres() const { return length_ / 100.0L; }
    // Direct-current resistance of the wire so far, copper's 0.0175 ohm·mm²/m whatever the
    // material chosen.
    long double Resistance() const { return ResistanceOf(c_); }
    // The same of a wire of bare diameter c mm: the turns lie alike whatever the wire.
    long double ResistanceWith(long double c) const { return ResistanceOf(c / 10.0L); }

private:
    long double ResistanceOf(long double cCm) const { return 0.0175L * length_ * 1e-4L * mathchk::div(4.0L, Pi * cCm * cCm); }

    long double Radius(int layer) const { return static_cast<long double>(layer) * k_ + r0_; }

    void StartLayer(int lm)
    {
        ownLayer_ = RingPair(radius_, radius_);
        self_ = ownLayer_.TwiceMutual(0.0L, g_) / 2.0L;
        same_ = 0.0L;
        if (lm == 0)
            return;
        // S(d) summed layer by layer, then turned in place into lowerPrefix_[d] = S(1) + ... + S(d):
        // sums of positive terms, no subtraction.
        lowerPrefix_.assign(static_cast<size_t>(q_), 0.0L);
        for (int lj = 0; lj < lm; ++lj) {
            const RingPair pair(Radius(lj), radius_);
            for (int d = 0; d < q_; ++d)
                lowerPrefix_[static_cast<size_t>(d)] += pair.TwiceMutual(g_, static_cast<long double>(d) * k_);
        }
        lowerAt0_ = lowerPrefix_[0];
        lowerPrefix_[0] = 0.0L;
        for (size_t d = 1; d < lowerPrefix_.size(); ++d)
            lowerPrefix_[d] += lowerPrefix_[d - 1];
    }

    MutualLimit& limit_;
    long double c_ = 0, k_ = 0, r0_ = 0, g_ = 0, qReal_ = 0;
    int q_ = 1;
    long double L_ = 0, length_ = 0;
    int turns_ = 0, layer_ = 0;
    long double radius_ = 0, self_ = 0, same_ = 0, lowerAt0_ = 0;
    RingPair ownLayer_;
    std::vector<long double> lowerPrefix_;
};

} // namespace

void MultilayerTurns(TCoil1Result& R, long double D, long double l, long double c, long double k,
    long double Lt)
{
    mathchk::finite(Lt, "wanted inductance");
    mathchk::finite(c, "wire diameter");
    const WireSize wire = MultilayerTableWire(c, k);
    MutualLimit limit;
    Winding coil(limit, D, l, wire.bare, wire.outer);
    do
        coil.AddTurn();
    while (coil.Inductance() < Lt);
    R.w = coil.Turns();
    R.sec = coil.Layer() + 1;
    R.thd = RoundResult(coil.WireLengthMetres());
    R.fourth = RoundResult(coil.Resistance());
}

WireSize MultilayerTableWire(long double c, long double k)
{
    // A real insulated diameter is wound as typed. Bare wire touching would short every turn,
    // so any other k means no insulation was given.
    if (k > c)
        return {c, k};
    // The table's thickest wire not thicker than c, with that row's type-2 outer diameter.
    // Outside the table (below its first or from its last row on) the wire is taken as given.
    int above = 0;
    while (above < WireTableRows && !(WireTable[above][0] > c))
        ++above;
    if (above > 0 && above < WireTableRows)
        return {WireTable[above - 1][0], WireTable[above - 1][FitInsulationColumn]};
    return {c, k};
}

void MultilayerInductance(TCoil1Result& R, long double D, long double l, long double c,
    long double k, long double t)
{
    mathchk::finite(c, "wire diameter");
    mathchk::finite(t, "winding thickness");
    if (!(t > 0.0L))
        mathchk::fault("non-positive winding thickness");
    const WireSize wire = MultilayerTableWire(c, k);
    c = wire.bare;
    k = wire.outer;

    WindPlanned([&](MutualLimit& limit) {
        Winding coil(limit, D, l, c, k);
        do
            coil.AddTurn();
        while (Beyond(t, coil.Layer() + 1, k));
        // The layer that reaches t has just begun; the winding may end anywhere up to that
        // layer full.
        R.thd = coil.Turns();
        R.sec = RoundResult(coil.Inductance());
        coil.FillLayer();
        R.fourth = coil.Turns();
        R.w = RoundResult(coil.Inductance());
    });
}

void MultilayerTurnsByResistance(int wireType, TCoil1Result& R, long double D, long double l,
    long double Rmax, long double Lt)
{
    if (wireType < 0 || wireType > 4)
        mathchk::fault("unknown insulation type");
    mathchk::finite(Lt, "wanted inductance");
    mathchk::finite(Rmax, "resistance limit");
    MutualLimit limit; // shared by all the wires tried
    // Type 0 gives no insulation: the wire takes the table's enamel, as a wire without
    // insulation does on every path (MultilayerTableWire).
    const int column = wireType == 0 ? FitInsulationColumn : wireType;
    for (int row = 0; row < WireTableRows; ++row) {
        const long double c = WireTable[row][0];
        const long double k = WireTable[row][column];
        const bool last = row == WireTableRows - 1;
        Winding coil(limit, D, l, c, k);
        bool over = false;
        do {
            coil.AddTurn();
            // The resistance only grows, so once it passes the limit this wire cannot fit and
            // the rest of its winding changes nothing; the last row is wound out all the same,
            // for the fields describe it when no wire fits.
            if (!last && coil.Resistance() > Rmax) {
                over = true;
                break;
            }
        } while (coil.Inductance() < Lt);
        if (over)
            continue;
        const bool fits = Rmax >= coil.Resistance();
        R.w = fits ? coil.Turns() : 0;
        R.sec = coil.Layer() + 1;
        R.thd = RoundResult(coil.WireLengthMetres());
        R.fourth = RoundResult(c);
        R.five = RoundResult(k);
        if (fits)
            break;
    }
}

void MultilayerInductanceByResistance(TCoil1Result& R, long double D, long double l,
    long double Rmax, long double k, long double t)
{
    mathchk::finite(Rmax, "resistance limit");
    mathchk::finite(t, "winding thickness");
    mathchk::finite(k, "wire spacing");
    if (!(k > 0.0L))
        mathchk::fault("non-positive wire spacing");
    if (!(t > 0.0L))
        mathchk::fault("non-positive winding thickness");
    R = TCoil1Result{};
    // A wire is wound at the spacing k only in an insulation of the table that fits in it: bare
    // wire touching would short every turn. No insulation is thinner than its wire, and the rows
    // grow thicker, so none from a wire thicker than k on fits.
    std::vector<int> rows;
    for (int row = 0; row < WireTableRows && !Beyond(WireTable[row][0], 1, k); ++row)
        for (int column = 1; column <= 4; ++column)
            if (!Beyond(WireTable[row][column], 1, k)) {
                rows.push_back(row);
                break;
            }
    if (rows.empty())
        return;
    // The layer that reaches t. Reaching a layer beyond the limit's count takes more turns than
    // the limit has mutual inductances.
    long double layers = std::max(1.0L, std::ceil(t / (k * (1.0L + ThicknessSlack))));
    if (layers > static_cast<long double>(MultilayerMaxMutuals))
        throw EWindingTooLarge();
    while (layers > 1.0L && !Beyond(t, layers - 1.0L, k))
        layers -= 1.0L;
    while (Beyond(t, layers, k))
        layers += 1.0L;

    // Each wire's most turns within the limit, up to the thickness full; a wire whose limit ends
    // its winding below the layer of t takes no part. At one spacing every wire's turns lie
    // alike and a thicker wire's resistance is lower, so one count, without a sum, runs on from
    // wire to wire.
    MutualLimit counting(true);
    Winding probe(counting, D, l, WireTable[0][0], k);
    const long double full = layers * probe.TurnsPerLayer();
    const long double begun = full - probe.TurnsPerLayer() + 1;
    struct Wound {
        long double c, most;
    };
    std::vector<Wound> wires;
    for (const int row : rows) {
        const long double c = WireTable[row][0];
        while (probe.Turns() < full && !(probe.ResistanceWith(c) > Rmax))
            probe.AddTurn();
        const long double most = probe.ResistanceWith(c) > Rmax ? probe.Turns() - 1 : probe.Turns();
        if (most >= begun)
            wires.push_back({c, most});
    }

    WindPlanned([&](MutualLimit& limit) {
        long double lowest = 0, highest = 0;
        for (const Wound& wire : wires) {
            // Its windings of thickness t within the limit: from the layer's first turn to the most.
            Winding coil(limit, D, l, wire.c, k);
            while (coil.Turns() < begun)
                coil.AddTurn();
            if (&wire == &wires.front() || coil.Inductance() < lowest) {
                lowest = coil.Inductance();
                R.thd = wire.c;
            }
            while (coil.Turns() < wire.most)
                coil.AddTurn();
            if (&wire == &wires.front() || coil.Inductance() > highest) {
                highest = coil.Inductance();
                R.fourth = wire.c;
            }
        }
        R.sec = RoundResult(lowest);
        R.w = RoundResult(highest);
    });
}
