// Unit drop-downs: a unit label opens its list, a pick is applied when the list is left, and the
// values on screen keep their quantities in the new unit.
#include "AppFixture.h"

#include <QAbstractItemView>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

// Drives the unit labels and hidden combo boxes of a running window with real mouse and key
// events, then checks where a pick ends up: the settings file, the global InitMeasure, the labels
// and the edits. A test starts the window on a page, clicks a label so that its list opens, and
// picks with Pick or leaves the list. Quantities in d stay in base units (µH, pF, kHz), and an
// edit shows the quantity divided by the current multiplier. InitMeasure outlives the window, so
// loops that change units reset both between cases.
class UnitDropDownTest : public EnglishAppFixture {
protected:

    T_Spirex& StartOnPage(int page, const QByteArray& more = {})
    {
        // The text in more follows directly under [SaveData], so keys at its start, such as
        // Circuit_init, belong to that section until more opens another one.
        WriteIniText("[SaveData]\nActivePage=" + QByteArray::number(page) + "\n" + more);
        T_Spirex& w = Start();
        // The tests ask for the focus widget and move the focus, which works only in the active
        // window, so the start waits for activation.
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    // The user picks the item at a position of the open list.
    static void Pick(QComboBox* combo, int position)
    {
        // A failed ASSERT here leaves only Pick, and the calling test runs on.
        ASSERT_TRUE(combo->view()->isVisible());
        // Moving the view's current index only highlights the row; the Return key sent to the view
        // is what makes it the pick.
        combo->view()->setCurrentIndex(combo->model()->index(position, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
    }

    // Opens the settings anew at each call, so it sees what the window has just written; "(none)"
    // stands for a key that is absent.
    QString Setting(const char* key) const { return Ini().ReadString("Measurement", key, "(none)"); }

};

TEST_F(UnitDropDownTest, AnyMouseButtonOpensTheList)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        T_Spirex& w = StartOnPage(0);
        // A press without a release must be enough to open the list.
        QTest::mousePress(w.sLabel16, button);
        EXPECT_TRUE(Control<QComboBox>(w, "sComboBox7")->isVisible());
        EXPECT_EQ(Control<QComboBox>(w, "sComboBox7")->currentIndex(), -1); // nothing picked yet
        EXPECT_EQ(Control<QComboBox>(w, "sComboBox7")->placeholderText(), "\u00B5H");
        EXPECT_TRUE(Control<QComboBox>(w, "sComboBox7")->view()->isVisible());
        QTest::keyClick(Control<QComboBox>(w, "sComboBox7")->view(), Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), Control<QComboBox>(w, "sComboBox7")); // closed, the list keeps the focus
        EXPECT_TRUE(Control<QComboBox>(w, "sComboBox7")->isVisible());
        Window.reset();
    }
}

// Follows 10 µH into nH: the multiplier becomes 0.001, so the edit shows 10 / 0.001 = 10000 while
// d.Induct stays 10.
TEST_F(UnitDropDownTest, NanohenryPickShowsTheWantedInductanceInTheNewUnit)
{
    T_Spirex& w = StartOnPage(0);
    w.d.Induct = 10;
    Control<TNumEditX>(w, "NumEditX8")->SetValue(10);
    QTest::mouseClick(w.sLabel16, Qt::LeftButton);
    Pick(Control<QComboBox>(w, "sComboBox7"), 0);

    EXPECT_EQ(Setting("Default_inductance"), "nH");
    EXPECT_EQ(InitMeasure.ssInductanceMeasureUnit, "nH");
    EXPECT_EQ(InitMeasure.dwInductanceMultiplier, 0.001L);
    // The division by 0.001, which has no exact binary form, may miss 10000 slightly, hence the
    // tolerance.
    EXPECT_NEAR(double(Control<TNumEditX>(w, "NumEditX8")->Value()), 10000, 1e-9);
    // The locale may group the digits, as in "10,000", so separators are removed before comparing.
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX8")->text().remove(QLocale().groupSeparator()), "10000");
    EXPECT_EQ(w.sLabel16->text(), "nH");
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox7")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Control<TNumEditX>(w, "NumEditX8"));
    EXPECT_EQ(w.d.Induct, 10.0L); // the quantity itself is unchanged
}

// The same label stands for different quantities depending on the arrangement, so each case names
// the settings key and the multiplier that its pick must reach. In arrangement 1, for example, the
// lower pair is the frequency: row 3 is GHz, the multiplier is 1e6, and 7000 kHz shows as 0.007.
TEST_F(UnitDropDownTest, LcPickChangesTheQuantityOfItsPair)
{
    struct Case {
        int arrangement;
        int pair; // 0 upper, 1 lower, 2 result
        int position;
        const char* key;
        QString unit;
        // A pointer to member lets one loop check whichever multiplier the case is about.
        long double TMeasure::*multiplier;
        long double expected;
    };
    const Case cases[] = {
        {0, 1, 1, "Default_capacity", "nF", &TMeasure::dwCapacityMultiplier, 1000},
        {0, 2, 1, "Default_frequency", "kHz", &TMeasure::dwFrequencyMultiplier, 1},
        {1, 0, 1, "Default_capacity", "nF", &TMeasure::dwCapacityMultiplier, 1000},
        {1, 1, 3, "Default_frequency", "GHz", &TMeasure::dwFrequencyMultiplier, 1e6L},
        {1, 2, 2, "Default_inductance", "mH", &TMeasure::dwInductanceMultiplier, 1000},
        {2, 0, 0, "Default_inductance", "nH", &TMeasure::dwInductanceMultiplier, 0.001L},
        {2, 2, 2, "Default_capacity", "\u00B5F", &TMeasure::dwCapacityMultiplier, 1e6L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.arrangement << " pair " << c.pair);
        // Circuit_init falls under [SaveData]; the [Data] values are in base units, so 7000 is 7
        // MHz.
        T_Spirex& w = StartOnPage(2, "Circuit_init=" + QByteArray::number(c.arrangement)
                                         + "\n[Data]\nInduct=10\nCapacity=150\nFrequency=7000\n");
        QToolButton* labels[3] = {w.sLabel29, w.sLabel30, Control<QToolButton>(w, "sLabel31")};
        QComboBox* combos[3] = {
            Control<QComboBox>(w, "sComboBox4"), Control<QComboBox>(w, "sComboBox5"), Control<QComboBox>(w, "sComboBox6")};
        QTest::mouseClick(labels[c.pair], Qt::LeftButton);
        Pick(combos[c.pair], c.position);

        EXPECT_EQ(Setting(c.key), c.unit);
        EXPECT_EQ(InitMeasure.*c.multiplier, c.expected);
        EXPECT_EQ(labels[c.pair]->text(), c.unit);
        // All three lists must be hidden after the pick, not just the one that was used.
        for (QComboBox* combo : combos)
            EXPECT_FALSE(combo->isVisible());
        EXPECT_EQ(w.sRadioGroup5->ItemIndex(), c.arrangement);
        // The edits show d in the current units.
        const long double ind = InitMeasure.dwInductanceMultiplier;
        const long double cap = InitMeasure.dwCapacityMultiplier;
        const long double f = InitMeasure.dwFrequencyMultiplier;
        // Rows are arrangements, columns the upper and lower edit; the quantity missing from a row
        // is the computed one. With nF picked in arrangement 0 the edits show 10 and 150 / 1000 =
        // 0.15. A pick on the result pair leaves both edits' numbers alone.
        const long double shown[3][2] = {{10 / ind, 150 / cap}, {150 / cap, 7000 / f}, {10 / ind, 7000 / f}};
        EXPECT_EQ(Control<TNumEditX>(w, "NumEditX15")->Value(), shown[c.arrangement][0]);
        EXPECT_EQ(Control<TNumEditX>(w, "NumEditX16")->Value(), shown[c.arrangement][1]);
        // One inductance unit for the whole window.
        EXPECT_EQ(w.sLabel16->text(), InitMeasure.ssInductanceMeasureUnit);
        Window.reset();
        // Without this the next case would begin with the multipliers this one has set.
        InitMeasure = TMeasure{};
    }
}

// Order matters here: 22 is typed as µH and must reach d.Induct before the multiplier changes.
// Read after the change to mH, it would mean 22000 µH.
TEST_F(UnitDropDownTest, TypedValueIsStoredBeforeTheUnitChanges)
{
    T_Spirex& w = StartOnPage(2, "Circuit_init=0\n");
    Control<TNumEditX>(w, "NumEditX15")->setFocus();
    // Selecting the old text makes the typed digits replace it instead of joining it.
    Control<TNumEditX>(w, "NumEditX15")->selectAll();
    QTest::keyClicks(Control<TNumEditX>(w, "NumEditX15"), "22");
    QTest::mouseClick(w.sLabel29, Qt::LeftButton);
    // Checked while the list is still open, so the store cannot be a result of the pick.
    EXPECT_EQ(w.d.Induct, 22.0L);
    Pick(Control<QComboBox>(w, "sComboBox4"), 2); // mH
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX15")->Value(), 22.0L / 1000.0L);
    EXPECT_EQ(w.sLabel29->text(), "mH");
    EXPECT_EQ(w.d.Induct, 22.0L);
}

TEST_F(UnitDropDownTest, ListLeftWithoutAPickChangesNothing)
{
    T_Spirex& w = StartOnPage(2, "Circuit_init=0\n");
    // The left list: closed, then left for another control.
    Control<QGroupBox>(w, "sGroupBox2")->show();
    QTest::mouseClick(w.sLabel16, Qt::LeftButton);
    QTest::keyClick(Control<QComboBox>(w, "sComboBox7")->view(), Qt::Key_Escape);
    // Escape only closes the list; moving the focus away is what leaves it and hides the combo
    // box.
    Control<QPushButton>(w, "sBitBtn1")->setFocus();
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox7")->isVisible());
    EXPECT_EQ(w.sLabel16->text(), "\u00B5H");
    // An LC list the same way.
    QTest::mouseClick(w.sLabel30, Qt::LeftButton);
    QTest::keyClick(Control<QComboBox>(w, "sComboBox5")->view(), Qt::Key_Escape);
    Control<TNumEditX>(w, "NumEditX15")->setFocus();
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox5")->isVisible());
    EXPECT_EQ(w.sLabel30->text(), "pF");

    // The whole section must be absent: leaving a list without a pick may not even write the unit
    // already in use.
    EXPECT_FALSE(Ini().SectionExists("Measurement"));
    EXPECT_EQ(InitMeasure.dwInductanceMultiplier, 1.0L);
    EXPECT_EQ(InitMeasure.dwCapacityMultiplier, 1.0L);
}

// Letters typed into the closed but focused combo box select by first letter and apply at once,
// without the focus leaving it first. "m" finds mH, since µH begins with another character.
TEST_F(UnitDropDownTest, TypedLettersPickTheUnitTheyBegin)
{
    struct Case {
        const char* typed;
        QString setting;
        long double multiplier;
    };
    const Case cases[] = {
        {"h", "H", 1e6L},      // the list's own text goes to the settings
        {"m", "mH", 1000},
        {"x", "(none)", 1.0L}, // no such unit: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        T_Spirex& w = StartOnPage(0);
        QTest::mouseClick(w.sLabel16, Qt::LeftButton);
        QTest::keyClick(Control<QComboBox>(w, "sComboBox7")->view(), Qt::Key_Escape);
        ASSERT_EQ(QApplication::focusWidget(), Control<QComboBox>(w, "sComboBox7"));
        QTest::keyClicks(Control<QComboBox>(w, "sComboBox7"), c.typed);
        EXPECT_EQ(Setting("Default_inductance"), c.setting);
        EXPECT_EQ(InitMeasure.dwInductanceMultiplier, c.multiplier);
        Window.reset();
        // Gives the "x" case a fresh start, so its expected 1.0 is not compared with the 1000 left
        // by "m".
        InitMeasure = TMeasure{};
    }
}
