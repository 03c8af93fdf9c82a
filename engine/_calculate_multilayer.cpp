#include "engine/EMathError.h"
#include "engine/_calculate.h"
#include "engine/_const.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// Column of WireTable holding the outer diameter that the thickness fit takes (insulation type 2).
constexpr int FitInsulationColumn = 2;

// The work of one calculation, counted in additions of the inner sum; a mutual inductance (an
// arithmetic-geometric mean) costs about as much as MutualCost of them. The work of every turn
// follows from its place in the winding before it is wound, so a calculation stops before it
// would spend more than its budget: about a quarter of a second, whatever the input.
constexpr long long MutualCost = 100;
constexpr long long WorkBudget = 250'000'000;

struct Budget {
    long long left = WorkBudget;
};

// A multilayer winding that grows one turn at a time. Turn n (from 0) lies in layer n / q at
// position n % q; every layer starts at the same end. Lengths are kept in centimetres, the unit
// of LoopMutualInductance.
//
// The sum over earlier turns is what costs: N turns need N²/2 mutual inductances. But a pair's
// mutual inductance depends only on the two layers and on how many positions apart the turns
// are, so while a layer is wound each such value is computed once and then reused. The axial
// distance is always taken as (difference of positions)·k, so a reused value is the very
// number a fresh evaluation would give, and the terms are still added one by one in the order
// of the earlier turns: the sum is the same to the last bit as the plain double loop.
class Winding {
public:
    // D former diameter, l winding length, c bare and k outer wire diameter, all in mm.
    Winding(long double D, long double l, long double c, long double k)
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
        // A layer longer than the most turns ever wound is never left, so this bound changes
        // no position.
        q_ = qReal_ > static_cast<long double>(MultilayerMaxTurns) ? MultilayerMaxTurns + 1
                                                                 : static_cast<int>(qReal_);
        r0_ = (D / 10.0L + k_) / 2.0L;
        g_ = c_ / 2.0L * std::exp(-0.25L);
    }

    // Whether the next turn fits in what is left of the budget; winding it spends its work.
    bool Affordable(const Budget& budget) const { return turns_ < MultilayerMaxTurns && NextTurnWork() <= budget.left; }

    void AddTurn(Budget& budget)
    {
        if (!Affordable(budget))
            mathchk::fault("winding of too many turns");
        budget.left -= NextTurnWork();
        const int lm = turns_ / q_;
        const int im = turns_ % q_;
        if (im == 0)
            StartLayer(lm);
        else
            same_.push_back(2.0L * LoopMutualInductance(g_, static_cast<long double>(im) * k_, radius_, radius_));

        long double sum = 0.0L;
        for (int lj = 0; lj < lm; ++lj) {
            const long double* row = &lower_[static_cast<size_t>(lj) * q_];
            for (int d = im; d >= 0; --d)        // earlier positions 0 .. im
                sum += row[d];
            for (int d = 1; d < q_ - im; ++d)    // later positions im+1 .. q-1
                sum += row[d];
        }
        for (int d = im; d >= 1; --d)            // this layer's earlier positions 0 .. im-1
            sum += same_[d];

        L_ = L_ + self_ + sum;
        length_ += 2.0L * Pi * radius_;
        layer_ = lm;
        ++turns_;
    }

    long double Inductance() const { return L_; }
    int Turns() const { return turns_; }
    int Layer() const { return layer_; }
    long double TurnsPerLayer() const { return qReal_; }
    long double WireLengthMetres() const { return length_ / 100.0L; }
    // Direct-current resistance of the wire so far, copper's 0.0175 ohm·mm²/m whatever the
    // material chosen.
    long double Resistance() const { return 0.0175L * length_ * 1e-4L * mathchk::div(4.0L, Pi * c_ * c_); }

private:
    // The additions of the next turn's sum and its mutual inductances: the first turn of a layer
    // computes the layer's table against every lower layer.
    long long NextTurnWork() const
    {
        const long long lm = turns_ / q_;
        const long long im = turns_ % q_;
        const long long mutuals = im == 0 ? 1 + lm * q_ : 1;
        return lm * q_ + im + MutualCost * mutuals;
    }

    void StartLayer(int lm)
    {
        radius_ = static_cast<long double>(lm) * k_ + r0_;
        self_ = LoopMutualInductance(0.0L, g_, radius_, radius_);
        // Twice the mutual inductance between a turn of this layer and one of layer lj that lies
        // d positions away, for every d: the layer's first turn already needs them all.
        lower_.resize(static_cast<size_t>(lm) * q_);
        for (int lj = 0; lj < lm; ++lj) {
            const long double rj = static_cast<long double>(lj) * k_ + r0_;
            long double* row = &lower_[static_cast<size_t>(lj) * q_];
            for (int d = 0; d < q_; ++d)
                row[d] = 2.0L * LoopMutualInductance(g_, static_cast<long double>(d) * k_, rj, radius_);
        }
        same_.assign(1, 0.0L);
    }

    long double c_ = 0, k_ = 0, r0_ = 0, g_ = 0, qReal_ = 0;
    int q_ = 1;
    long double L_ = 0, length_ = 0;
    int turns_ = 0, layer_ = 0;
    long double radius_ = 0, self_ = 0;
    std::vector<long double> lower_;
    std::vector<long double> same_;
};

} // namespace

void MultilayerTurns(TCoil1Result& R, long double D, long double l, long double c, long double k,
    long double Lt)
{
    mathchk::finite(Lt, "wanted inductance");
    Winding coil(D, l, c, k);
    Budget budget;
    bool reached = false;
    // A winding that needs more turns than the budget sums is not realizable (w = 0).
    while (!reached && coil.Affordable(budget)) {
        coil.AddTurn(budget);
        reached = !(coil.Inductance() < Lt);
    }
    R.w = reached ? coil.Turns() : 0;
    R.sec = coil.Layer() + 1;
    R.thd = RoundResult(coil.WireLengthMetres());
    R.fourth = RoundResult(coil.Resistance());
}

void MultilayerInductance(TCoil1Result& R, long double D, long double l, long double c,
    long double k, long double t)
{
    mathchk::finite(c, "wire diameter");
    mathchk::finite(t, "winding thickness");
    // The wire becomes the table's thickest one not thicker than c, with that row's type-2 outer
    // diameter. Outside the table (below its first or from its last row on) the wire is taken
    // as given.
    int above = 0;
    while (above < WireTableRows && !(WireTable[above][0] > c))
        ++above;
    if (above > 0 && above < WireTableRows) {
        c = WireTable[above - 1][0];
        k = WireTable[above - 1][FitInsulationColumn];
    }

    Winding coil(D, l, c, k);
    Budget budget;
    long double threshold = 0.0L; // mm
    R.sec = 0.0L;
    do {
        coil.AddTurn(budget);
        if (t > threshold) {
            threshold = (coil.Layer() + 2) * k;
            R.sec = RoundResult(coil.Inductance());
        }
    } while (t > (coil.Layer() + 1) * k);
    R.thd = coil.Turns();
    R.fourth = coil.Turns() + coil.TurnsPerLayer();
    R.w = RoundResult(coil.Inductance());
}

void MultilayerTurnsByResistance(int wireType, TCoil1Result& R, long double D, long double l,
    long double Rmax, long double Lt)
{
    if (wireType < 0 || wireType > 4)
        mathchk::fault("unknown insulation type");
    mathchk::finite(Lt, "wanted inductance");
    mathchk::finite(Rmax, "resistance limit");
    bool fits = false;
    Budget budget; // shared by all the wires tried
    for (int row = 0; row < WireTableRows; ++row) {
        const long double c = WireTable[row][0];
        const long double k = WireTable[row][wireType];
        const bool last = row == WireTableRows - 1;
        Winding coil(D, l, c, k);
        bool over = false;
        bool reached = false;
        while (!reached && coil.Affordable(budget)) {
            coil.AddTurn(budget);
            // The resistance only grows, so once it passes the limit this wire cannot fit and
            // the rest of its winding changes nothing; the last row is wound out all the same,
            // for the fields describe it when no wire fits.
            if (!last && coil.Resistance() > Rmax) {
                over = true;
                break;
            }
            reached = !(coil.Inductance() < Lt);
        }
        if (over)
            continue;
        // Out of work before this wire reached the inductance: whether it or a thicker one
        // would fit is not known, so no wire is named.
        fits = reached && Rmax >= coil.Resistance();
        R.w = fits ? coil.Turns() : 0;
        R.sec = coil.Layer() + 1;
        R.thd = RoundResult(coil.WireLengthMetres());
        R.fourth = RoundResult(c);
        R.five = RoundResult(k);
        if (fits || !reached)
            break;
    }
}

void MultilayerInductanceByResistance(TCoil1Result& R, long double D, long double l,
    long double Rmax, long double k, long double t)
{
    mathchk::finite(Rmax, "resistance limit");
    mathchk::finite(t, "winding thickness");
    long double threshold = 0.0L; // mm, carried from wire to wire
    long double L = 0.0L;
    R.sec = 0.0L;
    Budget budget; // shared by all the wires tried; running out of it is a fault
    for (int row = 0; row < WireTableRows; ++row) {
        Winding coil(D, l, WireTable[row][0], k);
        // The winding ends with the first turn that takes the resistance above the limit.
        do
            coil.AddTurn(budget);
        while (Rmax >= coil.Resistance());
        L = coil.Inductance();
        const long double thickness = (coil.Layer() + 1) * k;
        if (t > threshold) {
            threshold = (coil.Layer() + 2) * k;
            R.sec = RoundResult(L);
        }
        if (t < thickness)
            break;
    }
    R.w = RoundResult(L);
}
