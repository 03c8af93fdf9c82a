// The coil-form bar: picking a form, scrolling the bar, fitting it to its panel, and the page
// refresh with the window caption.
#include "AppFixture.h"

#include "platform/TXPBar.h"
#include "shared/NumEditX.h"

#include <QEnterEvent>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>

namespace {

// An em dash with a space on each side: it joins ApplicationTitle to the name of the coil form or
// page in the window caption.
const QString Dash = QString::fromUtf8(" \u2014 ");

// Sends the event straight to the target, so its handler has run on return and the real pointer
// plays no part. Qt counts delta in eighths of a degree: 120 is one notch of a common wheel, and a
// negative value turns it towards the user, which scrolls down.
void Wheel(QWidget* target, int delta)
{
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

// Only the event is made, the pointer does not move; a test that needs the mouse gone again must
// call Leave itself.
void Enter(QWidget* target)
{
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(target, &e);
}

void Leave(QWidget* target)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(target, &e);
}

} // namespace

class CoilBarTest : public AppFixture {
protected:
    // The module must be in the folder before the window is created, because creation already
    // loads the picture of the current form; without it an error box comes up and TearDown fails
    // the test.
    T_Spirex& StartWithModule()
    {
        CopyModule();
        return Start();
    }

    void ClickItem(int index)
    {
        // The rectangle is in the bar's own coordinates, as mouseClick expects, so the click hits
        // its item wherever the bar is scrolled.
        const QRect r = Control<TXPBar>(*Window, "JvXPBar1")->ItemRect(index);
        // A fatal assertion leaves only this helper; the calling test runs on with the form
        // unchanged.
        ASSERT_FALSE(r.isEmpty()) << index;
        QTest::mouseClick(Control<TXPBar>(*Window, "JvXPBar1"), Qt::LeftButton, Qt::NoModifier, r.center());
    }

    // Resizes the window so that the bar's panel gets the given height.
    void SetBarPanelHeight(int panelHeight)
    {
        T_Spirex& w = *Window;
        // What the window needs besides the panel. With a window of 600 and a panel of 500 the
        // rest is 100, so a wanted panel of 440 makes the window 540 high.
        const int rest = w.height() - Control<QFrame>(w, "sPanel8")->height();
        w.resize(w.width(), panelHeight + rest);
        QApplication::processEvents();
        // Holds only while the panel takes the whole change of height; a window that cannot shrink
        // that far is caught here instead of in the checks that follow.
        ASSERT_EQ(Control<QFrame>(w, "sPanel8")->height(), panelHeight);
    }
};

TEST_F(CoilBarTest, ClickSelectsTheCoilForm)
{
    T_Spirex& w = StartWithModule();
    ClickItem(3);
    EXPECT_EQ(w.FormCoil, 3);
    // The default of -1 is no coil form, so a key that was never written cannot pass for a stored
    // one.
    EXPECT_EQ(Ini().ReadInteger("SaveData", "FormCoil", -1), 3);
    EXPECT_EQ(Control<QLabel>(w, "sLabelFX4")->text(), "One-layer with step not the cyrcular");
    EXPECT_EQ(w.windowTitle(), ApplicationTitle + Dash + "One-layer with step not the cyrcular");
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->ItemIndex(), 3);
    EXPECT_FALSE(Control<QLabel>(w, "Image1")->pixmap().isNull());
}

TEST_F(CoilBarTest, ClickOnTheSelectedItemReloadsAndRewrites)
{
    T_Spirex& w = StartWithModule();
    {
        TIniFile ini = Ini();
        // Differs from the form the window has in use, 0, so that reading 0 after the click proves
        // the key was written again although the selection did not change.
        ini.WriteInteger("SaveData", "FormCoil", 5);
    }
    // Emptied so that a picture found after the click must have been loaded by it.
    Control<QLabel>(w, "Image1")->clear();
    ClickItem(0);
    EXPECT_EQ(w.FormCoil, 0);
    EXPECT_EQ(Ini().ReadInteger("SaveData", "FormCoil", -1), 0);
    EXPECT_FALSE(Control<QLabel>(w, "Image1")->pixmap().isNull());
}

TEST_F(CoilBarTest, MissingPictureLeavesEverythingAsItWas)
{
    T_Spirex& w = Start(); // no resource module
    EXPECT_EQ(Boxes.Texts, QStringList{"Resource COIL0 not found."});
    const QString caption = w.windowTitle();

    ClickItem(2);
    EXPECT_EQ(Boxes.Texts.last(), "Resource COIL2 not found.");
    EXPECT_EQ(w.FormCoil, 0);
    // Asks for the key itself, since reading it with a default would hide whether the refused form
    // was stored.
    EXPECT_FALSE(Ini().ValueExists("SaveData", "FormCoil"));
    // The name stays the one the creation's translation gave, that of the form still chosen.
    EXPECT_EQ(Control<QLabel>(w, "sLabelFX4")->text(), w.CoilFormCaption(0));
    EXPECT_EQ(w.windowTitle(), caption);
    Boxes.Texts.clear();
}

TEST_F(CoilBarTest, ScrollPositionsMoveTheBar)
{
    T_Spirex& w = StartWithModule();
    SetBarPanelHeight(Control<TXPBar>(w, "JvXPBar1")->height() - 60);
    ASSERT_TRUE(Control<QScrollBar>(w, "sScrollBar1")->isVisible());
    // The bar gives up 17 pixels of the panel's width to the scroll bar and gets them back when
    // that is hidden.
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->width(), Control<QFrame>(w, "sPanel8")->width() - 17);
    EXPECT_EQ(Control<QScrollBar>(w, "sScrollBar1")->height(), Control<QFrame>(w, "sPanel8")->height());

    // The tops fit 2.4 pixels per position with the fraction dropped: 100 gives -240, 50 gives
    // -120, and 1 gives -2.4, so -2. Position 0 comes last because the scroll bar starts there and
    // signals only a change of value.
    const std::pair<int, int> positions[] = {{100, -240}, {1, -2}, {50, -120}, {0, 0}};
    for (const auto& [position, top] : positions) {
        Control<QScrollBar>(w, "sScrollBar1")->setValue(position);
        EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->y(), top) << position;
    }

    // A click keeps the place where the user scrolled the bar.
    Control<QScrollBar>(w, "sScrollBar1")->setValue(50);
    ClickItem(6);
    EXPECT_EQ(w.FormCoil, 6);
    EXPECT_EQ(Control<QScrollBar>(w, "sScrollBar1")->value(), 50);
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->y(), -120);
}

TEST_F(CoilBarTest, WheelScrollsOnlyWhileTheMouseIsOverTheBar)
{
    T_Spirex& w = StartWithModule();
    SetBarPanelHeight(Control<TXPBar>(w, "JvXPBar1")->height() - 60);
    ASSERT_FALSE(w.formScroll);
    Wheel(&w, -120);
    EXPECT_EQ(Control<QScrollBar>(w, "sScrollBar1")->value(), 0);

    Enter(Control<QFrame>(w, "sPanel8"));
    EXPECT_TRUE(w.formScroll);
    // Each notch moves the scroll bar by one position: two down give 2, one up gives 1, and of the
    // next two up the second is stopped at 0.
    Wheel(&w, -120);
    Wheel(&w, -120);
    EXPECT_EQ(Control<QScrollBar>(w, "sScrollBar1")->value(), 2);
    Wheel(&w, 120);
    EXPECT_EQ(Control<QScrollBar>(w, "sScrollBar1")->value(), 1);
    Wheel(&w, 120);
    Wheel(&w, 120);
    EXPECT_EQ(Control<QScrollBar>(w, "sScrollBar1")->value(), 0);
    Control<QScrollBar>(w, "sScrollBar1")->setValue(100);
    Wheel(&w, -120);
    EXPECT_EQ(Control<QScrollBar>(w, "sScrollBar1")->value(), 100);

    // A bar that fits its panel stays where it is.
    Control<QScrollBar>(w, "sScrollBar1")->setValue(0);
    // The scroll bar is already back at 0 here, so this resize has no scroll to undo and the bar
    // stays at 5; BarFitsItsPanel shows the other case, which ends at 0.
    SetBarPanelHeight(Control<TXPBar>(w, "JvXPBar1")->height() + 20);
    ASSERT_FALSE(Control<QScrollBar>(w, "sScrollBar1")->isVisible());
    Wheel(&w, -120);
    EXPECT_EQ(Control<QScrollBar>(w, "sScrollBar1")->value(), 0);
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->y(), 5);

    Leave(Control<QFrame>(w, "sPanel8"));
    EXPECT_FALSE(w.formScroll);
    // A click on the bar always engages the wheel.
    QTest::mousePress(Control<TXPBar>(w, "JvXPBar1"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // Checked between press and release, so it is the press alone that engages the wheel.
    EXPECT_TRUE(w.formScroll);
    QTest::mouseRelease(Control<TXPBar>(w, "JvXPBar1"), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
}

TEST_F(CoilBarTest, MouseOverTheBarLeavesTheInductanceEditFocused)
{
    T_Spirex& w = StartWithModule();
    w.activateWindow();
    // hasFocus is true only in the active window, so the focus checks below need it activated
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    Control<TNumEditX>(w, "NumEditX8")->setFocus();
    ASSERT_TRUE(Control<TNumEditX>(w, "NumEditX8")->hasFocus());
    Enter(Control<TXPBar>(w, "JvXPBar1"));
    EXPECT_FALSE(w.formScroll);
    EXPECT_TRUE(Control<TNumEditX>(w, "NumEditX8")->hasFocus());

    Leave(Control<TXPBar>(w, "JvXPBar1"));
    // Takes the focus out of the inductance edit, so that the next Enter may give it to the bar
    // and engage the wheel.
    Control<QTabWidget>(w, "sPageControl1")->setFocus();
    Enter(Control<TXPBar>(w, "JvXPBar1"));
    EXPECT_TRUE(w.formScroll);
    EXPECT_TRUE(Control<TXPBar>(w, "JvXPBar1")->hasFocus());
    Leave(Control<TXPBar>(w, "JvXPBar1"));
    EXPECT_FALSE(w.formScroll);
}

TEST_F(CoilBarTest, BarFitsItsPanel)
{
    T_Spirex& w = StartWithModule();
    // Taken while the bar is expanded; the later sizes are reckoned from it, as collapsing changes
    // the bar's own height.
    const int barHeight = Control<TXPBar>(w, "JvXPBar1")->height();

    // Exactly as high as the bar: a resize hides the scroll bar and puts the bar 5 below the top.
    SetBarPanelHeight(barHeight);
    EXPECT_FALSE(Control<QScrollBar>(w, "sScrollBar1")->isVisible());
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->y(), 5);
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->width(), Control<QFrame>(w, "sPanel8")->width());

    // Collapsing and expanding at that height counts equal heights as too low.
    Control<TXPBar>(w, "JvXPBar1")->SetCollapsed(true);
    EXPECT_FALSE(Control<QScrollBar>(w, "sScrollBar1")->isVisible());
    Control<TXPBar>(w, "JvXPBar1")->SetCollapsed(false);
    EXPECT_TRUE(Control<QScrollBar>(w, "sScrollBar1")->isVisible());
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->width(), Control<QFrame>(w, "sPanel8")->width() - 17);

    // A click on the header collapses the bar.
    TXPBar* bar = Control<TXPBar>(w, "JvXPBar1");
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->HeaderRect().center());
    EXPECT_TRUE(Control<TXPBar>(w, "JvXPBar1")->Collapsed());
    EXPECT_FALSE(Control<QScrollBar>(w, "sScrollBar1")->isVisible());
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->width(), Control<QFrame>(w, "sPanel8")->width());

    // A resize with a scrolled bar and room enough takes the scroll back to the top.
    Control<TXPBar>(w, "JvXPBar1")->SetCollapsed(false);
    SetBarPanelHeight(barHeight - 50);
    // Must not be 0: the resize below then really changes the value, and that signal moves the bar
    // once more.
    Control<QScrollBar>(w, "sScrollBar1")->setValue(30);
    SetBarPanelHeight(barHeight + 40);
    EXPECT_FALSE(Control<QScrollBar>(w, "sScrollBar1")->isVisible());
    EXPECT_EQ(Control<QScrollBar>(w, "sScrollBar1")->value(), 0);
    EXPECT_EQ(Control<TXPBar>(w, "JvXPBar1")->y(), 0); // the scroll back to 0 moves the bar after it was put at 5
}

TEST_F(CoilBarTest, PagesShowTheirPictureAndCaption)
{
    CopyModule();
    {
        TIniFile ini = Ini();
        // Written before Start, since the window reads its saved form when it is created.
        ini.WriteInteger("SaveData", "FormCoil", 7);
    }
    T_Spirex& w = Start();
    EXPECT_EQ(w.windowTitle(), ApplicationTitle + Dash + "Coil in the pot core");

    Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(2);
    EXPECT_FALSE(Control<QFrame>(w, "sPanel8")->isVisible());
    EXPECT_EQ(w.windowTitle(), ApplicationTitle + Dash + Control<QTabWidget>(w, "sPageControl1")->tabText(2));

    Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(1);
    EXPECT_TRUE(Control<QFrame>(w, "sPanel8")->isVisible());
    EXPECT_EQ(Control<QLabel>(w, "sLabelFX4")->text(), "Coil in the pot core");

    // Goes through the page that hides the panel again, so that page 0 has to bring the panel and
    // the form's caption back and cannot just keep what page 1 showed.
    Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(2);
    Control<QTabWidget>(w, "sPageControl1")->setCurrentIndex(0);
    EXPECT_TRUE(Control<QFrame>(w, "sPanel8")->isVisible());
    EXPECT_EQ(w.windowTitle(), ApplicationTitle + Dash + "Coil in the pot core");
    EXPECT_EQ(w.FormCoil, 7);
}
