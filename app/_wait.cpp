#include "app/_wait.h"

#include <QApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <cmath>
#include <numbers>

TWaitForm* WaitForm = nullptr;

namespace {
constexpr int Dots = 12;
constexpr int FrameMs = 80;
} // namespace

TWaitAnimation::TWaitAnimation(QWidget* parent)
    : QWidget(parent)
{
    FTimer.setInterval(FrameMs);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        FFrame = (FFrame + 1) % Dots;
        update();
    });
}

void TWaitAnimation::SetAnimate(bool on)
{
    if (on == FTimer.isActive())
        return;
    if (on)
        FTimer.start();
    else
        FTimer.stop();
    update();
}

QPointF TWaitAnimation::DotCentre(int i) const
{
    const QPointF centre = QRectF(rect()).center();
    const qreal radius = qMin(width(), height()) / 2.0 - 9;
    const qreal a = 2 * std::numbers::pi * i / Dots - std::numbers::pi / 2;
    return QPointF(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
}

QRegion TWaitAnimation::PaintedRegion() const
{
    QRegion region;
    for (int i = 0; i < Dots; ++i) {
        const QPoint at = DotCentre(i).toPoint();
        region += QRegion(QRect(at - QPoint(6, 6), QSize(13, 13)), QRegion::Ellipse);
    }
    return region;
}

void TWaitAnimation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // No background: the window's colour is see-through, only the dots show.
    const QColor ink = palette().color(QPalette::Highlight);
    for (int i = 0; i < Dots; ++i) {
        // The head is the current frame; the dots behind it fade out.
        const int age = (FFrame - i + Dots) % Dots;
        QColor c = ink;
        c.setAlphaF(1.0 - 0.8 * age / (Dots - 1));
        const QPointF at = DotCentre(i);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(at, age == 0 ? 5.0 : 4.0, age == 0 ? 5.0 : 4.0);
    }
}

TWaitForm::TWaitForm(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("WaitForm"));
    setWindowTitle(QStringLiteral("Wait"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(100, 77);
    // The window colour is the transparent colour: nothing of the window but its animation
    // shows (with a compositing window manager; without one the ground stays dark).
    setAttribute(Qt::WA_TranslucentBackground);

    JvGIFAnimator1 = new TWaitAnimation(this);
    JvGIFAnimator1->setObjectName(QStringLiteral("JvGIFAnimator1"));
    JvGIFAnimator1->setGeometry(3, 3, 94, 71);

    FormCreate();
}

void TWaitForm::FormCreate() { MakeWaitRegion(this); }

void TWaitForm::showEvent(QShowEvent* event)
{
    // Centred over the main window each time it is shown.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qstrcmp(w->metaObject()->className(), "T_Spirex") == 0 && w->isVisible()) {
            const QRect r = w->frameGeometry();
            move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
            break;
        }
    }
    QWidget::showEvent(event);
}

void MakeWaitRegion(TWaitForm* form)
{
    form->setWindowFlag(Qt::FramelessWindowHint, true);
    QRegion region;
    bool any = false;
    for (QObject* o : form->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || !child->isVisibleTo(form))
            continue;
        region = any ? region.united(child->geometry()) : QRegion(child->geometry());
        any = true;
    }
    if (!any)
        return;
    // The window's colour is see-through. Without a compositing window manager X shows no
    // transparency, so the window is also shaped to what its animation paints.
    if (form->JvGIFAnimator1 && form->JvGIFAnimator1->isVisibleTo(form))
        region &= form->JvGIFAnimator1->PaintedRegion().translated(form->JvGIFAnimator1->pos());
    form->setMask(region);
}
