// One coil, one answer: the figures one tab writes, typed into the other tab as the log shows
// them, give back the figure the first tab started from.
#include "test_coil_fixture.h"

#include <QTabWidget>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// A number as the edits read typed text: the decimal digits into an extended number.
long double Typed(const QString& text) { return std::strtold(text.toStdString().c_str(), nullptr); }

class RoundTripTest : public CoilTabFixture {
protected:
    void SetUp() override
    {
        CoilTabFixture::SetUp();
        Open();
    }

    // Tab "Coil": the form, its variant, the wanted inductance (µH) and its rows.
    void OnCoilTab(int form, int variant, long double Lt, const Rows& rows)
    {
        Select(form, Lt);
        Control<TRadioGroup>(W(), "sRadioGroup1")->SetItemIndex(variant);
        Fill(rows);
        Control<TRichEdit>(W(), "RichEdit1")->ClearAll();
        Calculate();
    }

    // Tab "Inductance" of the current form: its variant and rows (NumEditX9 on).
    void OnInductanceTab(int variant, const Rows& rows)
    {
        Control<QTabWidget>(W(), "sPageControl1")->setCurrentIndex(1);
        W().ShowActivePage();
        if (W().FormCoil == coilform::Multilayer)
            Control<TRadioGroup>(W(), "sRadioGroup4")->SetItemIndex(variant);
        const char* const names[] = {"NumEditX9", "NumEditX10", "NumEditX11", "NumEditX12", "NumEditX13", "NumEditX14"};
        for (const auto& [row, value] : rows)
            Control<TNumEditX>(W(), names[row - 1])->SetValue(value);
        Control<TRichEdit>(W(), "RichEdit1")->ClearAll();
        Control<QPushButton>(W(), "sButton2")->click();
        WaitForReport();
    }

    // The figure of the block's result line labelled by the numbered text id, as written; a
    // range "a...b" gives both ends.
    QStringList Shown(int id) const { return Shown(LoadLanguageString(id)); }
    QStringList Shown(const QString& label) const
    {
        const QString head = QStringLiteral("=>") + label + QLatin1Char(' ');
        for (const QString& line : LogLines())
            if (line.startsWith(head))
                return line.mid(head.size()).section(QLatin1Char(' '), 0, 0).split(QStringLiteral("..."));
        ADD_FAILURE() << "no line " << head.toStdString() << " in\n" << LogLines().join('\n').toStdString();
        return {QStringLiteral("0"), QStringLiteral("0")};
    }
    long double Figure(int id) const { return Typed(Shown(id).first()); }
    long double Figure(const QString& label) const { return Typed(Shown(label).first()); }
    std::pair<long double, long double> Range(int id) const
    {
        const QStringList ends = Shown(id);
        return {Typed(ends.first()), Typed(ends.last())};
    }
    bool Says(const QString& text) const { return LogLines().contains(QStringLiteral("=>") + text); }
};

using namespace textid;

// Close-wound coils, a few turns to hundreds: the tab "Coil" finds the winding length for the
// wanted inductance (or the wire for a winding length); the tab "Inductance" takes that length
// as (N + 1)·k as well, so it counts the same turns and finds the wanted inductance again.
TEST_F(RoundTripTest, CloseWoundCoilGivesBackItsInductance)
{
    const struct {
        const char* what;
        int variant;
        long double Lt, D, d, k, l; // d and k for variant 0, l for variant 1
        long double within;         // relative, of the inductance
    } cases[] = {
        // The turns search stops within 0.1 %; l and the turns are shown to 3 decimals.
        {"5 turns of 1 mm wire", 0, 0.1L, 5, 1, 1.1L, 0, 0.0012L},
        {"24 turns, 10 uH on 20 mm", 0, 10, 20, 0.5L, 0.55L, 0, 0.0012L},
        {"470 turns of fine wire", 0, 200, 10, 0.2L, 0.23L, 0, 0.0012L},
        // The wire search meets the length to 0.1 mm and winds on D + d, the other tab on D + k;
        // the wire is shown to 3 decimals. Together some 1 to 2 %.
        {"wire for 5 mm", 1, 1, 10, 0, 0, 5, 0.02L},
        {"wire for 30 mm", 1, 10, 10, 0, 0, 30, 0.02L},
        {"wire for 100 mm", 1, 100, 20, 0, 0, 100, 0.02L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        long double d = c.d, k = c.k, l = c.l;
        if (c.variant == 0) {
            OnCoilTab(coilform::CloseWound, 0, c.Lt, {{1, c.D}, {2, d}, {3, k}, {5, 1}});
            l = Figure(WindingLength);
        } else {
            OnCoilTab(coilform::CloseWound, 1, c.Lt, {{1, c.D}, {2, l}, {5, 1}});
            d = Figure(WireDiameter);
            k = 1.07L * d;
        }
        const long double N = Figure(Turns);
        OnInductanceTab(0, {{1, c.D}, {2, d}, {3, k}, {5, l}, {6, 1}});
        EXPECT_NEAR(Figure(InductanceL) / c.Lt, 1, c.within);
        if (c.variant == 0)
            EXPECT_NEAR(Figure(Turns), N, 0.0005L / k + 0.001L); // l to 3 decimals
        else
            EXPECT_NEAR(Figure(Turns), N, 0.1L / k + N * 0.0005L / d + 0.001L); // 0.1 mm; d to 3 decimals
        EXPECT_EQ(Boxes.Texts, QStringList());
    }
}

// Square spirals: the layout the tab "Coil" finds lies between the two sizes, and the tab
// "Inductance" gives the wanted inductance back: at least it, as the turns step by 0.01 until
// it is reached, and at most one step more, less the rounding of pitch and width to 3 decimals.
TEST_F(RoundTripTest, SquareSpiralFitsAndGivesBackItsInductance)
{
    const struct {
        long double Lt, Do, Di;
    } cases[] = {{1, 30, 10}, {0.5L, 20, 10}, {5, 40, 8}, {0.05L, 10, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << double(c.Lt) << " uH " << double(c.Do) << "/" << double(c.Di));
        OnCoilTab(coilform::SquareSpiral, 0, c.Lt, {{1, c.Do}, {2, c.Di}});
        // The report writes these two captions with the spiral's own letters.
        const long double s = Figure(LoadLanguageString(TurnPitch).replace(QStringLiteral("t:"), QStringLiteral("s:")));
        const long double W = Figure(LoadLanguageString(ConductorWidth).replace(QStringLiteral("b:"), QStringLiteral("W:")));
        const long double N = Figure(Turns);
        ASSERT_GT(N, 0);
        // From the outer size inwards the turns take (N - 1)·s + W on each side.
        EXPECT_LE(2 * ((N - 1) * s + W), c.Do - c.Di + 2 * N * 0.0005L);
        OnInductanceTab(0, {{1, c.Do}, {2, c.Di}, {3, s}, {4, W}, {5, N}});
        EXPECT_NEAR(Figure(InductanceL) / c.Lt, 1, 0.01L);
        EXPECT_EQ(Boxes.Texts, QStringList());
    }
}

// Multilayer windings. Coil to Inductance: both tabs wind the same wire (the wire typed, or the
// table's enamelled wire where k is not above d, which both blocks name), and the thickness the
// tab "Coil" reports reaches into the layer its turns end in, so the range of turns holds them
// and the range of inductances the winding's. Inductance to Coil: both ends of the ranges are
// one winding each, so the tab "Coil" winds the range's turns for the range's inductances (typed
// one unit of their last decimal low: the shown figure may be rounded up above the winding's
// own, and the wanted inductance is read to the same decimals).
TEST_F(RoundTripTest, MultilayerRangesAreTheTurnsOfTheirInductances)
{
    const struct {
        const char* what;
        long double Lt, D, l, d, k;
    } cases[] = {
        // Three layers of 0.24 mm shown as 0.72 mm, a unit in the last place above 3 × 0.24.
        {"50 uH, 0.2 mm in 0.24 mm", 50, 10, 10, 0.2L, 0.24L},
        {"1 mH, 0.1 mm in 0.13 mm", 1000, 10, 10, 0.1L, 0.13L},
        {"5 mH on 20 mm, 0.3 mm in 0.35 mm", 5000, 20, 20, 0.3L, 0.35L},
        {"500 mH of 0.063 mm in 0.071 mm", 500000, 10, 10, 0.063L, 0.071L},
        // Insulation other than the wire table's enamel for that wire.
        {"200 uH choke, 0.2 mm in 0.25 mm", 200, 10, 10, 0.2L, 0.25L},
        {"100 uH, 0.2 mm in 0.25 mm", 100, 10, 10, 0.2L, 0.25L},
        {"1 mH on 20 mm, 0.1 mm in 0.14 mm", 1000, 20, 20, 0.1L, 0.14L},
        {"50 uH on 15 mm, 0.5 mm in 0.6 mm", 50, 10, 15, 0.5L, 0.6L},
        // No insulation given: the table's enamel on both tabs.
        {"1 mH, 0.1 mm bare", 1000, 10, 10, 0.1L, 0.1L},
        {"50 uH, 0.2 mm bare", 50, 10, 10, 0.2L, 0.2L},
        {"500 uH on 20 mm, 0.3 mm bare", 500, 20, 20, 0.3L, 0.3L},
        {"200 uH on 8 mm, 0.15 mm bare", 200, 8, 12, 0.15L, 0.15L},
    };
    const QString tableWire = QStringLiteral("Calculated with the nearest wire of the wire table:");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool bare = !(c.k > c.d);
        OnCoilTab(coilform::Multilayer, 0, c.Lt, {{1, c.D}, {2, c.l}, {3, c.d}, {4, c.k}});
        EXPECT_EQ(Says(tableWire), bare);
        const long double thickness = Figure(WindingThickness), N = Figure(Turns);
        OnInductanceTab(0, {{1, c.D}, {2, c.l}, {3, thickness}, {4, c.d}, {5, c.k}});
        const auto [fewest, most] = Range(Turns);
        const auto [lower, upper] = Range(InductanceL);
        EXPECT_EQ(Says(tableWire), bare);
        EXPECT_LE(fewest, N);
        EXPECT_GE(most, N);
        EXPECT_LE(c.Lt, upper);
        // Only a winding that ends with a layer's first turn may pass the wanted inductance there.
        EXPECT_TRUE(lower <= c.Lt || N == fewest) << double(lower);
        for (const auto& [inductance, turns] : {std::pair{lower, fewest}, std::pair{upper, most}}) {
            OnCoilTab(coilform::Multilayer, 0, inductance - 0.001L, {{1, c.D}, {2, c.l}, {3, c.d}, {4, c.k}});
            EXPECT_EQ(Figure(Turns), turns) << double(inductance) << "\n" << LogLines().join('\n').toStdString();
        }
        EXPECT_EQ(Boxes.Texts, QStringList());
    }
}

// Multilayer windings by resistance: the tab "Coil" hands the tab "Inductance" the winding
// whole, its thickness, wire and outer diameter as k, whatever k held before (0.6 mm here, from
// an earlier winding). Untouched, the tab "Inductance" then shows the block's figures, and the
// windings of that thickness within the limit, of the wires that lie at k, give a range holding
// the inductance asked for; the tab "Coil" gets back a value inside it, rounded as shown.
TEST_F(RoundTripTest, MultilayerByResistanceRangeHoldsTheWinding)
{
    const struct {
        long double Lt, D, l, R;
    } cases[] = {
        {100, 10, 10, 2.198L},
        {1000, 20, 20, 5},
        {30, 8, 10, 1},
        {2000, 15, 12, 10},
        {200, 10, 10, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << double(c.Lt) << " uH within " << double(c.R) << " Ohm");
        W().d.k = 0.6L;
        OnCoilTab(coilform::Multilayer, 1, c.Lt, {{1, c.D}, {2, c.l}, {3, c.R}});
        const long double d = Figure(WireDiameter), k = Figure(InsulatedWireDiameter), thickness = Figure(WindingThickness);
        EXPECT_GT(k, d);
        OnInductanceTab(1, {});
        // Layers times k, as the engine forms it: within a unit in the last place of the figure.
        EXPECT_NEAR(Control<TNumEditX>(W(), "NumEditX11")->Value(), thickness, 1e-12L);
        EXPECT_EQ(Control<TNumEditX>(W(), "NumEditX12")->Value(), c.R);
        EXPECT_EQ(Control<TNumEditX>(W(), "NumEditX13")->Value(), k);
        const auto [lower, upper] = Range(InductanceL);
        EXPECT_LE(lower, c.Lt);
        EXPECT_GE(upper, c.Lt);
        const auto [lowerWire, upperWire] = Range(WireDiameter);
        EXPECT_LT(std::max(lowerWire, upperWire), k);
        Control<QTabWidget>(W(), "sPageControl1")->setCurrentIndex(0);
        W().ShowActivePage();
        const long double carried = Control<TNumEditX>(W(), "NumEditX8")->Value();
        EXPECT_GE(carried, lower);
        EXPECT_LE(carried, upper);
        EXPECT_EQ(carried, RoundTo(carried, 3));
        EXPECT_EQ(Boxes.Texts, QStringList());
    }
    // The figures of the help: 190.369...211.556 µH of the 0.21 mm wire, and their mean carried.
    EXPECT_EQ(Range(InductanceL), std::pair(190.369L, 211.556L));
    EXPECT_EQ(Control<TNumEditX>(W(), "NumEditX8")->Value(), RoundTo(200.683L, 3));
}

} // namespace
