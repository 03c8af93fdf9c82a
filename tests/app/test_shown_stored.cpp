// What the window puts into an edit is what d holds: estimates, results carried into another
// variant, whole numbers; controls that a language or a form hides are read as the page offers
// them; an edit a pick list covers takes no typing.
#include "test_coil_fixture.h"

#include <QComboBox>

namespace {
const QString Pev1 = QString::fromUtf8("\u041F\u042D\u0412-1");
const QString B18 = QString::fromUtf8("\u041118");
} // namespace

class ShownStoredTest : public CoilTabFixture {
protected:
    // A coil form on a tab, built as the bar and the tab do.
    void SelectPage(int form, int page, long double wanted = 10)
    {
        Select(form, wanted);
        if (page != 0) {
            Control<QTabWidget>(W(), "sPageControl1")->setCurrentIndex(page);
            W().ShowActivePage();
        }
    }

    TNumEditX* Named(const char* name) const { return Control<TNumEditX>(*Window, name); }
    TNumEditX* Wanted() const { return Named("NumEditX8"); }
};

// A result carried into the other variant's fields is shown when that variant comes back: the
// resistance variant finds wire and spacing, and the wire variant then winds them.
TEST_F(ShownStoredTest, AVariantShowsTheWindingTheOtherVariantFound)
{
    RecordingSpirex& w = Open();
    Activate();
    SelectPage(4, 0, 100);
    Variants()->SetItemIndex(0);
    TypeAndLeave(Edit(1), "10", Edit(2));
    TypeAndLeave(Edit(2), "20", Edit(3));
    TypeAndLeave(Edit(3), "0.5", Edit(4));
    TypeAndLeave(Edit(4), "0.55", Wanted());
    Variants()->SetItemIndex(1);
    TypeAndLeave(Edit(3), "2", Wanted());
    Calculate();
    ASSERT_EQ(w.Reports, 1);
    ASSERT_NEAR(static_cast<double>(w.d.k), 0.3, 1e-12);

    Variants()->SetItemIndex(0);
    EXPECT_EQ(Edit(3)->text(), "0.25");
    EXPECT_EQ(Edit(4)->text(), "0.3");
    EXPECT_EQ(Edit(4)->Value(), static_cast<long double>(w.d.k));
}

// An estimate offered on entering an edit is stored with it: a rebuild of the page shows it
// again, and leaving without typing changes nothing.
TEST_F(ShownStoredTest, AnEstimateShownOnEnteringIsStored)
{
    const struct Case {
        const char* name;
        int form, page;
        const char* source;
        const char* typed;
        const char* target;
        Extended TIData::*field;
        const char* estimate;
    } cases[] = {
        {"close-wound k", 1, 0, "NumEditX2", "0.8", "NumEditX3", &TIData::k1, "0.872"},
        {"square spiral, inner size", 8, 0, "NumEditX1", "30", "NumEditX2", &TIData::D8_2, "10.86"},
        {"pitched k, tab Inductance", 2, 1, "NumEditX10", "0.8", "NumEditX11", &TIData::k1, "0.872"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSpirex& w = Open();
        Activate();
        w.d.Dw1 = 0.5L;
        w.d.k1 = 0.55L;
        w.d.D8_1 = 20;
        w.d.D8_2 = 5;
        SelectPage(c.form, c.page);
        TypeAndLeave(Named(c.source), QLatin1String(c.typed), Wanted());
        Named(c.target)->setFocus();
        ASSERT_EQ(Named(c.target)->text(), QLatin1String(c.estimate));
        EXPECT_EQ(static_cast<long double>(w.d.*c.field), Named(c.target)->Value());

        Wanted()->setFocus();
        OptionsOk();
        EXPECT_EQ(Named(c.target)->text(), QLatin1String(c.estimate));
        EXPECT_EQ(static_cast<long double>(w.d.*c.field), Named(c.target)->Value());
        Window.reset();
    }
}

// The bare-diameter edit under the wire list is skipped by Tab: what is typed goes where it is
// seen, and the list keeps naming the stored wire.
TEST_F(ShownStoredTest, TabPassesTheEditUnderTheWireList)
{
    RecordingSpirex& w = Open("RUSSIAN");
    Activate();
    w.IsAWG = 0;
    w.d.w_type = 0;
    SelectPage(1, 0);
    Variants()->SetItemIndex(0);
    Pick(InsulationList(), Pev1);
    ASSERT_FALSE(WireList()->isHidden());
    Pick(WireList(), "0.5");
    ASSERT_EQ(static_cast<long double>(w.d.Dw1), 0.5L);

    Edit(1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), Edit(2));
    QTest::keyClicks(QApplication::focusWidget(), "0.3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(static_cast<long double>(w.d.Dw1), 0.5L);
    EXPECT_EQ(WireList()->currentText(), "0.5");
}

// The insulation type a Russian session saved is not applied where English offers no list: a
// wire picked in English is bare, and the list it came from goes away.
TEST_F(ShownStoredTest, AHiddenInsulationTypeIsNotApplied)
{
    RecordingSpirex& w = Open();
    Activate();
    w.IsAWG = 0;
    w.d.w_type = 1;
    SelectPage(1, 0);
    Variants()->SetItemIndex(0);
    RightClick(Edit(2));
    Pick(WireList(), "0.1");
    EXPECT_EQ(Edit(3)->text(), "0.1");
    EXPECT_EQ(Edit(3)->Value(), static_cast<long double>(w.d.k1));
    EXPECT_TRUE(WireList()->isHidden());
    EXPECT_EQ(w.d.w_type, 1); // kept for a Russian session
}

// The same shown inputs give the same block whatever the hidden controls hold: the insulation
// type a variant switch put into the hidden list, a standard core chosen before English.
TEST_F(ShownStoredTest, HiddenControlsDoNotChangeTheBlock)
{
    {
        SCOPED_TRACE("multilayer by resistance, insulation type 3 saved");
        RecordingSpirex& w = Open();
        Activate();
        w.d.w_type = 3;
        w.SettingsIni->WriteInteger(QStringLiteral("SaveData"), QStringLiteral("Initial Data2"), 1);
        SelectPage(4, 0, 100);
        ASSERT_EQ(Variants()->ItemIndex(), 1);
        TypeAndLeave(Edit(1), "10", Edit(2));
        TypeAndLeave(Edit(2), "20", Edit(3));
        TypeAndLeave(Edit(3), "2", Wanted());
        Calculate();
        const QStringList first = LastBlock();
        Variants()->SetItemIndex(0);
        Variants()->SetItemIndex(1);
        TypeAndLeave(Edit(3), "2", Wanted());
        Calculate();
        EXPECT_EQ(LastBlock(), first);
        Window.reset();
    }
    {
        SCOPED_TRACE("pot core chosen in Russian, calculated in English");
        RecordingSpirex& w = Open("RUSSIAN");
        Activate();
        SelectPage(7, 0);
        auto* ferrite = Control<TRadioGroup>(w, "sRadioGroup2");
        ferrite->SetItemIndex(ferrite->Items().indexOf(B18));
        ASSERT_GE(ferrite->ItemIndex(), 0);
        w.Lang = QStringLiteral("ENGLISH");
        w.ShowActivePage();
        TypeAndLeave(Edit(1), "50", Edit(2));
        TypeAndLeave(Edit(2), "40", Wanted());
        Calculate();
        const QStringList block = LastBlock();
        EXPECT_TRUE(block.filter(B18).isEmpty()) << block.join(QLatin1Char('\n')).toStdString();
    }
}

// A number of sides is a whole number: left, the edit shows the one stored (halves to even).
TEST_F(ShownStoredTest, SidesLeftShowTheWholeNumberStored)
{
    const struct {
        int page;
        const char* edit;
        const char* typed;
        int stored;
    } cases[] = {{0, "NumEditX6", "6.5", 6}, {1, "NumEditX17", "7.5", 8}};
    RecordingSpirex& w = Open();
    Activate();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        SelectPage(3, c.page);
        TypeAndLeave(Named(c.edit), QLatin1String(c.typed), Named("NumEditX8")->isVisible() ? Wanted() : Named("NumEditX9"));
        EXPECT_EQ(w.d._n1, c.stored);
        EXPECT_EQ(Named(c.edit)->text(), QString::number(c.stored));
    }
}

// Calculate pressed without taking the focus (a style's flat button, a shortcut) reads the number
// still being typed, as leaving its edit would.
TEST_F(ShownStoredTest, CalculateReadsTheNumberBeingTyped)
{
    const struct {
        int page;
        const char* edit;
        const char* button;
    } cases[] = {{0, "NumEditX1", "sButton1"}, {1, "NumEditX9", "sButton2"}, {2, "NumEditX15", "sBitBtn1"}};
    RecordingSpirex& w = Open();
    Activate();
    w.d.D1 = 10;
    w.d.Dw1 = w.d.k1 = 0.5L;
    w.d.w = 20;
    w.d.Frequency = 3.5L;
    w.d.Capacity = 100;
    w.d.Induct = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        SelectPage(1, c.page);
        Named(c.edit)->setFocus();
        Named(c.edit)->selectAll();
        QTest::keyClicks(Named(c.edit), "25");
        Control<QPushButton>(w, c.button)->click();
        WaitForReport();
        const QString block = LastBlock().join(QLatin1Char('\n'));
        EXPECT_TRUE(block.contains(QStringLiteral(": 25"))) << block.toStdString();
    }
}
