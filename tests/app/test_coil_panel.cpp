// The input panel of the tab "Coil": rows, captions, units, groups and values of each coil form,
// the variant group, the wire lists in Russian, and the Calculate button's state.
#include "test_coil_fixture.h"

#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <map>

namespace {

// One caption row of the panel. Rows count from 1 and carry their own number because a form can
// skip one: forms 1 to 3 go from row 3 straight to row 5.
struct Row {
    int row;
    const char* caption;
    const char* unit; // nullptr: the unit label stays hidden
};

// The expected layout of one coil form. The four tops are y positions compared through Top(),
// whose -1 for a hidden widget lets one comparison check both visibility and place. The bevel
// count is held apart from the rows because they differ: form 1 ends at row 5 with four bevels,
// form 4 has four rows and three bevels.
struct PanelCase {
    int form;
    std::vector<Row> rows;
    int bevels;       // bevels 1 to this one are shown
    int variantTop;   // -1: sRadioGroup1 hidden
    int materialTop;  // -1: sRadioGroup6 hidden
    int ratioTop;     // -1: sGroupBox6 hidden
    int buttonTop;
    int hintRow;      // the edit showing the wire-gauge hint, 0 for none
};

// These texts match the labels only while InitMeasure stays at millimetres and megahertz;
// LengthUnitOtherThanMillimetres covers another length unit.
const char* const F = "MHz";
const char* const L = "mm";

// The tops follow from the 40-pixel rows. Form 3 fills seven rows, so its material group starts at
// 7 * 40 + 4 = 284, and the button follows 115 pixels lower at 399. A variant group takes 85
// pixels: in form 1 it stands at 204, the material group at 289 and the button at 404. Form 4
// keeps row 5 free above its group at 204, the row where the Russian resistance variant puts its
// insulation list.
const PanelCase PanelCases[] = {
    {0, {{1, "Wire diameter d:", L}, {2, "Working frequency f:", F}}, 2, -1, 84, -1, 199, 1},
    {1, {{1, "Former diameter D:", L}, {2, "Wire diameter d:", L}, {3, "Wire diameter with insulation k:", L},
            {5, "Working frequency f:", F}},
        4, 204, 289, -1, 404, 2},
    {2, {{1, "Former diameter D:", L}, {2, "Wire diameter d:", L}, {3, "Wire diameter with insulation k:", L},
            {5, "Winding pitch p:", L}, {6, "Working frequency f:", F}},
        6, -1, 244, -1, 359, 2},
    {3, {{1, "Former diameter D:", L}, {2, "Wire diameter d:", L}, {3, "Wire diameter with insulation k:", L},
            {5, "Winding pitch p:", L}, {6, "Number of sides of the former n:", nullptr}, {7, "Working frequency f:", F}},
        7, -1, 284, -1, 399, 2},
    {4, {{1, "Former diameter D:", L}, {2, "Winding length l:", L}, {3, "Wire diameter d:", L},
            {4, "Wire diameter with insulation k:", L}},
        3, 204, -1, -1, 289, 3},
    {5, {{1, "Outside diameter D1:", L}, {2, "Inside diameter D2:", L}, {3, "Height h:", L}, {4, "Wire diameter d:", L}},
        4, -1, -1, -1, 164, 4},
    {6, {{1, "Outside diameter D1:", L}, {2, "Inside diameter D2:", L}, {3, "Height h:", L},
            {4, "Magnetic permeability \u00B5:", nullptr}, {5, "Wire diameter d:", L}},
        5, -1, -1, -1, 204, 5},
    {7, {{1, "Outside diameter D1:", L}, {2, "Inside diameter D2:", L}, {3, "Winding space diameter D3:", L},
            {4, "Centre post diameter D4:", L}, {5, "Core height h1:", L}, {6, "Winding space height h2:", L},
            {7, "Magnetic permeability \u00B5:", nullptr}},
        7, 284, -1, -1, 369, 0},
    {8, {{1, "Outer diameter Do:", L}, {2, "Inner diameter Di:", L}}, 2, -1, -1, 84, 199, 0},
    {9, {{1, "Outer diameter Do:", L}, {2, "Inner diameter Di:", L}}, 2, -1, -1, 84, 199, 0},
    {10, {{1, "Width of a printing conductor b:", L}}, 1, -1, -1, -1, 44, 0},
};

} // namespace

// Turns row numbers into the form's widget names for the tests below. The name arrays are indexed
// with row - 1 and no range check, so a row must be from 1 to 7.
class CoilPanelTest : public CoilTabFixture {
protected:
    QLabel* Caption(int row) const
    {
        const char* const names[] = {"sLabel2", "sLabel4", "sLabel6", "sLabel8", "sLabel10", "sLabel12", "sLabel14"};
        return Control<QLabel>(*Window, names[row - 1]);
    }
    // Unit labels have the odd numbers after their captions, except in row 7, where the label is
    // sLabel33; the name therefore can't be computed from the row.
    QLabel* Unit(int row) const
    {
        const char* const names[] = {"sLabel3", "sLabel5", "sLabel7", "sLabel9", "sLabel11", "sLabel13", "sLabel33"};
        return Control<QLabel>(*Window, names[row - 1]);
    }
    QFrame* Bevel(int row) const
    {
        const char* const names[] = {"sBevel1", "sBevel2", "sBevel3", "sBevel4", "sBevel5", "sBevel6", "sBevel7"};
        return Control<QFrame>(*Window, names[row - 1]);
    }
    // isHidden() tells whether the widget itself was hidden, whatever its parents do, so the
    // answer doesn't depend on an enclosing page being on screen. The y is relative to the parent.
    static int Top(const QWidget* w) { return w->isHidden() ? -1 : w->y(); }
};

// One window goes through all eleven forms in table order without being reopened, so a caption,
// unit, bevel or group left over from the form before makes the next one fail.
TEST_F(CoilPanelTest, EachFormShowsItsRowsAndGroups)
{
    T_Spirex& w = Open();
    // Distinct values in every field, so each row shows the one it holds.
    TIData& d = w.d;
    d.D0 = 1.5L;
    // The record keeps the frequency in kHz, so 7000 is expected in the edit as 7 MHz.
    d.Frequency = 7000;
    d.D1 = 12;
    d.Dw1 = 0.4L;
    d.k1 = 0.45L;
    d.h1 = 0.9L;
    d._n1 = 5;
    d.Dm = 8;
    d.Dm_l = 9;
    d.Dm_w = 0.3L;
    d.k = 0.35L;
    d.D2_outer = 21;
    d.D2_inner = 11;
    d.h2 = 6;
    d.m2 = 400;
    d.D7_1 = 31;
    d.D7_2 = 5.5L;
    d.d7_3 = 25;
    d.d7_4 = 13;
    d.h7_1 = 18;
    d.h7_2 = 13.5L;
    d.m7 = 1500;
    d.D8_1 = 33;
    d.D8_2 = 12;
    d.D9_1 = 34;
    d.D9_2 = 14;
    d.b = 0.7L;
    d.ws_ratio = 4;
    // Expected edit values by form, indexed with row - 1. The 0 in forms 1 to 3 only keeps the
    // place of the skipped row 4 and is never compared. Forms 1, 2, 3, 5 and 6 share the wire
    // diameter in Dw1 (0.4), while form 4 has its own in Dm_w (0.3).
    const std::map<int, std::vector<long double>> values = {
        {0, {1.5L, 7}}, {1, {12, 0.4L, 0.45L, 0, 7}}, {2, {12, 0.4L, 0.45L, 0, 0.9L, 7}},
        {3, {12, 0.4L, 0.45L, 0, 0.9L, 5, 7}}, {4, {8, 9, 0.3L, 0.35L}}, {5, {21, 11, 6, 0.4L}},
        {6, {21, 11, 6, 400, 0.4L}}, {7, {31, 5.5L, 25, 13, 18, 13.5L, 1500}}, {8, {33, 12}}, {9, {34, 14}}, {10, {0.7L}}};

    for (const PanelCase& c : PanelCases) {
        SCOPED_TRACE(c.form);
        Select(c.form);
        for (int row = 1; row <= 7; ++row) {
            SCOPED_TRACE(row);
            // The search goes by row number, since the position in the vector stops matching it
            // after a skipped row.
            const auto shown = std::find_if(c.rows.begin(), c.rows.end(), [row](const Row& r) { return r.row == row; });
            const bool isShown = shown != c.rows.end();
            EXPECT_EQ(!Caption(row)->isHidden(), isShown);
            EXPECT_EQ(!Edit(row)->isHidden(), isShown || row == 1);
            EXPECT_EQ(!Bevel(row)->isHidden(), row <= c.bevels);
            if (isShown) {
                EXPECT_EQ(Caption(row)->text(), QString::fromUtf8(shown->caption));
                // Dimensionless rows have no unit label: the number of sides in form 3 and the
                // permeability in forms 6 and 7.
                EXPECT_EQ(!Unit(row)->isHidden(), shown->unit != nullptr);
                if (shown->unit) {
                    EXPECT_EQ(Unit(row)->text(), QLatin1String(shown->unit));
                }
                EXPECT_EQ(Edit(row)->Value(), values.at(c.form)[row - 1]);
                // Rows lie 40 pixels apart.
                EXPECT_EQ(Edit(row)->geometry(), QRect(258, 40 * (row - 1) + 4, 71, 24));
                // A caption starts 5 pixels above its edit: in row 3 the edit is at 84 and the
                // caption at 79. In row 1 that gives -1.
                EXPECT_EQ(Caption(row)->geometry().top(), 40 * (row - 1) - 1);
            } else {
                EXPECT_TRUE(Unit(row)->isHidden());
            }
            // The gauge hint is checked on the first five edits, which covers each hint row in the
            // table. A hintRow of 0 matches none of them, so all five tooltips must then be empty.
            if (row <= 5) {
                EXPECT_EQ(!Edit(row)->toolTip().isEmpty(), row == c.hintRow);
            }
        }
        EXPECT_EQ(Top(Control<TRadioGroup>(w, "sRadioGroup1")), c.variantTop);
        EXPECT_EQ(Top(Control<TRadioGroup>(w, "sRadioGroup6")), c.materialTop);
        EXPECT_EQ(Top(Control<QGroupBox>(w, "sGroupBox6")), c.ratioTop);
        EXPECT_EQ(Top(Control<QPushButton>(w, "sButton1")), c.buttonTop);
        EXPECT_TRUE(Control<QPushButton>(w, "sButton1")->isEnabled());
        // Only the single-layer forms 1 to 3 have additional results, so the switch for them is
        // usable on those forms alone.
        EXPECT_EQ(w.tbAddResult->isEnabled(), c.form >= 1 && c.form <= 3);
        // In English neither wire list appears on any form; the Russian tests below cover them.
        EXPECT_TRUE(Control<QComboBox>(w, "sComboBox1")->isHidden());
        EXPECT_TRUE(Control<QComboBox>(w, "sComboBox2")->isHidden());
        if (c.form == 8 || c.form == 9) {
            EXPECT_EQ(Control<QGroupBox>(w, "sGroupBox6")->title(), "Ratio W / s");
            EXPECT_EQ(Control<QSlider>(w, "sTrackBar1")->value(), 4);
        }
        // Select() puts its default of 10 into d.Induct before each rebuild.
        EXPECT_EQ(Control<TNumEditX>(w, "NumEditX8")->Value(), 10.0L);
    }
}

TEST_F(CoilPanelTest, CloseWoundSecondVariantInEnglishAndRussian)
{
    {
        // The inner block destroys ini before the window is opened, so the key is written before
        // anything in the window can read it.
        TIniFile ini = Ini();
        ini.WriteInteger("SaveData", "Initial Data1", 1);
    }
    T_Spirex& w = Open();
    w.d.L1 = 17;
    w.d.Dw1 = 0.3L;
    w.d.w_type = 2;
    Select(1);
    // The saved key selects the second item: the winding length in row 2.
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup1")->ItemIndex(), 1);
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup1")->title(), "Initial data");
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup1")->Items(), QStringList({"Wire diameter", "Winding length"}));
    EXPECT_EQ(Control<QLabel>(w, "sLabel4")->text(), "Winding length l:");
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX2")->Value(), 17.0L);
    EXPECT_TRUE(Control<QLabel>(w, "sLabel6")->isHidden());
    EXPECT_TRUE(Control<TNumEditX>(w, "NumEditX3")->isHidden());
    // Row 3 goes together with its bevel, yet bevel 4 stays, so here the shown bevels are not an
    // unbroken run from the first. Row 5 still holds the working frequency.
    EXPECT_TRUE(Control<QFrame>(w, "sBevel3")->isHidden());
    EXPECT_TRUE(Control<QLabel>(w, "sLabel8")->isHidden());
    EXPECT_FALSE(Control<QFrame>(w, "sBevel4")->isHidden());
    EXPECT_FALSE(Control<QLabel>(w, "sLabel10")->isHidden());

    // The language name is given in lower case here and must work like "RUSSIAN" elsewhere.
    // Setting Lang doesn't redraw the panel, so the form is selected again.
    w.Lang = "russian";
    Select(1);
    EXPECT_FALSE(Control<QFrame>(w, "sBevel3")->isHidden());
    EXPECT_FALSE(Control<QLabel>(w, "sLabel8")->isHidden());
    EXPECT_EQ(Control<QLabel>(w, "sLabel8")->text(), "Wire insulation");
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox2")->isHidden());
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox2")->pos(), Control<TNumEditX>(w, "NumEditX4")->pos());
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox2")->currentIndex(), 2);
    // The diameter list does not cover the winding length.
    EXPECT_TRUE(Control<QComboBox>(w, "sComboBox1")->isHidden());

    // Back to the wire diameter: the list lies over it, showing the stored diameter.
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(0);
    // Setting the item runs the group's handler, which stores the choice at once without a
    // Calculate. The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Ini().ReadInteger("SaveData", "Initial Data1", -1), 0);
    EXPECT_EQ(Control<QLabel>(w, "sLabel4")->text(), "Wire diameter d:");
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox1")->isHidden());
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox1")->pos(), Control<TNumEditX>(w, "NumEditX2")->pos());
    // The diameter may show as the picked item or, with nothing picked, as the placeholder.
    // Joining the two texts accepts either one but fails if both are filled.
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox1")->placeholderText() + Control<QComboBox>(w, "sComboBox1")->currentText(), "0.3");
}

TEST_F(CoilPanelTest, OutOfRangeVariantKeyTakesTheFirstMethod)
{
    {
        // The number in the key is not the form's: "Initial Data2" belongs to form 4. That group
        // has two methods, items 0 and 1, so 5 must fall back to item 0 instead of leaving nothing
        // selected.
        TIniFile ini = Ini();
        ini.WriteInteger("SaveData", "Initial Data2", 5);
    }
    T_Spirex& w = Open();
    Select(4);
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup1")->ItemIndex(), 0);
    EXPECT_EQ(Control<QLabel>(w, "sLabel6")->text(), "Wire diameter d:");
}

TEST_F(CoilPanelTest, MultilayerResistanceVariantAfterARebuild)
{
    T_Spirex& w = Open("RUSSIAN");
    w.d.Rm = 3.5L;
    w.d.Dm_w = 0.2L;
    w.d.w_type = 1;
    Select(4);
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(1);
    // The second Select() rebuilds the page, so the resistance variant must come back from what
    // the first pick stored, with its caption, unit and value.
    Select(4);
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup1")->ItemIndex(), 1);
    EXPECT_EQ(Control<QLabel>(w, "sLabel6")->text(), "Winding resistance R:");
    EXPECT_EQ(Control<QLabel>(w, "sLabel7")->text(), "Ohm");
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX3")->Value(), 3.5L);
    EXPECT_TRUE(Control<TNumEditX>(w, "NumEditX4")->isHidden());
    EXPECT_TRUE(Control<QLabel>(w, "sLabel8")->isHidden());
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox2")->isHidden());
    // In this variant the insulation list lies over row 5, while in forms 1 and 3 it lies over row
    // 4.
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox2")->pos(), Control<TNumEditX>(w, "NumEditX5")->pos());
    // The resistance stays typeable whatever insulation is chosen.
    EXPECT_TRUE(Control<QComboBox>(w, "sComboBox1")->isHidden());
    EXPECT_TRUE(Control<TNumEditX>(w, "NumEditX3")->isEnabled());
    EXPECT_TRUE(Control<TNumEditX>(w, "NumEditX3")->toolTip().isEmpty());

    // Going back must undo each change to row 3: the value comes from Dm_w (0.2) again, not from
    // the resistance of 3.5, and the diameter list covers the edit.
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(0);
    EXPECT_EQ(Control<QLabel>(w, "sLabel6")->text(), "Wire diameter d:");
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX3")->Value(), 0.2L);
    EXPECT_FALSE(Control<TNumEditX>(w, "NumEditX4")->isHidden());
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox1")->isHidden());
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox1")->pos(), Control<TNumEditX>(w, "NumEditX3")->pos());
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox1")->count(), WireTableRows);
    EXPECT_EQ(Control<QLabel>(w, "sLabel9")->text(), "mm");
}

// The insulation list of the resistance variant has its own caption, whichever form's row held
// the label before (the polygonal former's pitch).
TEST_F(CoilPanelTest, MultilayerResistanceVariantCaptionsItsInsulationList)
{
    T_Spirex& w = Open("RUSSIAN");
    Select(4);
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(1);
    Select(3);
    // This is the premise of the test: label 5 must really hold the pitch caption now, or the
    // check after the next Select() would pass without a caption having been replaced.
    ASSERT_EQ(Caption(5)->text(), LoadLanguageString(textid::WindingPitch));
    Select(4);
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup1")->ItemIndex(), 1);
    EXPECT_EQ(Caption(5)->text(), LoadLanguageString(textid::WireInsulation));
    EXPECT_FALSE(Caption(5)->isHidden());
}

TEST_F(CoilPanelTest, LengthUnitOtherThanMillimetres)
{
    T_Spirex& w = Open("RUSSIAN");
    // The multiplier is the number of millimetres in one display unit, so D1 = 25 shows as 2.5 and
    // Dw1 = 0.5 as 0.05. It has to be set before Select(), because the rebuild converts the
    // values.
    InitMeasure.dwLengthMultiplier = 10;
    InitMeasure.ssLengthMeasureUnit = "cm";
    w.d.D1 = 25;
    w.d.Dw1 = 0.5L;
    w.d.k1 = 0.57L;
    w.d.h1 = 2;
    w.d.w_type = 2;
    Select(2);
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX1")->Value(), 2.5L);
    EXPECT_EQ(Control<QLabel>(w, "sLabel3")->text(), "cm");
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX2")->Value(), 0.05L);
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX3")->Value(), 0.057L);
    // Row 6 holds the frequency in this form and must not pick up the new length unit.
    EXPECT_EQ(Control<QLabel>(w, "sLabel13")->text(), "MHz");
    // The wire list and its label stay in millimetres.
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox1")->isHidden());
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox1")->currentText(), "0.5");
    EXPECT_EQ(Control<QLabel>(w, "sLabel5")->text(), "mm");
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox1")->itemText(0), "0.06");
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox1")->itemText(WireTableRows - 1), "2.5");
}

TEST_F(CoilPanelTest, WantedInductanceAndTheCalculateButton)
{
    T_Spirex& w = Open();
    InitMeasure.dwInductanceMultiplier = 1000; // mH
    // The order of the three selections matters. On a fresh window an inductance of 0 leaves the
    // button disabled, the second selection enables it, and the same 0 afterwards must not disable
    // it again.
    Select(10, 0);
    EXPECT_FALSE(Control<QPushButton>(w, "sButton1")->isEnabled());
    Select(10, 1234.5678L);
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX8")->Value(), 1234.5678L / 1000); // as stored, not rounded to the decimals
    EXPECT_TRUE(Control<QPushButton>(w, "sButton1")->isEnabled());
    // An empty wanted inductance leaves the button as it was.
    Select(10, 0);
    EXPECT_TRUE(Control<QPushButton>(w, "sButton1")->isEnabled());
}

TEST_F(CoilPanelTest, PotCoreInEnglish)
{
    {
        TIniFile ini = Ini();
        // A saved standard core must have no effect in English: the method group stays enabled
        // with the saved second method, and the core panel and its button stay hidden.
        // PotCoreInRussianRestoresTheStandardCore shows the same key at work.
        ini.WriteInteger("SaveData", "Initial Data3.1", 2);
        ini.WriteInteger("SaveData", "Initial Data7", 1);
    }
    T_Spirex& w = Open();
    Select(7);
    EXPECT_TRUE(Control<TRadioGroup>(w, "sRadioGroup1")->isEnabled());
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup1")->ItemIndex(), 1);
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup1")->title(), "Calculation method");
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup1")->Items(), QStringList({"Method 1", "Method 2"}));
    EXPECT_TRUE(Control<QToolButton>(w, "sSpeedButton1")->isHidden());
    EXPECT_TRUE(Control<QFrame>(w, "sPanel9")->isHidden());
    EXPECT_TRUE(Control<TXPBar>(w, "JvXPBar1")->ItemVisible(7));
}

TEST_F(CoilPanelTest, RussianWireListsOfTheSingleLayerForms)
{
    T_Spirex& w = Open("RUSSIAN");
    w.d.Dw1 = 0.5L;
    w.d.k1 = 0.6L;
    w.d.w_type = 2;
    Select(3);
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox2")->isHidden());
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox2")->pos(), Control<TNumEditX>(w, "NumEditX4")->pos());
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox2")->currentIndex(), 2);
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox1")->isHidden());
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox1")->pos(), Control<TNumEditX>(w, "NumEditX2")->pos());
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox1")->count(), WireTableRows);
    EXPECT_FALSE(Control<QLabel>(w, "sLabel8")->isHidden());
    EXPECT_TRUE(Control<TNumEditX>(w, "NumEditX4")->isHidden());
    EXPECT_EQ(Control<QLabel>(w, "sLabel5")->text(), "mm");
    // The builder's values stand, not the wire table's.
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX3")->Value(), 0.6L);
    EXPECT_EQ(w.d.w_type, 2);

    // Type 0 is the manual entry: the insulation list stays so another type can be picked, but the
    // diameter list goes away and the insulated diameter can be typed.
    w.d.w_type = 0;
    Select(3);
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox2")->isHidden());
    EXPECT_TRUE(Control<QComboBox>(w, "sComboBox1")->isHidden());
    EXPECT_TRUE(Control<TNumEditX>(w, "NumEditX3")->isEnabled());
}

TEST_F(CoilPanelTest, MaterialAndRatioControlsKeepTheirFields)
{
    T_Spirex& w = Open();
    w.d.w_material = 2;
    Select(1);
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup6")->ItemIndex(), 2);
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup6")->title(), "Material of wire");
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup6")->Items(), QStringList({"Copper", "Silver", "Aluminium"}));
    // A click on the material writes the record right away, without a Calculate.
    Control<TRadioGroup>(w, "sRadioGroup6")->Button(1)->click();
    EXPECT_EQ(w.d.w_material, 1);

    Select(8);
    // Both printed spirals share ws_ratio, so a ratio set by the slider on form 8 must show on
    // form 9.
    Control<QSlider>(w, "sTrackBar1")->setValue(8);
    EXPECT_EQ(w.d.ws_ratio, 8);
    Select(9);
    EXPECT_EQ(Control<QSlider>(w, "sTrackBar1")->value(), 8);
}

TEST_F(CoilPanelTest, PotCoreInRussianRestoresTheStandardCore)
{
    {
        TIniFile ini = Ini();
        ini.WriteInteger("SaveData", "Initial Data3.1", 2); // the third ferrite core
        ini.WriteInteger("SaveData", "Initial Data3.2", -1);
        ini.WriteBool("SaveData", "Initial Data3.3", false);
        ini.WriteInteger("SaveData", "BronePanel", 0);
        // The second method is saved here on purpose: a standard core overrides it, so the group
        // must show the first method and be locked.
        ini.WriteInteger("SaveData", "Initial Data7", 1);
    }
    T_Spirex& w = Open("RUSSIAN");
    ASSERT_NE(Control<TRadioGroup>(w, "sRadioGroup2"), nullptr);
    // Two opposite expectations: the 99 must give way to the core's diameter, while the
    // permeability of 1234 must survive.
    w.d.D7_1 = 99;
    w.d.m7 = 1234;
    Select(7);
    long double core[7];
    // The expected dimensions are read from the language string with the window's own parser, so
    // they aren't repeated here as numbers. ASSERT stops the test if parsing fails, before core is
    // used.
    ASSERT_TRUE(T_Spirex::ReadCoreString(LoadLanguageString(2051), core));
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup2")->ItemIndex(), 2);
    EXPECT_FALSE(Control<TRadioGroup>(w, "sRadioGroup1")->isEnabled());
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup1")->ItemIndex(), 0);
    EXPECT_FALSE(Control<QRadioButton>(w, "sRadioButton1")->isChecked());
    EXPECT_FALSE(Control<QToolButton>(w, "sSpeedButton1")->isHidden());
    EXPECT_FALSE(Control<QFrame>(w, "sPanel9")->isHidden()); // a saved 0 shows the panel
    // The core's dimensions stand in the locked rows; the permeability stays the user's.
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(Edit(row)->Value(), core[row - 1]) << row;
        EXPECT_FALSE(Edit(row)->isEnabled()) << row;
    }
    EXPECT_EQ(Edit(7)->Value(), 1234.0L);
    EXPECT_TRUE(Edit(7)->isEnabled());

    // Calculate closes the core panel as its button does and names the core.
    Calculate();
    EXPECT_TRUE(Control<QFrame>(w, "sPanel9")->isHidden());
    // The key holds 1 for a closed panel and 0 for an open one.
    EXPECT_EQ(Ini().ReadInteger("SaveData", "BronePanel", -1), 1);
    const QStringList lines = LogLines();
    // The four header lines and seven dimension lines take indexes 0 to 10, so the method is at 11
    // and the core's name at 12. The size is asserted first because both are then read by index.
    ASSERT_GE(lines.size(), 13);
    EXPECT_EQ(lines[11], "\tCalculation method: Method 1");
    EXPECT_EQ(lines[12], "\t" + Control<TRadioGroup>(w, "sRadioGroup2")->Items().at(2));
    // After the calculation the record holds the core's diameter in place of the 99 set above.
    EXPECT_EQ(static_cast<long double>(w.d.D7_1), core[0]);
}

TEST_F(CoilPanelTest, PotCoreInRussianWithOwnValues)
{
    T_Spirex& w = Open("RUSSIAN");
    w.d.D7_1 = 99;
    Select(7);
    EXPECT_TRUE(Control<TRadioGroup>(w, "sRadioGroup1")->isEnabled());
    EXPECT_FALSE(Control<QToolButton>(w, "sSpeedButton1")->isHidden());
    EXPECT_TRUE(Control<QRadioButton>(w, "sRadioButton1")->isChecked());
    EXPECT_EQ(Edit(1)->Value(), 99.0L);
    EXPECT_TRUE(Edit(1)->isEnabled());
    // No core chosen: no core line after the method, the result follows.
    const long double own[] = {30, 5.4L, 25.4L, 13.3L, 18.8L, 13.2L, 2000};
    for (int row = 1; row <= 7; ++row)
        Edit(row)->SetValue(own[row - 1]);
    Calculate();
    const QStringList lines = LogLines();
    // Four header lines, eight input lines (seven rows and the method) and one result make 13. A
    // core line would push the result from index 12 and change the count.
    ASSERT_EQ(lines.size(), 4 + 8 + 1);
    EXPECT_TRUE(lines[12].startsWith("=>Number of turns N: "));
}

TEST_F(CoilPanelTest, PickingACoreInTheSecondMethodLocksItsRows)
{
    T_Spirex& w = Open("RUSSIAN");
    Select(7);
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(1);
    // The pick resets the method to the first item, whose handler must not unlock a core row.
    Control<TRadioGroup>(w, "sRadioGroup3")->SetItemIndex(0);
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup1")->ItemIndex(), 0);
    // A core from this group locks all seven rows, the permeability included, whereas the core
    // from sRadioGroup2 in the test above leaves row 7 to the user.
    for (int row = 1; row <= 7; ++row)
        EXPECT_FALSE(Edit(row)->isEnabled()) << row;
}
