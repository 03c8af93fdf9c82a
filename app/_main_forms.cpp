/*
 * Describes in tables how a coil form is entered, checked and reported, and gives the helpers that
 * work on those tables. MakeDescriptions builds one description per form, with the rows and
 * request steps of one tab and the rows of the other; Describe builds the set on its first call
 * and hands out references to it. The tables hold pointers to members of TIData rather than
 * values, so FieldValue, FieldShown and FieldStore need the TIData passed in and convert between
 * stored and displayed numbers through InitMeasure. The rest builds the labels and lines of the
 * rows, keeps combo texts that are not in a list, reads numbers in the locale's format and finds
 * the window's controls by row number.
 */
#include "app/_main_forms.h"

#include "engine/Mathematics.h"
#include "shared/NumEditX.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace forms {

// ---------------------------------------------------------------------------------------------
// The descriptions

namespace {

constexpr Conv Len = Conv::Length;
constexpr Conv Fq = Conv::Frequency;
// Values marked this way get the multiplier 1, so the number in the edit and the stored number are
// the same.
constexpr Conv As = Conv::AsEntered;

using namespace textid;

// A row that does not depend on the variant: the same field fills both variant slots, so a lookup
// by variant finds it either way.
CoilRow Row(int captionId, Field f) { return CoilRow{Shown::Always, captionId, {f, f}}; }

// A request step by what it does with its row (see Op); Do, Warn and Fail build the steps without one.
Step Store(int row) { return Step{Op::Store, row}; }
Step InputLine(int row) { return Step{Op::InputLine, row}; }
Step WireLine(int row) { return Step{Op::WireLine, row}; }
Step CountLine(int row) { return Step{Op::CountLine, row}; }
Step Do(Op op) { return Step{op}; }
// The row stays 0 because a check looks at fields of TIData, not at an edit. For that reason the
// lists below place a check after the Store steps of the rows it compares.
Step Warn(bool (*failed)(const TIData&), const char* text) { return Step{Op::Warn, 0, failed, text}; }
Step Fail(bool (*failed)(const TIData&), const char* text) { return Step{Op::Fail, 0, failed, text}; }

// The checks, by what they compare.
bool NoFormer(const TIData& d) { return d.D1 == 0; }
// The comparison is strict, here and in the checks below: an insulated diameter equal to the bare
// one, such as 0.5 and 0.5, does not fail.
bool InsulationBelowWire(const TIData& d) { return d.k1 < d.Dw1; }
bool PitchBelowInsulation(const TIData& d) { return d.h1 < d.k1; }
bool MultilayerInsulationBelowWire(const TIData& d) { return d.k < d.Dm_w; }
bool NoOuterDiameter(const TIData& d) { return d.D2_outer == 0; }
bool NoInnerDiameter(const TIData& d) { return d.D2_inner == 0; }
bool InnerAboveOuter(const TIData& d) { return d.D2_inner > d.D2_outer; }

// Check and text are kept together because the request steps of one tab and the checks of the
// other both use them.
const Check KBelowD{&InsulationBelowWire, "k < d"};
const Check PBelowK{&PitchBelowInsulation, "p < k"};

InductanceRow IRow(int row, int captionId, Field f) { return InductanceRow{row, captionId, f}; }

// Fills one entry per form, indexed by the coilform constant. Rows are numbered from 1 in steps
// and lookups but stored from 0, so rows[4] is what Store(5) and InputLine(5) mean. When a row
// moves, its number in the request list and in fields such as pickRow, bareRow and insulationRow
// must move with it.
std::array<CoilFormDescription, coilform::Count> MakeDescriptions()
{
    // The braces give each entry its default values, so a block sets only what its form uses.
    std::array<CoilFormDescription, coilform::Count> all{};

    {   // One-turn loop
        CoilFormDescription& f = all[coilform::Loop];
        f.coil.rows[0] = Row(WireDiameter, F(Len, &TIData::D0));
        f.coil.rows[1] = Row(WorkingFrequency, F(Fq, &TIData::Frequency));
        f.coil.bevels = 2;
        f.coil.groupsBelow = 2;
        f.coil.groups = {Group::Material};
        f.coil.hintRow[0] = f.coil.hintRow[1] = 1;
        f.coil.pickRow = 1;
        f.coil.request[0] = f.coil.request[1] = {Store(1), Store(2), InputLine(2), WireLine(1), Do(Op::Material)};
        f.inductance.rows[0] = {IRow(1, LoopDiameter, F(Len, &TIData::D_loop)), IRow(2, WireDiameter, F(Len, &TIData::D0)),
            IRow(3, WorkingFrequency, F(Fq, &TIData::Frequency))};
        f.inductance.material = true;
    }
    {   // Single layer, turn to turn: rows 2 and 3 follow the variant (wire diameter or winding length).
        CoilFormDescription& f = all[coilform::CloseWound];
        f.coil.rows[0] = Row(FormerDiameter, F(Len, &TIData::D1));
        // The two fields are the two variants: row 2 holds the wire diameter Dw1 in the first and
        // the winding length L1 in the second. No fixed caption fits both, hence the caption
        // number 0.
        f.coil.rows[1] = CoilRow{Shown::Blank, 0, {F(Len, &TIData::Dw1), F(Len, &TIData::L1)}};
        f.coil.rows[2] = CoilRow{Shown::ByVariant, 0, {F(Len, &TIData::k1), F(Len, &TIData::k1)}};
        f.coil.rows[3] = CoilRow{Shown::No, WireInsulation, {}};
        f.coil.rows[4] = Row(WorkingFrequency, F(Fq, &TIData::Frequency));
        f.coil.bevels = 4;
        f.coil.groupsBelow = 5;
        f.coil.groups = {Group::Variant, Group::Material};
        f.coil.variant = VariantGroup{InitialData, ByWireDiameter, ByWindingLength, "Initial Data1", true};
        f.coil.hintRow[0] = f.coil.hintRow[1] = 2;
        f.coil.pickRow = 2;
        f.coil.pickFirstVariant = true;
        f.coil.bareRow = 2;
        f.coil.insulationRow = 4;
        // The steps both variants share. D1 is stored before the check that reads it, and row 2 is
        // stored under whichever field the variant gives it.
        const std::vector<Step> common = {Store(1), Warn(&NoFormer, "D = 0"), Store(5), Store(2), Do(Op::Material),
            InputLine(5), InputLine(1), Do(Op::InsulationLine)};
        f.coil.request[0] = common;
        f.coil.request[0].insert(f.coil.request[0].end(),
            {Store(3), Warn(KBelowD.failed, KBelowD.text), WireLine(2), InputLine(3)});
        // With the winding length given there is no wire diameter among the inputs, so this
        // variant neither compares k1 with it nor has a wire line; row 2 is an ordinary input
        // line.
        f.coil.request[1] = common;
        f.coil.request[1].push_back(InputLine(2));
        f.inductance.rows[0] = {IRow(1, FormerDiameter, F(Len, &TIData::D1)), IRow(2, WireDiameter, F(Len, &TIData::Dw1)),
            IRow(3, InsulatedWireDiameter, F(Len, &TIData::k1)), IRow(5, WindingLength, F(Len, &TIData::L1)),
            IRow(6, WorkingFrequency, F(Fq, &TIData::Frequency))};
        f.inductance.material = true;
        f.inductance.checks = {KBelowD};
    }
    for (const int form : {coilform::Pitched, coilform::Polygon}) {
        // Single layer with a pitch; the polygon adds the number of sides of its former.
        const bool polygon = form == coilform::Polygon;
        CoilFormDescription& f = all[form];
        f.coil.rows[0] = Row(FormerDiameter, F(Len, &TIData::D1));
        f.coil.rows[1] = Row(WireDiameter, F(Len, &TIData::Dw1));
        f.coil.rows[2] = Row(InsulatedWireDiameter, F(Len, &TIData::k1));
        f.coil.rows[3] = CoilRow{Shown::No, WireInsulation, {}};
        f.coil.rows[4] = Row(WindingPitch, F(Len, &TIData::h1));
        if (polygon)
            f.coil.rows[5] = Row(PolygonSides, Sides());
        // The polygon's number of sides takes row 6 and pushes the frequency down to row 7;
        // without it the frequency is row 6. The bevels and groupsBelow follow the same number.
        const int frequencyRow = polygon ? 7 : 6;
        f.coil.rows[frequencyRow - 1] = Row(WorkingFrequency, F(Fq, &TIData::Frequency));
        f.coil.bevels = frequencyRow;
        f.coil.groupsBelow = frequencyRow;
        f.coil.groups = {Group::Material};
        f.coil.selectFirstVariant = !polygon;
        f.coil.hintRow[0] = f.coil.hintRow[1] = 2;
        f.coil.pickRow = 2;
        f.coil.pickFirstVariant = true;
        f.coil.bareRow = 2;
        f.coil.insulationRow = 4;
        // All the stores of the diameters and the pitch come before the two checks, since KBelowD
        // reads Dw1 and k1, and PBelowK reads k1 and h1.
        std::vector<Step> steps = {Do(Op::Material), Store(1), Store(2), Store(3), Store(5)};
        if (polygon)
            steps.push_back(Store(6));
        steps.insert(steps.end(),
            {Warn(KBelowD.failed, KBelowD.text), Warn(PBelowK.failed, PBelowK.text), Store(frequencyRow)});
        if (polygon)
            steps.insert(steps.end(), {InputLine(7), InputLine(1), WireLine(2), InputLine(3), InputLine(5), CountLine(6)});
        else
            steps.insert(steps.end(), {InputLine(1), WireLine(2), InputLine(3), InputLine(5), InputLine(6)});
        f.coil.request[0] = f.coil.request[1] = steps;

        // Row number 4 is left out here: the list goes from 3 to 5. The numbers are those of
        // InductanceRowOf, not positions in the vector, so a gap is allowed.
        f.inductance.rows[0] = {IRow(1, FormerDiameter, F(Len, &TIData::D1)), IRow(2, WireDiameter, F(Len, &TIData::Dw1)),
            IRow(3, InsulatedWireDiameter, F(Len, &TIData::k1)), IRow(5, WindingPitch, F(Len, &TIData::h1)),
            IRow(6, Turns, F(As, &TIData::w))};
        if (polygon)
            f.inductance.rows[0].push_back(IRow(7, PolygonSides, Sides()));
        // This tab also asks for the turns in row 6, so everything after it lies one row lower
        // than on the other tab: the sides are row 7 and the frequency row 8 for the polygon, or
        // row 7 without sides.
        f.inductance.rows[0].push_back(IRow(polygon ? 8 : 7, WorkingFrequency, F(Fq, &TIData::Frequency)));
        f.inductance.material = true;
        f.inductance.checks = {KBelowD, PBelowK};
    }
    {   // Multilayer: rows 3 to 5 follow the variant (wire diameter or winding resistance).
        CoilFormDescription& f = all[coilform::Multilayer];
        f.coil.rows[0] = Row(FormerDiameter, F(Len, &TIData::Dm));
        f.coil.rows[1] = Row(WindingLength, F(Len, &TIData::Dm_l));
        // Row 3 is the wire diameter in the first variant and the winding resistance in the
        // second. The resistance is stored as typed, without a multiplier.
        f.coil.rows[2] = CoilRow{Shown::Blank, 0, {F(Len, &TIData::Dm_w), F(As, &TIData::Rm)}};
        f.coil.rows[3] = CoilRow{Shown::ByVariant, 0, {F(Len, &TIData::k), F(Len, &TIData::k)}};
        f.coil.bevels = 3;
        f.coil.groupsBelow = 5;
        f.coil.groups = {Group::Variant};
        f.coil.variant = VariantGroup{InitialData, WireDiameter, WindingResistance, "Initial Data2", true};
        f.coil.hintRow[0] = 3;
        f.coil.pickRow = 3;
        f.coil.pickFirstVariant = true;
        f.coil.bareRow = 3;
        f.coil.insulationRow = 5;
        f.coil.request[0] = {Store(1), Store(2), InputLine(1), InputLine(2), Store(3), Store(4),
            Fail(&MultilayerInsulationBelowWire, "d.k < d.Dmw"), WireLine(3), InputLine(4), Do(Op::InsulationChoice)};
        // The second variant knows the resistance but no wire diameter, so the comparison of k
        // with Dm_w is absent, and row 4 is neither stored nor given a line.
        f.coil.request[1] = {Store(1), Store(2), InputLine(1), InputLine(2), Store(3), InputLine(3),
            Do(Op::InsulationChoice), Do(Op::WireTypeFromList)};

        const std::vector<InductanceRow> head = {IRow(1, FormerDiameter, F(Len, &TIData::Dm)),
            IRow(2, WindingLength, F(Len, &TIData::Dm_l)), IRow(3, WindingThickness, F(Len, &TIData::Dm_c))};
        const InductanceRow k = IRow(5, InsulatedWireDiameter, F(Len, &TIData::k));
        InductanceRow wire = IRow(4, WireDiameter, F(Len, &TIData::Dm_w));
        // The check hangs on the wire row itself, which only the first variant has. As a check of
        // the whole form it would also compare Dm_w when the resistance is given instead.
        wire.before = Check{&MultilayerInsulationBelowWire, "k < d"};
        f.inductance.rows[0] = head;
        f.inductance.rows[0].insert(f.inductance.rows[0].end(), {wire, k});
        f.inductance.rows[1] = head;
        f.inductance.rows[1].insert(f.inductance.rows[1].end(),
            {IRow(4, WindingResistance, F(Conv::Resistance, &TIData::Rm)), k});
        // Keeps the closing loop from copying rows[0] over the separate list of the second
        // variant.
        f.inductance.variant = true;
    }
    for (const int form : {coilform::Toroid, coilform::FerriteRing}) {
        // Single layer on a toroid; the ferrite ring adds the permeability of its core.
        const bool ferrite = form == coilform::FerriteRing;
        CoilFormDescription& f = all[form];
        f.coil.rows[0] = Row(OutsideDiameter, F(Len, &TIData::D2_outer));
        f.coil.rows[1] = Row(InsideDiameter, F(Len, &TIData::D2_inner));
        f.coil.rows[2] = Row(Height, F(Len, &TIData::h2));
        if (ferrite)
            f.coil.rows[3] = Row(Permeability, F(As, &TIData::m2));
        // The ferrite ring puts its permeability in row 4, so the wire diameter moves from row 4
        // to row 5, and the hint, pick, bevel and group numbers move along.
        const int wireRow = ferrite ? 5 : 4;
        f.coil.rows[wireRow - 1] = Row(WireDiameter, F(Len, &TIData::Dw1));
        f.coil.bevels = wireRow;
        f.coil.groupsBelow = wireRow;
        f.coil.hintRow[0] = f.coil.hintRow[1] = wireRow;
        f.coil.pickRow = wireRow;
        if (ferrite)
            f.coil.request[0] = {Store(1), Store(2), Store(3), Store(4), Store(5), Fail(&NoOuterDiameter, "d.D2_outer = 0"),
                Fail(&NoInnerDiameter, "d.D2_inner = 0"), Fail(&InnerAboveOuter, "d.D2_outer < d.D2_inner"),
                InputLine(1), InputLine(2), InputLine(3), CountLine(4), WireLine(5)};
        else
            f.coil.request[0] = {Store(1), Store(2), Store(3), Store(4),
                InputLine(1), InputLine(2), InputLine(3), WireLine(4)};
        f.coil.request[1] = f.coil.request[0];

        f.inductance.rows[0] = {IRow(1, OutsideDiameter, F(Len, &TIData::D2_outer)),
            IRow(2, InsideDiameter, F(Len, &TIData::D2_inner)), IRow(3, Height, F(Len, &TIData::h2)),
            IRow(4, Turns, F(As, &TIData::w))};
        if (ferrite)
            f.inductance.rows[0].push_back(IRow(5, Permeability, F(As, &TIData::m2)));
    }
    {   // Pot core: no inductance direction; the standard cores fill its rows.
        CoilFormDescription& f = all[coilform::PotCore];
        // Captions and fields in row order: the index in this list plus one is the row number, so
        // swapping two entries swaps two edits on the tab. The permeability is set apart as row 7
        // because it is not a length.
        const std::pair<int, Extended TIData::*> rows[] = {{OutsideDiameter, &TIData::D7_1}, {InsideDiameter, &TIData::D7_2},
            {WindingSpaceDiameter, &TIData::d7_3}, {CentrePostDiameter, &TIData::d7_4}, {CoreHeight, &TIData::h7_1},
            {WindingSpaceHeight, &TIData::h7_2}};
        for (int i = 0; i < 6; ++i)
            f.coil.rows[i] = Row(rows[i].first, F(Len, rows[i].second));
        f.coil.rows[6] = Row(Permeability, F(As, &TIData::m7));
        f.coil.bevels = 7;
        f.coil.groupsBelow = 7;
        f.coil.groups = {Group::Variant};
        f.coil.variant = VariantGroup{CalculationMethod, MethodOne, MethodTwo, "Initial Data7", false};
        f.coil.request[0] = {Store(1), Store(2), Store(3), Store(4), Store(5), Store(6), Store(7), Do(Op::SaveVariant),
            InputLine(1), InputLine(2), InputLine(3), InputLine(4), InputLine(5), InputLine(6), CountLine(7),
            Do(Op::VariantChoice)};
        // Both methods read the same seven rows, so the steps are equal; SaveVariant and
        // VariantChoice stand in the shared list.
        f.coil.request[1] = f.coil.request[0];
    }
    for (const int form : {coilform::SquareSpiral, coilform::PcbSpiral}) {
        const bool square = form == coilform::SquareSpiral;
        CoilFormDescription& f = all[form];
        // The two spirals share their layout but not their storage: the square one uses the D8
        // fields, the other the D9 fields, so values entered for one do not overwrite the other's.
        f.coil.rows[0] = Row(OuterDiameter, F(Len, square ? &TIData::D8_1 : &TIData::D9_1));
        f.coil.rows[1] = Row(InnerDiameter, F(Len, square ? &TIData::D8_2 : &TIData::D9_2));
        f.coil.bevels = 2;
        f.coil.groupsBelow = 2;
        f.coil.groups = {Group::Ratio};
        f.coil.request[0] = f.coil.request[1] =
            {Store(1), Store(2), Do(Op::SetRatio), InputLine(1), InputLine(2), Do(Op::RatioLine)};
        if (square) {
            InductanceRow pitch = IRow(3, TurnPitch, F(Len, &TIData::D8_s));
            pitch.from = "t:";
            pitch.to = "s:";
            InductanceRow width = IRow(4, ConductorWidth, F(Len, &TIData::D8_W));
            width.from = "b:";
            width.to = "W:";
            // The square spiral also needs turn pitch and conductor width, which puts its turns in
            // row 5; the other spiral has them in row 3.
            f.inductance.rows[0] = {IRow(1, OuterDiameter, F(Len, &TIData::D8_1)), IRow(2, InnerDiameter, F(Len, &TIData::D8_2)),
                pitch, width, IRow(5, Turns, F(As, &TIData::w))};
        } else {
            f.inductance.rows[0] = {IRow(1, OuterDiameter, F(Len, &TIData::D9_1)), IRow(2, InnerDiameter, F(Len, &TIData::D9_2)),
                IRow(3, Turns, F(As, &TIData::w))};
        }
    }
    {   // Single straight conductor on a PCB
        CoilFormDescription& f = all[coilform::Strip];
        f.coil.rows[0] = Row(ConductorWidth, F(Len, &TIData::b));
        f.coil.bevels = 1;
        f.coil.groupsBelow = 1;
        f.coil.request[0] = f.coil.request[1] = {Store(1), InputLine(1)};
        // The conductor length is an input only here; on the other tab the width is the single
        // row.
        f.inductance.rows[0] = {IRow(1, ConductorLength, F(Len, &TIData::L10)), IRow(2, ConductorWidth, F(Len, &TIData::b))};
    }
    // Forms without variants on the tab "Inductance" read their rows whatever the group shows.
    for (CoilFormDescription& f : all)
        if (!f.inductance.variant)
            f.inductance.rows[1] = f.inductance.rows[0];
    return all;
}

} // namespace

const CoilFormDescription& Describe(int form)
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // may be held. A number that is no form gets the empty description instead of an index outside
    // the array.
    static const std::array<CoilFormDescription, coilform::Count> all = MakeDescriptions();
    static const CoilFormDescription none{};
    return coilform::IsForm(form) ? all[form] : none;
}

Field CoilField(int form, int row, int variant)
{
    // The rows array is indexed with row - 1, so the range is tested first. The empty field
    // returned otherwise can be passed on to FieldValue and FieldStore, which test its present
    // flag.
    if (row < 1 || row > 7)
        return Field{};
    return Describe(form).coil.rows[row - 1].field[VariantSlot(variant)];
}

// ---------------------------------------------------------------------------------------------
// Unit conversion

long double Multiplier(Conv conv)
{
    switch (conv) {
    case Conv::Length: return InitMeasure.dwLengthMultiplier;
    case Conv::Frequency: return InitMeasure.dwFrequencyMultiplier;
    // Resistance, whole numbers and values taken as entered are not scaled, although a resistance
    // does have a unit text.
    default: return 1.0L;
    }
}

// A present field without a member pointer stands for the integer _n1, which a pointer to an
// Extended member cannot address. An absent field reads as 0.
long double FieldValue(const TIData& d, const Field& f)
{
    if (!f.present)
        return 0;
    return f.ext ? static_cast<long double>(d.*f.ext) : static_cast<long double>(d._n1);
}

// The reverse of FieldStore: with a multiplier of 0.001, a stored 0.0005 is shown as 0.5. A
// multiplier of 0 leaves the value unscaled rather than dividing by it.
long double FieldShown(const TIData& d, const Field& f)
{
    const long double m = Multiplier(f.conv);
    const long double v = FieldValue(d, f);
    return m != 0.0L ? v / m : v;
}

bool HasUnit(Conv conv) { return conv == Conv::Length || conv == Conv::Frequency || conv == Conv::Resistance; }

QString UnitText(const T_Spirex& w, Conv conv)
{
    switch (conv) {
    case Conv::Length: return w.TranslateText(InitMeasure.ssLengthMeasureUnit);
    case Conv::Frequency: return w.TranslateText(InitMeasure.ssFrequencyMeasureUnit);
    case Conv::Resistance: return w.TranslateText(LoadLanguageString(textid::Ohm));
    default: return QString();
    }
}

// Takes the number as displayed, writes it to d in stored units and returns what was written,
// which for a whole number may differ from what was typed. An absent field changes nothing and
// returns 0.
long double FieldStore(TIData& d, const Field& f, long double shown)
{
    if (!f.present)
        return 0;
    if (f.conv == Conv::Whole) {
        // Halves go to the even number; a count beyond the field's range is wrong data.
        const long double r = std::nearbyintl(shown);
        // Written as a negated "in range" so that a NaN, for which both comparisons are false, is
        // rejected too. The exception comes before the assignment, so d keeps its old value. With
        // the default rounding 2.5 becomes 2 and 3.5 becomes 4.
        if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
            throw std::range_error("Invalid floating point operation");
        if (f.ext)
            d.*f.ext = r;
        else
            d._n1 = static_cast<int32_t>(r);
        return r;
    }
    const long double v = shown * Multiplier(f.conv);
    // A field that is not whole must have its member pointer set; only the whole-number branch
    // above can fall back on _n1.
    d.*f.ext = v;
    return v;
}

// ---------------------------------------------------------------------------------------------
// Material, insulation estimate

material MaterialOfIndex(int index)
{
    switch (index) {
    case 0: return Cu;
    case 1: return Ag;
    // Any index other than 0 and 1 ends here, including the -1 of a list with no selection.
    default: return Al;
    }
}

// Works from the number now in the edit, not from the stored one: the display value is scaled up
// for InsulatedDiameter and the result scaled back, so the caller gets a number in the display
// unit.
std::optional<long double> EstimatedInsulated(const TNumEditX* source)
{
    const long double len = InitMeasure.dwLengthMultiplier;
    const long double bare = source->Value() * len;
    // The negated comparison turns away zero, negative and NaN diameters alike.
    if (!(bare > 0.0L) || len == 0.0L)
        return std::nullopt;
    try {
        return InsulatedDiameter(bare) / len;
    } catch (const std::exception&) {
        return std::nullopt; // an estimate that cannot be formed is simply not offered
    }
}

// ---------------------------------------------------------------------------------------------
// Geometry

geometry::RowTops geometry::InductanceRowPlace(int row)
{
    // The numbers fill RowTops in the order of its members. Rows 6 to 8 have places of their own
    // on this tab; the others share RowPlace with the other tab.
    switch (row) {
    case 6: return {199, 33, 203, 212, 234};
    case 7: return {236, 30, 243, 251, 274};
    case 8: return {278, 30, 283, 291, 314};
    default: return RowPlace(row);
    }
}

namespace {

// A row caption has room for two lines of the small interface fonts. A larger font makes it as
// high as two lines need, around the same middle, so that the row's edit and line stay put.
class TRowCaption : public QLabel {
public:
    // The place is remembered as first given, so each font change is worked out from it and
    // repeated changes do not make the caption drift or keep its larger height.
    TRowCaption(QWidget* parent, const QRect& place)
        : QLabel(parent), FPlace(place)
    {
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange) {
            // For a place at y 100 with height 26 and a line spacing of 16, h is 32 and the top
            // moves up by (32 - 26 + 1) / 2 = 3 to 97, so the middle stays at 113. A small font
            // leaves the height at 26 and the shift at 0.
            const int h = qMax(FPlace.height(), 2 * QFontMetrics(font()).lineSpacing());
            setGeometry(FPlace.x(), FPlace.y() - (h - FPlace.height() + 1) / 2, FPlace.width(), h);
        }
        QLabel::changeEvent(event);
    }

private:
    QRect FPlace;
};

} // namespace

// The panel owns the label and deletes it. It starts hidden, so the code that fills a row must
// show it. Captions get the class that grows with the font and wrap their text; unit labels do
// neither.
QLabel* NewRowLabel(QWidget* panel, const QString& name, const QRect& place, bool caption)
{
    QLabel* l = caption ? new TRowCaption(panel, place) : new QLabel(panel);
    l->setObjectName(name);
    l->setGeometry(place);
    if (caption) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    l->hide();
    return l;
}

// Lines differ only in their top; left edge and width are common to them. Like the labels, they
// start hidden and belong to the panel.
QFrame* NewRowBevel(QWidget* panel, const QString& name, int top)
{
    auto* b = new QFrame(panel);
    b->setObjectName(name);
    b->setFrameShape(QFrame::HLine);
    b->setFrameShadow(QFrame::Sunken);
    b->setGeometry(geometry::BevelLeft, top, geometry::BevelWidth, 2);
    b->hide();
    return b;
}

// ---------------------------------------------------------------------------------------------
// Helpers

QString ComboText(const QComboBox* c)
{
    // The counterpart of SetComboText: with nothing selected, the text kept as the placeholder is
    // the combo's value.
    return c->currentIndex() >= 0 ? c->currentText() : c->placeholderText();
}

void SetComboText(QComboBox* c, const QString& text)
{
    // A text missing from the list is not lost: for "0.15" in a list of "0.1" and "0.2" the index
    // becomes -1 and the placeholder "0.15", which ComboText then returns. When the text is found
    // the placeholder is emptied, so an earlier one cannot come back once the selection is
    // cleared.
    const int i = c->findText(text, Qt::MatchExactly);
    c->setPlaceholderText(i >= 0 ? QString() : text);
    c->setCurrentIndex(i);
}

bool SameText(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

bool IsRussian(const T_Spirex& w) { return SameText(w.Lang, QStringLiteral("RUSSIAN")); }

// The whole text must be one finite number; otherwise the result is false and value stays
// untouched. Since the locale's decimal sign is turned into a point, "2,5" and "2.5" both read as
// 2.5 where the comma is the sign, while "1.234,5" becomes "1.234.5" and is refused.
bool ReadLocaleNumber(const QString& text, long double& value)
{
    const QString dec = QLocale().decimalPoint();
    QString t = text.trimmed();
    t.replace(dec, QStringLiteral("."));
    const std::string s = t.toStdString();
    if (s.empty())
        return false;
    const char* first = s.data();
    // std::from_chars accepts a leading minus but no plus, so the plus is stepped over.
    if (*first == '+')
        ++first;
    long double v = 0;
    const auto r = std::from_chars(first, s.data() + s.size(), v, std::chars_format::general);
    // The end pointer catches trailing text such as a unit, and the last test catches "inf" and
    // "nan", which from_chars does parse.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

} // namespace forms

// ---------------------------------------------------------------------------------------------
// The window's controls by row number

namespace {
// The control of a row (1 to N) in a list of one kind; none outside the rows.
template <class T, std::size_t N>
T* AtRow(T* const (&controls)[N], int row)
{
    // The lists passed in are temporaries, but what is returned is a copy of the pointer, so it
    // outlives them.
    return row >= 1 && row <= static_cast<int>(N) ? controls[row - 1] : nullptr;
}
}

TNumEditX* T_Spirex::Edit(const T_Spirex& w, int row)
{
    // Position in the list is the row number, here and in the three lists below. The template type
    // is named so that the braces can bind to the array and its size be deduced.
    return AtRow<TNumEditX>({w.NumEditX1, w.NumEditX2, w.NumEditX3, w.NumEditX4, w.NumEditX5, w.NumEditX6, w.NumEditX7}, row);
}

QLabel* T_Spirex::Caption(const T_Spirex& w, int row)
{
    return AtRow<QLabel>({w.sLabel2, w.sLabel4, w.sLabel6, w.sLabel8, w.sLabel10, w.sLabel12, w.sLabel14}, row);
}

QLabel* T_Spirex::UnitLabel(const T_Spirex& w, int row)
{
    // The numbers run on regularly to row 6, but row 7 has sLabel33, so a control cannot be found
    // by computing its number.
    return AtRow<QLabel>({w.sLabel3, w.sLabel5, w.sLabel7, w.sLabel9, w.sLabel11, w.sLabel13, w.sLabel33}, row);
}

QFrame* T_Spirex::Bevel(const T_Spirex& w, int row)
{
    return AtRow<QFrame>({w.sBevel1, w.sBevel2, w.sBevel3, w.sBevel4, w.sBevel5, w.sBevel6, w.sBevel7}, row);
}

// Rows 7 and 8 use NumEditX17 and NumEditX18 because 15 and 16 are the edits of the circuit tab.
// Unlike the lookups above, a number outside the rows does not give null: it ends in the default
// and returns row 8, so callers must pass 1 to 8.
forms::InductanceRowWidgets T_Spirex::InductanceRowOf(const T_Spirex& w, int row)
{
    switch (row) {
    case 1: return {w.sLabel17, w.NumEditX9, w.sLabel18, w.sBevel8};
    case 2: return {w.sLabel19, w.NumEditX10, w.sLabel20, w.sBevel9};
    case 3: return {w.sLabel21, w.NumEditX11, w.sLabel22, w.sBevel10};
    case 4: return {w.sLabel23, w.NumEditX12, w.sLabel24, w.sBevel11};
    case 5: return {w.sLabel25, w.NumEditX13, w.sLabel26, w.sBevel12};
    case 6: return {w.sLabel27, w.NumEditX14, w.sLabel28, w.sBevel13};
    case 7: return {w.sLabel34, w.NumEditX17, w.sLabel35, w.sBevel14};
    default: return {w.sLabel36, w.NumEditX18, w.sLabel37, w.sBevel15};
    }
}
