#include "platform/TXPBar.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>

namespace {
constexpr int HitHeader = -2;
constexpr int HitNothing = -1;
constexpr int ItemsTopMargin = 4;
constexpr int ItemsBottomMargin = 6;
constexpr int TextIndent = 9;
constexpr int MinItemHeight = 22;
constexpr int MinHeaderHeight = 28;

// Height of text wrapped at word boundaries into width; a bar not yet given a width lays its
// texts out on one line each.
int WrappedHeight(const QFont& font, const QString& text, int width)
{
    const QFontMetrics fm(font);
    if (width < fm.averageCharWidth() * 8)
        return fm.height();
    return fm.boundingRect(QRect(0, 0, width, 1 << 16), Qt::TextWordWrap, text).height();
}
} // namespace

TXPBar::TXPBar(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_Hover);
    FItemFont = font();
    FHeaderFont = font();
    FHeaderFont.setBold(true);
    FBodyColor = palette().color(QPalette::Base);
    FGradientStart = palette().color(QPalette::Button);
    FGradientEnd = palette().color(QPalette::Midlight);
    FitHeight();
}

void TXPBar::SetCaption(const QString& caption)
{
    FCaption = caption;
    FitHeight();
}

int TXPBar::AddItem(const QString& caption)
{
    FItems.push_back({caption, true});
    FitHeight();
    return ItemCount() - 1;
}

QString TXPBar::ItemCaption(int index) const
{
    return index >= 0 && index < ItemCount() ? FItems[index].caption : QString();
}

void TXPBar::SetItemCaption(int index, const QString& caption)
{
    if (index < 0 || index >= ItemCount())
        return;
    FItems[index].caption = caption;
    FitHeight();
}

bool TXPBar::ItemVisible(int index) const
{
    return index >= 0 && index < ItemCount() && FItems[index].visible;
}

void TXPBar::SetItemVisible(int index, bool visible)
{
    if (index < 0 || index >= ItemCount() || FItems[index].visible == visible)
        return;
    FItems[index].visible = visible;
    FitHeight();
}

void TXPBar::SetItemIndex(int index)
{
    FItemIndex = index >= 0 && index < ItemCount() ? index : -1;
    update();
}

void TXPBar::SetCollapsed(bool collapsed)
{
    if (FCollapsed == collapsed)
        return;
    FCollapsed = collapsed;
    FHot = HitNothing;
    FitHeight();
    emit AfterCollapsedChange();
}

void TXPBar::SetItemFont(const QFont& font)
{
    FItemFont = font;
    FitHeight();
}

void TXPBar::SetHeaderFont(const QFont& font)
{
    FHeaderFont = font;
    FitHeight();
}

void TXPBar::SetBodyColor(const QColor& color)
{
    FBodyColor = color;
    update();
}

void TXPBar::SetGradientColors(const QColor& start, const QColor& end)
{
    FGradientStart = start;
    FGradientEnd = end;
    update();
}

// Captions longer than the bar's width wrap onto more lines (a large interface font), and their
// header or item grows to hold them.
int TXPBar::ChevronWidth() const { return qMax(MinHeaderHeight, QFontMetrics(FHeaderFont).height() + 12); }

QRect TXPBar::HeaderTextRect() const
{
    return QRect(TextIndent, 0, width() - TextIndent - ChevronWidth(), HeaderHeight());
}

int TXPBar::HeaderHeight() const
{
    return qMax(MinHeaderHeight, WrappedHeight(FHeaderFont, FCaption, width() - TextIndent - ChevronWidth()) + 12);
}

int TXPBar::ItemHeight(int index) const
{
    return qMax(MinItemHeight, WrappedHeight(FItemFont, FItems[index].caption, width() - 2 * TextIndent) + 8);
}

int TXPBar::ContentHeight() const
{
    if (FCollapsed)
        return HeaderHeight();
    int items = 0;
    for (int i = 0; i < ItemCount(); ++i)
        items += FItems[i].visible ? ItemHeight(i) : 0;
    return HeaderHeight() + ItemsTopMargin + items + ItemsBottomMargin;
}

QRect TXPBar::HeaderRect() const { return QRect(0, 0, width(), HeaderHeight()); }

// Every item's rectangle in one pass: each caption's wrapped height is measured once, however
// many items lie above it (a paint or a mouse move asks for them all).
std::vector<QRect> TXPBar::ItemRects() const
{
    std::vector<QRect> rects(FItems.size());
    if (FCollapsed)
        return rects;
    int top = HeaderHeight() + ItemsTopMargin;
    for (int i = 0; i < ItemCount(); ++i) {
        if (!FItems[i].visible)
            continue;
        rects[i] = QRect(0, top, width(), ItemHeight(i));
        top += rects[i].height();
    }
    return rects;
}

QRect TXPBar::ItemRect(int index) const
{
    if (FCollapsed || !ItemVisible(index))
        return QRect();
    return ItemRects()[index];
}

QRect TXPBar::ItemTextRect(int index) const { return TextRectOf(ItemRect(index)); }

QRect TXPBar::TextRectOf(const QRect& item) { return item.adjusted(TextIndent, 0, -TextIndent, 0); }

QSize TXPBar::sizeHint() const { return QSize(width(), ContentHeight()); }

void TXPBar::FitHeight()
{
    resize(width(), ContentHeight());
    update();
}

void TXPBar::resizeEvent(QResizeEvent* event)
{
    // A new width can change how many lines the captions take.
    if (height() != ContentHeight())
        resize(width(), ContentHeight());
    QWidget::resizeEvent(event);
}

int TXPBar::HitTest(const QPoint& pos) const
{
    if (HeaderRect().contains(pos))
        return HitHeader;
    const std::vector<QRect> items = ItemRects();
    for (int i = 0; i < ItemCount(); ++i)
        if (items[i].contains(pos))
            return i;
    return HitNothing;
}

void TXPBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect header = HeaderRect();

    QPainterPath body;
    body.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.fillPath(body, FBodyColor);
    p.setPen(palette().color(QPalette::Mid));
    p.drawPath(body);

    QLinearGradient gradient(header.topLeft(), header.topRight());
    gradient.setColorAt(0, FGradientStart);
    gradient.setColorAt(1, FGradientEnd);
    QPainterPath headerPath;
    headerPath.addRoundedRect(QRectF(header).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    p.fillPath(headerPath, gradient);

    p.setFont(FHeaderFont);
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(HeaderTextRect(), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, FCaption);

    // The chevron points the way the bar will move when the header is clicked.
    const QPointF c(header.right() - ChevronWidth() / 2.0, header.center().y() + 0.5);
    const qreal s = 4;
    QPolygonF chevron;
    if (FCollapsed)
        chevron << QPointF(c.x() - s, c.y() - s / 2) << QPointF(c.x(), c.y() + s / 2)
                << QPointF(c.x() + s, c.y() - s / 2);
    else
        chevron << QPointF(c.x() - s, c.y() + s / 2) << QPointF(c.x(), c.y() - s / 2)
                << QPointF(c.x() + s, c.y() + s / 2);
    p.setPen(QPen(palette().color(QPalette::ButtonText), 1.6));
    p.drawPolyline(chevron);

    if (FCollapsed)
        return;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(FItemFont);
    const std::vector<QRect> items = ItemRects();
    for (int i = 0; i < ItemCount(); ++i) {
        const QRect& r = items[i];
        if (r.isEmpty())
            continue;
        const QRect frame = r.adjusted(4, 1, -5, -1);
        if (i == FItemIndex) {
            p.fillRect(frame, palette().color(QPalette::Highlight));
            p.setPen(palette().color(QPalette::HighlightedText));
        } else if (i == FHot && isEnabled()) {
            p.fillRect(frame, palette().color(QPalette::AlternateBase));
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(frame);
            p.setPen(palette().color(QPalette::Text));
        } else {
            p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
        }
        p.drawText(TextRectOf(r), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, FItems[i].caption);
    }
}

void TXPBar::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown();
    FPressed = event->button() == Qt::LeftButton ? HitTest(event->position().toPoint()) : HitNothing;
    QWidget::mousePressEvent(event);
}

void TXPBar::mouseReleaseEvent(QMouseEvent* event)
{
    const int pressed = FPressed;
    FPressed = HitNothing;
    if (event->button() != Qt::LeftButton || pressed == HitNothing
        || HitTest(event->position().toPoint()) != pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (pressed == HitHeader)
        SetCollapsed(!FCollapsed);
    else
        emit ItemClick(pressed);
}

void TXPBar::mouseMoveEvent(QMouseEvent* event)
{
    const int hot = HitTest(event->position().toPoint());
    if (hot != FHot) {
        FHot = hot;
        setCursor(hot == HitNothing ? Qt::ArrowCursor : Qt::PointingHandCursor);
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TXPBar::enterEvent(QEnterEvent* event)
{
    emit MouseEnter();
    QWidget::enterEvent(event);
}

void TXPBar::leaveEvent(QEvent* event)
{
    FHot = HitNothing;
    update();
    emit MouseLeave();
    QWidget::leaveEvent(event);
}
