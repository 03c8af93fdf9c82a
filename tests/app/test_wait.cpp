// The wait window: only its animation's rectangle, no frame, above other windows, centred over
// the main window.
#include "AppFixture.h"

#include "app/_wait.h"

using WaitFormTest = AppFixture;

namespace {

QPoint CentredOver(const QWidget& over, const QWidget& w)
{
    const QRect r = over.frameGeometry();
    return QPoint(r.x() + (r.width() - w.width()) / 2, r.y() + (r.height() - w.height()) / 2);
}

} // namespace

TEST_F(WaitFormTest, ShowsOnlyTheAnimationCentredOverTheMainWindow)
{
    CopyModule();
    T_Spirex& w = Start();
    TWaitForm wait;
    // Within the animation's rectangle only the dots it paints; the ground between them is
    // see-through even without a compositing window manager.
    const QRect animation(3, 3, 94, 71);
    EXPECT_TRUE(animation.contains(wait.mask().boundingRect()));
    EXPECT_EQ(wait.mask(), wait.JvGIFAnimator1->PaintedRegion().translated(animation.topLeft()));
    EXPECT_FALSE(wait.mask().contains(animation.center()));
    EXPECT_GT(wait.mask().boundingRect().width(), 50);
    EXPECT_TRUE(wait.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(wait.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(wait.size(), QSize(100, 77));
    EXPECT_EQ(wait.windowTitle(), "Wait");

    wait.JvGIFAnimator1->SetAnimate(true);
    wait.show();
    EXPECT_EQ(wait.pos(), CentredOver(w, wait));
    EXPECT_TRUE(wait.JvGIFAnimator1->Animate());

    // Shown again after the main window moved: centred again.
    wait.hide();
    wait.JvGIFAnimator1->SetAnimate(false);
    w.move(w.x() + 37, w.y() + 21);
    wait.show();
    EXPECT_EQ(wait.pos(), CentredOver(w, wait));
    EXPECT_FALSE(wait.JvGIFAnimator1->Animate());
}

TEST(WaitForm, OnlyTheAnimationIsPainted)
{
    TWaitForm wait;
    const QImage shot = wait.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect inside = wait.JvGIFAnimator1->geometry();
    int seeThrough = 0, painted = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            (qAlpha(shot.pixel(x, y)) == 0 ? seeThrough : painted)++;
    // The ring of dots is drawn; the ground between and around them is see-through.
    EXPECT_GT(painted, 100);
    EXPECT_GT(seeThrough, inside.width() * inside.height() / 2);
    EXPECT_EQ(qAlpha(shot.pixel(inside.center())), 0);
}

TEST(WaitRegion, WindowWithoutVisibleChildrenKeepsItsShape)
{
    TWaitForm wait;
    wait.JvGIFAnimator1->hide();
    wait.clearMask();
    MakeWaitRegion(&wait);
    EXPECT_TRUE(wait.mask().isEmpty());
}
