#include "shared/AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace {

// One picture per size: the number of turns and the wire's thickness follow the size, so
// that the turns never blur into one another at 16 pixels.
QPixmap DrawCoil(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal s = size;
    const int turns = size < 24 ? 3 : size < 40 ? 4 : 5;
    const qreal wire = std::max(1.5, s / 12);         // the wire's thickness
    const qreal left = s * 0.22, right = s * 0.78;     // where the winding starts and ends
    const qreal top = s * 0.22, bottom = s * 0.78;     // the former's upper and lower edge
    const qreal pitch = (right - left) / turns;
    const qreal slant = pitch * 0.5;                    // a turn climbs by half a pitch

    // The former: a pale cylinder seen from the side, its ends as ellipses.
    const qreal endWidth = pitch * 0.7;
    QLinearGradient shade(0, top, 0, bottom);
    shade.setColorAt(0, QColor(0xe8, 0xee, 0xf4));
    shade.setColorAt(0.5, QColor(0xc4, 0xd0, 0xdc));
    shade.setColorAt(1, QColor(0x8c, 0x9c, 0xac));
    QPainterPath former;
    former.addRect(QRectF(left - pitch * 0.4, top + wire * 0.6, right - left + pitch * 0.8, bottom - top - wire * 1.2));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(former);
    p.setBrush(QColor(0xd4, 0xdd, 0xe6));
    p.setPen(QPen(QColor(0x5a, 0x6a, 0x7a), std::max(1.0, s / 48)));
    p.drawEllipse(QRectF(right + pitch * 0.4 - endWidth / 2, top + wire * 0.6, endWidth, bottom - top - wire * 1.2));

    const QColor outline(0x4a, 0x22, 0x06);
    const QColor copper(0xe0, 0x86, 0x2c);
    const QColor copperDark(0x9a, 0x50, 0x14);

    // Each turn: the part behind the former (a thin dark stroke, partly hidden), then the front
    // part crossing the former from its upper to its lower edge, leaning to the right.
    auto stroke = [&](const QPainterPath& path, const QColor& colour, qreal width) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(outline, width + std::max(1.0, s / 24), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    };
    QPainterPath front;
    for (int i = 0; i < turns; ++i) {
        const qreal x = left + pitch * (i + 0.5);
        if (i + 1 < turns) {
            QPainterPath back;
            back.moveTo(x + slant / 2, bottom);
            back.lineTo(x + pitch - slant / 2, top);
            stroke(back, copperDark, wire * 0.6);
        }
        front.moveTo(x - slant / 2, top);
        front.cubicTo(x - slant / 2 + pitch * 0.35, top + (bottom - top) * 0.25,
                      x + slant / 2 + pitch * 0.35, bottom - (bottom - top) * 0.25,
                      x + slant / 2, bottom);
    }
    // The leads: from the first turn's upper end out to the left, from the last turn's lower
    // end out to the right.
    QPainterPath leads;
    const qreal first = left + pitch * 0.5 - slant / 2;
    leads.moveTo(first, top);
    leads.lineTo(s * 0.06, top);
    const qreal last = left + pitch * (turns - 0.5) + slant / 2;
    leads.moveTo(last, bottom);
    leads.lineTo(s * 0.94, bottom);
    stroke(leads, copper, wire);
    stroke(front, copper, wire);

    // A highlight along the front turns makes the wire read round at the larger sizes.
    if (size >= 32) {
        p.setPen(QPen(QColor(0xff, 0xd8, 0xa8), wire * 0.3, Qt::SolidLine, Qt::RoundCap));
        p.translate(-wire * 0.2, -wire * 0.15);
        p.drawPath(front);
    }
    return pm;
}

}  // namespace

QIcon SpirexIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(DrawCoil(size));
    return icon;
}
