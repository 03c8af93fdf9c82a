// Tab "Inductance": the rows each coil form shows, the groups below them, the variant of the
// multilayer coil, and the edits' handlers that keep d in step with what is typed.
#include "AppFixture.h"

#include <QFrame>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <vector>

namespace {

// The widgets of one row, as bare pointers into the window's tree. They are not to be used once
// Window.reset() has run.
struct Row {
    QLabel* caption;
    TNumEditX* edit;
    QLabel* unit;
    QFrame* bevel;
};

} // namespace

// Each test writes its settings and starts the window through StartOn, then reaches the rows
// through RowAt, which counts them from 1 as the panel shows them from top to bottom.
class InductancePanelTest : public EnglishAppFixture {
protected:

    // Starts the window on the tab "Inductance" with a coil form and further settings.
    T_Spirex& StartOn(int form, const QByteArray& more = {})
    {
        // The text in more follows directly on the keys of [SaveData], so keys at its head still
        // belong to that section until it opens another. "Initial Data4=5" therefore has to come
        // before "[Measurement]" or "[Data]".
        WriteIniText("[SaveData]\nActivePage=1\nFormCoil=" + QByteArray::number(form) + "\n" + more);
        return Start();
    }

    // Takes n from 1 to 8 without a check. The widgets are looked up by name on every call, so a
    // Row fetched after a change of form reflects the panel as it is then.
    Row RowAt(int n) const
    {
        // The names cannot be computed from the row number: rows 1 to 6 use NumEditX9 to
        // NumEditX14, but rows 7 and 8 jump to NumEditX17 and NumEditX18, and the labels jump
        // likewise.
        static const char* names[8][4] = {
            {"sLabel17", "NumEditX9", "sLabel18", "sBevel8"},   {"sLabel19", "NumEditX10", "sLabel20", "sBevel9"},
            {"sLabel21", "NumEditX11", "sLabel22", "sBevel10"}, {"sLabel23", "NumEditX12", "sLabel24", "sBevel11"},
            {"sLabel25", "NumEditX13", "sLabel26", "sBevel12"}, {"sLabel27", "NumEditX14", "sLabel28", "sBevel13"},
            {"sLabel34", "NumEditX17", "sLabel35", "sBevel14"}, {"sLabel36", "NumEditX18", "sLabel37", "sBevel15"},
        };
        const auto& r = names[n - 1];
        return {Control<QLabel>(*Window, r[0]), Control<TNumEditX>(*Window, r[1]), Control<QLabel>(*Window, r[2]),
            Control<QFrame>(*Window, r[3])};
    }

    // Judges a row by its edit alone. In Qt isVisible() is true only if all parents are shown too,
    // so the result depends on the window being shown with this tab in front. The numbers come out
    // ascending, ready to be compared with the lists in the cases.
    std::vector<int> VisibleRows() const
    {
        std::vector<int> rows;
        for (int n = 1; n <= 8; ++n)
            if (RowAt(n).edit->isVisible())
                rows.push_back(n);
        return rows;
    }

    // A user's click on a bar item: the bar takes the focus first.
    void ClickBarItem(int n)
    {
        // Aims at the middle of the item's rectangle, so this goes the way of real mouse input,
        // where other tests emit ItemClick directly.
        const QPoint at = Control<TXPBar>(*Window, "JvXPBar1")->ItemRect(n).center();
        QTest::mouseClick(Control<TXPBar>(*Window, "JvXPBar1"), Qt::LeftButton, Qt::NoModifier, at);
        // A fatal failure here returns from this helper only; the calling test carries on with its
        // next line.
        ASSERT_EQ(Window->FormCoil, n);
    }

};

TEST_F(InductancePanelTest, EachCoilFormShowsItsRowsAndGroups)
{
    enum G { None, Material, Variant };
    // captions runs parallel to rows: captions[i] belongs to row rows[i], so both lists need the
    // same length. lastBevel is given apart from them because a skipped row keeps its bevel: form
    // 1 shows five rows, without row 4, yet has six bevels.
    struct Case {
        int form;
        std::vector<int> rows;
        std::vector<QString> captions;
        G group;
        int lastBevel;
    };
    const Case cases[] = {
        {0, {1, 2, 3}, {"Loop diameter D:", "Wire diameter d:", "Working frequency f:"}, Material, 3},
        {1, {1, 2, 3, 5, 6},
         {"Former diameter D:", "Wire diameter d:", "Wire diameter with insulation k:", "Winding length l:",
          "Working frequency f:"},
         Material, 6},
        {2, {1, 2, 3, 5, 6, 7},
         {"Former diameter D:", "Wire diameter d:", "Wire diameter with insulation k:", "Winding pitch p:",
          "Number of turns N:", "Working frequency f:"},
         Material, 7},
        {3, {1, 2, 3, 5, 6, 7, 8},
         {"Former diameter D:", "Wire diameter d:", "Wire diameter with insulation k:", "Winding pitch p:",
          "Number of turns N:", "Number of sides of the former n:", "Working frequency f:"},
         Material, 8},
        {4, {1, 2, 3, 4, 5},
         {"Former diameter D:", "Winding length l:", "Thickness of the winding c:", "Wire diameter d:",
          "Wire diameter with insulation k:"},
         Variant, 5},
        {5, {1, 2, 3, 4}, {"Outside diameter D1:", "Inside diameter D2:", "Height h:", "Number of turns N:"}, None, 4},
        {6, {1, 2, 3, 4, 5},
         {"Outside diameter D1:", "Inside diameter D2:", "Height h:", "Number of turns N:", "Magnetic permeability \u00B5:"},
         None, 5},
        {7, {}, {}, None, 0},
        {8, {1, 2, 3, 4, 5},
         {"Outer diameter Do:", "Inner diameter Di:", "Winding pitch s:", "Width of a printing conductor W:",
          "Number of turns N:"},
         None, 5},
        {9, {1, 2, 3}, {"Outer diameter Do:", "Inner diameter Di:", "Number of turns N:"}, None, 3},
        {10, {1, 2}, {"Length of a printing conductor l:", "Width of a printing conductor b:"}, None, 2},
    };
    // One window goes through all the forms, so each pass also checks that leftovers of the
    // previous form are gone: form 4 has to hide rows 6, 7 and 8 that form 3 showed.
    T_Spirex& w = StartOn(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // The signal is emitted instead of clicking, which also reaches form 7, whose bar item is
        // hidden.
        emit Control<TXPBar>(w, "JvXPBar1")->ItemClick(c.form);
        EXPECT_EQ(VisibleRows(), c.rows);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_TRUE(RowAt(c.rows[i]).caption->isVisible());
            EXPECT_EQ(RowAt(c.rows[i]).caption->text(), c.captions[i]);
        }
        // Bevels from the first row to the last shown, also under a row left out.
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(RowAt(n).bevel->isVisible(), n <= c.lastBevel) << n;
        EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup7")->isVisible(), c.group == Material);
        EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup4")->isVisible(), c.group == Variant);
        EXPECT_EQ(Control<QPushButton>(w, "sButton2")->isVisible(), c.form != 7);
        // Has to come before the position checks: lastBevel is 0 for this form, and RowAt(0) would
        // index in front of the name table.
        if (c.form == 7)
            continue;
        // Group 10 below the last bevel, the button 10 below the group (or the bevel).
        int top = RowAt(c.lastBevel).bevel->y() + 10;
        // top moves down as widgets are stacked. With the last bevel at y 200, a group is expected
        // at 210; if it is 60 high, the button is expected at 280. Without a group the button
        // itself is expected at 210.
        if (c.group != None) {
            QWidget* group = Control<TRadioGroup>(w, c.group == Material ? "sRadioGroup7" : "sRadioGroup4");
            EXPECT_EQ(group->y(), top);
            top = group->y() + group->height() + 10;
        }
        EXPECT_EQ(Control<QPushButton>(w, "sButton2")->y(), top);
        // Enabled and visible are separate states here: the action follows the form even though it
        // stays hidden on this tab.
        EXPECT_EQ(w.tbAddResult->isEnabled(), c.form >= 1 && c.form <= 3);
        EXPECT_FALSE(w.tbAddResult->isVisible());
        EXPECT_TRUE(w.bSetImage->isVisible());
        EXPECT_FALSE(Control<QGroupBox>(w, "sGroupBox2")->isVisible());
    }
}

TEST_F(InductancePanelTest, PotCoreHasAnEmptyPanelAndNoBarItem)
{
    // The form comes from the settings, since there is no visible bar item to choose it with.
    T_Spirex& w = StartOn(7);
    EXPECT_EQ(w.FormCoil, 7);
    EXPECT_EQ(Control<QLabel>(w, "sLabelFX4")->text(), "Coil in the pot core");
    EXPECT_TRUE(VisibleRows().empty());
    EXPECT_FALSE(Control<QPushButton>(w, "sButton2")->isVisible());
    EXPECT_FALSE(Control<TRadioGroup>(w, "sRadioGroup7")->isVisible());
    EXPECT_FALSE(Control<TXPBar>(w, "JvXPBar1")->ItemVisible(7));
    EXPECT_TRUE(Control<TXPBar>(w, "JvXPBar1")->isVisible());
}

TEST_F(InductancePanelTest, MultilayerRowFourFollowsTheVariant)
{
    // Begins with a section header, so it has to be appended after the "Initial Data4" key. Dm_w
    // is stored in mm and shown in cm, 0.5 becoming 0.05, while Rm passes through unscaled.
    const QByteArray data = "[Measurement]\nDefault_length=cm\n[Data]\nDm_w=0.5\nRm=12.5\n";
    struct Case {
        int variant;
        QString caption, unit;
        long double value;
    };
    const Case cases[] = {
        {0, "Wire diameter d:", "cm", 0.05L},
        {1, "Winding resistance R:", "Ohm", 12.5L}, // the resistance is shown as stored, whatever the unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        StartOn(4, "Initial Data4=" + QByteArray::number(c.variant) + "\n" + data);
        T_Spirex& w = *Window;
        EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup4")->ItemIndex(), c.variant);
        EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup4")->title(), "Initial data");
        EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup4")->Items(), QStringList({"Wire diameter d:", "Winding resistance R:"}));
        const Row r = RowAt(4);
        EXPECT_EQ(r.caption->text(), c.caption);
        EXPECT_EQ(r.unit->text(), c.unit);
        EXPECT_TRUE(r.unit->isVisible());
        // Compared as double because a length divided by 10 need not match the long double literal
        // to the last bit.
        EXPECT_DOUBLE_EQ(double(r.edit->Value()), double(c.value));
        // Ends this pass's window before the next one writes its settings and starts another; w
        // and r are dangling from here on.
        Window.reset();
    }
}

TEST_F(InductancePanelTest, VariantClickRelabelsRowFourAndIsKept)
{
    T_Spirex& w = StartOn(4, "[Data]\nDm_w=0.3\nRm=7\n");
    Control<TRadioGroup>(w, "sRadioGroup4")->Button(1)->click();
    EXPECT_EQ(RowAt(4).caption->text(), "Winding resistance R:");
    EXPECT_EQ(RowAt(4).unit->text(), "Ohm");
    EXPECT_EQ(RowAt(4).edit->Value(), 7.0L);
    // The default of -1 marks a missing key, so it cannot be mistaken for a stored 0 or 1.
    EXPECT_EQ(Ini().ReadInteger("SaveData", "Initial Data4", -1), 1);

    Control<TRadioGroup>(w, "sRadioGroup4")->Button(0)->click();
    EXPECT_EQ(RowAt(4).caption->text(), "Wire diameter d:");
    EXPECT_EQ(RowAt(4).unit->text(), "mm");
    EXPECT_DOUBLE_EQ(double(RowAt(4).edit->Value()), 0.3);
    EXPECT_EQ(Ini().ReadInteger("SaveData", "Initial Data4", -1), 0);
}

TEST_F(InductancePanelTest, VariantOutsideTheGroupIsTakenAsTheFirst)
{
    // The group has two items, 0 and 1, so 5 is out of range. Both the index and the checked
    // button are tested, as the group must not be left without a choice.
    T_Spirex& w = StartOn(4, "Initial Data4=5\n");
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup4")->ItemIndex(), 0);
    EXPECT_TRUE(Control<TRadioGroup>(w, "sRadioGroup4")->Button(0)->isChecked());
    EXPECT_EQ(RowAt(4).caption->text(), "Wire diameter d:");
}

TEST_F(InductancePanelTest, SquarePcbCoilInCentimetres)
{
    StartOn(8, "[Measurement]\nDefault_length=cm\n[Data]\nD8_1=30\nD8_2=10\nD8_s=1.5\nD8_W=0.8\nw=7\n");
    // The four stored lengths in mm divided by 10: 30, 10, 1.5 and 0.8. Row 5 holds the number of
    // turns, which is neither scaled nor given a unit.
    const long double expected[4] = {3, 1, 0.15L, 0.08L};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(RowAt(n).unit->text(), "cm") << n;
        EXPECT_DOUBLE_EQ(double(RowAt(n).edit->Value()), double(expected[n - 1])) << n;
    }
    EXPECT_EQ(RowAt(5).edit->Value(), 7.0L);
    EXPECT_FALSE(RowAt(5).unit->isVisible());
}

TEST_F(InductancePanelTest, TypedValueSurvivesAChangeOfCoilForm)
{
    T_Spirex& w = StartOn(5, "[Measurement]\nDefault_length=cm\n");
    Activate();
    TypeAndLeave(RowAt(1).edit, "2.5", RowAt(2).edit);
    TypeAndLeave(RowAt(4).edit, "33", RowAt(1).edit);
    EXPECT_DOUBLE_EQ(double(w.d.D2_outer), 25.0); // stored in mm
    EXPECT_EQ(w.d.w, 33.0L);

    // Going to another form and back makes the panel fill its rows from d again, so 2.5 reappears
    // only if the 25 mm in d is converted back to cm.
    ClickBarItem(9);
    EXPECT_EQ(RowAt(3).edit->Value(), 33.0L); // the same turns field on form 9
    ClickBarItem(5);
    EXPECT_DOUBLE_EQ(double(RowAt(1).edit->Value()), 2.5);
    EXPECT_EQ(RowAt(4).edit->Value(), 33.0L);
}

TEST_F(InductancePanelTest, EditsStoreIntoTheFieldsOfTheForm)
{
    // Each row of each form stores its typed value into its own field, with its conversion:
    // lengths in cm, the frequency in MHz.
    struct Case {
        // field reads the target member through a function and casts it to long double, which lets
        // members of different types share one table.
        int form;
        int row;
        const char* typed;
        std::function<long double(const TIData&)> field;
        long double expected;
    };
    // Besides the factors of 10 for lengths and 1000 for the frequency, the two cases for the
    // number of sides pin down the rounding: 6.5 gives 6 and 7.5 gives 8, so a half goes to the
    // even neighbour. The permeability is stored as typed.
    const Case cases[] = {
        {0, 1, "4", [](const TIData& d) { return (long double)d.D_loop; }, 40},
        {0, 3, "7", [](const TIData& d) { return (long double)d.Frequency; }, 7000},
        {1, 5, "2", [](const TIData& d) { return (long double)d.L1; }, 20},
        {3, 7, "6.5", [](const TIData& d) { return (long double)d._n1; }, 6},
        {3, 7, "7.5", [](const TIData& d) { return (long double)d._n1; }, 8},
        {3, 8, "3", [](const TIData& d) { return (long double)d.Frequency; }, 3000},
        {4, 3, "1.2", [](const TIData& d) { return (long double)d.Dm_c; }, 12},
        {6, 5, "2000", [](const TIData& d) { return (long double)d.m2; }, 2000},
        {8, 3, "0.1", [](const TIData& d) { return (long double)d.D8_s; }, 1},
        {8, 4, "0.2", [](const TIData& d) { return (long double)d.D8_W; }, 2},
        {10, 1, "5", [](const TIData& d) { return (long double)d.L10; }, 50},
        {10, 2, "0.3", [](const TIData& d) { return (long double)d.b; }, 3},
    };
    T_Spirex& w = StartOn(0, "[Measurement]\nDefault_length=cm\n");
    Activate();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << " row " << c.row);
        emit Control<TXPBar>(w, "JvXPBar1")->ItemClick(c.form);
        // The focus leaves to the button rather than to another row, because entering a row can
        // have effects of its own, such as the estimate for the insulated diameter. The button is
        // shown on every form used here.
        TypeAndLeave(RowAt(c.row).edit, c.typed, Control<QPushButton>(w, "sButton2"));
        EXPECT_NEAR(double(c.field(w.d)), double(c.expected), 1e-12);
    }
}

TEST_F(InductancePanelTest, MultilayerRowFourStoresByTheVariant)
{
    T_Spirex& w = StartOn(4, "[Measurement]\nDefault_length=cm\n");
    Activate();
    TypeAndLeave(RowAt(4).edit, "0.05", Control<QPushButton>(w, "sButton2"));
    EXPECT_DOUBLE_EQ(double(w.d.Dm_w), 0.5);
    Control<TRadioGroup>(w, "sRadioGroup4")->Button(1)->click();
    TypeAndLeave(RowAt(4).edit, "3.3", Control<QPushButton>(w, "sButton2"));
    EXPECT_DOUBLE_EQ(double(w.d.Rm), 3.3);      // as typed, whatever the length unit
    // The bare diameter stored before the switch is still there: the same edit now writes to Rm
    // and must not touch Dm_w.
    EXPECT_DOUBLE_EQ(double(w.d.Dm_w), 0.5);
}

TEST_F(InductancePanelTest, PitchedCoilKeepsTheInsulatedDiameterAboveTheBare)
{
    // Starts from a valid pair, 0.5 bare and 0.55 insulated. The rule is that the insulated
    // diameter is never below the bare one, equality being allowed, and that the value just typed
    // wins while the other one is moved to it.
    T_Spirex& w = StartOn(2, "[Data]\nDw1=0.5\nk1=0.55\n");
    Activate();
    // A bare diameter above the insulated one raises the insulated one.
    TypeAndLeave(RowAt(2).edit, "0.6", Control<QPushButton>(w, "sButton2"));
    EXPECT_DOUBLE_EQ(double(RowAt(3).edit->Value()), 0.6);
    EXPECT_DOUBLE_EQ(double(w.d.Dw1), 0.6);
    // An insulated diameter below the bare one lowers the bare one.
    TypeAndLeave(RowAt(3).edit, "0.4", Control<QPushButton>(w, "sButton2"));
    EXPECT_DOUBLE_EQ(double(RowAt(2).edit->Value()), 0.4);
    EXPECT_DOUBLE_EQ(double(w.d.k1), 0.4);
}

TEST_F(InductancePanelTest, EnteringTheInsulatedDiameterOffersAnEstimate)
{
    // before is what the insulated diameter holds when it receives the focus. A case whose
    // expected equals before demands that the handler leave the edit alone.
    struct Case {
        int form;
        int variant;
        const char* lang;
        long double bare;         // shown in cm
        long double before;
        long double expected;
    };
    const Case cases[] = {
        {2, 0, "ENGLISH", 0.05L, 1, 0.0545L}, // 0.5 mm gives 0.545 mm
        {1, 0, "ENGLISH", 0.05L, 1, 0.0545L},
        {2, 0, "RUSSIAN", 0.05L, 1, 1},       // in Russian the wire table gives it
        {2, 0, "ENGLISH", 0, 1, 1},           // no bare diameter yet: no estimate, no error
        {4, 0, "ENGLISH", 0.05L, 1, 0.0545L},
        {4, 1, "ENGLISH", 0.05L, 1, 1},       // row 4 holds a resistance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << " " << c.variant << " " << c.lang);
        StartOn(c.form, "Initial Data4=" + QByteArray::number(c.variant) + "\n[Measurement]\nDefault_length=cm\n");
        T_Spirex& w = *Window;
        // Set after the window has been built, so the rows are unchanged and only what the focus
        // handler makes of the language is tested.
        w.Lang = c.lang;
        Activate();
        const bool multilayer = c.form == 4;
        // The multilayer form has its wire diameters in rows 4 and 5, as length and thickness of
        // the winding come first; the other forms here have them in rows 2 and 3.
        TNumEditX* source = RowAt(multilayer ? 4 : 2).edit;
        TNumEditX* target = RowAt(multilayer ? 5 : 3).edit;
        source->SetValue(c.bare);
        target->SetValue(c.before);
        // The focus itself triggers the estimate, so both values must be in place before this
        // line. Qt gives the focus only within an active window, hence Activate() above.
        target->setFocus();
        EXPECT_NEAR(double(target->Value()), double(c.expected), 1e-12);
        Control<QPushButton>(w, "sButton2")->setFocus();
        Window.reset();
    }
}

TEST_F(InductancePanelTest, MaterialGroupStoresItsOwnChoice)
{
    // Starts on the third material, so that both clicks below are real changes.
    T_Spirex& w = StartOn(1, "[Data]\nWireMaterial=2\n");
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup7")->ItemIndex(), 2);
    Control<TRadioGroup>(w, "sRadioGroup7")->Button(0)->click();
    EXPECT_EQ(w.d.w_material, 0);
    Control<TRadioGroup>(w, "sRadioGroup7")->Button(1)->click();
    EXPECT_EQ(w.d.w_material, 1);
    // The next build shows what d holds.
    emit Control<TXPBar>(w, "JvXPBar1")->ItemClick(2);
    // Form 2 shows the material group as well. Index 1 differs from the 2 in the settings, so it
    // can only stem from the last click.
    EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup7")->ItemIndex(), 1);
}
