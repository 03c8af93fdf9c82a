// The edits of the tab "Coil" and the wire controls: what leaving and entering an edit does to d
// and to the other edits, the wire-size pick lists, the insulation list with the wire table, and
// "To null initial data".
#include "test_coil_fixture.h"

#include "engine/Mathematics.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMenu>
#include <QRegularExpression>
#include <QSlider>
#include <cmath>
#include <cstdlib>
#include <tuple>

class CoilEditsTest : public CoilTabFixture {
protected:
    static QStringList Items(const QComboBox* c)
    {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return items;
    }

    // What a drop-down shows: its item, or the placeholder standing for a text that is none.
    static QString ListText(const QComboBox* c) { return c->currentIndex() >= 0 ? c->currentText() : c->placeholderText(); }

};

TEST_F(CoilEditsTest, TypingTheWantedInductance)
{
    T_Spirex& w = Open();
    Activate();
    Select(0, 0);
    EXPECT_FALSE(Control<QPushButton>(w, "sButton1")->isEnabled());
    Control<TNumEditX>(w, "NumEditX8")->setFocus();
    Control<TNumEditX>(w, "NumEditX8")->clear();
    QTest::keyClick(Control<TNumEditX>(w, "NumEditX8"), Qt::Key_4);
    EXPECT_TRUE(Control<QPushButton>(w, "sButton1")->isEnabled());
    QTest::keyClick(Control<TNumEditX>(w, "NumEditX8"), Qt::Key_7);
    Control<TNumEditX>(w, "NumEditX1")->setFocus(); // leaving stores the value
    EXPECT_EQ(static_cast<long double>(w.d.Induct), 47.0L);

    // Typed into a row and left: stored in its field at once.
    QTest::keyClicks(Control<TNumEditX>(w, "NumEditX1"), "2");
    Control<TNumEditX>(w, "NumEditX8")->setFocus();
    EXPECT_EQ(static_cast<long double>(w.d.D0), 2.0L);

    Control<TNumEditX>(w, "NumEditX8")->selectAll();
    QTest::keyClick(Control<TNumEditX>(w, "NumEditX8"), Qt::Key_0);
    EXPECT_TRUE(Control<QPushButton>(w, "sButton1")->isEnabled());
    Control<TNumEditX>(w, "NumEditX1")->setFocus();
    EXPECT_FALSE(Control<QPushButton>(w, "sButton1")->isEnabled());
    EXPECT_EQ(static_cast<long double>(w.d.Induct), 0.0L);
}

// A text dragged from the log onto an edit is refused: the edit goes on showing the value
// Calculate uses, and leaving it stores no text the user never typed.
TEST_F(CoilEditsTest, ATextDroppedOnAnEditIsRefused)
{
    T_Spirex& w = Open();
    Activate();
    w.d.Dm = 10;
    Select(coilform::Multilayer);
    QMimeData fromLog;
    fromLog.setText(QStringLiteral("33"));
    const QPoint at = Edit(1)->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &fromLog, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Edit(1), &enter);
    QDropEvent drop(at, Qt::CopyAction, &fromLog, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Edit(1), &drop);
    EXPECT_EQ(Edit(1)->text(), "10");
    Edit(1)->setFocus();
    Edit(2)->setFocus();
    EXPECT_EQ(static_cast<long double>(w.d.Dm), 10.0L);
    EXPECT_EQ(Edit(1)->text(), "10");
}

// The emptied box writes its value back when it is left, and Calculate comes back with it; a
// box left at 0 still disables it.
TEST_F(CoilEditsTest, CalculateFollowsTheWantedInductanceText)
{
    T_Spirex& w = Open();
    Activate();
    auto* wanted = Control<TNumEditX>(w, "NumEditX8");
    auto* calculate = Control<QPushButton>(w, "sButton1");
    struct Case {
        const char* name;
        long double shown;
        bool enabledAfterLeaving;
    };
    for (const Case& c : {Case{"a value", 10, true}, Case{"zero", 0, false}}) {
        SCOPED_TRACE(c.name);
        Select(1, c.shown);
        wanted->setFocus();
        wanted->selectAll();
        QTest::keyClick(wanted, Qt::Key_Backspace);
        ASSERT_TRUE(wanted->text().isEmpty());
        EXPECT_FALSE(calculate->isEnabled());
        Edit(1)->setFocus();
        EXPECT_EQ(wanted->text(), QString::number(static_cast<double>(c.shown)));
        EXPECT_EQ(calculate->isEnabled(), c.enabledAfterLeaving);
        EXPECT_EQ(static_cast<long double>(w.d.Induct), c.shown);
    }
}

TEST_F(CoilEditsTest, LeavingAnEditStoresItsField)
{
    T_Spirex& w = Open();
    InitMeasure.dwLengthMultiplier = 10;
    InitMeasure.dwFrequencyMultiplier = 1000;
    struct Case {
        int form, variant, row;
        long double typed;
        std::function<long double(const TIData&)> field;
        long double stored;
    };
    const Case cases[] = {
        {5, 0, 2, 0.7L, [](const TIData& d) { return d.D2_inner; }, 7},
        {1, 1, 2, 1.5L, [](const TIData& d) { return d.L1; }, 15},
        {1, 0, 2, 0.05L, [](const TIData& d) { return d.Dw1; }, 0.5L},
        {1, 0, 5, 2, [](const TIData& d) { return d.Frequency; }, 2000},
        {3, 0, 6, 7.5L, [](const TIData& d) { return d._n1; }, 8},
        {4, 1, 3, 2.5L, [](const TIData& d) { return d.Rm; }, 2.5L},
        {6, 0, 4, 300, [](const TIData& d) { return d.m2; }, 300},
        {7, 0, 7, 2000, [](const TIData& d) { return d.m7; }, 2000},
        {10, 0, 1, 0.1L, [](const TIData& d) { return d.b; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form * 100 + c.row);
        Select(c.form);
        Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(c.variant);
        Edit(c.row)->SetValue(c.typed);
        emit Edit(c.row)->Exit();
        EXPECT_EQ(c.field(w.d), c.stored);
    }

    // Survives a change of coil form and back.
    Select(5);
    Edit(3)->SetValue(0.9L);
    emit Edit(3)->Exit();
    Select(0);
    Select(5);
    EXPECT_EQ(Edit(3)->Value(), 0.9L);

    // An edit without a field for the form stores nothing.
    const TIData before = w.d;
    Select(10);
    Edit(4)->SetValue(123);
    emit Edit(4)->Exit();
    EXPECT_TRUE(SameRecord(w.d, before));
}

TEST_F(CoilEditsTest, BareAndInsulatedDiametersKeepTheirOrder)
{
    T_Spirex& w = Open();
    Select(2);
    Edit(2)->SetValue(0.6L);
    Edit(3)->SetValue(0.5L);
    emit Edit(2)->Exit();
    EXPECT_EQ(Edit(3)->Value(), 0.6L);
    EXPECT_EQ(static_cast<long double>(w.d.Dw1), 0.6L);

    for (int form : {2, 3}) {
        Select(form);
        Edit(2)->SetValue(0.6L);
        Edit(3)->SetValue(0.4L);
        emit Edit(3)->Exit();
        EXPECT_EQ(Edit(2)->Value(), 0.4L) << form;
        EXPECT_EQ(static_cast<long double>(w.d.k1), 0.4L);
    }

    // The close-wound coil leaves both as typed.
    Select(1);
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(0);
    Edit(2)->SetValue(0.6L);
    Edit(3)->SetValue(0.5L);
    emit Edit(2)->Exit();
    emit Edit(3)->Exit();
    EXPECT_EQ(Edit(3)->Value(), 0.5L);
    EXPECT_EQ(Edit(2)->Value(), 0.6L);
}

// Each source value here is new to its edit, so the estimate replaces what the edit held.
TEST_F(CoilEditsTest, EstimatesOnEntering)
{
    T_Spirex& w = Open();
    InitMeasure.dwLengthMultiplier = 10;
    Select(2);
    Edit(2)->SetValue(0.05L);
    Edit(3)->SetValue(1);
    emit Edit(3)->Enter();
    EXPECT_EQ(Edit(3)->Value(), InsulatedDiameter(0.5L) / 10);
    EXPECT_NEAR(static_cast<double>(Edit(3)->Value()), 0.0545, 1e-12);

    Select(4);
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(0);
    Edit(3)->SetValue(0.02L);
    emit Edit(4)->Enter();
    EXPECT_EQ(Edit(4)->Value(), InsulatedDiameter(0.02L * 10) / 10);

    // No bare diameter yet: nothing to estimate from.
    Select(1);
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(0);
    Edit(2)->SetValue(0);
    Edit(3)->SetValue(0.3L);
    emit Edit(3)->Enter();
    EXPECT_EQ(Edit(3)->Value(), 0.3L);

    // By winding length (form 1) or resistance (form 4) the row before holds no wire diameter.
    for (const auto& [form, source, target] : {std::tuple{1, 2, 3}, std::tuple{4, 3, 4}}) {
        Select(form);
        Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(1);
        Edit(source)->SetValue(2);
        Edit(target)->SetValue(0.03L);
        emit Edit(target)->Enter();
        EXPECT_EQ(Edit(target)->Value(), 0.03L) << form;
    }

    // In Russian the insulation list gives the outer diameter instead.
    w.Lang = "RUSSIAN";
    Select(2);
    Edit(2)->SetValue(0.05L);
    Edit(3)->SetValue(1);
    emit Edit(3)->Enter();
    EXPECT_EQ(Edit(3)->Value(), 1.0L);

    // The printed spirals suggest the inner size from a new outer one.
    for (const auto& [form, factor] : std::vector<std::pair<int, long double>>{{8, 0.362L}, {9, 0.4L}}) {
        Select(form);
        Edit(1)->SetValue(50);
        Edit(2)->SetValue(33);
        emit Edit(2)->Enter();
        EXPECT_EQ(Edit(2)->Value(), 50 * factor);
    }
    EXPECT_EQ(Edit(2)->Value(), 20.0L);
}

// An estimate that replaces an edit's text on entering leaves that text selected, however the
// edit was entered: typing replaces it instead of mixing with it.
TEST_F(CoilEditsTest, TypingReplacesAnEstimateMadeOnEntering)
{
    T_Spirex& w = Open();
    Activate();
    InitMeasure.dwLengthMultiplier = 1;
    Select(2);
    for (const char* entry : {"click", "tab"}) {
        SCOPED_TRACE(entry);
        Control<TNumEditX>(w, "NumEditX8")->setFocus(Qt::TabFocusReason);
        Edit(2)->SetValue(0.5L);
        Edit(3)->SetValue(0); // nothing set: the estimate comes
        if (entry == std::string("click"))
            QTest::mouseClick(Edit(3), Qt::LeftButton, Qt::NoModifier, QPoint(Edit(3)->width() / 2, Edit(3)->height() / 2));
        else
            Edit(3)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(Edit(3)->hasFocus());
        EXPECT_EQ(Edit(3)->text(), "0.545");
        EXPECT_EQ(Edit(3)->selectedText(), "0.545");
        QTest::keyClicks(Edit(3), "0.55");
        EXPECT_EQ(Edit(3)->text(), "0.55");
        Control<TNumEditX>(w, "NumEditX8")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Edit(3)->Value(), 0.55L);
    }
    // A click into an edit whose text stays as it was places the caret as usual.
    Control<TNumEditX>(w, "NumEditX8")->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(Edit(2), Qt::LeftButton, Qt::NoModifier, QPoint(Edit(2)->width() - 4, Edit(2)->height() / 2));
    EXPECT_FALSE(Edit(2)->hasSelectedText());
}

// A suggestion made on entering (the insulated wire diameter from the bare one, the printed
// spirals' inner size from the outer one) fills an edit that holds 0 or was set for another
// source value; a value typed for the current source stays, across a rebuild of the page too.
TEST_F(CoilEditsTest, TypedValueStaysUntilItsSourceChanges)
{
    // A thin wire's insulated diameter is estimated as 1.09 times the bare one; the square spiral's
    // inner size as 0.362 times the outer one, the PCB spiral's as 0.4 times.
    const struct {
        const char* name;
        int tab, form;
        const char *source, *target;
        const char *first, *typed, *second; // source, target, then source again
        long double forFirst, forSecond;    // the suggestions for the two source values
    } cases[] = {
        {"coil, close-wound", 0, 1, "NumEditX2", "NumEditX3", "0.5", "0.6", "0.8", 0.545L, 0.872L},
        {"coil, multilayer", 0, 4, "NumEditX3", "NumEditX4", "0.5", "0.6", "0.8", 0.545L, 0.872L},
        {"inductance, close-wound", 1, 1, "NumEditX10", "NumEditX11", "0.5", "0.6", "0.8", 0.545L, 0.872L},
        {"inductance, multilayer", 1, 4, "NumEditX12", "NumEditX13", "0.5", "0.6", "0.8", 0.545L, 0.872L},
        {"square spiral", 0, 8, "NumEditX1", "NumEditX2", "50", "20", "60", 18.1L, 21.72L},
        {"PCB spiral", 0, 9, "NumEditX1", "NumEditX2", "50", "20", "60", 20, 24},
    };
    T_Spirex& w = Open();
    Activate();
    InitMeasure.dwLengthMultiplier = 1;
    TNumEditX* const elsewhere = Control<TNumEditX>(w, "NumEditX8");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto show = [&](int form) {
            w.FormCoil = form;
            Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(c.tab);
            w.ShowActivePage();
            if (form == coilform::CloseWound || form == coilform::Multilayer) // by wire diameter
                Control<TRadioGroup>(w, c.tab == 0 ? "sRadioGroup1" : "sRadioGroup4")->SetItemIndex(0);
        };
        TNumEditX* const target = Control<TNumEditX>(w, c.target);
        const auto enter = [&] {
            elsewhere->setFocus(Qt::TabFocusReason);
            target->setFocus(Qt::TabFocusReason);
            return target->Value();
        };
        const auto type = [&](const char* edit, const char* text) {
            Control<TNumEditX>(w, edit)->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(Control<TNumEditX>(w, edit), QLatin1String(text));
            elsewhere->setFocus(Qt::TabFocusReason);
        };
        const long double typed = std::strtold(c.typed, nullptr);

        show(c.form);
        type(c.source, c.first);
        EXPECT_NEAR(double(enter()), double(c.forFirst), 1e-12);
        type(c.target, c.typed);
        EXPECT_EQ(enter(), typed) << "entered again";
        show(0);
        show(c.form);
        EXPECT_EQ(enter(), typed) << "after a rebuild";
        type(c.target, "0");
        EXPECT_NEAR(double(enter()), double(c.forFirst), 1e-12) << "0 typed";
        type(c.target, c.typed);
        type(c.source, c.second);
        EXPECT_NEAR(double(enter()), double(c.forSecond), 1e-12) << "a new source value";
        elsewhere->setFocus(Qt::TabFocusReason);
    }
}

// A spiral's inner size typed on the tab "Inductance" belongs to the outer size typed there: the
// tab "Coil" shows it on entering instead of a suggestion (0.362 × 30 = 10.86, 0.4 × 30 = 12).
TEST_F(CoilEditsTest, InnerSizeTypedOnTheTabInductanceStaysOnTheTabCoil)
{
    WriteIniText("[Data]\nD8_1=20\nD8_2=7.24\nD9_1=20\nD9_2=8\n");
    T_Spirex& w = Open();
    Activate();
    InitMeasure.dwLengthMultiplier = 1;
    for (const int form : {coilform::SquareSpiral, coilform::PcbSpiral}) {
        SCOPED_TRACE(form);
        const auto show = [&](int tab) {
            w.FormCoil = form;
            Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(tab);
            w.ShowActivePage();
        };
        show(1);
        for (const auto& [edit, text] : {std::pair{"NumEditX9", "30"}, std::pair{"NumEditX10", "11"}}) {
            Control<TNumEditX>(w, edit)->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(Control<TNumEditX>(w, edit), QLatin1String(text));
        }
        Control<TNumEditX>(w, "NumEditX9")->setFocus(Qt::TabFocusReason);
        show(0);
        Control<TNumEditX>(w, "NumEditX8")->setFocus(Qt::TabFocusReason);
        Edit(2)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Edit(1)->Value(), 30);
        EXPECT_EQ(Edit(2)->Value(), 11);
        Control<TNumEditX>(w, "NumEditX8")->setFocus(Qt::TabFocusReason);
    }
}

// What the program started with belongs together, and so does what the wire table gave: neither
// is replaced by an estimate on entering while the bare diameter stays.
TEST_F(CoilEditsTest, SavedAndTableValuesStayOnEntering)
{
    WriteIniText("[SaveData]\nFormCoil=2\n[Data]\nDw1=0.5\nk1=0.6\nDm_w=0.3\nk=0.4\nD8_1=50\nD8_2=20\nD9_1=50\nD9_2=25\n");
    T_Spirex& w = Open();
    Activate();
    const struct {
        int tab, form;
        const char* target;
        long double saved;
    } cases[] = {
        {0, 2, "NumEditX3", 0.6L}, {1, 2, "NumEditX11", 0.6L}, {0, 4, "NumEditX4", 0.4L},
        {1, 4, "NumEditX13", 0.4L}, {0, 8, "NumEditX2", 20}, {0, 9, "NumEditX2", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        w.FormCoil = c.form;
        Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(c.tab);
        w.ShowActivePage();
        Control<TNumEditX>(w, "NumEditX8")->setFocus(Qt::TabFocusReason);
        Control<TNumEditX>(w, c.target)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Control<TNumEditX>(w, c.target)->Value(), c.saved);
    }

    // Russian: the wire table gives 0.57 mm for a 0.5 mm wire with the second insulation type;
    // back to "Manual" and to English, entering the edit keeps it.
    w.Lang = "RUSSIAN";
    Select(2);
    Pick(Control<QComboBox>(w, "sComboBox2"), QString::fromUtf8("\u041F\u042D\u0412-2"));
    ASSERT_EQ(Edit(3)->Value(), 0.57L);
    Pick(Control<QComboBox>(w, "sComboBox2"), "Manual");
    w.Lang = "ENGLISH";
    Control<TNumEditX>(w, "NumEditX8")->setFocus(Qt::TabFocusReason);
    Edit(3)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Edit(3)->Value(), 0.57L);
}

// The editing shortcuts reach the number fields: a click places the caret, select all and a
// digit replace the text, undo brings it back.
TEST_F(CoilEditsTest, EditingShortcutsInNumberFields)
{
    T_Spirex& w = Open();
    Activate();
    Select(1);
    for (const auto& [name, other] : {std::pair{"NumEditX8", "NumEditX1"}, std::pair{"NumEditX1", "NumEditX8"}}) {
        SCOPED_TRACE(name);
        TNumEditX* const edit = Control<TNumEditX>(w, name);
        edit->SetValue(12);
        Control<TNumEditX>(w, other)->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 4, edit->height() / 2));
        ASSERT_TRUE(edit->hasFocus());
        ASSERT_FALSE(edit->hasSelectedText());
        QTest::keySequence(edit, QKeySequence::SelectAll);
        QTest::keyClick(edit, Qt::Key_7);
        EXPECT_EQ(edit->text(), "7");
        QTest::keySequence(edit, QKeySequence::Undo);
        EXPECT_EQ(edit->text(), "12");
        Control<TNumEditX>(w, other)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(edit->Value(), 12.0L);
    }
}

TEST_F(CoilEditsTest, AwgPickList)
{
    T_Spirex& w = Open();
    Activate();
    w.IsAWG = 1;
    InitMeasure.dwLengthMultiplier = 10;
    Select(5);
    RightClick(Control<TNumEditX>(w, "NumEditX4"));
    ASSERT_FALSE(Control<QComboBox>(w, "sComboBox3")->isHidden());
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox3")->pos(), Control<TNumEditX>(w, "NumEditX4")->pos());
    const QStringList items = Items(Control<QComboBox>(w, "sComboBox3"));
    ASSERT_EQ(items.size(), 41);
    EXPECT_EQ(items.first(), "40");
    EXPECT_EQ(items.last(), "0");
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox3")->placeholderText(), "AWG");
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox3")->currentIndex(), -1);
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox3")->isEditable());

    struct Gauge {
        const char* item;
        double mm;
    };
    for (const Gauge& g : {Gauge{"36", 0.127}, Gauge{"24", 0.5106}, Gauge{"0", 8.2515}}) {
        SCOPED_TRACE(g.item);
        RightClick(Control<TNumEditX>(w, "NumEditX4"));
        Pick(Control<QComboBox>(w, "sComboBox3"), g.item);
        EXPECT_TRUE(Control<QComboBox>(w, "sComboBox3")->isHidden());
        EXPECT_EQ(w.AWG, QString(g.item).toInt());
        EXPECT_NEAR(static_cast<double>(Control<TNumEditX>(w, "NumEditX4")->Value()), g.mm / 10, 1e-5);
        // The edit's own exit handler has stored it.
        EXPECT_EQ(static_cast<long double>(w.d.Dw1), Control<TNumEditX>(w, "NumEditX4")->Value() * 10);
    }

    // Leaving the list without a pick changes nothing.
    RightClick(Control<TNumEditX>(w, "NumEditX4"));
    const long double before = Control<TNumEditX>(w, "NumEditX4")->Value();
    Control<TNumEditX>(w, "NumEditX8")->setFocus();
    EXPECT_TRUE(Control<QComboBox>(w, "sComboBox3")->isHidden());
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX4")->Value(), before);
}

// A gauge is named in the block only beside its own diameter: a size typed after the pick is
// another wire. AWG 26 is 0.127 mm x 92^(10/39) = 0.40489 mm, shown as 0.405.
TEST_F(CoilEditsTest, WireLineNamesThePickedGaugeOnlyBesideItsDiameter)
{
    struct Case {
        const char* name;
        int form, wireRow;
        Rows rows;            // the other inputs
        long double typed;    // typed into the wire edit after the pick; 0: the pick stands
        const char* wireLine;
    };
    const Rows singleLayer = {{1, 10}, {3, 1.1L}, {5, 1}};
    const Rows multilayer = {{1, 10}, {2, 10}, {4, 1.1L}};
    const Case cases[] = {
        {"single-layer, the picked gauge", 1, 2, singleLayer, 0, "\tWire diameter d: 0.405 mm (AWG-26)"},
        {"single-layer, another diameter typed", 1, 2, singleLayer, 1, "\tWire diameter d: 1 mm"},
        {"single-layer, the gauge's diameter typed as shown", 1, 2, singleLayer, 0.405L, "\tWire diameter d: 0.405 mm (AWG-26)"},
        {"multilayer, the picked gauge", 4, 3, multilayer, 0, "\tWire diameter d: 0.405 mm (AWG-26)"},
        {"multilayer, another diameter typed", 4, 3, multilayer, 0.063L, "\tWire diameter d: 0.063 mm"},
    };
    T_Spirex& w = Open();
    Activate();
    w.IsAWG = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.form);
        Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(0);
        Fill(c.rows);
        RightClick(Edit(c.wireRow));
        Pick(Control<QComboBox>(w, "sComboBox3"), "26");
        ASSERT_EQ(w.AWG, 26);
        if (c.typed != 0)
            Edit(c.wireRow)->SetValue(c.typed);
        Control<TRichEdit>(w, "RichEdit1")->ClearAll();
        Calculate();
        ExpectIdle();
        const QStringList lines = LogLines();
        const QStringList wire = lines.filter(QStringLiteral("\tWire diameter d:"));
        ASSERT_EQ(wire.size(), 1) << lines.join('|').toStdString();
        EXPECT_EQ(wire.first().toStdString(), c.wireLine);
    }
}

TEST_F(CoilEditsTest, WhichListARightClickOpens)
{
    T_Spirex& w = Open();
    Activate();
    Select(6);
    w.IsAWG = 0;
    QTest::mouseClick(Control<TNumEditX>(w, "NumEditX5"), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QApplication::processEvents();
    // The list is dropped down, and the click's context-menu request does not open the edit's
    // own menu (a menu that did open is closed, so the test goes on to fail).
    EXPECT_TRUE(Control<QComboBox>(w, "sComboBox1")->view()->isVisible());
    Control<QComboBox>(w, "sComboBox1")->hidePopup();
    bool menuOpened = false;
    QTimer::singleShot(200, [&menuOpened] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menuOpened = true;
            menu->close();
        }
    });
    QContextMenuEvent request(
        QContextMenuEvent::Mouse, QPoint(5, 5), Control<TNumEditX>(w, "NumEditX5")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Control<TNumEditX>(w, "NumEditX5"), &request);
    QTest::qWait(250);
    EXPECT_FALSE(menuOpened);
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox1")->isHidden());
    EXPECT_TRUE(Control<QComboBox>(w, "sComboBox3")->isHidden());
    EXPECT_EQ(Control<QComboBox>(w, "sComboBox1")->pos(), Control<TNumEditX>(w, "NumEditX5")->pos());
    Control<TNumEditX>(w, "NumEditX8")->setFocus(); // left on "mm": hidden again
    EXPECT_TRUE(Control<QComboBox>(w, "sComboBox1")->isHidden());

    w.IsAWG = 2;
    RightClick(Control<TNumEditX>(w, "NumEditX5"));
    EXPECT_TRUE(Control<QComboBox>(w, "sComboBox1")->isHidden());
    EXPECT_TRUE(Control<QComboBox>(w, "sComboBox3")->isHidden());

    // Only the wire-size edit of the form reacts, and only to the right button.
    w.IsAWG = 1;
    RightClick(Control<TNumEditX>(w, "NumEditX4"));
    QTest::mouseClick(Control<TNumEditX>(w, "NumEditX5"), Qt::LeftButton);
    EXPECT_TRUE(Control<QComboBox>(w, "sComboBox3")->isHidden());
    Select(1);
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(1);
    RightClick(Control<TNumEditX>(w, "NumEditX2"));
    EXPECT_TRUE(Control<QComboBox>(w, "sComboBox3")->isHidden());
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(0);
    RightClick(Control<TNumEditX>(w, "NumEditX2"));
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox3")->isHidden());
}

TEST_F(CoilEditsTest, PickListsOpenFifteenRowsTall)
{
    T_Spirex& w = Open();
    Activate();
    Select(6);
    for (int awg : {0, 1}) {
        w.IsAWG = awg;
        QComboBox* list = awg ? Control<QComboBox>(w, "sComboBox3") : Control<QComboBox>(w, "sComboBox1");
        QTest::mouseClick(Control<TNumEditX>(w, "NumEditX5"), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QApplication::processEvents();
        ASSERT_TRUE(list->view()->isVisible()) << awg;
        ASSERT_GT(list->count(), 15) << awg;
        const int row = list->view()->sizeHintForRow(0);
        ASSERT_GT(row, 0);
        EXPECT_EQ(list->view()->viewport()->height() / row, 15) << awg;
        list->hidePopup();
        Control<TNumEditX>(w, "NumEditX8")->setFocus();
    }
}

TEST_F(CoilEditsTest, DiameterListFollowsTheLocale)
{
    // Every diameter of the list reads as the wire table writes it, in either separator.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        Window.reset();
        T_Spirex& w = Open();
        Activate();
        Select(2);
        RightClick(Control<TNumEditX>(w, "NumEditX2"));
        const QStringList items = Items(Control<QComboBox>(w, "sComboBox1"));
        ASSERT_EQ(items.size(), WireTableRows);
        for (int r = 0; r < WireTableRows; ++r)
            EXPECT_EQ(items[r], GeneralFormat(WireTable[r][0])) << r;
        EXPECT_EQ(Control<QComboBox>(w, "sComboBox1")->placeholderText(), "mm");
        EXPECT_EQ(items[0], locale.decimalPoint() == "," ? "0,06" : "0.06");

        Pick(Control<QComboBox>(w, "sComboBox1"), locale.decimalPoint() == "," ? "0,5" : "0.5");
        EXPECT_TRUE(Control<QComboBox>(w, "sComboBox1")->isHidden());
        EXPECT_EQ(Edit(2)->Value(), 0.5L);
        EXPECT_EQ(Edit(3)->Value(), 0.5L); // "Manual": the bare diameter's own column
        EXPECT_EQ(static_cast<long double>(w.d.Dw1), 0.5L);
    }
}

TEST_F(CoilEditsTest, InsulationTypeTakesTheWireTable)
{
    T_Spirex& w = Open("RUSSIAN");
    w.d.Dw1 = 0.5L;
    w.d.w_type = 0;
    Select(2);
    ASSERT_FALSE(Control<QComboBox>(w, "sComboBox2")->isHidden());
    EXPECT_TRUE(Control<QComboBox>(w, "sComboBox1")->isHidden());
    EXPECT_EQ(Control<QLabel>(w, "sLabel5")->text(), "mm");

    // Row 33 of the wire table: 0.5 mm bare, 0.57 mm with the second insulation type.
    Pick(Control<QComboBox>(w, "sComboBox2"), QString::fromUtf8("\u041F\u042D\u0412-2"));
    EXPECT_EQ(w.d.w_type, 2);
    EXPECT_EQ(Edit(3)->Value(), 0.57L);
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox1")->isHidden());
    EXPECT_EQ(Control<QLabel>(w, "sLabel5")->text(), "mm");

    // A pick from the diameter list over the bare-diameter edit: the outer diameter follows.
    Pick(Control<QComboBox>(w, "sComboBox1"), "0.8");
    EXPECT_EQ(Edit(2)->Value(), 0.8L);
    EXPECT_EQ(Edit(3)->Value(), 0.89L);
    EXPECT_EQ(static_cast<long double>(w.d.Dw1), 0.8L);
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox1")->isHidden());

    // Back to "Manual": the list goes, the insulated diameter is typed again.
    Pick(Control<QComboBox>(w, "sComboBox2"), "Manual");
    EXPECT_EQ(w.d.w_type, 0);
    EXPECT_TRUE(Control<QComboBox>(w, "sComboBox1")->isHidden());
    EXPECT_TRUE(Control<TNumEditX>(w, "NumEditX3")->isEnabled());

    // The multilayer coil takes the outer diameter into row 4.
    w.d.Dm_w = 0.2L;
    Select(4);
    Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(0);
    Pick(Control<QComboBox>(w, "sComboBox2"), QString::fromUtf8("\u041F\u042D\u041B"));
    EXPECT_EQ(w.d.w_type, 3);
    EXPECT_EQ(Edit(4)->Value(), 0.23L);
    EXPECT_FALSE(Control<QComboBox>(w, "sComboBox1")->isHidden());
    Control<QComboBox>(w, "sComboBox2")->setCurrentIndex(1);
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Control<QComboBox>(w, "sComboBox2"), &leave);
    EXPECT_EQ(w.d.w_type, 1);
}

// A pick from a wire list and a chosen method are inputs like typed values: Options OK, which
// rebuilds the page from what is stored, brings them back.
TEST_F(CoilEditsTest, APickedWireAndAChosenMethodSurviveOptionsOk)
{
    {
        SCOPED_TRACE("a wire picked from the list");
        T_Spirex& w = Open("RUSSIAN");
        w.d.D1 = 10;
        w.d.Frequency = 1000;
        w.d.Dw1 = 0.3L;
        w.d.k1 = 0.35L;
        w.d.w_type = 0;
        Select(1, 10);
        Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(0);
        Pick(Control<QComboBox>(w, "sComboBox2"), QString::fromUtf8("\u041F\u042D\u0412-1"));
        Pick(Control<QComboBox>(w, "sComboBox1"), "0.5");
        const long double insulated = Edit(3)->Value();
        ASSERT_GT(insulated, 0.5L);
        OptionsOk();
        EXPECT_EQ(Edit(2)->Value(), 0.5L);
        EXPECT_EQ(Edit(3)->Value(), insulated);
        Calculate();
        EXPECT_EQ(Boxes.Texts.join('|').toStdString(), "");
        EXPECT_EQ(static_cast<long double>(w.d.k1), insulated);
        EXPECT_TRUE(LogLines().contains("\tWire diameter d: 0.5 mm")) << LogLines().join('\n').toStdString();
        Boxes.Clear();
        Window.reset();
    }
    {
        SCOPED_TRACE("a method chosen");
        T_Spirex& w = Open();
        Select(7, 100);
        Control<TRadioGroup>(w, "sRadioGroup1")->SetItemIndex(1);
        OptionsOk();
        EXPECT_EQ(Control<TRadioGroup>(w, "sRadioGroup1")->ItemIndex(), 1);
    }
}

// With sizes in inch, every length of a block carries the unit its number is in, and so does the
// label beside a wire size: the list's sizes are in mm, the edit's in inch.
TEST_F(CoilEditsTest, LengthsCarryTheUnitOfTheirNumber)
{
    ASSERT_NO_FATAL_FAILURE(CopyLanguageFiles());
    const struct {
        const char* language;
        int form;
        long double inductance;
        const char* pick; // from the diameter list after choosing the first insulation; null: none
        const char* label;  // the unit label beside the bare wire size
        const char* labelText;
        QString wireLine;
    } cases[] = {
        {"RUSSIAN", 1, 10, "0.1", "sLabel5", "мм", "\tДиаметр провода d: 0.00394 дюйм"},
        {"RUSSIAN", 2, 10, "0.1", "sLabel5", "мм", "\tДиаметр провода d: 0.00394 дюйм"},
        {"RUSSIAN", 3, 10, "0.1", "sLabel5", "мм", "\tДиаметр провода d: 0.00394 дюйм"},
        {"RUSSIAN", 4, 50, "0.25", "sLabel7", "мм", "\tДиаметр провода d: 0.00984 дюйм"},
        {"ENGLISH", 1, 10, nullptr, "sLabel5", "inch", "\tWire diameter d: 0.0197 inch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << ", form " << c.form);
        WriteIniText(QByteArray("[Measurement]\nDefault_length=inch\n[Language]\nDefault=") + c.language + "\n");
        InitMeasure = TMeasure{};
        T_Spirex& w = Open(c.language);
        w.d.D1 = 15.24L;
        w.d.Dw1 = 0.5L;
        w.d.k1 = 0.6L;
        w.d.h1 = 1;
        w.d._n1 = 6;
        w.d.Frequency = 1000;
        w.d.Dm = w.d.Dm_l = 10;
        w.d.Dm_w = 0.5L;
        w.d.k = 0.6L;
        w.d.D2_outer = 20;
        w.d.D2_inner = 10;
        w.d.h2 = 5;
        w.d.m2 = 100;
        w.d.w_type = 0;
        Select(c.form, c.inductance);
        if (c.pick) {
            Control<QComboBox>(w, "sComboBox2")->setCurrentIndex(1);
            emit Control<QComboBox>(w, "sComboBox2")->activated(1);
            Pick(Control<QComboBox>(w, "sComboBox1"), c.pick);
        }
        EXPECT_EQ(Control<QLabel>(w, c.label)->text(), QString::fromUtf8(c.labelText));
        const QString unit = c.pick ? QString::fromUtf8("дюйм") : QString::fromUtf8(c.labelText);
        for (const char* label : {"sLabel3", "sLabel5", "sLabel7", "sLabel9", "sLabel11"}) {
            const QLabel* l = Control<QLabel>(w, label);
            if (l->isVisible() && l != Control<QLabel>(w, c.label) && l->text().contains(QRegularExpression("^(mm|мм|inch|дюйм)$"))) {
                EXPECT_EQ(l->text(), unit) << label;
            }
        }
        Calculate();
        EXPECT_EQ(Boxes.Texts.join('|').toStdString(), "");
        const QStringList lines = LogLines();
        EXPECT_TRUE(lines.contains(c.wireLine)) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.filter(QRegularExpression(" (mm|мм)$")).join('\n').toStdString(), "");
        Boxes.Clear();
        Window.reset();
    }
}

TEST_F(CoilEditsTest, ToNullInitialData)
{
    T_Spirex& w = Open();
    Select(5);
    Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(1);
    for (Extended* f : {&w.d.Induct, &w.d.Frequency, &w.d.D0, &w.d.D1, &w.d.D2_outer, &w.d.D8_1, &w.d.D8_W, &w.d.D8_s,
             &w.d.pcb_ratio, &w.d.L10, &w.d.m7})
        *f = 3.0L;
    w.d._n1 = 6;
    w.d.w_type = 2;
    w.d.w_material = 1;
    w.d.ws_ratio = 8;
    {
        TIniFile ini = Ini();
        ini.WriteString("Data", "D1", "3");
        ini.WriteString("SaveData", "FormCoil", "5");
        ini.WriteString("Measurement", "Default_length", "cm");
        ini.WriteString("Language", "Default", "ENGLISH");
    }
    Control<QAction>(w, "onullinitialdata1")->trigger();

    for (Extended* f : {&w.d.Induct, &w.d.Frequency, &w.d.D0, &w.d.D1, &w.d.D2_outer, &w.d.D8_1, &w.d.L10, &w.d.m7})
        EXPECT_EQ(static_cast<long double>(*f), 0.0L);
    EXPECT_EQ(w.d._n1, 0);
    EXPECT_EQ(w.d.w_type, 0);
    EXPECT_EQ(w.d.w_material, 0);
    EXPECT_EQ(static_cast<long double>(w.d.D8_W), 3.0L);
    EXPECT_EQ(static_cast<long double>(w.d.D8_s), 3.0L);
    EXPECT_EQ(static_cast<long double>(w.d.pcb_ratio), 3.0L);
    EXPECT_EQ(w.d.ws_ratio, 8);

    const TIniFile ini = Ini();
    EXPECT_FALSE(ini.SectionExists("Data"));
    EXPECT_FALSE(ini.SectionExists("SaveData"));
    EXPECT_FALSE(ini.SectionExists("Measurement"));
    EXPECT_TRUE(ini.SectionExists("Language"));
    EXPECT_EQ(InitMeasure.dwLengthMultiplier, 1.0L); // the units in use stay until the next start

    EXPECT_EQ(w.FormCoil, 0);
    EXPECT_EQ(Control<QTabWidget>(w, "sPageControl1")->currentIndex(), 0);
    EXPECT_EQ(Control<QLabel>(w, "sLabelFX4")->text(), "One turn loop coil");
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX1")->Value(), 0.0L);
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX2")->Value(), 0.0L);
    EXPECT_EQ(Control<TNumEditX>(w, "NumEditX8")->Value(), 0.0L);
}

TEST_F(CoilEditsTest, RebuildDoesNotStoreTheEditItHides)
{
    // A value typed into a row and not yet left, when "To null initial data" rebuilds the panel
    // for another coil form: the hidden edit's leaving must not write into the cleared record.
    T_Spirex& w = Open();
    Activate();
    Select(5);
    Control<TNumEditX>(w, "NumEditX2")->setFocus();
    QTest::keyClicks(Control<TNumEditX>(w, "NumEditX2"), "7");
    Control<QAction>(w, "onullinitialdata1")->trigger();
    EXPECT_EQ(static_cast<long double>(w.d.Frequency), 0.0L);
    EXPECT_EQ(static_cast<long double>(w.d.D2_inner), 0.0L);
    EXPECT_TRUE(Control<TNumEditX>(w, "NumEditX8")->hasFocus());
}

// Only a pick from the wire list sets a wire: opening the list over the bare diameter again and
// leaving it without one keeps the insulated diameter typed since.
TEST_F(CoilEditsTest, AWireListLeftWithoutAPickKeepsATypedK)
{
    const struct {
        int form, kRow;
        const char* pick;
        long double tableK; // the first insulation's diameter of the picked wire
        const char* typed;
        long double typedValue;
        Extended TIData::*k;
    } cases[] = {
        {4, 4, "0.1", 0.122L, "0.3", 0.3L, &TIData::k},
        {1, 3, "0.5", 0.55L, "0.7", 0.7L, &TIData::k1},
    };
    T_Spirex& w = Open("RUSSIAN");
    Activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        w.d.w_type = 1;
        Select(c.form);
        Variants()->SetItemIndex(0);
        ASSERT_FALSE(WireList()->isHidden());
        Pick(WireList(), c.pick);
        ASSERT_EQ(Edit(c.kRow)->Value(), c.tableK);
        TypeAndLeave(Edit(c.kRow), c.typed, Control<TNumEditX>(w, "NumEditX8"));
        const long double typed = c.typedValue;
        ASSERT_EQ(static_cast<long double>(w.d.*c.k), typed);

        WireList()->setFocus(Qt::MouseFocusReason);
        WireList()->showPopup();
        QTest::keyClick(WireList()->view(), Qt::Key_Escape);
        ASSERT_FALSE(WireList()->view()->isVisible());
        Control<TNumEditX>(w, "NumEditX8")->setFocus(Qt::MouseFocusReason);
        ASSERT_FALSE(WireList()->hasFocus());

        EXPECT_EQ(Edit(c.kRow)->Value(), typed);
        EXPECT_EQ(static_cast<long double>(w.d.*c.k), typed);
        EXPECT_FALSE(WireList()->isHidden()); // still over the bare diameter, an insulation being chosen
        EXPECT_EQ(ListText(WireList()), c.pick);
    }
}

// An insulation type sets k only when chosen, where the variant shows the diameter row, from the
// wire that row holds; the multilayer coil with a typed wire that a pick named before.
TEST_F(CoilEditsTest, AnInsulationTypeTakesTheWireItsRowHolds)
{
    const struct {
        int variant;       // where the insulation type is chosen
        long double k;     // then stored
    } cases[] = {
        {1, 0.33L}, // by winding resistance: no diameter row, k stays as typed
        {0, 0.35L}, // the second insulation of the 0.3 mm wire typed, not of the 0.5 mm picked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        T_Spirex& w = Open("RUSSIAN");
        Activate();
        w.d.w_type = 0;
        Select(4, 50);
        Variants()->SetItemIndex(0);
        ASSERT_TRUE(WireList()->isHidden());
        w.IsAWG = 0;
        RightClick(Edit(3));
        Pick(WireList(), "0.5");
        TypeAndLeave(Edit(3), "0.3", Edit(4));
        TypeAndLeave(Edit(4), "0.33", Control<TNumEditX>(w, "NumEditX8"));
        ASSERT_EQ(static_cast<long double>(w.d.Dm_w), 0.3L);

        Variants()->SetItemIndex(c.variant);
        Pick(InsulationList(), QString::fromUtf8("\u041F\u042D\u0412-2"));
        EXPECT_EQ(w.d.w_type, 2);
        EXPECT_EQ(static_cast<long double>(w.d.Dm_w), 0.3L);
        EXPECT_EQ(static_cast<long double>(w.d.k), c.k);

        // What the tab "Inductance" shows, and the diameter list back on the wire variant.
        Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(1);
        EXPECT_EQ(Control<TNumEditX>(w, "NumEditX12")->Value(), 0.3L);
        EXPECT_EQ(Control<TNumEditX>(w, "NumEditX13")->Value(), c.k);
        Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(0);
        Variants()->SetItemIndex(0);
        EXPECT_EQ(ListText(WireList()), "0.3");
        EXPECT_EQ(Edit(4)->Value(), c.k);
        Window.reset();
    }
}

// A change of the variant shows what is stored: the wire and the insulation type are not applied
// again over a k typed after them.
TEST_F(CoilEditsTest, AVariantSwitchKeepsATypedK)
{
    const struct {
        int form, kRow;
        Extended TIData::*k;
    } cases[] = {
        {1, 3, &TIData::k1},
        {4, 4, &TIData::k},
    };
    T_Spirex& w = Open("RUSSIAN");
    Activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        w.d.w_type = 3;
        Select(c.form);
        Variants()->SetItemIndex(0);
        Pick(WireList(), "0.5");
        ASSERT_EQ(Edit(c.kRow)->Value(), 0.55L);
        TypeAndLeave(Edit(c.kRow), "0.6", Control<TNumEditX>(w, "NumEditX8"));
        Variants()->SetItemIndex(1);
        Variants()->SetItemIndex(0);
        EXPECT_EQ(Edit(c.kRow)->Value(), 0.6L);
        EXPECT_EQ(static_cast<long double>(w.d.*c.k), 0.6L);
        EXPECT_EQ(w.d.w_type, 3);
    }
}

// An insulation type chosen beside the winding length or resistance is stored like any choice.
TEST_F(CoilEditsTest, AnInsulationTypeBesideNoDiameterRowIsStored)
{
    T_Spirex& w = Open("RUSSIAN");
    for (const int form : {1, 4}) {
        SCOPED_TRACE(form);
        w.d.w_type = 1;
        Select(form);
        Variants()->SetItemIndex(1);
        Pick(InsulationList(), QString::fromUtf8("\u041F\u042D\u0422\u0412"));
        OptionsOk();
        EXPECT_EQ(w.d.w_type, 4);
        EXPECT_EQ(InsulationList()->currentIndex(), 4);
    }
}

// A handler that changes another edit stores it as well: the pitched coil's bare and insulated
// diameters on both tabs; a tab round trip and the diameter list show what is stored.
TEST_F(CoilEditsTest, AnEditAHandlerChangesIsStored)
{
    const struct {
        const char* language;
        int form, page;
        const char* left; // the edit typed into and left
        const char* typed;
        const char* other; // the edit that follows
        long double value; // both edits', d.Dw1 and d.k1 after leaving
    } cases[] = {
        {"ENGLISH", 2, 0, "NumEditX2", "0.8", "NumEditX3", 0.8L},
        {"ENGLISH", 2, 0, "NumEditX3", "0.4", "NumEditX2", 0.4L},
        {"ENGLISH", 3, 0, "NumEditX3", "0.4", "NumEditX2", 0.4L},
        {"ENGLISH", 2, 1, "NumEditX10", "0.8", "NumEditX11", 0.8L},
        {"ENGLISH", 2, 1, "NumEditX11", "0.4", "NumEditX10", 0.4L},
        {"RUSSIAN", 2, 0, "NumEditX3", "0.4", "NumEditX2", 0.4L}, // under the diameter list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << ", form " << c.form << ", " << c.left);
        T_Spirex& w = Open(c.language);
        Activate();
        w.d.D1 = 10;
        w.d.Dw1 = 0.5L;
        w.d.k1 = 0.55L;
        w.d.h1 = 1;
        w.d._n1 = 6;
        w.d.w = 10;
        w.d.w_type = 1;
        Select(c.form);
        auto* pages = Control<QTabWidget>(w, "sPageControl1");
        pages->setCurrentIndex(c.page);
        TypeAndLeave(Control<TNumEditX>(w, c.left), c.typed, Control<TNumEditX>(w, "NumEditX8"));
        EXPECT_EQ(Control<TNumEditX>(w, c.other)->Value(), c.value);
        EXPECT_EQ(static_cast<long double>(w.d.Dw1), c.value);
        EXPECT_EQ(static_cast<long double>(w.d.k1), c.value);
        if (!WireList()->isHidden()) {
            EXPECT_EQ(ListText(WireList()), c.typed);
        }
        pages->setCurrentIndex(1 - c.page);
        pages->setCurrentIndex(c.page);
        EXPECT_EQ(Control<TNumEditX>(w, c.left)->Value(), c.value);
        EXPECT_EQ(Control<TNumEditX>(w, c.other)->Value(), c.value);
        Window.reset();
    }
}

// The polygonal former has no variant group: the item the close-wound coil left its hidden group
// on (the winding length) neither locks k nor keeps the wire list from opening over d.
TEST_F(CoilEditsTest, APolygonFormerReadsNoHiddenVariant)
{
    const struct {
        const char* language;
        int insulation;
    } cases[] = {{"ENGLISH", 0}, {"RUSSIAN", 0}, {"RUSSIAN", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << ", insulation " << c.insulation);
        T_Spirex& w = Open(c.language);
        Activate();
        w.IsAWG = 0;
        w.d.w_type = 0;
        Select(1);
        Variants()->SetItemIndex(1);
        if (c.insulation != 0)
            Pick(InsulationList(), InsulationList()->itemText(c.insulation));
        Select(3);
        EXPECT_TRUE(Edit(3)->isEnabled());
        if (c.insulation == 0) {
            ASSERT_TRUE(WireList()->isHidden());
            RightClick(Edit(2));
        }
        EXPECT_FALSE(WireList()->isHidden());
        EXPECT_EQ(WireList()->pos(), Edit(2)->pos());
        Window.reset();
    }
}
